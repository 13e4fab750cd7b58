// The generator on small systems whose every column can be counted by hand.
#include "SystemGenerator.h"
#include "GeneratorTexts.h"
#include "LiteralGenerator.h"
#include "OutcomeLists.h"
#include "TestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

// The fixture holds one TestSystem. Run compares the fast generator with the literal one on the
// same system. It then runs the fast one again, because the literal run overwrote the tables.
class SystemGeneratorTest : public ::testing::Test {
  protected:
    // Runs the generator and checks it against the literal steps on the same system.
    bool Run(RecordingObserver* observer = nullptr) {
        SystemGenerator generator(system.Tables(), system.Odds());
        RecordingObserver fastObserver(system.Tables());
        // Uses the test's observer when one is given, so its cancel point and records apply to the
        // fast run.
        const bool finished = generator.Run(system.settings, observer ? observer : &fastObserver);
        const RunOutcome fast =
            Capture(system.Tables(), finished, observer ? *observer : fastObserver);

        LiteralGenerator literal(system.Tables(), system.Odds());
        // The literal run gets the same cancel point, so a cancelled run is compared with a
        // cancelled run.
        RecordingObserver literalObserver(system.Tables(), observer ? observer->CancelAt() : 0);
        const bool literalFinished = literal.Run(system.settings, &literalObserver);
        EXPECT_EQ(fast, Capture(system.Tables(), literalFinished, literalObserver));

        // Leave the fast run's result in the tables for the test to look at.
        RecordingObserver again(system.Tables(), observer ? observer->CancelAt() : 0);
        // The result of this third run is what the test sees.
        return generator.Run(system.settings, &again);
    }

    std::uint64_t Full() { return system.Tables().SystemCounters().FullCount().value(); }
    std::uint64_t Accepted() { return system.Tables().SystemCounters().AcceptedCount().value(); }
    const SystemColumn& Stored(int index) { return system.Tables().ColumnStore().Column(index); }
    // Lists the entries as (position, row) pairs in entry order.
    std::vector<std::pair<int, int>> EntriesOf(const SystemColumn& column) {
        std::vector<std::pair<int, int>> entries;
        for (int e = 0; e < column.EntryCount(); ++e) {
            entries.emplace_back(column.Position(e), column.Row(e));
        }
        return entries;
    }

    TestSystem system;
};

using Entries = std::vector<std::pair<int, int>>;

// 3 matches with 2, 1 and 3 outcomes, sizes 2 and 3: 2·1 + 2·3 + 1·3 + 2·1·3 = 17 columns.
TEST_F(SystemGeneratorTest, CountsPricesAndStoresEveryColumnWithoutFilters) {
    // Combination (1,2) gives 2, (1,3) gives 6, (2,3) gives 3 and (1,2,3) gives 6 columns, 17 in
    // all.
    system.SetOutcomeCounts({2, 1, 3});
    system.SetSizes({2, 3});
    ASSERT_TRUE(Run());

    EXPECT_EQ(Full(), 17u);
    EXPECT_EQ(Accepted(), 17u);
    EXPECT_EQ(system.Tables().ColumnCount(), 17);
    EXPECT_EQ(GeneratorTexts::Final(system.Tables().SystemCounters()),
              (CounterTexts{"17", "17", "0,00 %", "5,1 E"}));
    // Combinations in lexicographic order, the last entry's outcome fastest.
    EXPECT_EQ(EntriesOf(Stored(0)), (Entries{{1, 18}, {2, 18}}));
    // Position 2 has one outcome, so the carry moves on to position 1.
    EXPECT_EQ(EntriesOf(Stored(1)), (Entries{{1, 19}, {2, 18}}));
    // The third column starts combination (1,3).
    EXPECT_EQ(EntriesOf(Stored(2)), (Entries{{1, 18}, {3, 18}}));
    // The last column has the last outcome of positions 1 and 3.
    EXPECT_EQ(EntriesOf(Stored(16)), (Entries{{1, 19}, {2, 18}, {3, 20}}));
    // Odds 1.5 + 0.25 × index + 0.1 × position, multiplied in entry order from 1.0.
    EXPECT_DOUBLE_EQ(Stored(16).OddsProduct(), 1.0 * 1.85 * 1.7 * 2.3);
    // Position 1, "1": once with position 2, three times with position 3, three times in 3-folds.
    EXPECT_EQ(system.Tables().OutcomeUsage().Get(18, 1), 7);
    // Row 18 of position 2 is in every column that uses position 2: 2 in (1,2), 3 in (2,3) and 6
    // in (1,2,3).
    EXPECT_EQ(system.Tables().OutcomeUsage().Get(18, 2), 2 + 3 + 6);
}

