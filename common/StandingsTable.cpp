/*
 * Fill builds one row per team from totals already computed for a StatsFile, in team-list order
 * with 0-based positions. Sort then reorders the named rows by a figure column and renumbers every
 * row from 1. Cell and TeamValue read the rows in their current order. Figures are stored at
 * column minus Points, so Figure maps columns 2..8 onto the seven-element array and gives 0 for
 * any other column.
 */
#include "StandingsTable.h"

#include "StatsFile.h"

#include <algorithm>
#include <utility>

namespace zeph {
namespace {

std::int64_t GoalDifference(const StandingsRow& row) {
    // Widened to 64 bits before subtracting, so two extreme 32-bit goal totals cannot overflow the
    // difference.
    return static_cast<std::int64_t>(row.Figure(StandingsTable::GoalsFor)) -
           row.Figure(StandingsTable::GoalsAgainst);
}

// Row `j` ranks below row `i` by a column, then by goal difference, then by goals for.
bool RanksBelow(const StandingsRow& j, const StandingsRow& i, int column) {
    if (j.Figure(column) != i.Figure(column)) {
        return j.Figure(column) < i.Figure(column);
    }
    if (GoalDifference(j) != GoalDifference(i)) {
        return GoalDifference(j) < GoalDifference(i);
    }
    // Rows equal in all three keys give false both ways, so such a pair is never exchanged.
    return j.Figure(StandingsTable::GoalsFor) < i.Figure(StandingsTable::GoalsFor);
}

} // namespace

std::int32_t StandingsRow::Figure(int column) const {
    if (column < StandingsTable::Points || column > StandingsTable::GoalsAgainst) {
        return 0;
    }
    return figures[static_cast<std::size_t>(column - StandingsTable::Points)];
}

void StandingsTable::Fill(const StatsFile& stats, const std::vector<TeamTotals>& totals,
                          StandingsView view) {
    m_rows.clear();
    // Only teams that have both a name and totals get a row; if either list is longer, it is cut
    // to the shorter.
    const std::size_t teams = std::min(stats.Teams().size(), totals.size());
    m_rows.reserve(teams);
    for (std::size_t t = 0; t < teams; ++t) {
        const TeamTotals::Figures f = totals[t].Of(view);
        StandingsRow row;
        // Position is the 0-based list index until Sort renumbers it.
        row.position = static_cast<int>(t);
        row.team = stats.Teams()[t].text();
        row.figures = {f.points, f.games, f.wins, f.draws, f.losses, f.goalsFor, f.goalsAgainst};
        m_rows.push_back(std::move(row));
    }
}

void StandingsTable::Sort(int column) {
    if (column < Points || column > GoalsAgainst) {
        return;
    }
    // Rows without a name are not sorted; they keep their order after the sorted ones.
    std::vector<StandingsRow> work;
    std::vector<StandingsRow> unnamed;
    for (StandingsRow& row : m_rows) {
        // Named rows beyond WorkRows also join the tail and stay unsorted.
        if (!row.team.empty() && work.size() < static_cast<std::size_t>(WorkRows)) {
            work.push_back(std::move(row));
        } else {
            unnamed.push_back(std::move(row));
        }
    }
    // Every row against every row, exchanging when the second ranks below the first: exact
    // ties keep the order this pass leaves.
    for (std::size_t i = 0; i < work.size(); ++i) {
        for (std::size_t j = 0; j < work.size(); ++j) {
            // Every i, j pair is tried, including j before i, and this leaves the list descending:
            // points 1, 3, 2 become 3, 1, 2 when i is 1 and then 3, 2, 1 when i is 2.
            if (RanksBelow(work[j], work[i], column)) {
                std::swap(work[i], work[j]);
            }
        }
    }
    m_rows.clear();
    for (StandingsRow& row : work) {
        m_rows.push_back(std::move(row));
    }
    for (StandingsRow& row : unnamed) {
        m_rows.push_back(std::move(row));
    }
    // The renumbering covers the unsorted tail too, so positions run 1..n over all rows.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].position = static_cast<int>(i) + 1;
    }
}

std::string StandingsTable::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= Columns) {
        return {};
    }
    const StandingsRow& r = Row(row);
    if (column == Position) {
        return std::to_string(r.position);
    }
    if (column == Team) {
        return r.team;
    }
    // Only columns 2..8 reach here, and Figure reads them from the array.
    return std::to_string(r.Figure(column));
}

int StandingsTable::TeamValue(std::string_view team) const {
    for (const StandingsRow& row : m_rows) {
        // Names are compared exactly; with duplicate names, the first row in the current order
        // wins.
        if (row.team == team) {
            return row.Figure(Points);
        }
    }
    return 0;
}

} // namespace zeph
