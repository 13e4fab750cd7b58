/*
 * Builds the odds section of one sign in a single walk. The order sorts records by odds and then
 * by position, so equal values are neighbours and each row opens on the lowest position carrying
 * its value.
 */
#include "OddsSection.h"

namespace zeph::marovia {

std::vector<OddsRow> ComputeOddsSection(std::span<const MatchRecord> records,
                                        std::span<const std::uint8_t> used, const OddsOrder& order,
                                        int sign) {
    std::vector<OddsRow> rows;
    for (const int position : order.Positions(sign)) {
        const auto at = static_cast<std::size_t>(position);
        if (at >= used.size() || used[at] == 0) {
            continue;
        }
        const MatchRecord& record = records[at];
        const double odds = record.apod[sign];
        // Exact inequality, so -0 and 0 share one row.
        if (rows.empty() || rows.back().odds != odds) {
            rows.push_back(OddsRow{odds, 0, {}});
        }
        OddsRow& row = rows.back();
        ++row.matches;
        if (record.msimio >= 1 && record.msimio <= 3) {
            ++row.results[static_cast<std::size_t>(record.msimio - 1)];
        }
    }
    return rows;
}

} // namespace zeph::marovia
