/*
 * Tests that pin the shared system tables to their byte layout and edge rules: the fresh state,
 * where a flag lands in each FlagMatrix, row and code bounds, the billions-plus-remainder
 * counters, SelectedMatches built from coupon slots and stored as bytes, the ContraTable group
 * walk, and CriteriaTable cells and switches. Several tests read bytes() directly because those
 * positions must match the system file.
 */
#include "SharedTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace zeph {
namespace {

// Counts nonzero bytes, so a test can show that one write touched one byte and nothing else.
int SetBytes(const FlagMatrix& matrix) {
    const auto bytes = matrix.bytes();
    return static_cast<int>(
        std::count_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; }));
}

TEST(SharedTablesTest, FreshStateIsAnEmptySystem) {
    const auto tables = std::make_unique<SharedTables>();
    EXPECT_TRUE(tables->SelectedMatches().empty());
    EXPECT_EQ(tables->SelectedMatches().TableCount(), 0);
    EXPECT_EQ(tables->ColumnCount(), 0);
    EXPECT_EQ(tables->ColumnStore().Capacity(), 50000);
    EXPECT_EQ(tables->RecentColumns().Capacity(), 10000);
    EXPECT_EQ(tables->ContraTable().GroupCount(), 0);
    for (int g = 0; g < ContraTable::Groups; ++g) {
        const ContraGroup& group = tables->ContraTable().Group(g);
        EXPECT_EQ(group.ContraCount(), 0) << g;
        EXPECT_EQ(group.Lower(), 0) << g;
        EXPECT_EQ(group.Upper(), 0) << g;
        EXPECT_FALSE(group.IsComplete(0)) << g;
    }
    EXPECT_EQ(tables->SystemName(), "Noname");
    EXPECT_EQ(tables->GridMode(), GridMode::Selection);
    EXPECT_FALSE(tables->CancelRequested());
    EXPECT_EQ(tables->SystemCounters().FullCount().value(), 0u);
    EXPECT_EQ(SetBytes(tables->SelectionMatrix()), 0);
    EXPECT_EQ(SetBytes(tables->WinningColumn()), 0);
}

// "X" (row 19) of code 145 is byte 19 × 666 + 144 in every matrix of the program.
TEST(SharedTablesTest, FlagOfRow19Code145IsByte12798InEveryMatrix) {
    const auto tables = std::make_unique<SharedTables>();
    FlagMatrix* matrices[] = {&tables->SelectionMatrix(), &tables->WinningColumn(),
                              &tables->ContraTable().Group(0).Matrix(0),
                              &tables->ContraTable().Group(6).Matrix(250)};
    // Codes count from 1, hence the 144; finding the same byte in the selection, winning-column
    // and two contra matrices shows that they share one layout.
    for (FlagMatrix* matrix : matrices) {
        matrix->Set(19, 145);
        EXPECT_EQ(matrix->bytes()[12798], 1);
        EXPECT_EQ(SetBytes(*matrix), 1);
        EXPECT_TRUE(matrix->Get(19, 145));
    }
}

TEST(SharedTablesTest, FlagsOutsideTheMatrixAreNeitherReadNorWritten) {
    FlagMatrix matrix;
    // Rows run 0..59 and codes 1..666; each cell below misses exactly one bound.
    const struct {
        int row;
        int code;
    } outside[] = {{-1, 145}, {60, 145}, {19, 0}, {19, 667}, {59, -5}};
    for (const auto& cell : outside) {
        // Had Set written the byte, the two toggles would leave it set and Get would see it; the
        // byte count after the loop shows that nothing landed anywhere.
        matrix.Set(cell.row, cell.code);
        matrix.Toggle(cell.row, cell.code);
        matrix.Toggle(cell.row, cell.code);
        EXPECT_FALSE(matrix.Get(cell.row, cell.code)) << cell.row << "/" << cell.code;
    }
    EXPECT_EQ(SetBytes(matrix), 0);

    // The corners are inside.
    matrix.Set(0, 1);
    // Row 59, code 666 is byte 59 × 666 + 665 = 39959, the last one.
    matrix.Set(59, 666);
    EXPECT_EQ(matrix.bytes()[0], 1);
    EXPECT_EQ(matrix.bytes()[FlagMatrix::Size - 1], 1);
}

