// A statistics file built from a real season of results must give that season's final table.
#include "ChampionshipStandings.h"
#include "Date.h"
#include "StatsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// One played match from a results CSV, with its date as ParseDate encodes it.
struct Result {
    double date;
    std::string home;
    std::string away;
    int homeGoals;
    int awayGoals;
};

// Splits at every comma, with no handling of quotes.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// The played matches of a results file, in file order; columns are found by their names.
std::vector<Result> ReadSeason(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Fields(line);
    // Index of a header name. A missing name gives header.size(), and the size check below then
    // skips every row.
    const auto column = [&header](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    const std::size_t date = column("Date"), home = column("HomeTeam"), away = column("AwayTeam"),
                      hg = column("FTHG"), ag = column("FTAG");
    std::vector<Result> results;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Fields(line);
        // Skips rows too short to hold all five columns, and rows with no home team or no home
        // goals, such as blank or unplayed lines.
        if (f.size() <= std::max({date, home, away, hg, ag}) || f[home].empty() || f[hg].empty()) {
            continue;
        }
        std::string day = f[date];
        // Two-digit years become 20yy, so "03/06/23" is read as "03/06/2023".
        if (day.size() == 8) { // dd/mm/yy
            day = day.substr(0, 6) + "20" + day.substr(6);
        }
        // value() throws if a date does not parse, which fails the test instead of storing a bad
        // date.
        results.push_back(
            {ParseDate(day).value(), f[home], f[away], std::stoi(f[hg]), std::stoi(f[ag])});
    }
    return results;
}

// A row as (team, points, games, wins, draws, losses, goals for, goals against).
using Line = std::tuple<std::string, int, int, int, int, int, int, int>;

