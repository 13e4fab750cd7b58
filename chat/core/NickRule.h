#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The nicknames the program falls back to when the server refuses the user's one: "v8_" in
// front of a nickname in use, and for a nickname the server does not accept at all (too long,
// Greek letters) the part of it that the protocol allows. Every fallback keeps within the
// server's longest nickname.
class NickRule {
  public:
    static constexpr const char* Prefix = "v8_";
    // The program's own nickname when nothing of the user's one is left.
    static constexpr const char* SpareNick = "zephyrionuser";

    // "v8_" + the rejected nickname, cut to `maxLength` characters.
    static std::string AlternativeNick(std::string_view rejected,
                                       std::size_t maxLength = std::string::npos);
    // A nickname the server should take in place of a refused one: its Latin letters, digits
    // and the signs "-_[]\`^{}|", not starting with a digit or "-", cut to `maxLength`. Nothing
    // when that is the refused nickname itself (the server refuses it for another reason).
    static std::optional<std::string> AcceptableNick(std::string_view refused,
                                                     std::size_t maxLength);
    // The protocol's characters only, and not too long.
    static bool IsValid(std::string_view nick, std::size_t maxLength);
};

} // namespace zeph
