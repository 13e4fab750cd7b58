#pragma once

#include "MatchRecord.h"

namespace zeph::fenomena::test {

// A match between two teams with its sign (0 = no result), half-time/full-time text and score.
inline MatchRecord Match(const char* home, const char* away, int sign, const char* halfTime = "",
                         const char* score = "", double date = 45000) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mhome.set(home);
    r.maway.set(away);
    r.msimio = sign;
    r.mht.set(halfTime);
    r.mskor.set(score);
    return r;
}

} // namespace zeph::fenomena::test
