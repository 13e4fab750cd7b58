/*
 * Turns a typed hit list into hit flags, one per digit and flag 10 for A or a.
 */
#include "HitList.h"

namespace zeph {

ContraGroup::HitFlags ParseHitList(std::string_view answer) {
    ContraGroup::HitFlags flags = {};
    for (const char c : answer) {
        if (c >= '0' && c <= '9') {
            // Repeated digits just set the same flag again, so "1,1" equals "1".
            flags[static_cast<std::size_t>(c - '0')] = 1;
        } else if (c == 'A' || c == 'a') {
            flags[10] = 1;
        }
    }
    return flags;
}

} // namespace zeph