TEST_F(SystemGeneratorTest, KeepsOneColumnEveryN) {
    system.SetOutcomeCounts({2, 1, 3});
    system.SetSizes({2, 3});
    system.settings.keepEvery = 5;
    ASSERT_TRUE(Run());

    EXPECT_EQ(Full(), 17u);
    EXPECT_EQ(Accepted(), 3u); // columns 5, 10 and 15 of the run
    // Columns 3 to 8 belong to (1,3), so the 5th is (1,3) with outcome index 2.
    EXPECT_EQ(EntriesOf(Stored(0)), (Entries{{1, 18}, {3, 20}}));
    // The 10th column is the second of (2,3), which runs from column 9 to 11.
    EXPECT_EQ(EntriesOf(Stored(1)), (Entries{{2, 18}, {3, 19}}));
    // The 15th column is the fourth of (1,2,3), which runs from column 12 to 17.
    EXPECT_EQ(EntriesOf(Stored(2)), (Entries{{1, 19}, {2, 18}, {3, 18}}));
    // 14 of 17 counted columns were not accepted: 14 / 17 gives 82,35 %.
    EXPECT_EQ(GeneratorTexts::Final(system.Tables().SystemCounters()).Label6, "82,35 %");
}

TEST_F(SystemGeneratorTest, NegativeNKeepsNothing) {
    system.SetOutcomeCounts({2, 1, 3});
    system.SetSizes({2, 3});
    // All 17 columns are counted, but none reaches the keep count.
    system.settings.keepEvery = -1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Full(), 17u);
    EXPECT_EQ(Accepted(), 0u);
    EXPECT_EQ(system.Tables().ColumnCount(), 0);
}

TEST_F(SystemGeneratorTest, ConsecutiveOptionGeneratesOnlyRunsOfPositions) {
    system.SetOutcomeCounts({2, 1, 3});
    system.SetSizes({2});
    system.settings.consecutive = true;
    ASSERT_TRUE(Run());
    // (1,3) is skipped and not counted.
    EXPECT_EQ(Full(), 2u * 1 + 1 * 3); // (1,2) and (2,3)
    // The third column is the first of (2,3).
    EXPECT_EQ(EntriesOf(Stored(2)), (Entries{{2, 18}, {3, 18}}));
}

TEST_F(SystemGeneratorTest, SimilarityLimitNineNeverRejectsTriples) {
    system.SetOutcomeCounts({3, 2, 3, 2});
    system.SetSizes({3});
    // Triples share at most 3 entries, so a limit of 9 is never reached. All 60 columns pass and
    // stay recent.
    system.settings.similarityLimit = 9;
    system.settings.similarityWindow = 1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Accepted(), Full());
    EXPECT_EQ(system.Tables().RecentColumns().Count(), static_cast<int>(Full()));
}

TEST_F(SystemGeneratorTest, SimilarityLimitTwoKeepsTheFirstOfColumnsDifferingInTheLastOutcome) {
    // Each column shares 2 entries with the first one. Rejected columns are not recorded, so the
    // first stays the newest recent column and rejects both of the others.
    system.SetOutcomeCounts({1, 1, 3});
    system.SetSizes({3});
    system.settings.similarityLimit = 2;
    system.settings.similarityWindow = 1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Full(), 3u);
    EXPECT_EQ(Accepted(), 1u);
    EXPECT_EQ(EntriesOf(Stored(0)), (Entries{{1, 18}, {2, 18}, {3, 18}}));
}

