/*
 * Fills the rows of the four-column text grid, either from an all-teams count list or from one
 * team's event counts. Cells are read back with range checks. Every row holds ColumnCount strings,
 * and unused columns are left empty.
 */
#include "TeamGrid.h"

#include "Events.h"

namespace zeph::fenomena {

const std::vector<int>& TeamGrid::ColumnWidths() {
    // One width per column, four in all to match ColumnCount, built once on the first call.
    static const std::vector<int> widths = {44, 134, 84, 64};
    return widths;
}

TeamGrid TeamGrid::AllTeams(const std::vector<TeamCount>& rows, const TeamList& teams) {
    TeamGrid grid;
    grid.m_rows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row number is the position in the sorted list, starting at 0, not a team's place in
        // the TeamList.
        grid.m_rows.push_back({std::to_string(i), teams.Name(rows[i].team),
                               std::to_string(rows[i].count), std::string()});
    }
    return grid;
}

TeamGrid TeamGrid::SingleTeam(const EventCounts& counts) {
    TeamGrid grid;
    grid.m_rows.reserve(EventCount);
    for (int event = 0; event < EventCount; ++event) {
        grid.m_rows.push_back({std::string(EventText(event)),
                               std::to_string(counts[static_cast<std::size_t>(event)]),
                               std::string(), std::string()});
    }
    return grid;
}

const std::string& TeamGrid::Cell(int col, int row) const {
    static const std::string empty;
    // Any cell outside the grid reads as one shared empty string, so Cell(5, 0) or a row past
    // RowCount never indexes m_rows.
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColumnCount) {
        return empty;
    }
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

std::string TeamsFoundText(int teams) {
    return "Βρέθηκαν " + std::to_string(teams) + " Ομάδες.";
}

} // namespace zeph::fenomena
