/*
 * Checks that ResetSystem turns a system in progress back into a new one. It covers the shared
 * tables and counters, the criteria filters, the limits form, every contra slot of every group,
 * and the editor's position and texts. The fixture builds the tables on the heap. It gives the
 * editor a callback that sets the grid mode to Contra, and the test expects Selection after the
 * reset.
 */
#include "ResetSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace zeph {
namespace {

class ResetSystemTest : public ::testing::Test {
  protected:
    // tables is declared before editor, so it is built first and the editor gets a live reference.
    // The lambda captures this and reads tables only when it is called.
    ResetSystemTest()
        : tables(std::make_unique<SharedTables>()),
          editor(*tables, [this] { tables->SetGridMode(GridMode::Contra); }) {}

    std::unique_ptr<SharedTables> tables;
    ContraEditor editor;
    SystemLimits limits;
};

TEST_F(ResetSystemTest, LeavesANewSystem) {
    // A system in progress: marks, terms, counters, limits and two groups of contras.
    tables->SelectionMatrix().Set(19, 145);
    tables->SelectedMatches().SetTableCount(3);
    CriteriaTable& criteria = tables->CriteriaTable();
    criteria.SetCell(0, 0);
    criteria.SetCell(16, 47);
    criteria.SetCell(16, 48);
    criteria.SetCell(17, 0);
    criteria.SetSymmetrySwitch(true);
    criteria.SetAlternationsSwitch(true);
    criteria.SetOddPositionsSwitch(true);
    criteria.SetOddCountAllowed(3);
    tables->ColumnStore().SetCount(12);
    tables->SystemCounters().FullCount().add(40);
    tables->SystemCounters().AcceptedCount().add(12);
    // Sizes 1, 2 and 10 are ticked here; after the reset only size 4 is left.
    for (int size : {1, 2, 10}) {
        limits.SetSizeBox(size, true);
    }
    limits.SetOddsRange(true);
    // A comma decimal text, which the reset replaces with the default bounds.
    limits.SetLowerOddsText("2,5");
    limits.SetUpperOddsText("30");
    limits.SetConsecutiveCodes(true);
    limits.SetSimilarityChoice(3);
    limits.SetKeepEveryText("10");
    // The editor adds one contra to group 1: one marked cell and hit flag 0, then NextContra,
    // which brings the group's count to 1.
    editor.SelectGroup(1);
    editor.CurrentMatrix()->Set(18, 111);
    editor.ToggleHitFlag(0);
    editor.NextContra();
    ASSERT_EQ(tables->ContraTable().Group(1).ContraCount(), 1);

    const CounterTexts texts = ResetSystem(*tables, editor, limits);

    // The four counter texts of an empty system.
    EXPECT_EQ(texts, (CounterTexts{"0", "0", "0.00 %", " E"}));
    EXPECT_FALSE(tables->SelectionMatrix().Any());
    EXPECT_TRUE(tables->SelectedMatches().empty());
    EXPECT_EQ(tables->SelectedMatches().TableCount(), 0);
    EXPECT_EQ(tables->ColumnCount(), 0);
    EXPECT_EQ(tables->SystemCounters().FullCount().value(), 0u);
    EXPECT_EQ(tables->SystemCounters().AcceptedCount().value(), 0u);
    EXPECT_EQ(tables->GridMode(), GridMode::Selection);

    // Filter cells and switches are cleared; the two cells that follow are expected to stay set.
    EXPECT_FALSE(criteria.Cell(0, 0));
    EXPECT_FALSE(criteria.Cell(16, 47));
    EXPECT_TRUE(criteria.Cell(16, 48)); // rows 48.. and column 17 are no filter's
    EXPECT_TRUE(criteria.Cell(17, 0));
    EXPECT_FALSE(criteria.SymmetrySwitch());
    EXPECT_FALSE(criteria.AlternationsSwitch());
    EXPECT_FALSE(criteria.OddPositionsSwitch());
    EXPECT_FALSE(criteria.OddCountAllowed(3));

    // Only size 4 stays ticked, in both the box and the flag.
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        EXPECT_EQ(limits.SizeBox(size), size == 4) << size;
        EXPECT_EQ(limits.SizeFlag(size), size == 4) << size;
    }
    EXPECT_FALSE(limits.OddsRange());
    EXPECT_EQ(limits.LowerOddsText(), "1");
    EXPECT_EQ(limits.UpperOddsText(), "99999");
    EXPECT_FALSE(limits.ConsecutiveCodes());
    EXPECT_EQ(limits.SimilarityChoice(), 0);
    EXPECT_EQ(limits.KeepEveryText(), "1");

    for (int g = 0; g < ContraTable::Groups; ++g) {
        EXPECT_EQ(tables->ContraTable().Group(g).ContraCount(), 0) << g;
        // Each group's list text is rebuilt from its number.
        EXPECT_EQ(editor.Items()[static_cast<std::size_t>(g)], "Group -" + std::to_string(g + 1));
    }
    EXPECT_EQ(tables->ContraTable().GroupCount(), 0);
    EXPECT_EQ(editor.CurrentGroup(), 0);
    EXPECT_EQ(editor.SelectedItem(), 0);
    EXPECT_EQ(editor.CurrentContra(), 0);
    EXPECT_EQ(editor.ContraText(), "1");
    EXPECT_EQ(editor.LowerText(), "0");
    EXPECT_EQ(editor.UpperText(), "0");
}

// The reset empties every contra slot of every group, the one being edited and those of groups
// beyond the ones in use included, and the limits of every group.
TEST_F(ResetSystemTest, ClearsEveryContra) {
    ContraTable& contras = tables->ContraTable();
    ContraGroup& used = contras.Group(0);
    used.Matrix(0).Set(18, 111);
    used.SetHitFlag(0, 1);
    used.Matrix(1).Set(18, 112); // being edited
    used.SetHitFlag(1, 2);
    used.Matrix(200).Set(19, 113); // reached by typing into Edit5
    used.SetContraCount(1);
    used.SetLimits(1, 1);
    ContraGroup& stopped = contras.Group(1); // contra 0 incomplete: the walk ends here
    stopped.Matrix(0).Set(18, 211);
    stopped.SetContraCount(1);
    stopped.SetLimits(1, 1);
    ContraGroup& beyond = contras.Group(2);
    beyond.Matrix(0).Set(18, 311);
    beyond.SetHitFlag(0, 1);
    beyond.SetContraCount(1);
    beyond.SetLimits(0, 1);

    ResetSystem(*tables, editor, limits);

    for (const auto& [group, slot] :
         {std::pair{&used, 0}, std::pair{&used, 1}, std::pair{&used, 200}, std::pair{&stopped, 0},
          std::pair{&beyond, 0}}) {
        // Each listed slot must end with no marked cell and no hit flag for any hit count.
        EXPECT_FALSE(group->Matrix(slot).Any()) << slot;
        for (int h = 0; h < ContraGroup::HitCounts; ++h) {
            EXPECT_FALSE(group->HitFlag(slot, h)) << slot << " " << h;
        }
    }
    // The bounds of every set group return to 0.
    EXPECT_EQ(used.Lower(), 0);
    EXPECT_EQ(stopped.Lower(), 0);
    EXPECT_EQ(beyond.Upper(), 0);
    for (int g = 0; g < ContraTable::Groups; ++g) {
        EXPECT_EQ(contras.Group(g).ContraCount(), 0) << g;
    }
}

} // namespace
} // namespace zeph
