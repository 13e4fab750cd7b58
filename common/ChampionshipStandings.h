#pragma once

#include "StandingsSettings.h"
#include "StandingsTable.h"
#include "StandingsView.h"
#include "StatsFile.h"

#include <string>

namespace zeph {

// The standings of one championship as the main program's standings grid and bathmoi hold
// them: the loaded statistics file, the settings the player chose and the table computed from
// them.
class ChampionshipStandings {
  public:
    // `matchLimit`: how many matches the program's table holds.
    explicit ChampionshipStandings(int matchLimit) : m_matchLimit(matchLimit) {}

    // Empties the table and the loaded file; then reads the file and, when it has teams,
    // computes the standings under the current settings in the all-games view, sorted by
    // points. A missing file leaves the table empty and says nothing.
    StatsFile::ReadReport Load(const std::string& path);
    void Clear();
    // When the loaded file has at least one match: computes the standings again under the
    // current settings for `view` and sorts them by points. False (nothing done) otherwise.
    bool Refresh(StandingsView view);
    // Sorts the table by a figure column 2..8; other columns do nothing.
    void Sort(int column) { m_table.Sort(column); }

    StandingsSettings& Settings() { return m_settings; }
    const StandingsSettings& Settings() const { return m_settings; }
    const StandingsTable& Table() const { return m_table; }
    // The view of the table as last computed: a load always computes all games.
    StandingsView ShownView() const { return m_shownView; }
    const StatsFile& Stats() const { return m_stats; }
    int MatchCount() const { return m_stats.MatchCount(); }
    int TeamCount() const { return m_stats.TeamCount(); }
    int MatchLimit() const { return m_matchLimit; }

    // The statistics file of a championship key in the program folder; empty for a key that
    // could name a file outside it.
    static std::string StatsPath(const std::string& key);

  private:
    void Compute(StandingsView view);

    int m_matchLimit;
    StandingsSettings m_settings;
    StatsFile m_stats;
    StandingsTable m_table;
    StandingsView m_shownView = StandingsView::All;
};

} // namespace zeph
