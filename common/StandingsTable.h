#pragma once

#include "StandingsView.h"
#include "TeamTotals.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class StatsFile;

// One row of the standings: "Α/Α", "Ομάδα" and the seven figures of columns 2..8.
struct StandingsRow {
    int position = 0;
    std::string team; // UTF-8
    // Columns 2..8: points, games, wins, draws, losses, goals for, goals against.
    std::array<std::int32_t, 7> figures{};

    std::int32_t Figure(int column) const;
};

// `StandingsTable`: one row per team of a statistics file, as the standings grids of the main
// program and bathmoi show it.
class StandingsTable {
  public:
    static constexpr int Columns = 9;
    static constexpr int Position = 0;
    static constexpr int Team = 1;
    static constexpr int Points = 2;
    static constexpr int Games = 3;
    static constexpr int Wins = 4;
    static constexpr int Draws = 5;
    static constexpr int Losses = 6;
    static constexpr int GoalsFor = 7;
    static constexpr int GoalsAgainst = 8;
    static constexpr int WorkRows = 1001; // the sort's room

    void Clear() { m_rows.clear(); }
    // Row i = team i of the file: its 0-based list index, its name and the figures of the view.
    void Fill(const StatsFile& stats, const std::vector<TeamTotals>& totals, StandingsView view);
    // Sorts by a figure column 2..8, always descending; equal values by goal difference, then
    // by goals for. "Α/Α" is renumbered 1, 2, 3, … . Any other column is ignored.
    void Sort(int column);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const StandingsRow& Row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    // The text of a cell as the grid shows it; empty outside the table.
    std::string Cell(int row, int column) const;
    // `TeamValue`: the points of the first row with that name, 0 when no row has it.
    int TeamValue(std::string_view team) const;

  private:
    std::vector<StandingsRow> m_rows;
};

} // namespace zeph
