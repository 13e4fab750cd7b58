/*
 * Holds one championship's standings. Load clears everything, reads the statistics file and
 * computes the all-games table. Refresh recomputes it for another view from the same loaded file.
 */
#include "ChampionshipStandings.h"

#include "ProgramFolder.h"

namespace zeph {

std::string ChampionshipStandings::StatsPath(const std::string& key) {
    // Rejects keys with a path separator and the names "." and "..", so "a/b" or ".." gives an
    // empty path.
    if (key.empty() || key.find_first_of("/\\") != std::string::npos || key == "." || key == "..") {
        return {};
    }
    return ProgramFile(key + StatsFile::Extension);
}

void ChampionshipStandings::Clear() {
    m_stats.Clear();
    m_table.Clear();
    m_shownView = StandingsView::All;
}

StatsFile::ReadReport ChampionshipStandings::Load(const std::string& path) {
    Clear();
    StatsFile::ReadReport report = m_stats.Load(path, m_matchLimit);
    if (m_stats.TeamCount() > 0) {
        Compute(StandingsView::All);
    }
    return report;
}

bool ChampionshipStandings::Refresh(StandingsView view) {
    if (m_stats.MatchCount() < 1) {
        return false;
    }
    Compute(view);
    return true;
}

void ChampionshipStandings::Compute(StandingsView view) {
    m_shownView = view;
    // Totals are computed afresh from the loaded statistics and the current settings on every
    // call, then sorted by points.
    m_table.Fill(m_stats, TeamTotals::Compute(m_stats, m_settings), view);
    m_table.Sort(StandingsTable::Points);
}

} // namespace zeph
