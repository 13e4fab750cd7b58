/*
 * Counts the earlier records offered with one combination text and how they ended, and trims the
 * sign string for display. The text is converted to code page 1253 once, so each record's raw
 * bytes compare to it directly, and `LastSigns` is a view into the object's own string.
 */
#include "CombinationHistory.h"

#include "Cp1253.h"
#include "MatchDatabase.h"

#include <algorithm>

namespace zeph {

CombinationHistory CombinationHistory::Find(const MatchDatabase& database,
                                            std::string_view combination, double matchDate) {
    CombinationHistory history;
    // NaN is the only value unequal to itself; with it every `>` test below would be false and the
    // walk would never stop early.
    if (matchDate != matchDate) {
        return history;
    }
    const std::string wanted = ToCp1253(combination);
    const int last = std::min(database.ResultBound(), database.MatchCount() - 1);
    for (int i = 0; i <= last; ++i) {
        const MatchRecord& record = database[i];
        if (record.mdate > matchDate) {
            break;
        }
        if (record.msindiasmos.raw() != wanted) {
            continue;
        }
        ++history.m_count;
        switch (record.msimio) {
        case 1:
            history.m_signs += '1';
            ++history.m_ones;
            break;
        case 2:
            history.m_signs += 'X';
            ++history.m_draws;
            break;
        case 3:
            history.m_signs += '2';
            ++history.m_twos;
            break;
        default:
            break;
        }
    }
    return history;
}

std::string_view CombinationHistory::LastSigns() const {
    const std::string_view signs = m_signs;
    // With 70 signs this keeps the last 50; with 50 or fewer the whole string is returned.
    return signs.size() > ShownSigns ? signs.substr(signs.size() - ShownSigns) : signs;
}

} // namespace zeph
