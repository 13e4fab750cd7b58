#pragma once

#include "AnalyticCheck.h"

namespace zeph::testing {

// The analytic check as its loop reads, pair by pair: every K-subset of 1..N in lexicographic
// order, every stored column, each of the column's counted entries compared with the K
// numbers of the subset. The reference of the fast check's tests and benchmark. `maxSets`
// stops after that many sets (0: all), for a reduced run.
AnalyticCheck::Result LiteralAnalyticCheck(const ColumnStore& columns,
                                           const AnalyticCheck::Request& request,
                                           std::uint64_t maxSets = 0);

} // namespace zeph::testing
