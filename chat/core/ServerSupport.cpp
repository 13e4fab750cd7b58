/*
 * Keeps what a server's 005 lines advertise. Read picks out the tokens of each 005 line, and
 * ReadToken splits each token at its first "=". Only known keys change state, and only when their
 * value passes its checks, so earlier values and defaults survive bad or unknown tokens. Reset
 * returns everything to the defaults.
 */
#include "ServerSupport.h"

#include <charconv>

namespace zeph {

void ServerSupport::Read(const IrcLine& line) {
    if (line.command != "005" || line.params.size() < 2) {
        return;
    }
    // ":server 005 me TOKEN TOKEN ... :are supported by this server": the tokens stand between
    // the own nickname and the closing text.
    const std::size_t end = line.hasTrailing ? line.params.size() - 1 : line.params.size();
    // params[0] is the own nickname, so the tokens start at index 1.
    for (std::size_t i = 1; i < end; ++i) {
        ReadToken(line.params[i]);
    }
}

std::optional<char> ServerSupport::SymbolOfMode(char mode) const {
    const std::size_t at = m_prefixModes.find(mode);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // The symbols and modes are only ever stored together with equal sizes, so index `at` is in
    // range.
    return m_prefixSymbols[at];
}

void ServerSupport::ReadToken(std::string_view token) {
    const std::size_t equals = token.find('=');
    const std::string_view key = token.substr(0, equals);
    // A token without "=" gets an empty value, which fails the NICKLEN check and clears NETWORK.
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : token.substr(equals + 1);
    if (key == "NICKLEN" || key == "MAXNICKLEN") {
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), length);
        // A length the protocol cannot carry is not believed.
        if (error == std::errc() && end == value.data() + value.size() && length >= 1 &&
            length <= 400) {
            m_nickLength = length;
            m_nickLengthKnown = true;
        }
    } else if (key == "PREFIX") {
        // "(modes)symbols", as many of each; anything else keeps what was known.
        const std::size_t close = value.find(')');
        if (value.starts_with('(') && close != std::string_view::npos) {
            // Example: "(qaohv)~&@%+" gives modes "qaohv" and symbols "~&@%+". A ":" or "," among
            // the symbols, or unequal counts, keeps the old pair.
            const std::string_view modes = value.substr(1, close - 1);
            const std::string_view symbols = value.substr(close + 1);
            bool printable = true;
            for (const char c : symbols) {
                const auto u = static_cast<unsigned char>(c);
                printable = printable && u > ' ' && u < 0x7F && c != ':' && c != ',';
            }
            if (modes.size() == symbols.size() && modes.size() <= 16 && printable) {
                m_prefixModes = std::string(modes);
                m_prefixSymbols = std::string(symbols);
            }
        }
    } else if (key == "UTF8ONLY") {
        // A later "-UTF8ONLY" token turns this off again.
        m_utf8Only = true;
    } else if (key == "-UTF8ONLY") {
        m_utf8Only = false;
    } else if (key == "NETWORK") {
        // The name is cut to its first 64 bytes.
        m_network = std::string(value.substr(0, 64));
    }
}

} // namespace zeph
