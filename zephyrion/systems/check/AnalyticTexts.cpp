/*
 * Turns the analytic check's inputs and results into the window's texts: the stored-column count,
 * C(N, K) as a running product, the pairs to examine as that product times the columns, the lost
 * share as a percent, and each hit count's smallest-to-largest range.
 */
#include "AnalyticTexts.h"

#include "NumberFormat.h"

namespace zeph {

std::string AnalyticTexts::StoredColumns(int columnCount) {
    return "Σύνολο Στηλών που είναι στην μνήμη :" + std::to_string(columnCount);
}

double AnalyticTexts::Sets(int matches, int hits) {
    // A negative K or a K above N gives 0 sets, which makes the pair count 0 and the percent
    // blank.
    if (hits < 0 || matches < hits) {
        return 0.0;
    }
    long double sets = 1.0L;
    // After step i the value is C(N, i + 1), an integer; for example, Sets(4, 2) runs 1 × 4 / 1 =
    // 4, then 4 × 3 / 2 = 6.
    for (int i = 0; i < hits; ++i) {
        sets = sets * static_cast<long double>(matches - i) / static_cast<long double>(i + 1);
    }
    return static_cast<double>(sets);
}

std::string AnalyticTexts::PairsToCount(int matches, int hits, int columnCount) {
    return FormatFloat("#", Sets(matches, hits) * static_cast<double>(columnCount));
}

std::string AnalyticTexts::Percent(std::uint64_t lost, double sets) {
    if (sets <= 0) {
        return {};
    }
    return FormatFloat("00.##%", static_cast<double>(lost) * 100.0 / sets);
}

std::string AnalyticTexts::Range(const AnalyticCheck::Result& result, int hits) {
    if (hits < 0 || hits >= AnalyticCheck::HitCounts) {
        return {};
    }
    const auto h = static_cast<std::size_t>(hits);
    // A smallest that still holds NoSmallest was never lowered, so the row stays blank.
    if (result.smallest[h] == AnalyticCheck::NoSmallest) {
        return {};
    }
    return std::to_string(result.smallest[h]) + " - " + std::to_string(result.largest[h]);
}

} // namespace zeph
