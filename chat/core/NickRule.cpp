#include "NickRule.h"

namespace zeph {

std::string NickRule::AlternativeNick(std::string_view rejected) {
    return Prefix + std::string(rejected);
}

} // namespace zeph
