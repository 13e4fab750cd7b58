/*
 * Groups the distinct odds of one sign over the selected records into bands large enough to
 * compare how often the sign came with the margin-free share its odds promised. ComputeOddsBands
 * walks the odds order and gathers one ValueRow per exactly equal value. Add then grows bands
 * until each reaches the minimum, Merge folds a short tail into the last band, and Finish turns
 * the sums into shares. The overload taking a selector item first builds the selection, and
 * replaces an order built on other records with a local one.
 */
#include "OddsBands.h"

#include "ComputeStatistics.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeph::marovia {
namespace {

constexpr int LeastBandMatches = 30;
constexpr int MostBands = 20;

// One distinct odds value, as a row of the grid's odds section, with the fair shares of its
// priced matches summed.
struct ValueRow {
    double odds = 0.0;
    int matches = 0;
    int came = 0;
    int priced = 0;
    double fairSum = 0.0;
};

// Rows arrive in ascending odds, so the first row fixes low and each later row raises high.
void Add(OddsBand& band, const ValueRow& row) {
    if (band.values == 0) {
        band.low = row.odds;
    }
    band.high = row.odds;
    ++band.values;
    band.matches += row.matches;
    band.came += row.came;
    band.pricedMatches += row.priced;
    // The sum of fair shares is kept in impliedShare until the band is finished.
    band.impliedShare += row.fairSum;
}

// `band` follows `into` in ascending order, so into keeps its low and takes band's high. Both
// impliedShare values must still be sums, so this runs before Finish.
void Merge(OddsBand& into, const OddsBand& band) {
    into.high = band.high;
    into.values += band.values;
    into.matches += band.matches;
    into.came += band.came;
    into.pricedMatches += band.pricedMatches;
    into.impliedShare += band.impliedShare;
}

// Divides impliedShare in place, so it must run exactly once per band. Example: three priced
// matches with fair shares 0.5, 0.4 and 0.6 sum to 1.5 and give 0.5.
void Finish(OddsBand& band) {
    band.observedShare = band.matches > 0 ? static_cast<double>(band.came) / band.matches : 0.0;
    band.impliedShare = band.pricedMatches > 0 ? band.impliedShare / band.pricedMatches
                                               : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

int MinimumBandMatches(int matches) {
    // A ceiling division by 20: 700 matches give (700 + 19) / 20 = 35, which is above 30; 400 give
    // 20, so 30 holds. A negative count is taken as 0.
    return std::max(LeastBandMatches, (std::max(matches, 0) + MostBands - 1) / MostBands);
}

bool IsPrice(double odds) {
    return std::isfinite(odds) && odds >= 1.0;
}

// Example: odds 2.0, 3.2 and 3.6 give a margin of 0.5 + 0.3125 + 0.2778 = 1.0903, so sign "1" gets
// 0.5 / 1.0903 ≈ 0.459. A sum below 1 is not divided by, so shares are never scaled up.
double FairShare(const MatchRecord& record, int sign) {
    double margin = 0.0;
    for (int s = 0; s < 3; ++s) {
        if (!IsPrice(record.apod[s])) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        margin += 1.0 / record.apod[s];
    }
    return (1.0 / record.apod[std::clamp(sign, 0, 2)]) / std::max(margin, 1.0);
}

// Example: a promise of 0.5 over 100 matches gives an error of 0.05. An observed 0.62 differs by
// 0.12 ≥ 0.10 and is More; an observed 0.58 stays WithinChance.
BandVerdict VerdictOf(const OddsBand& band) {
    const double promised = band.impliedShare;
    if (std::isnan(promised) || band.matches <= 0) {
        return BandVerdict::WithinChance;
    }
    const double error = std::sqrt(promised * (1.0 - promised) / band.matches);
    const double difference = band.observedShare - promised;
    if (std::abs(difference) < 2.0 * error || difference == 0.0) {
        return BandVerdict::WithinChance;
    }
    return difference > 0 ? BandVerdict::More : BandVerdict::Less;
}

OddsBandChart ComputeOddsBands(std::span<const MatchRecord> records,
                               std::span<const std::uint8_t> used, const OddsOrder& order,
                               int sign) {
    OddsBandChart chart;
    chart.sign = std::clamp(sign, 0, 2);
    chart.counted = true;

    // The rows of the odds section: the same walk and the same exact equality as the grid's.
    std::vector<ValueRow> rows;
    // Positions come sorted by this sign's odds and then by position, so equal values are
    // neighbours. Positions outside either span, or not selected, are skipped.
    for (const int position : order.Positions(chart.sign)) {
        const auto at = static_cast<std::size_t>(position);
        if (at >= used.size() || at >= records.size() || used[at] == 0) {
            continue;
        }
        const MatchRecord& record = records[at];
        const double odds = record.apod[chart.sign];
        // NaN odds are not in the order at all; infinite, zero or below-1 odds land here and stay
        // out of the bands.
        if (!IsPrice(odds)) {
            ++chart.unpricedMatches;
            continue;
        }
        if (rows.empty() || rows.back().odds != odds) {
            rows.push_back(ValueRow{odds, 0, 0, 0, 0.0});
        }
        ValueRow& row = rows.back();
        ++row.matches;
        // msimio counts signs 1 to 3, while the chart's sign runs 0 to 2.
        if (record.msimio == chart.sign + 1) {
            ++row.came;
        }
        // A match counts in matches even when another of its odds is no price. It then adds
        // nothing to the fair sum, which is averaged over priced matches only.
        const double fair = FairShare(record, chart.sign);
        if (!std::isnan(fair)) {
            ++row.priced;
            row.fairSum += fair;
        }
    }

    int all = 0;
    for (const ValueRow& row : rows) {
        all += row.matches;
    }
    chart.bandedMatches = all;
    chart.minimumMatches = MinimumBandMatches(all);

    OddsBand open;
    for (const ValueRow& row : rows) {
        Add(open, row);
        // Example with a minimum of 30: rows of 12, 10 and 9 matches close a band of 31. A last
        // row of 5 is then too few and is merged into that band, giving 36.
        if (open.matches >= chart.minimumMatches) {
            chart.bands.push_back(open);
            open = OddsBand{};
        }
    }
    // When all matches together fall short of the minimum, they form the single band.
    if (open.values > 0) {
        if (chart.bands.empty()) {
            chart.bands.push_back(open);
        } else {
            Merge(chart.bands.back(), open);
        }
    }
    for (OddsBand& band : chart.bands) {
        Finish(band);
    }
    return chart;
}

OddsBandChart ComputeOddsBands(std::span<const MatchRecord> records, int resultBound,
                               const ChampionshipList& championships, int item, int sign,
                               const OddsOrder* order) {
    // With no code the chart keeps counted false and has no bands.
    if (Trim(SelectionCode(championships, item)).empty()) {
        OddsBandChart chart;
        chart.sign = std::clamp(sign, 0, 2);
        return chart;
    }
    const std::vector<std::uint8_t> used =
        SelectedRecords(records, resultBound, championships, item);
    OddsOrder local;
    // An order built on another record set would point at the wrong records, so one is built here;
    // local outlives the call that uses it.
    if (order == nullptr || order->RecordCount() != records.size()) {
        local.Build(records);
        order = &local;
    }
    return ComputeOddsBands(records, used, *order, sign);
}

} // namespace zeph::marovia