TEST_F(SystemGeneratorTest, SimilarityWindowZeroComparesNothingAndKeepsTheNewestTenThousand) {
    system.SetOutcomeCounts({4, 4, 4, 4, 4, 4, 4});
    system.SetSizes({4, 5}); // 35·256 + 21·1024 = 30464 columns
    system.settings.similarityLimit = 2;
    // A window of 0 compares nothing, yet every passing column is still recorded. Only the newest
    // 10000 are kept, and the last of them is (3..7) with the last outcome of each.
    system.settings.similarityWindow = 0;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Full(), 30464u);
    EXPECT_EQ(Accepted(), 30464u);
    const ColumnStore& recent = system.Tables().RecentColumns();
    ASSERT_EQ(recent.Count(), 10000);
    EXPECT_EQ(EntriesOf(recent.Column(9999)),
              (Entries{{3, 21}, {4, 21}, {5, 21}, {6, 21}, {7, 21}}));
}

TEST_F(SystemGeneratorTest, GroupWithLimitsZeroZeroRejectsEveryColumnThatSatisfiesAContra) {
    system.SetOutcomeCounts({2, 2});
    system.SetSizes({1, 2});
    // Sizes 1 and 2 give 2 + 2 + 4 = 8 columns. With limits 0 and 0, the one column and the two
    // pairs holding row 18 at position 1 are rejected, leaving 5.
    system.AddContra(0, {{1, 0}}, {1}); // "1" of position 1, one hit
    system.SetLimits(0, 0, 0);
    system.RecomputeGroupCount();
    ASSERT_TRUE(Run());
    EXPECT_EQ(Full(), 8u);
    EXPECT_EQ(Accepted(), 5u);
    for (int i = 0; i < system.Tables().ColumnCount(); ++i) {
        EXPECT_NE(EntriesOf(Stored(i)).front(), std::make_pair(1, 18)) << i;
    }
}

TEST_F(SystemGeneratorTest, StoresFiftyThousandOfSixtyThousandKeptColumns) {
    // One combination of 10 · 10 · 20 · 30 = 60000 columns. All are accepted, but the store takes
    // only 50000.
    system.SetOutcomeCounts({10, 10, 20, 30});
    system.SetSizes({4});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Full(), 60000u);
    EXPECT_EQ(Accepted(), 60000u);
    EXPECT_EQ(system.Tables().ColumnCount(), 50000);
    std::int64_t usage = 0;
    // Usage rises only for stored columns, 4 entries each. Rows 18 to 47 cover up to 30 outcomes.
    for (int row = 18; row < 48; ++row) {
        for (int position = 1; position <= 4; ++position) {
            usage += system.Tables().OutcomeUsage().Get(row, position);
        }
    }
    EXPECT_EQ(usage, 4 * 50000);
}

TEST_F(SystemGeneratorTest, OddsComeFromTheOddsTableByCodeWhateverTheCouponOrder) {
    // The coupon was sorted: code 140 in slot 1, code 112 in slot 2, each with odds of its own
    // in `CouponTable` that the generator must not read.
    system.SetMatches({{140, {18}, {2.5}}, {112, {19}, {1.5}}});
    // Different odds in the coupon slots would change the product if they were read.
    system.Coupon().CouponTable()[1].apod[0] = 99.0;
    system.Coupon().CouponTable()[2].apod[1] = 99.0;
    system.SetSizes({2});
    ASSERT_TRUE(Run());
    ASSERT_EQ(system.Tables().ColumnCount(), 1);
    EXPECT_EQ(EntriesOf(Stored(0)), (Entries{{1, 18}, {2, 19}}));
    EXPECT_DOUBLE_EQ(Stored(0).OddsProduct(), 2.5 * 1.5);
}

