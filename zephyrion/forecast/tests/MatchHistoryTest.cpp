// The six sections of the match history window.
#include "MatchHistory.h"
#include "ForecastFixture.h"

namespace zeph::testing {
namespace {

// Builds a resulted record of code 111 in "ΕΛ1", placed daysBefore days before CouponDay; the
// score text follows the sign: 1 gives "2-0", 2 gives "1-1", any other "0-1".
MatchRecord Played(int daysBefore, const char* home, const char* away, int sign, double o1 = 2.0,
                   double oX = 3.0, double o2 = 4.0) {
    MatchRecord r = Match(111, "ΕΛ1", home, away, o1, oX, o2);
    r.mdate = CouponDay - daysBefore;
    r.msimio = sign;
    r.mskor.set(sign == 1 ? "2-0" : sign == 2 ? "1-1" : "0-1");
    return r;
}

class MatchHistoryTest : public ForecastFixture {
  protected:
    MatchHistory Build(std::vector<MatchRecord> records, const MatchHistory::Inputs& inputs) {
        // The last resulted record closes the scans and is not part of them.
        records.push_back(Played(0, "-", "-", 1));
        LoadDatabase(records);
        return MatchHistory::Build(*database, inputs);
    }
    // ΑΕΚ at home against ΠΑΟΚ, with odds o1, 3.1 and 2.9, 5 history games and the given
    // tolerance.
    static MatchHistory::Inputs Inputs(double o1 = 2.5, double tolerance = 0.25) {
        return {"ΑΕΚ", "ΠΑΟΚ", o1, 3.1, 2.9, 5, tolerance};
    }
};

TEST_F(MatchHistoryTest, HeadToHeadCleanRunShowsTheTip) {
    const MatchHistory history = Build(
        {Played(30, "ΑΕΚ", "ΠΑΟΚ", 1), Played(20, "ΠΑΟΚ", "ΑΕΚ", 3), Played(10, "ΑΕΚ", "ΠΑΟΚ", 1)},
        Inputs());
    // Section 2 is the head-to-head: ΑΕΚ won twice at home with sign 1 and once at ΠΑΟΚ with sign
    // 3, so 3 of 3. In the second history the middle sign 1 is a ΠΑΟΚ home win, so ΑΕΚ has 2.
    EXPECT_EQ(history.Counts()[2].games, 3);
    EXPECT_EQ(history.Counts()[2].wins, 3);
    EXPECT_EQ(history.Labels()[2], "Στα  3 μεταξύ τους παιχνίδια H ΑΕΚ εχει  κερδίσει 3 φορές.");
    EXPECT_EQ(history.Labels()[0], "Η ΑΕΚ εχει δώσει 2 παιχνίδια εντός και πέτυχε 2 νίκες.");
    EXPECT_EQ(history.Labels()[1], "Η ΠΑΟΚ εχει δώσει 2 παιχνίδια Εκτός και πέτυχε 0 νίκες.");
    EXPECT_TRUE(history.TipShown());

    const MatchHistory lost = Build(
        {Played(30, "ΑΕΚ", "ΠΑΟΚ", 1), Played(20, "ΠΑΟΚ", "ΑΕΚ", 1), Played(10, "ΑΕΚ", "ΠΑΟΚ", 1)},
        Inputs());
    EXPECT_EQ(lost.Counts()[2].wins, 2);
    EXPECT_FALSE(lost.TipShown());
}

TEST_F(MatchHistoryTest, OddsWindowIncludesBothEnds) {
    std::vector<MatchRecord> records;
    // 2.5 ± 0.25 gives 2.25..2.75, so 2.25, 2.5 and 2.75 count and 2.24 and 2.76 do not.
    for (const double odds : {2.24, 2.25, 2.5, 2.75, 2.76}) {
        records.push_back(Played(40, "ΑΕΚ", "Χ", 1, odds));
    }
    const MatchHistory history = Build(records, Inputs(2.5, 0.25));
    EXPECT_EQ(history.Counts()[3].games, 3);
    EXPECT_EQ(history.Labels()[3], "Στα 3 παιχνίδια όπου η  ΑΕΚ παιζόταν με απόδοση απο 2,25 εως "
                                   "2,75 πετυχε  3 νίκες.");
    EXPECT_TRUE(history.TipShown());
    // Bounds that binary fractions miss by a hair: 2,1 ± 0,2 takes 1,9 and 2,3.
    const MatchHistory near =
        Build({Played(5, "ΑΕΚ", "Χ", 1, 1.9), Played(4, "ΑΕΚ", "Χ", 2, 2.3)}, Inputs(2.1, 0.2));
    EXPECT_EQ(near.Counts()[3].games, 2);
}

TEST_F(MatchHistoryTest, EmptySectionsSayNothingWasFound) {
    // Only an unrelated match exists, so every section is empty. The windows are 2.5 ± 0.5 for
    // ΑΕΚ's odds and 2.9 ± 0.5 for ΠΑΟΚ's.
    const MatchHistory history = Build({Played(3, "Α", "Β", 1)}, Inputs(2.5, 0.5));
    const std::array<std::string, 6> expected = {
        "Η ΑΕΚ εχει δώσει 0 παιχνίδια εντός και πέτυχε 0 νίκες.",
        "Η ΠΑΟΚ εχει δώσει 0 παιχνίδια Εκτός και πέτυχε 0 νίκες.",
        "Δεν Υπάρχει Προιστορία στα παιχνίδια που εχει δώσει η Εταιρεία.",
        "Δεν εχει ξαναδωθεί ή ΑΕΚ Εκτός με απόδοση απο 2 εως 3,00",
        "Δεν εχει ξαναδωθεί ή ΠΑΟΚ Εκτός με απόδοση απο 2,4 εως 3,40",
        "Δεν εχει ξαναδωθεί αυτος ο συνδιασμός",
    };
    EXPECT_EQ(history.Labels(), expected);
    EXPECT_FALSE(history.TipShown());
    // Only the five heading rows, each with its text in column 7.
    ASSERT_EQ(history.Rows().size(), 5u);
    EXPECT_EQ(history.RowCount(), 7);
    const std::vector<std::string> headings = {"ΤΑ ΕΚΤΟΣ", "ΠΡΟΙΣΤΟΡΙΑ", "Γηπεδούχος +- ,50",
                                               "Φιλοξενούμενη +- ,5", "ΙΔΙΟΣ ΣΥΝΔΙΑΣΜΟΣ"};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        EXPECT_TRUE(history.Rows()[i].heading);
        EXPECT_EQ(history.Rows()[i].cells[MatchHistory::HeadingColumn], headings[i]);
        EXPECT_EQ(history.Rows()[i].cells[0], "");
    }
}

TEST_F(MatchHistoryTest, FirstSectionsListNewestFirstUpToHistoryGamesPlusTwo) {
    std::vector<MatchRecord> records;
    for (int i = 0; i < 6; ++i) {
        // Six ΑΕΚ home games, 60..55 days back, with signs alternating 1, 2. With historyGames 1,
        // section 0 lists 1 + 2 = 3 games, those at 55, 56 and 57 days back, with signs 2, 1 and
        // 2, so 1 win.
        records.push_back(Played(60 - i, "ΑΕΚ", "Ζ", i % 2 == 0 ? 1 : 2));
    }
    MatchHistory::Inputs inputs = Inputs();
    inputs.historyGames = 1;
    records.back().apod[0] = 2.5; // the newest also lies in the odds window
    records.back().oddsMht = 4.5;
    records.back().mht.set("1-1");
    const MatchHistory history = Build(records, inputs);
    EXPECT_EQ(history.Counts()[0].games, 3);
    EXPECT_EQ(history.Counts()[0].wins, 1);
    const MatchHistory::Row& newest = history.Rows()[0];
    // Odds are shown with comma decimals and without trailing zeros: 2.5 as "2,5" and 3.0 as "3";
    // sign 2 is shown as "X".
    EXPECT_EQ(newest.cells[0], DateText(CouponDay - 55));
    EXPECT_EQ(newest.cells[1], "ΕΛ1");
    EXPECT_EQ(newest.cells[3], "111");
    EXPECT_EQ(newest.cells[6], "ΑΕΚ");
    EXPECT_EQ(newest.cells[9], "1-1");
    EXPECT_EQ(newest.cells[11], "1-1");
    EXPECT_EQ(newest.cells[12], "4,5");
    EXPECT_EQ(newest.cells[13], "X");
    EXPECT_EQ(newest.cells[14], "2,5");
    EXPECT_EQ(newest.cells[15], "3");
    EXPECT_EQ(newest.cells[17], "1-1");
    EXPECT_EQ(history.Rows()[2].cells[0], DateText(CouponDay - 57));
    EXPECT_EQ(history.Rows()[3].cells[7], "ΤΑ ΕΚΤΟΣ");

    // A hostile preference cannot overflow the bound.
    inputs.historyGames = INT32_MAX;
    EXPECT_EQ(Build(records, inputs).Counts()[0].games, 6);
}

} // namespace
} // namespace zeph::testing
