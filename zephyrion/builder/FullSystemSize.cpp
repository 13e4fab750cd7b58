/*
 * Counts the columns a run would generate without building them, reading the position count and
 * the outcome counts from the same table rows as the generator. With the consecutive option it
 * adds the product of each window of k adjacent positions. Otherwise a table of elementary
 * symmetric sums, split by how many odd positions a combination holds, lets the parity filter be
 * applied per odd count before summing.
 */
#include "FullSystemSize.h"

#include <algorithm>
#include <array>

namespace zeph {
namespace {

constexpr int MaxSize = SystemLimits::Sizes;
constexpr int HighestIndexRow = 59;

// sums[k][odd]: products of the outcome counts over k positions with `odd` odd ones.
using Sums = std::array<std::array<double, MaxSize + 1>, MaxSize + 1>;

} // namespace

double FullSystemSize(const SharedTables& tables, const GeneratorSettings& settings) {
    const SelectedMatches& selected = tables.SelectedMatches();
    const CriteriaTable& criteria = tables.CriteriaTable();
    const int n = std::min<int>(selected.TableCount(), SelectedMatches::Capacity);
    const auto outcomes = [&](int p) {
        // Row 59 holds the highest outcome index, so the count is that index + 1, clamped to the
        // 42 outcome rows.
        return static_cast<double>(std::clamp(selected.TableEntry(HighestIndexRow, p) + 1, 0, 42));
    };
    const auto allowed = [&](int odd) {
        return !criteria.OddPositionsSwitch() || criteria.OddCountAllowed(odd);
    };

    double total = 0.0;
    for (int k = 1; k <= std::min(n, MaxSize); ++k) {
        if (!settings.SizeTicked(k)) {
            continue;
        }
        // Size 1 goes through the general sums, which give the same total for a single position.
        if (settings.consecutive && k > 1) {
            for (int first = 1; first + k - 1 <= n; ++first) {
                double product = 1.0;
                int odd = 0;
                for (int p = first; p < first + k; ++p) {
                    product *= outcomes(p);
                    // Positions are 1-based, so p & 1 marks the odd ones.
                    odd += p & 1;
                }
                total += allowed(odd) ? product : 0.0;
            }
            continue;
        }
        Sums sums = {};
        sums[0][0] = 1.0;
        for (int p = 1; p <= n; ++p) {
            const double m = outcomes(p);
            const int odd = p & 1;
            // Running j and o downwards, as in a 0/1 knapsack, uses each position at most once per
            // combination. Counts 2 (position 1) and 3 (position 2) with k = 2 give sums[2][1] =
            // 6.
            for (int j = std::min(p, k); j >= 1; --j) {
                for (int o = j; o >= odd; --o) {
                    sums[static_cast<std::size_t>(j)][static_cast<std::size_t>(o)] +=
                        m *
                        sums[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(o - odd)];
                }
            }
        }
        for (int odd = 0; odd <= k; ++odd) {
            if (allowed(odd)) {
                total += sums[static_cast<std::size_t>(k)][static_cast<std::size_t>(odd)];
            }
        }
    }
    return total;
}

} // namespace zeph