TEST_F(SystemGeneratorTest, OddsRangeKeepsProductsWithinBothBoundsAndIsOffWhenReversed) {
    system.SetMatches({{111, {18, 19}, {2.0, 3.0}}, {112, {18, 19}, {1.5, 4.0}}});
    // Products 2 · 1.5 = 3, 2 · 4 = 8, 3 · 1.5 = 4.5 and 3 · 4 = 12. With inclusive bounds, three
    // of them pass.
    system.SetSizes({2}); // products 3, 8, 4.5, 12
    system.settings.oddsRange = true;
    system.settings.lowerOdds = 3.0;
    system.settings.upperOdds = 8.0;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Accepted(), 3u);

    // The run is repeated on the same tables; reversed bounds turn the filter off.
    system.settings.lowerOdds = 9.0; // upper below lower: the filter is off
    ASSERT_TRUE(Run());
    EXPECT_EQ(Accepted(), 4u);
}

TEST_F(SystemGeneratorTest, NoEnabledSizeEndsAtOnceAndKeepsThePercentage) {
    system.SetOutcomeCounts({2, 2});
    system.SetSizes({3}); // above the number of positions
    ASSERT_TRUE(Run());
    EXPECT_EQ(Full(), 0u);
    // No column was counted, so there is no percentage to show.
    EXPECT_EQ(GeneratorTexts::Final(system.Tables().SystemCounters()).Label6, "");
}

