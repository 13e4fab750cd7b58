#pragma once

#include "IrcLine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// What a server says about itself in its 005 replies: the longest nickname, the user-list
// prefixes of the room ranks ("(ov)@+": "@" for operators, "+" for voiced people) and whether
// it takes only UTF-8. Until a server says otherwise the limits of the original protocol hold.
class ServerSupport {
  public:
    static constexpr std::size_t DefaultNickLength = 9;

    // Reads one 005 line; other lines change nothing.
    void Read(const IrcLine& line);
    void Reset() { *this = ServerSupport(); }

    // The longest nickname the server takes; until its 005 reply the classic 9.
    std::size_t NickLength() const { return m_nickLength; }
    bool NickLengthKnown() const { return m_nickLengthKnown; }
    // The prefix symbols, highest rank first ("@+"), and their modes ("ov").
    const std::string& PrefixSymbols() const { return m_prefixSymbols; }
    const std::string& PrefixModes() const { return m_prefixModes; }
    // The symbol of a rank mode ('o' -> '@'), or nothing when `mode` is not one.
    std::optional<char> SymbolOfMode(char mode) const;
    bool Utf8Only() const { return m_utf8Only; }
    // The server's network name (NETWORK=), empty when it gave none.
    const std::string& Network() const { return m_network; }

  private:
    void ReadToken(std::string_view token);

    std::size_t m_nickLength = DefaultNickLength;
    bool m_nickLengthKnown = false;
    std::string m_prefixSymbols = "@+";
    std::string m_prefixModes = "ov";
    bool m_utf8Only = false;
    std::string m_network;
};

} // namespace zeph
