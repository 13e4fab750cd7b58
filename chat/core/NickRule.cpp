/*
 * Builds fallback nicknames and checks nicknames against the protocol's characters: Latin letters,
 * digits and the special signs, with digits and "-" barred in the first position.
 */
#include "NickRule.h"

namespace zeph {
namespace {

bool Special(char c) {
    return std::string_view("-_[]\\`^{}|").find(c) != std::string_view::npos;
}

bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Allowed(char c, bool first) {
    if (first) {
        return Letter(c) || (Special(c) && c != '-');
    }
    return Letter(c) || Digit(c) || Special(c);
}

} // namespace

std::string NickRule::AlternativeNick(std::string_view rejected, std::size_t maxLength) {
    // Example: "kostas" with maxLength 6 becomes "v8_kos".
    std::string nick = Prefix + std::string(rejected);
    if (nick.size() > maxLength) {
        nick.resize(maxLength);
    }
    return nick;
}

bool NickRule::IsValid(std::string_view nick, std::size_t maxLength) {
    if (nick.empty() || nick.size() > maxLength) {
        return false;
    }
    for (std::size_t i = 0; i < nick.size(); ++i) {
        if (!Allowed(nick[i], i == 0)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> NickRule::AcceptableNick(std::string_view refused,
                                                    std::size_t maxLength) {
    std::string nick;
    for (const char c : refused) {
        // Disallowed characters are skipped rather than ending the nickname, and the
        // first-position rule applies to the first kept one: "9α_b" becomes "_b".
        if (nick.size() < maxLength && Allowed(c, nick.empty())) {
            nick += c;
        }
    }
    if (nick.empty()) {
        nick = std::string(SpareNick).substr(0, maxLength);
    }
    // Nothing when maxLength is 0 or the filtering changed nothing.
    if (nick.empty() || nick == refused) {
        return std::nullopt;
    }
    return nick;
}

} // namespace zeph
