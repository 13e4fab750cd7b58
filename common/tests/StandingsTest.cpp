// The statistics-file reader, the standings computation and the standings sort.
#include "ChampionshipStandings.h"
#include "Cp1253.h"
#include "Date.h"
#include "StandingsTable.h"
#include "StatsFile.h"
#include "TeamTotals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zeph {
namespace {

// The base date; matches are dated as whole-day offsets from it.
const double Day = EncodeDate(2023, 3, 1);

struct Game {
    double date;
    const char* home;
    const char* away;
    int homeGoals;
    int awayGoals;
};

// Teams are added in the order given. Matches may name teams outside that list, as the sort test's
// P does, and such teams get no row in the grid.
StatsFile Build(std::initializer_list<const char*> teams, std::initializer_list<Game> games) {
    StatsFile file;
    for (const char* team : teams) {
        file.AddTeam(ToCp1253(team));
    }
    for (const Game& g : games) {
        file.AddMatch(g.date, ToCp1253(g.home), ToCp1253(g.away),
                      static_cast<std::uint8_t>(g.homeGoals),
                      static_cast<std::uint8_t>(g.awayGoals));
    }
    return file;
}

// Round-trips the bytes through Parse and fails the test on any refusal. The limit defaults to the
// main program's match capacity.
StatsFile Read(const std::string& bytes, int limit = StatsFile::MainProgramMatches) {
    StatsFile read;
    const auto report = read.Parse(bytes, limit, "x.stt");
    EXPECT_TRUE(report.ok) << report.message;
    return read;
}

// The table of a file under a cut-off, a limit and a view, sorted by points.
StandingsTable Table(const StatsFile& file, double cutoff, int limit = StandingsSettings::AllGames,
                     StandingsView view = StandingsView::All) {
    const StandingsSettings settings{cutoff, limit};
    StandingsTable table;
    table.Fill(file, TeamTotals::Compute(file, settings), view);
    table.Sort(StandingsTable::Points);
    return table;
}

// Every column of a grid row as displayed text: position, team, then the seven figures.
std::vector<std::string> Row(const StandingsTable& table, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < StandingsTable::Columns; ++col) {
        cells.push_back(table.Cell(row, col));
    }
    return cells;
}

using Cells = std::vector<std::string>;

TEST(StatsFileReader, ReadsWhatTheWriterWrites) {
    const StatsFile file = Build({"ΑΕΚ", "ΠΑΟΚ", "Άρης"}, {{Day, "ΑΕΚ", "ΠΑΟΚ", 2, 1}});
    const StatsFile read = Read(file.bytes());
    ASSERT_EQ(read.TeamCount(), 3);
    ASSERT_EQ(read.MatchCount(), 1);
    EXPECT_EQ(read.Teams()[2].text(), "Άρης");
    EXPECT_EQ(read.Matches()[0].home.text(), "ΑΕΚ");
    EXPECT_EQ(read.Matches()[0].awayGoals, 1);
    // The reader keeps every byte, so writing back gives the original bytes unchanged.
    EXPECT_EQ(read.bytes(), file.bytes());
}

