/*
 * Tests the all-teams and single-team counts, the tie order of ExchangeSort and the grid built
 * from them. Small hand-made records are checked against values traced by hand, and random and
 * byte-damaged records against the plain reference counts. The bound comes from ResultBoundOf
 * except where a test gives it directly.
 */
#include "AllTeamsCount.h"
#include "CountingReference.h"
#include "Fixtures.h"
#include "SingleTeamCount.h"
#include "TeamGrid.h"

#include <gtest/gtest.h>

#include <random>

namespace zeph::fenomena {
namespace {

using test::Match;

// Finds the last record with a sign above 0 and returns the position before it, so that last
// result is left out. Signs 1, 1, 1, 0 give 1, because the last result is at 2. A last result at 0
// gives -1, and no result at all gives 0.
int ResultBoundOf(const std::vector<MatchRecord>& records) {
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) {
        if (records[static_cast<std::size_t>(i)].msimio > 0) {
            return i - 1;
        }
    }
    return 0;
}

// The all-teams view as the grid shows it: name and count per row.
std::vector<std::pair<std::string, int>> AllTeams(const std::vector<MatchRecord>& records,
                                                  int event, bool homeSide = true) {
    MatchIndex index;
    index.Build(records);
    TeamList teams;
    teams.Build(index);
    std::vector<std::pair<std::string, int>> rows;
    for (const TeamCount& row :
         CountAllTeams(index, ResultBoundOf(records), teams, event, homeSide)) {
        rows.emplace_back(teams.Name(row.team), row.count);
    }
    return rows;
}

EventCounts Single(const std::vector<MatchRecord>& records, const char* team,
                   bool homeSide = true) {
    MatchIndex index;
    index.Build(records);
    return CountSingleTeam(index, ResultBoundOf(records), ToCp1253(team), homeSide);
}

TEST(Counting, TheLastResultIsLeftOutAndTheOneBeforeItCounted) {
    const std::vector<MatchRecord> records = {Match("Α", "Β", 1), Match("Β", "Α", 1),
                                              Match("Α", "Β", 1), Match("Β", "Α", 0)};
    using Rows = std::vector<std::pair<std::string, int>>;
    // Bound 1 means only matches 0 and 1 count: Α won at home in match 0 and Β in match 1, while
    // match 2 is left out.
    EXPECT_EQ(AllTeams(records, 0), (Rows{{"Α", 1}, {"Β", 1}}));
    EXPECT_EQ(Single(records, "Α")[0], 1);
    EXPECT_EQ(Single(records, "Β")[0], 1);
    // No result at all: the bound is 0, so only the first match could count.
    EXPECT_EQ(AllTeams({Match("Α", "Β", 0, "", "1-0"), Match("Β", "Α", 0, "", "1-0")},
                       FindEvent("1-0", FirstScoreEvent)),
              (Rows{{"Α", 1}, {"Β", 0}}));
    EXPECT_TRUE(AllTeams({}, 0).empty());
}

TEST(Counting, AwaySideCountsAwayMatchesWithTheMatchSigns) {
    const std::vector<MatchRecord> records = {
        Match("Α", "Β", 3), Match("Γ", "Β", 3), Match("Β", "Α", 1),
        Match("Α", "Γ", 3), Match("Α", "Β", 1), Match("Γ", "Α", 2)}; // the last is left out
    using Rows = std::vector<std::pair<std::string, int>>;
    // Sign "2" (an away win) away from home: Β twice, Γ once; Α only won at home.
    EXPECT_EQ(AllTeams(records, 2, false), (Rows{{"Β", 2}, {"Γ", 1}, {"Α", 0}}));
    // On the home side, Α's home matches 0 and 3 ended "2", and so did Γ's match 1; Β's only
    // counted home match ended "1".
    EXPECT_EQ(AllTeams(records, 2, true), (Rows{{"Α", 2}, {"Γ", 1}, {"Β", 0}}));
    // Β plays away in matches 0 and 1 (sign 3, event "2") and in match 4 (sign 1, event "1"),
    // giving 1, 0, 2 for "1", "X", "2".
    const EventCounts away = Single(records, "Β", false);
    EXPECT_EQ((std::array<int, 3>{away[0], away[1], away[2]}), (std::array<int, 3>{1, 0, 2}));
}

TEST(Counting, EqualCountsKeepTheExchangeSortOrder) {
    // Found in the order A, B, C, D with counts 1, 2, 2, 3.
    std::vector<TeamCount> rows = {{0, 1}, {1, 2}, {2, 2}, {3, 3}};
    ExchangeSort(rows);
    // A stable sort would give D, B, C, A.
    EXPECT_EQ(rows, (std::vector<TeamCount>{{3, 3}, {2, 2}, {1, 2}, {0, 1}}));

    // With every count equal nothing moves.
    std::vector<TeamCount> zeros = {{0, 0}, {1, 0}, {2, 0}};
    ExchangeSort(zeros);
    EXPECT_EQ(zeros, (std::vector<TeamCount>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(Counting, SingleTeamCountsEveryFamilyOfAPlayedMatch) {
    const std::vector<MatchRecord> records = {
        Match("Α", "Β", 2, "1-1", "1-1"), Match("Α", "Γ", 1, "1-1", "4+-1"),
        Match("Α", "Β", 0, "1-1", "1-1"), // no result: counts nothing
        Match("Β", "Α", 1, "1-1", "1-1"), // an away match of Α
        Match("Β", "Γ", 1)};
    // Bound 3, as the last result is record 4. Α's home records are 0, 1 and 2, and record 2 has
    // no result.
    const EventCounts counts = Single(records, "Α");
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 1);
    // FindEvent without a start finds the half-time pair "1-1". Records 0 and 1 both have it, and
    // the unplayed record 2 adds nothing.
    EXPECT_EQ(counts[static_cast<std::size_t>(FindEvent("1-1"))], 2);
    EXPECT_EQ(counts[static_cast<std::size_t>(FindEvent("1-1", FirstScoreEvent))], 1);
    // The score text "4+-1" counts as "4-1".
    EXPECT_EQ(counts[static_cast<std::size_t>(FindEvent("4-1"))], 1);
    EXPECT_EQ(Single(records, "Ω"), EventCounts{});

    const TeamGrid grid = TeamGrid::SingleTeam(counts);
    ASSERT_EQ(grid.RowCount(), EventCount);
    EXPECT_EQ(grid.Row(0), (std::vector<std::string>{"1", "1", "", ""}));
    // Row 36 is the last score, which no counted record shows here.
    EXPECT_EQ(grid.Row(36), (std::vector<std::string>{"4-4", "0", "", ""}));
}

TEST(Counting, TheGridOfAllTeams) {
    const std::vector<MatchRecord> records = {Match("Άρης", "Α", 1), Match("Β", "Άρης", 1),
                                              Match("Άρης", "Β", 1), Match("Β", "Α", 0)};
    MatchIndex index;
    index.Build(records);
    TeamList teams;
    teams.Build(index);
    // Bound 2 is given directly, so records 0 to 2 count: Άρης won twice at home and Β once. Α
    // played only away, so it is not listed, which leaves two rows.
    const TeamGrid grid = TeamGrid::AllTeams(CountAllTeams(index, 2, teams, 0, true), teams);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Row(0), (std::vector<std::string>{"0", "Άρης", "2", ""}));
    EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"1", "Β", "1", ""}));
    EXPECT_EQ(TeamsFoundText(2), "Βρέθηκαν 2 Ομάδες.");
}

