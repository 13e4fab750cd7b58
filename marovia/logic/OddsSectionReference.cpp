/*
 * Computes the same rows as ComputeOddsSection without the precomputed order, taking the selected
 * positions as a list. It gathers the distinct values, sorts them, then counts each value with a
 * full pass over the selection.
 */
#include "OddsSectionReference.h"

#include <algorithm>
#include <cmath>

namespace zeph::marovia {

std::vector<OddsRow> ComputeOddsSectionReference(std::span<const MatchRecord> records,
                                                 std::span<const int> used, int sign) {
    std::vector<double> list;
    for (const int position : used) {
        const double odds = records[static_cast<std::size_t>(position)].apod[sign];
        if (std::isnan(odds)) {
            continue;
        }
        // std::find compares with ==, so -0 and 0 are one value. NaN is skipped first because it
        // never compares equal.
        if (std::find(list.begin(), list.end(), odds) == list.end()) {
            list.push_back(odds);
        }
    }
    // Each pass i swaps any later value not above list[i] into place, leaving the smallest of the
    // rest at i. The values are distinct, so the result is strictly ascending.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (!(list[j] > list[i])) {
                std::swap(list[i], list[j]);
            }
        }
    }
    std::vector<OddsRow> rows(list.size());
    for (std::size_t v = 0; v < list.size(); ++v) {
        rows[v].odds = list[v];
        for (const int position : used) {
            const MatchRecord& record = records[static_cast<std::size_t>(position)];
            if (record.apod[sign] != list[v]) {
                continue;
            }
            ++rows[v].matches;
            if (record.msimio >= 1 && record.msimio <= 3) {
                ++rows[v].results[static_cast<std::size_t>(record.msimio - 1)];
            }
        }
    }
    return rows;
}

} // namespace zeph::marovia
