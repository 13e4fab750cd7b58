#pragma once

#include "MatchRecord.h"

#include <vector>

namespace zeph::marovia::test {

// A played match of championship `code` with its sign (1, 2, 3; 0 = no result), its
// half-time/full-time and score labels and the odds of "1", "X", "2".
inline MatchRecord Match(const char* code, int sign, const char* halfTime, const char* score,
                         double o1 = 2.0, double oX = 3.2, double o2 = 3.6) {
    MatchRecord r = EmptyMatchRecord();
    r.mkratos.set(code);
    r.msimio = sign;
    r.mht.set(halfTime);
    r.mhmix.set(score);
    r.apod[0] = o1;
    r.apod[1] = oX;
    r.apod[2] = o2;
    return r;
}

// Two resulted matches that close the database and are left out of every count.
inline void AddLeftOut(std::vector<MatchRecord>& records) {
    records.push_back(Match("ΕΛ1", 1, "1-1", "1-0", 9.5, 9.5, 9.5));
    records.push_back(Match("ΕΛ1", 1, "1-1", "1-0", 9.5, 9.5, 9.5));
}

// The position of the last record with a result, minus one.
inline int ResultBoundOf(const std::vector<MatchRecord>& records) {
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) {
        if (records[static_cast<std::size_t>(i)].msimio > 0) {
            return i - 1;
        }
    }
    return 0;
}

} // namespace zeph::marovia::test