// The lookup-table count gives what the plain records × teams count gives, for every event
// and both sides.
TEST(Counting, MatchesThePlainForm) {
    // A fixed seed gives the same records on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> team(0, 40), sign(0, 3), goals(0, 5);
    const char* halfTimes[] = {"1-1", "1-X", "X-X", "2-2", "X-2", ""};
    std::vector<MatchRecord> records;
    for (int i = 0; i < 4000; ++i) {
        const std::string home = "Ομάδα " + std::to_string(team(random));
        // Away names run from 20 to 60, so the names 20 to 40 play on both sides.
        const std::string away = "Ομάδα " + std::to_string(team(random) + 20);
        const int h = goals(random), a = goals(random);
        // Home goals of 4 or more are written "4+", while away goals get the count followed by
        // "+", so 5 away goals give "5+" and the score texts mix forms.
        const std::string score = (h >= 4 ? "4+" : std::to_string(h)) + "-" +
                                  (a >= 4 ? std::to_string(a) + "+" : std::to_string(a));
        // Half-time texts cycle through the list, and one record in six has an empty one.
        records.push_back(Match(home.c_str(), away.c_str(), sign(random),
                                halfTimes[static_cast<std::size_t>(i % 6)], score.c_str()));
    }
    const int bound = ResultBoundOf(records);
    MatchIndex index;
    index.Build(records);
    TeamList teams;
    teams.Build(index);
    const std::vector<std::string> names = BuildTeamListReference(records);
    // The list must match the reference name for name before the counts are compared.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(teams.size()));
    for (int i = 0; i < teams.size(); ++i) {
        ASSERT_EQ(names[static_cast<std::size_t>(i)], teams.Raw(i));
    }
    for (const bool homeSide : {true, false}) {
        for (int event = 0; event < EventCount; ++event) {
            EXPECT_EQ(CountAllTeams(index, bound, teams, event, homeSide),
                      CountAllTeamsReference(records, bound, names, event, homeSide))
                << EventText(event) << " " << homeSide;
        }
    }
}

