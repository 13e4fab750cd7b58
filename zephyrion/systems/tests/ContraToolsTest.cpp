// The contras made from stored columns, and the click rules of the super-group and
// general-terms windows.
#include "ContraImport.h"
#include "GeneralTerms.h"
#include "HitList.h"
#include "SharedTables.h"
#include "SuperGroupEditor.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zeph {
namespace {

// Columns of two entries on positions 1 and 2 (codes 112 and 145): "1" and "X".
void StoreColumns(SharedTables& tables, int count) {
    // Writes each slot directly through Column(j) and then sets the count, clearing the slot first
    // so that entries from an earlier call do not remain; even j gets row 19 on position 2 and odd
    // j gets row 20.
    ColumnStore& store = tables.ColumnStore();
    for (int j = 0; j < count; ++j) {
        SystemColumn& column = store.Column(j);
        column.clear();
        column.SetEntry(0, 1, 18);
        column.SetEntry(1, 2, 19 + j % 2);
        column.SetEntryCount(2);
    }
    store.SetCount(count);
}

class ContraImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list form of two positions: codes 112 and 145, their "1", "X" and "2" marked.
        auto coupon = std::make_unique<std::array<MatchRecord, 667>>();
        (*coupon)[1].mkod = 112;
        (*coupon)[2].mkod = 145;
        // Marking all three rows on both codes gives Rebuild two selected matches; only mkod in
        // coupon slots 1 and 2 is filled.
        for (int row = 18; row <= 20; ++row) {
            m_tables->SelectionMatrix().Set(row, 112);
            m_tables->SelectionMatrix().Set(row, 145);
        }
        m_tables->SelectedMatches().Rebuild(*coupon, m_tables->SelectionMatrix());
        ASSERT_EQ(m_tables->SelectedMatches().Count(), 2);
    }
    std::unique_ptr<SharedTables> m_tables = std::make_unique<SharedTables>();
};

TEST_F(ContraImportTest, TwoHundredFiftyColumnsBecomeRequiredContrasAndMoreAreRefused) {
    ContraGroup& group = m_tables->ContraTable().Group(2);
    StoreColumns(*m_tables, 250);
    // With no answer, HitFlagsOf gives the default flags 1 to 5, so the dereference has a value.
    const ContraGroup::HitFlags hits = *ContraImport::HitFlagsOf(std::nullopt);
    ASSERT_TRUE(
        ContraImport::Fill(group, m_tables->ColumnStore(), m_tables->SelectedMatches(), hits));
    // Fill makes one contra per stored column and sets both limits to that count, so every contra
    // is required.
    EXPECT_EQ(group.ContraCount(), 250);
    EXPECT_EQ(group.Lower(), 250);
    EXPECT_EQ(group.Upper(), 250);
    // Column 2 (0-based 1): position 1 "1" and position 2 "2", as cells (row, code).
    EXPECT_TRUE(group.Matrix(1).Get(18, 112));
    EXPECT_TRUE(group.Matrix(1).Get(20, 145));
    EXPECT_FALSE(group.Matrix(1).Get(19, 145));
    for (int h = 0; h <= 10; ++h) {
        EXPECT_EQ(group.HitFlag(249, h), h >= 1 && h <= 5) << h;
    }
    EXPECT_TRUE(group.IsComplete(249));
    // The slot after the last contra stays empty.
    EXPECT_FALSE(group.Matrix(250).Any());

    // 251 columns are over the limit of 250, so Fill refuses and the group keeps the 250 contras
    // from the first call.
    StoreColumns(*m_tables, 251);
    EXPECT_FALSE(ContraImport::Allowed(251));
    EXPECT_FALSE(
        ContraImport::Fill(group, m_tables->ColumnStore(), m_tables->SelectedMatches(), hits));
    EXPECT_EQ(group.ContraCount(), 250);
    EXPECT_EQ(ContraImport::TooManyMessage(),
              "Στην version αυτη που έχεις δεν μπορείς να μετατρέψεις σε κόντρες πάνω απο 250");
}

