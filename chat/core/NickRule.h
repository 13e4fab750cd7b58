#pragma once

#include <string>
#include <string_view>

namespace zeph {

// The nickname the program falls back to when the server reports the user's one in use.
class NickRule {
  public:
    static constexpr const char* Prefix = "v8_";
    // "v8_" + the rejected nickname.
    static std::string AlternativeNick(std::string_view rejected);
};

} // namespace zeph
