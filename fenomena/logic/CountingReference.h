#pragma once

#include "AllTeamsCount.h"
#include "MatchRecord.h"
#include "TeamList.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zeph::fenomena {

// The team list and the all-teams count in their plain forms: every record searches the list
// of names from its last entry back (records × teams comparisons) and `beforeRecord`, when
// given, runs before every record as the window's message processing did. They are kept as
// the yardstick of the tests and benchmarks; the programs use TeamList and CountAllTeams.
std::vector<std::string> BuildTeamListReference(std::span<const MatchRecord> records,
                                                std::optional<DateInterval> interval = {},
                                                const std::function<void()>& beforeRecord = {});

std::vector<TeamCount> CountAllTeamsReference(std::span<const MatchRecord> records, int resultBound,
                                              const std::vector<std::string>& teams, int event,
                                              bool homeSide,
                                              const std::function<void()>& beforeRecord = {});

} // namespace zeph::fenomena
