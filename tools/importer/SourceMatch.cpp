/*
 * A strict weak ordering for sorting matches: by day, then by time, then by position in the
 * championship list, with reading sequence as the last tie-break.
 */
#include "SourceMatch.h"

namespace zeph {

bool KickOffOrder(const SourceMatch& a, const SourceMatch& b) {
    if (a.day != b.day) {
        return a.day < b.day;
    }
    if (a.time != b.time) {
        return a.time < b.time;
    }
    const int ca = Championships::IndexOf(*a.championship);
    const int cb = Championships::IndexOf(*b.championship);
    if (ca != cb) {
        return ca < cb;
    }
    return a.sequence < b.sequence;
}

} // namespace zeph
