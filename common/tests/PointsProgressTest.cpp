// The points of each team game by game, against the standings grid's figures.
#include "PointsProgress.h"
#include "Cp1253.h"
#include "Date.h"
#include "StandingsTable.h"
#include "StatsFile.h"
#include "TeamTotals.h"

#include <gtest/gtest.h>

#include <random>

namespace zeph {
namespace {

// Matches are dated as whole-day offsets from this base date, so Day + 7 is one week later.
const double Day = EncodeDate(2023, 3, 1);

TEST(PointsProgress, StepsOfOneTeam) {
    StatsFile file;
    for (const char* team : {"ΑΕΚ", "ΠΑΟΚ", "Άρης"}) {
        file.AddTeam(ToCp1253(team));
    }
    // Stored out of date order: the steps follow the dates.
    file.AddMatch(Day + 7, ToCp1253("ΑΕΚ"), ToCp1253("ΠΑΟΚ"), 2, 1);
    // The earliest match by date, a 1-1 away draw, gives ΑΕΚ its first step of 1 point.
    file.AddMatch(Day, ToCp1253("Άρης"), ToCp1253("ΑΕΚ"), 1, 1);
    file.AddMatch(Day + 14, ToCp1253("ΠΑΟΚ"), ToCp1253("ΑΕΚ"), 3, 0);
    // The cut-off counts only matches strictly before it, so this win adds no step and ΑΕΚ ends
    // with three steps, not four.
    file.AddMatch(Day + 21, ToCp1253("ΑΕΚ"), ToCp1253("Άρης"), 1, 0); // on the cut-off day

    // Traced for ΑΕΚ: the Day draw gives 1, the Day + 7 home win 2-1 gives 4, and the Day + 14
    // away defeat 3-0 leaves it at 4.
    const std::vector<TeamProgress> all =
        ComputePointsProgress(file, StandingsSettings{Day + 21, 1000}, StandingsView::All);
    ASSERT_EQ(all.size(), 3u);
    // The first team added comes first in the result.
    EXPECT_EQ(all[0].name, "ΑΕΚ");
    ASSERT_EQ(all[0].steps.size(), 3u);
    EXPECT_EQ(all[0].steps[0].date, Day);
    EXPECT_EQ(all[0].steps[0].points, 1);
    EXPECT_EQ(all[0].steps[1].points, 4);
    EXPECT_EQ(all[0].steps[2].date, Day + 14);
    EXPECT_EQ(all[0].steps[2].points, 4);

    // Home games only.
    const auto home =
        ComputePointsProgress(file, StandingsSettings{Day + 21, 1000}, StandingsView::Home);
    // ΑΕΚ's only home game before the cut-off is the 2-1 win on Day + 7, so there is one step of 3
    // points.
    ASSERT_EQ(home[0].steps.size(), 1u);
    EXPECT_EQ(home[0].steps[0].points, 3);
    const auto lastTwo =
        ComputePointsProgress(file, StandingsSettings{Day + 21, 2}, StandingsView::All);
    // The last two games as the file stores them, as the grid counts them.
    ASSERT_EQ(lastTwo[0].steps.size(), 2u);
    // The file order is Day + 7, Day, Day + 14, Day + 21. Without the cut-off match, the last two
    // stored are Day and Day + 14, not the two latest by date. That gives 1 and then still 1.
    EXPECT_EQ(lastTwo[0].steps[0].date, Day);
    EXPECT_EQ(lastTwo[0].steps[1].date, Day + 14);
    // Points() is the total after the last step.
    EXPECT_EQ(lastTwo[0].Points(), 1);
    // With the cut-off on Day itself no match is earlier, so no step remains.
    EXPECT_TRUE(ComputePointsProgress(file, StandingsSettings{Day, 1000}, StandingsView::All)[0]
                    .steps.empty());
}

// Under every cut-off, limit and view, each team's last step is the points of its row in the
// standings and its number of steps the games of that row.
TEST(PointsProgress, EndsAtTheFiguresOfTheStandings) {
    // A fixed seed keeps the random file the same on every run, so a failure can be reproduced.
    std::mt19937 random(3);
    const std::vector<std::string> teams = {"Α", "Β", "Γ", "Δ", "Ε", "Ζ"};
    std::uniform_int_distribution<int> team(0, 5);
    std::uniform_int_distribution<int> goals(0, 4);
    std::uniform_int_distribution<int> day(0, 200);
    StatsFile file;
    for (const std::string& name : teams) {
        file.AddTeam(ToCp1253(name));
    }
    for (int i = 0; i < 300; ++i) {
        const int home = team(random);
        // Adding 1 to 5 to home, modulo 6, never gives home again, so no team plays itself.
        const int away = (home + 1 + team(random) % 5) % 6;
        // Dates fall within Day to Day + 200, so the cut-off Day + 300 includes every match and
        // the others cut the season part way.
        file.AddMatch(Day + day(random), ToCp1253(teams[static_cast<std::size_t>(home)]),
                      ToCp1253(teams[static_cast<std::size_t>(away)]),
                      static_cast<std::uint8_t>(goals(random)),
                      static_cast<std::uint8_t>(goals(random)));
    }
    for (const double cutoff : {Day + 50, Day + 150, Day + 300}) {
        // A limit of 1000 exceeds any team's share of 300 matches, so it behaves as no limit.
        for (const int limit : {1, 5, 1000}) {
            for (const StandingsView view :
                 {StandingsView::All, StandingsView::Home, StandingsView::Away}) {
                const StandingsSettings settings{cutoff, limit};
                StandingsTable table;
                // The grid is built exactly as the standings screen builds it, from the same
                // settings and view.
                table.Fill(file, TeamTotals::Compute(file, settings), view);
                table.Sort(StandingsTable::Points);
                for (const TeamProgress& progress : ComputePointsProgress(file, settings, view)) {
                    // Finds the grid row by team name. The -1 result for a missing team is caught
                    // by the ASSERT_GE below.
                    const int row = [&] {
                        for (int r = 0; r < table.RowCount(); ++r) {
                            if (table.Row(r).team == progress.name) {
                                return r;
                            }
                        }
                        return -1;
                    }();
                    ASSERT_GE(row, 0);
                    EXPECT_EQ(progress.Points(), table.Row(row).Figure(StandingsTable::Points))
                        << progress.name << " " << limit;
                    EXPECT_EQ(static_cast<int>(progress.steps.size()),
                              table.Row(row).Figure(StandingsTable::Games));
                    // Steps must be ordered by date, and the running total must never fall.
                    for (std::size_t s = 1; s < progress.steps.size(); ++s) {
                        EXPECT_LE(progress.steps[s - 1].date, progress.steps[s].date);
                        EXPECT_LE(progress.steps[s - 1].points, progress.steps[s].points);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zeph
