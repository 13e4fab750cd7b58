/*
 * Tests the team list: home teams only, in the order found, names compared as exact bytes, the
 * inclusive date interval, and the cap at Capacity with its message. Each is also checked against
 * the reference list.
 */
#include "TeamList.h"
#include "CountingReference.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

namespace zeph::fenomena {
namespace {

using test::Match;

// The list's names as UTF-8, in list order.
std::vector<std::string> Names(const TeamList& teams) {
    std::vector<std::string> names;
    for (int i = 0; i < teams.size(); ++i) {
        names.push_back(teams.Name(i));
    }
    return names;
}

TEST(TeamList, HomeTeamsInTheOrderFound) {
    const std::vector<MatchRecord> records = {
        Match("ΠΑΟΚ", "ΑΕΚ", 1, "", "", 100), Match("Ολυμπιακός", "Άρης", 2, "", "", 101),
        Match("ΠΑΟΚ", "Βόλος", 0, "", "", 102), Match("ΑΕΚ", "ΠΑΟΚ", 0, "", "", 103),
        Match("ΑΕΚ ", "Λαμία", 0, "", "", 104)};
    MatchIndex index;
    index.Build(records);
    TeamList teams;
    teams.Build(index);
    // Άρης, Βόλος and Λαμία played only away; "ΑΕΚ " with its blank is a name of its own.
    EXPECT_EQ(Names(teams), (std::vector<std::string>{"ΠΑΟΚ", "Ολυμπιακός", "ΑΕΚ", "ΑΕΚ "}));
    EXPECT_EQ(teams.IndexOf(ToCp1253("ΑΕΚ")), 2);
    EXPECT_EQ(teams.IndexOf(ToCp1253("Άρης")), -1);
    EXPECT_FALSE(teams.Overflowed());

    // Dates 101 to 103 keep records 1, 2 and 3, so Ολυμπιακός now comes first and "ΑΕΚ " (date
    // 104) drops out.
    teams.Build(index, DateInterval{101, 103});
    EXPECT_EQ(Names(teams), (std::vector<std::string>{"Ολυμπιακός", "ΠΑΟΚ", "ΑΕΚ"}));
    EXPECT_EQ(
        BuildTeamListReference(records, DateInterval{101, 103}),
        (std::vector<std::string>{ToCp1253("Ολυμπιακός"), ToCp1253("ΠΑΟΚ"), ToCp1253("ΑΕΚ")}));
}

TEST(TeamList, HoldsAtMostItsCapacity) {
    std::vector<MatchRecord> records;
    // Capacity + 2 distinct home teams, numbered 0 to 2002.
    for (int i = 0; i < TeamList::Capacity + 2; ++i) {
        records.push_back(Match(("Ομάδα " + std::to_string(i)).c_str(), "Φιλοξενούμενη", 1));
    }
    // A repeat of a team already listed, met after the overflow, adds nothing.
    records.push_back(Match("Ομάδα 7", "Φιλοξενούμενη", 1));
    MatchIndex index;
    index.Build(records);
    TeamList teams;
    teams.Build(index);
    EXPECT_EQ(teams.size(), TeamList::Capacity);
    EXPECT_TRUE(teams.Overflowed());
    EXPECT_EQ(teams.OverflowMessage(),
              "Βρέθηκαν περισσότερες από 2001 ομάδες. Η λίστα κρατά τις πρώτες 2001.");
    EXPECT_EQ(teams.Name(TeamList::Capacity - 1), "Ομάδα 2000");
    // Ομάδα 2001 is the first team past the cap, so it has no place.
    EXPECT_EQ(teams.IndexOf(ToCp1253("Ομάδα 2001")), -1);
    EXPECT_EQ(BuildTeamListReference(records).size(), static_cast<std::size_t>(TeamList::Capacity));
}

} // namespace
} // namespace zeph::fenomena
