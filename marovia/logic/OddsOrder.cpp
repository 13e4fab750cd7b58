#include "OddsOrder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeph::marovia {

void OddsOrder::Build(std::span<const MatchRecord> records) {
    m_recordCount = records.size();
    std::vector<std::pair<double, int>> values;
    values.reserve(records.size());
    for (int sign = 0; sign < 3; ++sign) {
        values.clear();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const double odds = records[i].apod[sign];
            if (!std::isnan(odds)) {
                values.emplace_back(odds, static_cast<int>(i));
            }
        }
        // Without NaN, < on the values is a strict weak order in which -0 and 0 are equal, as
        // they are for the exact comparison; the position orders the records of a value.
        std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
            return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
        });
        std::vector<int>& positions = m_positions[static_cast<std::size_t>(sign)];
        positions.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            positions[i] = values[i].second;
        }
    }
}

} // namespace zeph::marovia
