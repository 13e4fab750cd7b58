#pragma once

#include "OddsSection.h"

namespace zeph::marovia {

// ComputeOddsSection in its plain form: a list of distinct values grown by a linear search of
// every record's odds, an exchange sort, and one walk over the records per listed value. It
// costs distinct values × records and is kept as the yardstick of the tests and benchmarks;
// the programs use ComputeOddsSection.
std::vector<OddsRow> ComputeOddsSectionReference(std::span<const MatchRecord> records,
                                                 std::span<const int> used, int sign);

} // namespace zeph::marovia