TEST_F(ContraImportTest, ClearsTheGroupsOldContrasAndTheOneBeingEdited) {
    ContraGroup& group = m_tables->ContraTable().Group(0);
    // Slots 0 to 5 are filled while the count says 5, so slot 5 stands for a contra still being
    // edited, and Fill must clear it too.
    for (int t = 0; t <= 5; ++t) {
        group.Matrix(t).Set(33, 311);
        group.SetHitFlag(t, 7);
    }
    group.SetContraCount(5);
    group.SetLimits(1, 4);
    StoreColumns(*m_tables, 2);
    ASSERT_TRUE(ContraImport::Fill(group, m_tables->ColumnStore(), m_tables->SelectedMatches(),
                                   ParseHitList("2")));
    // Hit list "2" replaces the old flag 7 on the new contras.
    EXPECT_EQ(group.ContraCount(), 2);
    EXPECT_EQ(group.Lower(), 2);
    EXPECT_FALSE(group.Matrix(0).Get(33, 311));
    EXPECT_FALSE(group.HitFlag(0, 7));
    EXPECT_TRUE(group.HitFlag(0, 2));
    // Slots from the new count 2 up to 5 lose both their matrix and their hit flags.
    for (int t = 2; t <= 5; ++t) {
        EXPECT_FALSE(group.Matrix(t).Any()) << t;
        EXPECT_FALSE(group.HitFlag(t, 7)) << t;
    }
}

TEST(ContraImportAnswer, CancelGivesTheDefaultAndAnEmptyAnswerStops) {
    // Renders the flags as "h " for each set hit, or as "stop" when HitFlagsOf returns no value.
    const auto flags = [](std::optional<std::string> answer) {
        std::string set;
        if (const auto hits = ContraImport::HitFlagsOf(answer)) {
            for (int h = 0; h <= 10; ++h) {
                set += (*hits)[static_cast<std::size_t>(h)] ? std::to_string(h) + " " : "";
            }
            return set;
        }
        return std::string("stop");
    };
    EXPECT_EQ(flags(std::nullopt), "1 2 3 4 5 ");
    // An empty answer gives no value, but a single space gives a value with no flags set.
    EXPECT_EQ(flags(std::string()), "stop");
    EXPECT_EQ(flags(std::string("1,2,A")), "1 2 10 ");
    EXPECT_EQ(flags(std::string("10")), "0 1 ");
    EXPECT_EQ(flags(std::string(" ")), "");
}

TEST(SuperGroupEditorTest, TickingGroupsMakesThemAllRequired) {
    SuperGroupTable table;
    SuperGroupEditor editor(table);
    EXPECT_EQ(editor.Chosen(), 0);
    EXPECT_EQ(editor.MembersText(), "0");

    // "Group -2" and "Group -5" for "Υπερόμιλος-1".
    editor.SetTicks({false, true, false, false, true, false});
    EXPECT_TRUE(table.IsMember(0, 1));
    EXPECT_TRUE(table.IsMember(0, 4));
    EXPECT_EQ(table.MemberCount(0), 2);
    EXPECT_EQ(table.Lower(0), 2);
    EXPECT_EQ(table.Upper(0), 2);
    EXPECT_EQ(editor.MembersText(), "2");
    EXPECT_EQ(editor.LowerText(), "2");
    EXPECT_EQ(editor.UpperText(), "2");

    // Typed limits are stored at once; an empty field leaves the limit.
    editor.SetLowerText("1");
    editor.SetUpperText("");
    EXPECT_EQ(table.Lower(0), 1);
    EXPECT_EQ(table.Upper(0), 2);

    // Another super-group shows its own state, and back again.
    editor.Choose(3);
    // A super-group never touched shows no ticks and a lower text of "0".
    EXPECT_EQ(editor.GroupTicks(), SuperGroupEditor::Ticks{});
    EXPECT_EQ(editor.LowerText(), "0");
    editor.SetTicks({true, false, false, false, false, false});
    EXPECT_TRUE(table.IsMember(3, 0));
    editor.Choose(0);
    EXPECT_EQ(editor.GroupTicks(),
              (SuperGroupEditor::Ticks{false, true, false, false, true, false}));
    EXPECT_EQ(editor.LowerText(), "1");
    EXPECT_EQ(editor.MembersText(), "2");
    // Choice and group texts count from 1: index 0 is "Υπερόμιλος-1" and index 5 is "Group -6".
    EXPECT_EQ(SuperGroupEditor::ChoiceText(0), "Υπερόμιλος-1");
    EXPECT_EQ(SuperGroupEditor::GroupText(5), "Group -6");
}