TEST(StatsFileReader, ClipsRefusesAndNeverReadsPastTheFile) {
    StatsFile many;
    many.AddTeam("A");
    for (int i = 0; i < 30; ++i) {
        // Home goals equal the index, so after clipping the goals show which matches were kept.
        many.AddMatch(Day + i, "A", "B", static_cast<std::uint8_t>(i), 0);
    }
    // More matches than the table holds: the latest ones, with a message.
    StatsFile read;
    // With room for 20 of 30 matches, the latest 20 are kept (home goals 10 to 29). The parse
    // still succeeds, marked as clipped, with the file name in the message.
    auto report = read.Parse(many.bytes(), 20, "many.stt");
    EXPECT_TRUE(report.ok);
    EXPECT_TRUE(report.clipped);
    EXPECT_NE(report.message.find("many.stt"), std::string::npos);
    ASSERT_EQ(read.MatchCount(), 20);
    EXPECT_EQ(read.Matches().front().homeGoals, 10);
    EXPECT_EQ(read.Matches().back().homeGoals, 29);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string tooManyTeams = many.bytes();
    // Going by the case names, byte 0 is the team count and bytes 1 to 4 are the match count,
    // written as a native-order std::int32_t.
    tooManyTeams[0] = static_cast<char>(52);
    std::string negative = many.bytes();
    const std::int32_t minusOne = -1;
    std::memcpy(negative.data() + 1, &minusOne, 4);
    std::string huge = many.bytes();
    const std::int32_t maxCount = INT32_MAX;
    std::memcpy(huge.data() + 1, &maxCount, 4);
    const std::string full = many.bytes();
    std::string oneMore = full;
    std::string oneLess = full;
    // Counts of 31 and 29 against 30 stored matches are both refused, so the count must match the
    // data exactly.
    const std::int32_t thirtyOne = 31;
    const std::int32_t twentyNine = 29;
    std::memcpy(oneMore.data() + 1, &thirtyOne, 4);
    std::memcpy(oneLess.data() + 1, &twentyNine, 4);
    // The reader held 20 matches from the clipped parse above. Every refusal must leave it with no
    // matches and no teams.
    const Case refused[] = {
        {"one match more than the file holds", oneMore},
        {"one match less than the file holds", oneLess},
        {"longer than its counts", full + std::string(5000, 'x')},
        {"52 teams", tooManyTeams},
        {"negative match count", negative},
        {"match count beyond the file", huge},
        {"names cut short", full.substr(0, full.size() - 251 - 10)},
        {"header cut short", full.substr(0, 3)},
        {"empty", std::string()},
    };
    for (const Case& c : refused) {
        report = read.Parse(c.bytes, StatsFile::MainProgramMatches, "bad.stt");
        EXPECT_FALSE(report.ok) << c.what;
        EXPECT_FALSE(report.message.empty()) << c.what;
        EXPECT_EQ(read.MatchCount(), 0) << c.what;
        EXPECT_EQ(read.TeamCount(), 0) << c.what;
    }
    // Without its carried, never-read trailer the file is still whole.
    EXPECT_TRUE(read.Parse(full.substr(0, full.size() - 251), 50, "t.stt").ok);
    EXPECT_EQ(read.MatchCount(), 30);
}

TEST(StatsFileReader, MissingFileSaysNothing) {
    StatsFile read;
    // A missing file reports not found with an empty message, so there is no error to show.
    const auto report = read.Load("/nonexistent/folder/ΑΓ1.stt", StatsFile::BathmoiMatches);
    EXPECT_FALSE(report.found);
    EXPECT_TRUE(report.message.empty());
    EXPECT_EQ(read.TeamCount(), 0);
}

