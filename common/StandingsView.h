#pragma once

namespace zeph {

// Which totals fill the figure columns of the standings: all games, home games only
// ("Εντός") or away games only ("Εκτός").
enum class StandingsView { All = 0, Home = 1, Away = 2 };

} // namespace zeph