// Records of random bytes: names of any length byte, signs out of range, NaN dates. The
// indexed counts stay within their tables and agree with the plain ones.
TEST(Counting, DamagedRecords) {
    std::mt19937 random(5);
    std::vector<MatchRecord> records(500);
    for (MatchRecord& record : records) {
        // Every byte of each record is overwritten, so dates, signs and texts take arbitrary
        // values.
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        for (std::size_t i = 0; i < sizeof record; ++i) {
            bytes[i] = static_cast<unsigned char>(random());
        }
        // Home name lengths are forced to 255 or 1 and away ones to 0 or 1, whatever the text
        // bytes hold.
        record.mhome.length = static_cast<std::uint8_t>(record.mhome.length % 3 == 0 ? 255 : 1);
        record.maway.length = static_cast<std::uint8_t>(random() % 2);
    }
    MatchIndex index;
    index.Build(records);
    TeamList teams;
    // Every finite date lies inside this interval, and NaN dates are kept because both comparisons
    // fail.
    teams.Build(index, DateInterval{-1e300, 1e300});
    const auto names = BuildTeamListReference(records, DateInterval{-1e300, 1e300});
    ASSERT_EQ(names.size(), static_cast<std::size_t>(teams.size()));
    for (const bool homeSide : {true, false}) {
        for (int event = 0; event < EventCount; ++event) {
            // A fixed bound of 480 counts records 0 to 480 whatever the random signs are.
            EXPECT_EQ(CountAllTeams(index, 480, teams, event, homeSide),
                      CountAllTeamsReference(records, 480, names, event, homeSide));
        }
    }
    // The single-team view by text comparisons of the records themselves.
    EventCounts expected{};
    for (int i = 480; i >= 0; --i) {
        const MatchRecord& record = records[static_cast<std::size_t>(i)];
        if (record.mhome.raw() != names.front()) {
            continue;
        }
        for (int event = 0; event < EventCount; ++event) {
            // Sign events count whenever shown, but half-time and score events only when the sign
            // is not 0, so any nonzero sign, even one out of range, counts as played.
            if (ShowsEvent(record, event) && (event < FirstHalfTimeEvent || record.msimio != 0)) {
                ++expected[static_cast<std::size_t>(event)];
            }
        }
    }
    EXPECT_EQ(CountSingleTeam(index, 480, names.front(), true), expected);
}

} // namespace
} // namespace zeph::fenomena
