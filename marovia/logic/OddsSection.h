#pragma once

#include "MatchRecord.h"
#include "OddsOrder.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zeph::marovia {

// One distinct odds value that the company gave for a sign, with the matches that had exactly
// that odds and how they ended.
struct OddsRow {
    double odds = 0.0;
    int matches = 0;
    std::array<int, 3> results{}; // ended "1", "X", "2"

    bool operator==(const OddsRow&) const = default;
};

// The distinct odds of `sign` (0 = "1", 1 = "X", 2 = "2") over the records whose entry in
// `used` (one per record) is not 0, ascending, each with its match count and results. Values
// are equal only when they are exactly equal; a NaN odds (a damaged record) is no value and is
// left out. A result outside 1..3 counts the match but no result. The row shows the value of
// the first record that carried it.
//
// One walk over the records in the order of `order` (built on the same records).
std::vector<OddsRow> ComputeOddsSection(std::span<const MatchRecord> records,
                                        std::span<const std::uint8_t> used, const OddsOrder& order,
                                        int sign);

} // namespace zeph::marovia
