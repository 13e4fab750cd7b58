#pragma once

#include "MatchRecord.h"

#include <array>
#include <span>
#include <vector>

namespace zeph::marovia {

// For each result sign, the positions of all records ordered by the odds of that sign and then
// by position, built once when the database has been read. A view then finds the distinct
// odds of its records, ascending, in one walk; records with a NaN odds (damaged) are left out.
class OddsOrder {
  public:
    void Build(std::span<const MatchRecord> records);

    // The number of records the order was built on.
    std::size_t RecordCount() const { return m_recordCount; }
    const std::vector<int>& Positions(int sign) const {
        return m_positions[static_cast<std::size_t>(sign)];
    }

  private:
    std::size_t m_recordCount = 0;
    std::array<std::vector<int>, 3> m_positions;
};

} // namespace zeph::marovia