TEST_F(SystemGeneratorTest, CancelStopsAtTheNextProgressPointWithTheCountersOfThatPoint) {
    system.SetOutcomeCounts({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    system.SetSizes({6}); // 924 · 729 = 673596 columns
    // The observer cancels at the third progress point.
    RecordingObserver observer(system.Tables(), 3);
    EXPECT_FALSE(Run(&observer));
    // The run stops at the third point, whose column is counted but not filtered.
    EXPECT_EQ(Full(), 3u * 65536);
    EXPECT_EQ(Accepted(), 3u * 65536 - 1); // the column of the point is not filtered
    EXPECT_EQ(system.Tables().ColumnCount(), 50000);
    // The labels keep the values of the point before.
    ASSERT_EQ(observer.shown.size(), 2u);
    EXPECT_EQ(observer.shown.back(),
              std::make_pair(std::uint64_t{2 * 65536}, std::uint64_t{2 * 65536 - 1}));
}

TEST_F(SystemGeneratorTest, ProgressEvery256ColumnsWhenATakingPartGroupHasMoreThan30Contras) {
    system.SetOutcomeCounts({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    system.SetSizes({3}); // 120 · 8 = 960 columns
    // Group 1 gets 31 contras with limits 0 to 32, so it has more than 30.
    for (int t = 0; t < 31; ++t) {
        system.AddContra(1, {{1, 0}}, {0, 1});
    }
    system.SetLimits(1, 0, 32);
    // Only group 0 is in use, so the interval stays 65536 and 960 columns reach no point.
    system.Tables().ContraTable().SetGroupCount(1); // group 1 does not take part
    RecordingObserver quiet(system.Tables());
    ASSERT_TRUE(Run(&quiet));
    EXPECT_EQ(quiet.points, 0);

    // With group 1 in use, points fall at 256, 512 and 768.
    system.Tables().ContraTable().SetGroupCount(2);
    RecordingObserver busy(system.Tables());
    ASSERT_TRUE(Run(&busy));
    EXPECT_EQ(busy.points, 960 / 256);
}

TEST(GeneratorSettingsTest, TextsThatAreNotNumbersStopTheRunWithTheConversionMessage) {
    struct Case {
        const char* what;
        int similarity;
        bool odds;
        const char* window;
        const char* lower;
        const char* upper;
        const char* every;
        std::string error;
    };
    // A text that does not convert is reported only when its option uses it: the window only with
    // a similarity choice above 0, and the bounds only with the odds range ticked. "1,5" converts
    // but "1.5" does not, and an empty upper bound is accepted.
    const Case cases[] = {
        {"all fine", 5, true, "20", "1,5", "", "3", ""},
        {"window", 5, false, "x", "1", "9", "1", "Το 'x' δεν είναι έγκυρος ακέραιος αριθμός"},
        {"window unused", 0, false, "x", "1", "9", "1", ""},
        {"lower", 0, true, "1", "1.5", "9", "1", "Το '1.5' δεν είναι έγκυρος αριθμός"},
        {"upper", 0, true, "1", "1", "9a", "1", "Το '9a' δεν είναι έγκυρος αριθμός"},
        {"bounds unused", 0, false, "1", "a", "b", "1", ""},
        {"every", 0, false, "1", "1", "9", "2,5", "Το '2,5' δεν είναι έγκυρος ακέραιος αριθμός"},
    };
    for (const Case& c : cases) {
        SystemLimits limits;
        limits.SetSimilarityChoice(c.similarity);
        limits.SetSimilarityWindowText(c.window);
        limits.SetOddsRange(c.odds);
        limits.SetLowerOddsText(c.lower);
        limits.SetUpperOddsText(c.upper);
        limits.SetKeepEveryText(c.every);
        EXPECT_EQ(ReadGeneratorSettings(limits).error, c.error) << c.what;
    }
    SystemLimits limits;
    limits.SetSimilarityChoice(5);
    limits.SetSimilarityWindowText("20");
    limits.SetOddsRange(true);
    limits.SetLowerOddsText("1,5");
    limits.SetUpperOddsText("");
    limits.SetKeepEveryText("0");
    // Reads the settings from a form that converts without error.
    const GeneratorSettings settings = ReadGeneratorSettings(limits).settings;
    EXPECT_EQ(settings.similarityLimit, 5);
    EXPECT_EQ(settings.similarityWindow, 20);
    EXPECT_DOUBLE_EQ(settings.lowerOdds, 1.5);
    EXPECT_DOUBLE_EQ(settings.upperOdds, 0.0); // empty counts as 0
    EXPECT_EQ(settings.keepEvery, 1);          // 0 reads as 1
}

TEST(OutcomeListsTest, RebuildWritesTheListRowsAndKeepsOlderMarksAboveRow42) {
    auto tables = std::make_unique<SharedTables>();
    auto coupon = std::make_unique<CouponTables>();
    // Only the match with code 145 has marks, so only one position is built.
    coupon->CouponTable()[1].mkod = 145;
    coupon->CouponTable()[2].mkod = 112;
    tables->SelectionMatrix().Set(19, 145);
    tables->SelectionMatrix().Set(45, 145);
    SelectedMatches& selected = tables->SelectedMatches();
    // Entries left from earlier marks.
    selected.SetTableEntry(20, 1, 20); // marks of outcomes unmarked later
    selected.SetTableEntry(50, 1, 50);

    RebuildOutcomeLists(coupon->CouponTable(), tables->SelectionMatrix(), selected);

    EXPECT_EQ(selected.TableCount(), 1);
    EXPECT_EQ(selected.TableEntry(0, 1), 145);
    // Marked rows follow the code from entry 1 on, in row order, ending with a 0.
    EXPECT_EQ(selected.TableEntry(1, 1), 19);
    EXPECT_EQ(selected.TableEntry(2, 1), 45);
    EXPECT_EQ(selected.TableEntry(3, 1), 0);
    // Entry 20 lies in the rebuilt range and is cleared; entry 50 lies above it and keeps its
    // value.
    EXPECT_EQ(selected.TableEntry(20, 1), 0);
    EXPECT_EQ(selected.TableEntry(50, 1), 50);
    // Entry 59 holds the last outcome index, 1, for the two marked rows.
    EXPECT_EQ(selected.TableEntry(59, 1), 1);
}

} // namespace
} // namespace zeph