TEST(SuperGroupEditorTest, ResetClearsEverySuperGroup) {
    SuperGroupTable table;
    SuperGroupEditor editor(table);
    editor.SetTicks({true, true, false, false, false, false});
    table.SetMember(4, 6); // beyond the window's reach, from elsewhere
    table.SetUpper(4, 3);
    // Reset clears every super-group, including member 6 of super-group 4 that was set outside the
    // editor. Afterwards the limit texts are empty rather than the "0" that a freshly chosen
    // super-group shows.
    editor.Reset();
    for (int s = 0; s < SuperGroupTable::SuperGroups; ++s) {
        EXPECT_FALSE(table.InUse(s)) << s;
        EXPECT_EQ(table.Lower(s), 0);
        EXPECT_EQ(table.Upper(s), 0);
    }
    EXPECT_EQ(editor.GroupTicks(), SuperGroupEditor::Ticks{});
    EXPECT_EQ(editor.LowerText(), "");
    EXPECT_EQ(editor.UpperText(), "");
    EXPECT_EQ(editor.MembersText(), "0");
}

TEST(GeneralTermsTest, CommonSwitchFollowsTheBlockLastClicked) {
    CriteriaTable table;
    // Symmetric value 5 (column 6) on, then off.
    EXPECT_TRUE(GeneralTerms::Click(table, 1, 6));
    // Cell takes (column, row): the click sets column 6 and the shared cell at column 0, both on
    // row 0, and turns the symmetry switch on; the second click clears cell 0 and the switch.
    EXPECT_TRUE(table.Cell(6, 0));
    EXPECT_TRUE(table.Cell(0, 0));
    EXPECT_TRUE(table.SymmetrySwitch());
    GeneralTerms::Click(table, 1, 6);
    EXPECT_FALSE(table.Cell(0, 0));
    EXPECT_FALSE(table.SymmetrySwitch());

    // Alternation 3 (column 10), then symmetric value 2 (column 3) on and off: cell 0 is
    // cleared although an alternation is still allowed.
    GeneralTerms::Click(table, 1, 10);
    EXPECT_TRUE(table.Cell(0, 0));
    EXPECT_TRUE(table.AlternationsSwitch());
    GeneralTerms::Click(table, 1, 3);
    GeneralTerms::Click(table, 1, 3);
    EXPECT_FALSE(table.Cell(0, 0));
    // Column 10 and the alternations switch stay on, while cell 0 follows the symmetric block that
    // was clicked last.
    EXPECT_TRUE(table.Cell(10, 0));
    EXPECT_TRUE(table.AlternationsSwitch());
    EXPECT_FALSE(table.SymmetrySwitch());

    // The heading row, column 0 and cells beyond the grid take no click.
    for (const auto& [row, column] : {std::pair{0, 5}, {1, 0}, {1, 17}, {2, 5}}) {
        EXPECT_FALSE(GeneralTerms::Click(table, row, column)) << row << "," << column;
    }
    // The refused clicks changed nothing.
    EXPECT_TRUE(table.Cell(10, 0));
}

TEST(GeneralTermsTest, ResetClearsItsRowsAndKeepsTheSwitches) {
    CriteriaTable table;
    // Every cell is set before Reset, so the checks show which cells Reset leaves alone.
    for (int column = 0; column < CriteriaTable::Columns; ++column) {
        for (int row = 0; row < CriteriaTable::Rows; ++row) {
            table.SetCell(column, row);
        }
    }
    table.SetSymmetrySwitch(true);
    table.SetAlternationsSwitch(true);
    GeneralTerms::Reset(table);
    // Reset clears column 16 up to row 41 and column 5 at row 45, but leaves row 42 of column 16,
    // column 17, column 6 at row 45, and both switches.
    EXPECT_FALSE(table.Cell(0, 0));
    EXPECT_FALSE(table.Cell(16, 41));
    EXPECT_TRUE(table.Cell(16, 42));
    EXPECT_TRUE(table.Cell(17, 0));
    EXPECT_FALSE(table.Cell(5, 45));
    EXPECT_TRUE(table.Cell(6, 45));
    EXPECT_TRUE(table.SymmetrySwitch());
    EXPECT_TRUE(table.AlternationsSwitch());
    // CellText gives each column's heading; column 6 reads "5", matching the symmetric value 5
    // clicked above.
    EXPECT_STREQ(GeneralTerms::CellText(0), "Σε Ολα τα σημεία");
    EXPECT_STREQ(GeneralTerms::CellText(6), "5");
    EXPECT_STREQ(GeneralTerms::CellText(16), "9");
}

} // namespace
} // namespace zeph