TEST(SharedTablesTest, CountersStayExactBeyond32Bits) {
    ExactCounter counter;
    counter.add(4'294'967'295u); // 2^32 − 1
    counter.add();
    // Adding one to 2^32 − 1 crosses 32 bits, and the value splits as 4 billions and 294967296.
    EXPECT_EQ(counter.value(), 4'294'967'296u);
    EXPECT_EQ(counter.Billions(), 4u);
    EXPECT_EQ(counter.Remainder(), 294'967'296);

    for (int i = 0; i < 3; ++i) {
        counter.add(999'999'999u);
    }
    EXPECT_EQ(counter.value(), 4'294'967'296u + 2'999'999'997u);
    // Three more adds reach 7 billions and 294967293, with the remainder carried each time.
    EXPECT_LT(counter.Remainder(), ExactCounter::Billion);

    // As a system file gives them: billions first, then a remainder that needs carrying.
    ExactCounter loaded;
    loaded.SetBillions(5);
    loaded.SetRemainder(1'999'999'999);
    // value() adds the remainder as loaded; the next add carries it, so 6999999999 + 1 is 7
    // billions with remainder 0.
    EXPECT_EQ(loaded.value(), 6'999'999'999u);
    loaded.add(1);
    EXPECT_EQ(loaded.Billions(), 7u);
    EXPECT_EQ(loaded.Remainder(), 0);

    SystemCounters counters;
    counters.FullCount().set(10'000'000'001u);
    counters.AcceptedCount().add(3);
    counters.clear();
    EXPECT_EQ(counters.FullCount().value(), 0u);
    EXPECT_EQ(counters.AcceptedCount().value(), 0u);
}

TEST(SharedTablesTest, SelectedMatchesFollowTheCouponSlotOrder) {
    auto coupon = std::make_unique<MatchRecord[]>(667);
    coupon[1].mkod = 145; // slot order, not code order: 145 comes first
    coupon[2].mkod = 300; // only a mark outside the outcome rows
    coupon[3].mkod = 112;
    coupon[4].mkod = 0; // an empty slot
    FlagMatrix selection;
    selection.Set(20, 145);
    selection.Set(18, 145);
    selection.Set(17, 300);
    selection.Set(19, 112);
    selection.Set(59, 112);
    selection.Set(18, 500); // marked but not on the coupon

    SelectedMatches selected;
    selected.Rebuild(std::span<const MatchRecord, 667>(coupon.get(), 667), selection);
    // Only slots with a mark on an outcome row count: 145 (rows 18 and 20) and 112 (rows 19 and
    // 59). Code 300 has only row 17 and code 500 has no slot, so the count is 2.
    ASSERT_EQ(selected.Count(), 2);
    EXPECT_EQ(selected.Code(1), 145);
    EXPECT_EQ(selected.OutcomeCount(1), 2);
    // Rows come back ascending, although row 20 was set first.
    EXPECT_EQ(selected.OutcomeRow(1, 0), 18);
    EXPECT_EQ(selected.OutcomeRow(1, 1), 20);
    EXPECT_EQ(selected.Code(2), 112);
    EXPECT_EQ(selected.OutcomeCount(2), 2);
    EXPECT_EQ(selected.OutcomeRow(2, 0), 19);
    EXPECT_EQ(selected.OutcomeRow(2, 1), 59);
    // Positions are 1-based; a position past Count() or a row index past OutcomeCount() reads 0.
    EXPECT_EQ(selected.Code(3), 0);
    EXPECT_EQ(selected.OutcomeRow(1, 2), 0);

    selection.clear();
    selected.Rebuild(std::span<const MatchRecord, 667>(coupon.get(), 667), selection);
    EXPECT_TRUE(selected.empty());
}

TEST(SharedTablesTest, SelectedMatchesTableIsCountThenEntries) {
    auto selected = std::make_unique<SelectedMatches>();
    selected->SetTableCount(3);
    selected->SetTableEntry(0, 1, 145);  // code of position 1
    selected->SetTableEntry(59, 666, 2); // last entry
    selected->SetTableEntry(60, 1, 9);   // outside: ignored
    selected->SetTableEntry(0, 667, 9);  // outside: ignored
    const auto bytes = selected->TableBytes();
    // Values are little-endian 16-bit: the count sits at bytes 0..1 and entry (row, position) at 2
    // + 2 × (row × 666 + position − 1), so the last entry is at 79920.
    auto u16At = [&](std::size_t offset) { return bytes[offset] | bytes[offset + 1] << 8; };
    EXPECT_EQ(u16At(0), 3);
    EXPECT_EQ(u16At(2), 145);
    EXPECT_EQ(u16At(2 + 2 * (59 * 666 + 665)), 2);
    // The values 3, 145 and 2 each fit in one low byte, so three nonzero bytes mean the two
    // ignored writes left nothing.
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; }), 3);
}

TEST(SharedTablesTest, GroupCountStopsAfterTheFirstGroupWithoutACompleteFirstContra) {
    const auto contras = std::make_unique<ContraTable>();
    // Marking matrix 0 and setting hit flag 0 together make contra 0 complete.
    auto complete = [&](int g, int count) {
        ContraGroup& group = contras->Group(g);
        group.Matrix(0).Set(18, 111);
        group.SetHitFlag(0, 1);
        group.SetContraCount(count);
    };
    complete(0, 1);
    contras->Group(1).Matrix(0).Set(18, 111); // marks but no hit flag: incomplete
    contras->Group(1).SetContraCount(2);
    complete(2, 1);
    // Group 0 counts, and group 1 counts but ends the walk because its contra 0 lacks the hit
    // flag, so group 2 is never reached: 2.
    EXPECT_EQ(contras->RecomputeGroupCount(), 2);

    // A group without contras whose contra 0 is complete lets the walk go on.
    contras->clear();
    complete(0, 0);
    complete(1, 3);
    // Group 0 adds nothing without contras yet lets the walk pass on, group 1 adds one, and the
    // untouched group 2 ends the walk: 1.
    EXPECT_EQ(contras->RecomputeGroupCount(), 1);
    EXPECT_FALSE(contras->Group(2).IsComplete(0));

    // Groups are 0..6 and matrices 0..250; an index past them throws, while a contra count past
    // 251 is clamped.
    EXPECT_THROW(contras->Group(7), std::out_of_range);
    EXPECT_THROW(contras->Group(0).Matrix(251), std::out_of_range);
    contras->Group(0).SetContraCount(400);
    EXPECT_EQ(contras->Group(0).ContraCount(), 251);
}

TEST(SharedTablesTest, CriteriaCellsAndSwitchesSitWhereTheSystemFileHasThem) {
    CriteriaTable criteria;
    criteria.SetCell(3, 7);
    criteria.SetCell(17, 50);
    criteria.SetCell(16, 48);
    criteria.SetCell(18, 0); // outside: ignored
    criteria.SetAlternationsSwitch(true);
    criteria.SetOddCountAllowed(10);
    const auto bytes = criteria.bytes();
    // A cell sits at first index × 51 + second index: (3, 7) is byte 160 and (17, 50) is byte 917,
    // the last cell; first index 18 is outside, so the switches start at 918.
    EXPECT_EQ(bytes[3 * 51 + 7], 1);
    EXPECT_EQ(bytes[917], 1);
    EXPECT_EQ(bytes[918], 0); // symmetry
    EXPECT_EQ(bytes[919], 1); // alternations
    EXPECT_EQ(bytes[921 + 10], 1);
    // Five bytes in all: 160, 864, 917, 919 and 931.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 1), 5);

    // The new-system reset clears columns 0..16 of rows 0..47 only.
    criteria.ClearCells(0, 16, 0, 47);
    // (3, 7) lies in both ranges and is cleared; (16, 48) misses the second range and (17, 50)
    // misses both, so those two stay.
    EXPECT_FALSE(criteria.Cell(3, 7));
    EXPECT_TRUE(criteria.Cell(16, 48));
    EXPECT_TRUE(criteria.Cell(17, 50));
}

} // namespace
} // namespace zeph