TEST(Standings, CountsOnlyMatchesBeforeTheCutoffDay) {
    const StatsFile file = Read(Build({"A", "B"}, {{Day, "A", "B", 0, 0}}).bytes());
    // Dated exactly on the cut-off day: ignored.
    EXPECT_EQ(Row(Table(file, Day), 0), (Cells{"1", "A", "0", "0", "0", "0", "0", "0", "0"}));
    // One day earlier: a point and a draw for both.
    const StandingsTable table = Table(file, Day + 1);
    // Equal rows keep the order in which teams were added, each with its own position.
    EXPECT_EQ(Row(table, 0), (Cells{"1", "A", "1", "1", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(Row(table, 1), (Cells{"2", "B", "1", "1", "0", "1", "0", "0", "0"}));
}

TEST(Standings, LastGamesLimitKeepsTheLatestGamesWhateverTheView) {
    // A: home, away, home, away (latest); B: away, home, away, home (latest). C never plays.
    const StatsFile file = Read(Build({"A", "B", "C"},
                                      {
                                          {Day, "A", "B", 3, 0},
                                          {Day + 1, "B", "A", 1, 1},
                                          {Day + 2, "A", "B", 2, 0},
                                          {Day + 3, "B", "A", 0, 1},
                                      })
                                    .bytes());
    const double cutoff = Day + 10;
    // Limit 1: the latest game only; at home A shows nothing, B its home defeat.
    const StandingsTable one = Table(file, cutoff, 1, StandingsView::Home);
    EXPECT_EQ(Row(one, 0), (Cells{"1", "A", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Row(one, 1), (Cells{"2", "C", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Row(one, 2), (Cells{"3", "B", "0", "1", "0", "0", "1", "0", "1"}));
    // With every venue, A's latest game is its 1-0 away win: 3 points.
    const StandingsTable oneAll = Table(file, cutoff, 1);
    EXPECT_EQ(Row(oneAll, 0), (Cells{"1", "A", "3", "1", "1", "0", "0", "1", "0"}));

    // Limit 3, "Εντός": of its last three games A played one at home (2-0), B two (1-1, 0-1).
    const StandingsTable three = Table(file, cutoff, 3, StandingsView::Home);
    EXPECT_EQ(Row(three, 0), (Cells{"1", "A", "3", "1", "1", "0", "0", "2", "0"}));
    EXPECT_EQ(Row(three, 1), (Cells{"2", "B", "1", "2", "0", "1", "1", "1", "2"}));
    // Away, A has the 1-1 draw and the 1-0 win: 4 points, 2 goals for, 1 against. B has only the
    // 0-2 defeat.
    const StandingsTable threeAway = Table(file, cutoff, 3, StandingsView::Away);
    EXPECT_EQ(Row(threeAway, 0), (Cells{"1", "A", "4", "2", "1", "1", "0", "2", "1"}));
    EXPECT_EQ(Row(threeAway, 2), (Cells{"3", "B", "0", "1", "0", "0", "1", "0", "2"}));
    // Every game: the sums of home and away.
    EXPECT_EQ(Row(Table(file, cutoff), 0), (Cells{"1", "A", "10", "4", "3", "1", "0", "7", "1"}));
}

TEST(Standings, SortRanksByColumnThenGoalDifferenceThenGoalsFor) {
    // Three points each: W +1 (1-0), X +1 (3-2), Y +1 (2-1), Z +2 (2-0); V and U exactly tied.
    const StatsFile file = Read(Build({"V", "W", "X", "Y", "Z", "U"},
                                      {
                                          {Day, "W", "P", 1, 0},
                                          {Day, "X", "P", 3, 2},
                                          {Day, "Y", "P", 2, 1},
                                          {Day, "Z", "P", 2, 0},
                                          {Day, "V", "P", 0, 0},
                                          {Day, "U", "P", 0, 0},
                                      })
                                    .bytes());
    StandingsTable table = Table(file, Day + 1);
    std::vector<std::string> order;
    for (int row = 0; row < table.RowCount(); ++row) {
        order.push_back(table.Cell(row, StandingsTable::Team));
        EXPECT_EQ(table.Row(row).position, row + 1);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Z", "X", "Y", "W", "V", "U"}));

    // By goals against ("Κατά"): most first; ties by goal difference, then goals for.
    table.Sort(StandingsTable::GoalsAgainst);
    order.clear();
    for (int row = 0; row < table.RowCount(); ++row) {
        order.push_back(table.Cell(row, StandingsTable::Team));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"X", "Y", "Z", "W", "V", "U"}));
    EXPECT_EQ(table.Cell(0, StandingsTable::Position), "1");

    // "Α/Α" and "Ομάδα" do not sort.
    const StandingsTable before = table;
    table.Sort(StandingsTable::Position);
    table.Sort(StandingsTable::Team);
    for (int row = 0; row < table.RowCount(); ++row) {
        EXPECT_EQ(Row(table, row), Row(before, row));
    }
}

TEST(Standings, ChampionshipStandingsLoadsRefreshesAndFindsTeamValues) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("zcommon-standings-test-" + std::to_string(::getpid()) + ".stt");
    {
        std::ofstream out(path, std::ios::binary);
        out << Build({"A", "B"}, {{Day, "A", "B", 2, 0}, {Day + 1, "B", "A", 1, 0}}).bytes();
    }
    ChampionshipStandings standings(StatsFile::BathmoiMatches);
    standings.Settings().cutoffDate = Day + 5;
    EXPECT_TRUE(standings.Load(path.string()).ok);
    // A won 2-0 at home and lost 1-0 away; B did the reverse, so both have 3 points.
    EXPECT_EQ(standings.Table().TeamValue("A"), 3);
    EXPECT_EQ(standings.Table().TeamValue("B"), 3);
    EXPECT_EQ(standings.Table().TeamValue("a"), 0); // names compare exactly
    // Refresh rebuilds the grid in another view without reloading the file. Away, both teams lost,
    // but A's -1 beats B's -2 on goal difference.
    ASSERT_TRUE(standings.Refresh(StandingsView::Away));
    EXPECT_EQ(standings.Table().Cell(0, StandingsTable::Team), "A");
    EXPECT_EQ(standings.Table().TeamValue("B"), 0);

    // Loading a missing file empties the grid, and Refresh then reports false because there is
    // nothing to rebuild.
    standings.Load((path.string() + ".missing"));
    EXPECT_EQ(standings.Table().RowCount(), 0);
    EXPECT_FALSE(standings.Refresh(StandingsView::All));
    std::filesystem::remove(path);
}

} // namespace
} // namespace zeph
