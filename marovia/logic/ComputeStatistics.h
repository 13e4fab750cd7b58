#pragma once

#include "ChampionshipList.h"
#include "MatchRecord.h"
#include "OddsOrder.h"
#include "StatisticsGrid.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zeph::marovia {

// Status bar texts of a computation.
constexpr const char* PleaseWaitText = "Παρακαλώ περιμένετε....";
constexpr const char* TotalText = "Φορές που έχει δωθεί το συγκεκριμένο πρωτάθλημα:";
constexpr const char* NoCodeText = "Το πρωτάθλημα δεν έχει κωδικό: δεν μετρήθηκε τίποτα.";

// The championship code that selector item `item` stands for: the code of list entry
// item - 1, and for item 0 (all championships) the code of the first entry. Empty when the
// entry is missing or has no code.
std::string SelectionCode(const ChampionshipList& championships, int item);

// Which records the computation for selector item `item` counts, one entry per record (1 =
// counted): the records at positions 0 to resultBound - 1 of the selected championship, or of
// every championship for item 0. All 0 when the item has no selection code.
std::vector<std::uint8_t> SelectedRecords(std::span<const MatchRecord> records, int resultBound,
                                          const ChampionshipList& championships, int item);

// Marovia's statistics for selector item `item` (0 = every championship, k = list entry k - 1)
// and result sign `sign` (0 = "1", 1 = "X", 2 = "2") over the records at positions 0 to
// resultBound - 1: the outcome labels with their counts and shares of their group, and the
// distinct odds of the sign with their results. Without a selection code only the labels are
// written and nothing is counted. `order`, the odds order of the same records built once,
// makes the odds section one walk; without it the order is built for this computation.
StatisticsGrid ComputeStatistics(std::span<const MatchRecord> records, int resultBound,
                                 const ChampionshipList& championships, int item, int sign,
                                 const OddsOrder* order = nullptr);

} // namespace zeph::marovia
