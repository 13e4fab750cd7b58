// The chart's home and away series of a team, against the single-team grid.
#include "TeamEventsSeries.h"
#include "Fixtures.h"
#include "TeamGrid.h"

#include <gtest/gtest.h>

namespace zeph::fenomena {
namespace {

using test::Match;

TEST(TeamEventsSeries, HomeAndAwayAsTheGridCountsThem) {
    const std::vector<MatchRecord> records = {
        Match("Α", "Β", 1, "1-1", "2-0"),  Match("Β", "Α", 3, "X-2", "0-1"),
        Match("Β", "Α", 1, "1-1", "4+-1"), Match("Α", "Γ", 2, "X-X", "1-1"),
        Match("Γ", "Α", 0, "1-1", "1-0"), // no result: counts for nothing
        Match("Α", "Δ", 1, "1-1", "1-0"), // the last with a result: left out
    };
    MatchIndex index;
    index.Build(records);
    const int bound = static_cast<int>(records.size()) - 2;
    const TeamEventsSeries series = ComputeTeamEventsSeries(index, bound, ToCp1253("Α"));
    EXPECT_EQ(series.homeMatches, 2);
    EXPECT_EQ(series.awayMatches, 2);

    // Signs stay those of the match: away, "1" is a defeat of the team.
    const auto at = [](const EventCounts& counts, const char* text, int first = 0) {
        return counts[static_cast<std::size_t>(FindEvent(text, first))];
    };
    EXPECT_EQ(at(series.home, "1"), 1);
    EXPECT_EQ(at(series.home, "X"), 1);
    EXPECT_EQ(at(series.away, "1"), 1);
    EXPECT_EQ(at(series.away, "2"), 1);
    EXPECT_EQ(at(series.home, "1-1"), 1);
    EXPECT_EQ(at(series.home, "1-1", FirstScoreEvent), 1);
    EXPECT_EQ(at(series.away, "4-1", FirstScoreEvent), 1);
    EXPECT_EQ(at(series.home, "1-0", FirstScoreEvent), 0);

    for (const bool home : {true, false}) {
        const TeamGrid grid =
            TeamGrid::SingleTeam(CountSingleTeam(index, bound, ToCp1253("Α"), home));
        const EventCounts& counts = home ? series.home : series.away;
        for (int event = 0; event < EventCount; ++event) {
            EXPECT_EQ(grid.Cell(0, event), EventText(event));
            EXPECT_EQ(grid.Cell(1, event), std::to_string(counts[static_cast<std::size_t>(event)]));
        }
    }
    const TeamEventsSeries unknown = ComputeTeamEventsSeries(index, bound, ToCp1253("Ω"));
    EXPECT_EQ(unknown.homeMatches + unknown.awayMatches, 0);
}

} // namespace
} // namespace zeph::fenomena
