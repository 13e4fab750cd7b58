#pragma once

#include "AllTeamsCount.h"
#include "SingleTeamCount.h"
#include "TeamList.h"

#include <string>
#include <vector>

namespace zeph::fenomena {

// The texts of fenomena's four-column grid as the window shows them, row by row.
class TeamGrid {
  public:
    static constexpr int ColumnCount = 4;
    static const std::vector<int>& ColumnWidths();

    // All-teams view: the row number from 0, the team's name and its count.
    static TeamGrid AllTeams(const std::vector<TeamCount>& rows, const TeamList& teams);
    // Single-team view: the 37 events with their counts.
    static TeamGrid SingleTeam(const EventCounts& counts);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const std::vector<std::string>& Row(int row) const {
        return m_rows[static_cast<std::size_t>(row)];
    }
    const std::string& Cell(int col, int row) const;

  private:
    std::vector<std::vector<std::string>> m_rows;
};

// The text of the team-count label, "Βρέθηκαν N Ομάδες.".
std::string TeamsFoundText(int teams);

} // namespace zeph::fenomena
