/*
 * Checks every K-subset of 1..N against the stored columns by brute force. For each subset it
 * counts how many of each column's first min(length, EntryCount) positions lie in the subset,
 * tallies the columns by that hit count, and folds each tally into a per-hit-count minimum and
 * maximum. A subset where no column reaches `length` hits counts as lost. `finished` is set only
 * when the enumeration runs out.
 */
#include "LiteralAnalyticCheck.h"

#include <algorithm>
#include <vector>

namespace zeph::testing {

AnalyticCheck::Result LiteralAnalyticCheck(const ColumnStore& columns,
                                           const AnalyticCheck::Request& request,
                                           std::uint64_t maxSets) {
    AnalyticCheck::Result result;
    const int n = request.matches;
    const int k = request.hits;
    const int length = request.length;
    // The first subset is {1, 2, ..., k}, the smallest in lexicographic order.
    std::vector<int> subset(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        subset[static_cast<std::size_t>(i)] = i + 1;
    }
    for (;;) {
        ++result.counts.sets;
        std::int64_t counters[AnalyticCheck::HitCounts] = {};
        for (int c = 0; c < columns.Count(); ++c) {
            const SystemColumn& column = columns.Column(c);
            ++result.counts.pairs;
            int hits = 0;
            // Entries past `length` are ignored, so a 2-entry column checked with length 3 reaches
            // at most 2 hits and never adds to counters[length].
            const int counted = std::min(length, column.EntryCount());
            for (int i = 0; i < counted; ++i) {
                for (int j = 0; j < k; ++j) {
                    if (column.Position(i) == subset[static_cast<std::size_t>(j)]) {
                        ++hits;
                    }
                }
            }
            // Indexing by hits needs HitCounts to exceed every reachable hit count, which is at
            // most `length`.
            ++counters[hits];
        }
        if (counters[length] == 0) {
            ++result.counts.lost;
        }
        for (int h = 0; h < AnalyticCheck::HitCounts; ++h) {
            const auto i = static_cast<std::size_t>(h);
            result.smallest[i] = std::min(result.smallest[i], counters[h]);
            result.largest[i] = std::max(result.largest[i], counters[h]);
        }
        // A capped run returns here with `finished` still false.
        if (maxSets != 0 && result.counts.sets >= maxSets) {
            return result;
        }
        // To get the next subset, find the rightmost element still below its ceiling n−k+i+1,
        // raise it by one and make the tail consecutive; with n=5 and k=3, {1,4,5} becomes
        // {2,3,4}, and {3,4,5} ends the loop.
        int i = k - 1;
        while (i >= 0 && subset[static_cast<std::size_t>(i)] == n - k + i + 1) {
            --i;
        }
        if (i < 0) {
            break;
        }
        ++subset[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) {
            subset[static_cast<std::size_t>(j)] = subset[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
    result.finished = true;
    return result;
}

} // namespace zeph::testing