// The final table worked out independently: 3 points a win, 1 a draw.
std::vector<Line> Tally(const std::vector<Result>& results) {
    // The map keeps teams in name order, which is the order the sorted grid rows take later, so
    // the two vectors compare directly.
    std::map<std::string, std::array<int, 7>> teams;
    // The array holds, in order: points, games, wins, draws, losses, goals for and goals against,
    // matching the Line tuple after the name.
    const auto add = [&teams](const std::string& team, int scored, int conceded) {
        auto& t = teams[team];
        // A 2-1 result gives 3 points, 1-1 gives 1 and 0-2 gives 0.
        t[0] += scored > conceded ? 3 : scored == conceded ? 1 : 0;
        t[1] += 1;
        t[2] += scored > conceded;
        t[3] += scored == conceded;
        t[4] += scored < conceded;
        t[5] += scored;
        t[6] += conceded;
    };
    for (const Result& r : results) {
        add(r.home, r.homeGoals, r.awayGoals);
        add(r.away, r.awayGoals, r.homeGoals);
    }
    std::vector<Line> lines;
    for (const auto& [team, t] : teams) {
        lines.emplace_back(team, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
    }
    return lines;
}

// The statistics file of a season, written to disk and read back through the standings.
std::vector<Line> Standings(const std::vector<Result>& results, const fs::path& file) {
    StatsFile stats;
    std::set<std::string> teams;
    for (const Result& r : results) {
        teams.insert(r.home);
        teams.insert(r.away);
    }
    for (const std::string& team : teams) {
        stats.AddTeam(team);
    }
    for (const Result& r : results) {
        // Real scores fit in std::uint8_t, so the cast loses nothing here.
        stats.AddMatch(r.date, r.home, r.away, static_cast<std::uint8_t>(r.homeGoals),
                       static_cast<std::uint8_t>(r.awayGoals));
    }
    // Writing to disk and loading back exercises the file format as well as the standings.
    std::ofstream(file, std::ios::binary) << stats.bytes();

    ChampionshipStandings standings(StatsFile::MainProgramMatches);
    // The cut-off excludes its own day. One day after the last row's date therefore counts every
    // match, given that the file lists matches in date order.
    standings.Settings().cutoffDate = results.back().date + 1;
    EXPECT_TRUE(standings.Load(file.string()).ok);
    std::vector<Line> lines;
    const StandingsTable& table = standings.Table();
    for (int row = 0; row < table.RowCount(); ++row) {
        const StandingsRow& r = table.Row(row);
        // Positions run 1, 2, 3 and so on, with no shared places, even for tied rows.
        EXPECT_EQ(r.position, row + 1);
        // Figures 2 to 8 are points, games, wins, draws, losses, goals for and goals against, the
        // order of Line.
        lines.emplace_back(r.team, r.Figure(2), r.Figure(3), r.Figure(4), r.Figure(5), r.Figure(6),
                           r.Figure(7), r.Figure(8));
    }
    return lines;
}

TEST(RealSeason, PremierLeague2022To23GivesThePublishedFinalTable) {
    const std::vector<Result> season =
        ReadSeason(fs::path(ZEPHYRION_RESULTS_DIR) / "E0" / "2022-23.csv");
    // Twenty teams each playing 19 home games make 380 matches.
    ASSERT_EQ(season.size(), 380u);
    const std::vector<Line> table =
        Standings(season, fs::temp_directory_path() /
                              ("zcommon-real-E0-" + std::to_string(::getpid()) + ".stt"));
    // Listed in rank order, so the comparison checks the ranking as well as every figure.
    const std::vector<Line> published = {
        {"Man City", 89, 38, 28, 5, 5, 94, 33},
        {"Arsenal", 84, 38, 26, 6, 6, 88, 43},
        {"Man United", 75, 38, 23, 6, 9, 58, 43},
        {"Newcastle", 71, 38, 19, 14, 5, 68, 33},
        {"Liverpool", 67, 38, 19, 10, 9, 75, 47},
        {"Brighton", 62, 38, 18, 8, 12, 72, 53},
        {"Aston Villa", 61, 38, 18, 7, 13, 51, 46},
        {"Tottenham", 60, 38, 18, 6, 14, 70, 63},
        {"Brentford", 59, 38, 15, 14, 9, 58, 46},
        {"Fulham", 52, 38, 15, 7, 16, 55, 53},
        {"Crystal Palace", 45, 38, 11, 12, 15, 40, 49},
        {"Chelsea", 44, 38, 11, 11, 16, 38, 47},
        {"Wolves", 41, 38, 11, 8, 19, 31, 58},
        {"West Ham", 40, 38, 11, 7, 20, 42, 55},
        {"Bournemouth", 39, 38, 11, 6, 21, 37, 71},
        {"Nott'm Forest", 38, 38, 9, 11, 18, 38, 68},
        {"Everton", 36, 38, 8, 12, 18, 34, 57},
        {"Leicester", 34, 38, 9, 7, 22, 51, 68},
        {"Leeds", 31, 38, 7, 10, 21, 48, 78},
        {"Southampton", 25, 38, 6, 7, 25, 36, 73},
    };
    EXPECT_EQ(table, published);
    fs::remove(fs::temp_directory_path() /
               ("zcommon-real-E0-" + std::to_string(::getpid()) + ".stt"));
}

// Every copied season: the same rows as an independent tally, ranked by points, goal
// difference and goals for.
TEST(RealSeason, EveryCopiedSeasonMatchesAnIndependentTally) {
    int seasons = 0;
    // Each subfolder of the results folder is a league, and each .csv file in it is one season.
    for (const auto& league : fs::directory_iterator(ZEPHYRION_RESULTS_DIR)) {
        if (!league.is_directory()) {
            continue;
        }
        for (const auto& file : fs::directory_iterator(league.path())) {
            if (file.path().extension() != ".csv") {
                continue;
            }
            const std::vector<Result> season = ReadSeason(file.path());
            ASSERT_FALSE(season.empty()) << file.path();
            // One temporary path serves every season and is removed after each one is read.
            const fs::path stt = fs::temp_directory_path() /
                                 ("zcommon-real-season-" + std::to_string(::getpid()) + ".stt");
            std::vector<Line> table = Standings(season, stt);
            fs::remove(stt);
            for (std::size_t i = 1; i < table.size(); ++i) {
                // The ranking key is points, then goal difference, then goals for. As a tuple it
                // compares these in that order, so each row must rank at least as high as the
                // next.
                const auto key = [](const Line& l) {
                    return std::make_tuple(std::get<1>(l), std::get<6>(l) - std::get<7>(l),
                                           std::get<6>(l));
                };
                EXPECT_GE(key(table[i - 1]), key(table[i])) << file.path() << " row " << i;
            }
            // Sorting the tuples orders the rows by team name, the same order as the map in Tally.
            std::sort(table.begin(), table.end());
            EXPECT_EQ(table, Tally(season)) << file.path();
            ++seasons;
        }
    }
    // At least 11 seasons must be found, so an empty or missing results folder cannot pass
    // unnoticed.
    EXPECT_GE(seasons, 11);
}

} // namespace
} // namespace zeph
