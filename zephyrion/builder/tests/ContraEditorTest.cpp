/*
 * Drives a `ContraEditor` over real `SharedTables`, with a callback that stands in for the grid's
 * switch to contra mode. Each time the editor asks for contra mode the callback counts the request
 * and sets the grid mode according to `gridHasMatches`, so a test can flip that flag to make the
 * switch fail. The tests cover moving between contra slots, typed slot numbers and limits, hit
 * flags, deleting contras and groups, and recomputing the count of groups in use.
 */
#include "ContraEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zeph {
namespace {

// The shared tables with an editor whose grid can switch to contra mode, as it can when matches
// are selected; `gridHasMatches` = false makes the switch fall back to selection mode.
class ContraEditorTest : public ::testing::Test {
  protected:
    // The members are built in declaration order, so `tables`, `gridHasMatches` and
    // `contraGridShown` already exist when `editor` takes the table and the callback. The lambda
    // reads `gridHasMatches` each time it runs, not when it is created.
    ContraEditorTest()
        : tables(std::make_unique<SharedTables>()), editor(*tables, [this] {
              ++contraGridShown;
              tables->SetGridMode(gridHasMatches ? GridMode::Contra : GridMode::Selection);
          }) {
        // Every test starts from the editor's reset state: group 0, slot 0.
        editor.Reset();
    }

    ContraTable& Contras() { return tables->ContraTable(); }

    // Marks one outcome and one hit count of the current contra.
    void CompleteCurrent(int row = 19, int code = 145, int hits = 1) {
        // A contra counts as complete only with both an outcome and a hit count; this helper
        // supplies both, and the hit click is what asks the grid for contra mode.
        editor.CurrentMatrix()->Set(row, code);
        editor.ToggleHitFlag(hits);
    }

    // Gives a group `count` complete contras whose matrices hold `code`, and limits.
    void FillGroup(int group, int count, int code, int lower, int upper) {
        ContraGroup& g = Contras().Group(group);
        for (int slot = 0; slot < count; ++slot) {
            // Slot s gets code + s in row 18, so FillGroup(0, 3, 111, …) gives 111, 112 and 113.
            // The deletion tests rely on this to see which contra moved into which slot.
            g.Matrix(slot).Set(18, code + slot);
            g.SetHitFlag(slot, 1);
        }
        g.SetContraCount(count);
        g.SetLimits(lower, upper);
    }

    std::unique_ptr<SharedTables> tables;
    bool gridHasMatches = true;
    int contraGridShown = 0;
    ContraEditor editor;
};

TEST_F(ContraEditorTest, FirstContraJoinsTheGroupOnTheRightArrow) {
    CompleteCurrent();
    // Contra mode here comes from the callback, run by the hit click inside `CompleteCurrent`.
    EXPECT_EQ(tables->GridMode(), GridMode::Contra); // the hit click switched the grid

    const ContraEditor::Update update = editor.NextContra();

    const ContraGroup& group = Contras().Group(0);
    EXPECT_EQ(group.ContraCount(), 1);
    // Both limits are set to the new count of 1 when the first contra joins the group.
    EXPECT_EQ(group.Lower(), 1);
    EXPECT_EQ(group.Upper(), 1);
    EXPECT_EQ(editor.CurrentContra(), 1);
    EXPECT_EQ(editor.ContraText(), "2");
    EXPECT_EQ(editor.LowerText(), "1");
    EXPECT_EQ(editor.UpperText(), "1");
    EXPECT_EQ(editor.Items()[0], "Group -1    Κόντρες:1");
    EXPECT_EQ(editor.Items()[1], "Group -2");
    EXPECT_TRUE(update.limits && update.contra && update.items && update.repaintGrid &&
                update.repaintHits && update.recount);
    // The editor now sits on slot 1, which is not yet counted, so only one contra is complete.
    EXPECT_FALSE(editor.CurrentContraComplete()); // contra 2 is being edited, not counted
    EXPECT_EQ(editor.RecomputeGroupCount(), 1);

    // Going back and forth over counted contras leaves the count and the limits alone.
    Contras().Group(0).SetLimits(0, 1);
    // Slot 0 is already counted, so moving back and forward again does not add it a second time or
    // reset the limits changed just above.
    editor.PreviousContra();
    const ContraEditor::Update again = editor.NextContra();
    EXPECT_EQ(editor.ContraText(), "2");
    EXPECT_FALSE(again.limits || again.items);
    EXPECT_EQ(group.ContraCount(), 1);
    EXPECT_EQ(group.Lower(), 0);
}

TEST_F(ContraEditorTest, RightArrowDoesNotMoveFromAnIncompleteContra) {
    const struct {
        const char* name;
        bool outcome;
        bool hit;
        bool matches;
    } cases[] = {
        {"empty", false, false, true},
        {"outcome only", true, false, true},
        {"hit count only", false, true, true},
        {"complete, but no match selected", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the reset editor, in contra mode, with slot 0 empty, so no
        // case sees what an earlier case left behind.
        editor.Reset();
        tables->SetGridMode(GridMode::Contra);
        Contras().Group(0).ClearContra(0);
        if (c.outcome) {
            editor.CurrentMatrix()->Set(19, 145);
        }
        if (c.hit) {
            editor.ToggleHitFlag(2);
        }
        // In the last case the callback falls back to selection mode, so even a complete contra
        // cannot move on.
        gridHasMatches = c.matches;
        const int shownBefore = contraGridShown;

        // An `Update` that compares equal to a default one means that nothing needs redrawing.
        EXPECT_EQ(editor.NextContra(), ContraEditor::Update{});
        EXPECT_EQ(contraGridShown, shownBefore + 1); // the arrow always asks for contra mode
        EXPECT_EQ(editor.CurrentContra(), 0);
        EXPECT_EQ(editor.ContraText(), "1");
        EXPECT_EQ(Contras().Group(0).ContraCount(), 0);
        gridHasMatches = true;
    }
}

TEST_F(ContraEditorTest, ArrowsStopAtTheFirstAndLastSlot) {
    tables->SetGridMode(GridMode::Contra);
    EXPECT_FALSE(editor.PreviousContra().contra);
    EXPECT_EQ(editor.CurrentContra(), 0);

    // The typed text is 1-based, so "251" selects index 250, the last slot.
    editor.SetCurrentContraFromText("251");
    ASSERT_EQ(editor.CurrentContra(), 250);
    CompleteCurrent();
    // Nothing lies after the last slot, so the arrow does not move and the completed contra is not
    // counted.
    const ContraEditor::Update update = editor.NextContra();
    EXPECT_FALSE(update.contra);
    EXPECT_EQ(editor.CurrentContra(), 250);
    EXPECT_EQ(Contras().Group(0).ContraCount(), 0);

    editor.PreviousContra();
    EXPECT_EQ(editor.CurrentContra(), 249);
    EXPECT_EQ(editor.ContraText(), "250");
}

TEST_F(ContraEditorTest, Edit5MovesOnlyToNumbersOfSlots) {
    const struct {
        const char* text;
        int contra;
    } cases[] = {{"7", 6}, {"0", 6}, {"", 6}, {"252", 6}, {"x1", 6}, {"251", 250}, {"1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor.SetCurrentContraFromText(c.text);
        EXPECT_EQ(editor.CurrentContra(), c.contra);
        EXPECT_EQ(editor.ContraText(), c.text);
    }
}

TEST_F(ContraEditorTest, GroupLimitsAreStoredOnlyOutsideSelectionWithAGroupAndText) {
    const struct {
        const char* name;
        GridMode mode;
        int group;
        const char* text;
        int stored;
    } cases[] = {
        {"contra mode", GridMode::Contra, 2, "12", 12},
        {"winning mode", GridMode::Winning, 2, "0007", 7},
        {"selection mode", GridMode::Selection, 2, "12", 5},
        {"empty text", GridMode::Contra, 2, "", 5},
        {"not digits", GridMode::Contra, 2, "1a", 5},
        {"no group", GridMode::Contra, ContraEditor::NoGroup, "12", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The group is selected in contra mode and its limits set to 5; only then is the mode
        // under test applied, so the mode acts on the setters alone.
        tables->SetGridMode(GridMode::Contra);
        editor.SelectGroup(c.group);
        Contras().Group(2).SetLimits(5, 5);
        tables->SetGridMode(c.mode);

        // "0007" is stored as 7. The value is stored only when the mode is not selection, a group
        // is selected and the text is all digits; otherwise the 5 stays, while the edit text
        // always keeps what was typed.
        editor.SetLowerLimitText(c.text);
        editor.SetUpperLimitText(c.text);

        EXPECT_EQ(Contras().Group(2).Lower(), c.stored);
        EXPECT_EQ(Contras().Group(2).Upper(), c.stored);
        EXPECT_EQ(editor.LowerText(), c.text);
        EXPECT_EQ(editor.UpperText(), c.text);
    }
}

TEST_F(ContraEditorTest, HitFlagsChangeOnlyInContraModeWithAGroup) {
    gridHasMatches = false;
    // With no matches the callback leaves selection mode, so the click changes nothing, although
    // contra mode was asked for once.
    EXPECT_EQ(editor.ToggleHitFlag(3), ContraEditor::Update{});
    EXPECT_FALSE(Contras().Group(0).HitFlag(0, 3));
    EXPECT_EQ(contraGridShown, 1);

    gridHasMatches = true;
    EXPECT_TRUE(editor.ToggleHitFlag(3).repaintHits);
    EXPECT_TRUE(Contras().Group(0).HitFlag(0, 3));
    EXPECT_TRUE(editor.HitCellMarked(3));
    EXPECT_FALSE(editor.HitCellMarked(4));
    editor.ToggleHitFlag(3);
    EXPECT_FALSE(Contras().Group(0).HitFlag(0, 3));
    // Only the first of the two toggles made the request; the second found the grid already in
    // contra mode.
    EXPECT_EQ(contraGridShown, 2); // already in contra mode the second time

    // A hit count of 11 is refused, and so is any toggle once no group is selected; with no group
    // there is also no current matrix.
    EXPECT_EQ(editor.ToggleHitFlag(11), ContraEditor::Update{});
    editor.SelectGroup(ContraEditor::NoGroup);
    EXPECT_EQ(editor.ToggleHitFlag(3), ContraEditor::Update{});
    EXPECT_EQ(editor.CurrentMatrix(), nullptr);
}

TEST_F(ContraEditorTest, SelectingAGroupShowsItsLimitsOnlyInContraMode) {
    FillGroup(3, 2, 111, 1, 2);
    editor.SetCurrentContraFromText("2");

    gridHasMatches = false;
    ContraEditor::Update update = editor.SelectGroup(3);
    // Selecting a group always asks for contra mode and always goes back to slot 0, even when the
    // switch fails.
    EXPECT_EQ(contraGridShown, 1);
    EXPECT_EQ(editor.CurrentGroup(), 3);
    EXPECT_EQ(editor.CurrentContra(), 0);
    EXPECT_EQ(editor.ContraText(), "1");
    // Without contra mode the limits and the item label are left stale: "0" and no count.
    EXPECT_FALSE(update.limits || update.items);
    EXPECT_EQ(editor.LowerText(), "0");
    EXPECT_EQ(editor.Items()[3], "Group -4");

    gridHasMatches = true;
    update = editor.SelectGroup(3);
    EXPECT_TRUE(update.limits && update.items && update.recount);
    EXPECT_EQ(editor.LowerText(), "1");
    EXPECT_EQ(editor.UpperText(), "2");
    EXPECT_EQ(editor.Items()[3], "Group -4    Κόντρες:2");
    EXPECT_TRUE(editor.CurrentMatrix()->Get(18, 111));

    // Items run from 0 to 6, so group 7 is refused and group 3 stays selected.
    EXPECT_EQ(editor.SelectGroup(7), ContraEditor::Update{});
    EXPECT_EQ(editor.CurrentGroup(), 3);
}

TEST_F(ContraEditorTest, DeletingTheOnlyContraOfTheOnlyGroupClearsIt) {
    CompleteCurrent();
    editor.NextContra();
    // The editor is on slot 1, which is incomplete, so there is nothing to delete.
    EXPECT_EQ(editor.DeleteContra(), ContraEditor::Update{}); // contra 2 is incomplete

    editor.PreviousContra();
    // Deleting the only counted contra clears the whole group: count, limits, matrix and
    // completeness.
    const ContraEditor::Update update = editor.DeleteContra();

    const ContraGroup& group = Contras().Group(0);
    EXPECT_EQ(group.ContraCount(), 0);
    EXPECT_EQ(group.Lower(), 0);
    EXPECT_EQ(group.Upper(), 0);
    EXPECT_FALSE(group.Matrix(0).Any());
    EXPECT_FALSE(group.IsComplete(0));
    EXPECT_EQ(editor.CurrentGroup(), 0);
    EXPECT_EQ(editor.CurrentContra(), 0);
    EXPECT_EQ(editor.ContraText(), "1");
    EXPECT_EQ(editor.LowerText(), "0");
    EXPECT_EQ(editor.UpperText(), "0");
    EXPECT_EQ(editor.Items()[0], "Group -1");
    EXPECT_TRUE(update.items && update.limits && update.repaintGrid);
    EXPECT_EQ(editor.RecomputeGroupCount(), 0);
}

TEST_F(ContraEditorTest, DeletingAContraLowersTheLimitsThatEqualTheCount) {
    const struct {
        int lower, upper;
        int newLower, newUpper;
    } cases[] = {{3, 3, 2, 2}, {1, 3, 1, 2}, {3, 4, 2, 4}, {0, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + "-" + std::to_string(c.upper));
        Contras().clear();
        editor.Reset();
        tables->SetGridMode(GridMode::Contra);
        FillGroup(0, 3, 111, c.lower, c.upper);
        // Slot 3, one past the count, holds the contra being edited, which is not counted.
        Contras().Group(0).Matrix(3).Set(20, 500); // the slot being edited
        // "2" selects index 1, the contra with code 112.
        editor.SetCurrentContraFromText("2");

        editor.DeleteContra();

        const ContraGroup& group = Contras().Group(0);
        EXPECT_EQ(group.ContraCount(), 2);
        // Only a limit equal to the old count of 3 follows the count down: {1, 3} becomes {1, 2},
        // while {0, 1} stays as it is.
        EXPECT_EQ(group.Lower(), c.newLower);
        EXPECT_EQ(group.Upper(), c.newUpper);
        EXPECT_EQ(editor.LowerText(), std::to_string(c.newLower));
        EXPECT_EQ(editor.UpperText(), std::to_string(c.newUpper));
        EXPECT_EQ(editor.ContraText(), "2");
        EXPECT_EQ(editor.Items()[0], "Group -1    Κόντρες:2");
        // Contras after the deleted one move down one slot, the edited slot with them.
        EXPECT_TRUE(group.Matrix(0).Get(18, 111));
        EXPECT_TRUE(group.Matrix(1).Get(18, 113));
        EXPECT_FALSE(group.Matrix(1).Get(18, 112));
        EXPECT_TRUE(group.Matrix(2).Get(20, 500));
        // The edited contra never had a hit flag, so slot 2 has none after the shift.
        EXPECT_FALSE(group.HitFlag(2, 1));
        EXPECT_FALSE(group.Matrix(3).Any());
    }
}

TEST_F(ContraEditorTest, DeletingAGroupInTheMiddleMovesTheLaterGroupsDown) {
    FillGroup(0, 1, 111, 1, 1);
    FillGroup(1, 2, 211, 1, 2);
    FillGroup(2, 3, 311, 2, 3);
    FillGroup(6, 1, 611, 0, 1);
    tables->SetGridMode(GridMode::Contra);
    editor.SelectGroup(1);
    editor.SetCurrentContraFromText("2");

    // Group 1 is removed; groups 2 to 6 move down one place, so group 6 ends up at 5 and the last
    // group, 6, is left empty.
    editor.DeleteGroup();

    const ContraGroup& moved = Contras().Group(1);
    EXPECT_EQ(moved.ContraCount(), 3);
    EXPECT_EQ(moved.Lower(), 2);
    EXPECT_EQ(moved.Upper(), 3);
    EXPECT_TRUE(moved.Matrix(2).Get(18, 313));
    EXPECT_TRUE(moved.HitFlag(2, 1));
    EXPECT_EQ(Contras().Group(5).ContraCount(), 1);
    EXPECT_TRUE(Contras().Group(5).Matrix(0).Get(18, 611));
    const ContraGroup& last = Contras().Group(6);
    EXPECT_EQ(last.ContraCount(), 0);
    EXPECT_EQ(last.Upper(), 0);
    EXPECT_FALSE(last.Matrix(0).Any());
    EXPECT_FALSE(last.HitFlag(0, 1));
    // After the shift group 2 is empty, so only groups 0 and 1 are in use.
    EXPECT_EQ(Contras().GroupCount(), 2);

    EXPECT_EQ(editor.Items()[0], "Group -1    Κόντρες:1");
    EXPECT_EQ(editor.Items()[1], "Group -2    Κόντρες:3");
    EXPECT_EQ(editor.Items()[2], "Group -3");
    EXPECT_EQ(editor.Items()[5], "Group -6    Κόντρες:1");
    EXPECT_EQ(editor.Items()[6], "Group -7");
    // After a group is deleted, the editor selects group 0 and its slot 0 and shows that group's
    // limits.
    EXPECT_EQ(editor.CurrentGroup(), 0);
    EXPECT_EQ(editor.SelectedItem(), 0);
    EXPECT_EQ(editor.CurrentContra(), 0);
    EXPECT_EQ(editor.LowerText(), "1");
}

TEST_F(ContraEditorTest, DeletingTheOnlyGroupInUseEmptiesIt) {
    FillGroup(0, 2, 111, 1, 2);
    // Slot 2 lies past the count of 2 and must be cleared along with the counted slots.
    Contras().Group(0).Matrix(2).Set(19, 400); // the slot being edited goes too
    tables->SetGridMode(GridMode::Contra);
    editor.SetCurrentContraFromText("2");

    const ContraEditor::Update update = editor.DeleteGroup();

    const ContraGroup& group = Contras().Group(0);
    EXPECT_EQ(group.ContraCount(), 0);
    EXPECT_EQ(group.Lower(), 0);
    EXPECT_EQ(group.Upper(), 0);
    for (int slot = 0; slot <= 2; ++slot) {
        EXPECT_FALSE(group.Matrix(slot).Any()) << slot;
        EXPECT_FALSE(group.HitFlag(slot, 1)) << slot;
    }
    EXPECT_EQ(editor.Items()[0], "Group -1");
    EXPECT_EQ(editor.CurrentContra(), 0);
    EXPECT_EQ(editor.LowerText(), "0");
    EXPECT_TRUE(update.items && update.contra);

    tables->SetGridMode(GridMode::Selection);
    FillGroup(0, 1, 111, 1, 1);
    // In selection mode, deleting a group is refused and the group keeps its contra.
    EXPECT_EQ(editor.DeleteGroup(), ContraEditor::Update{});
    EXPECT_EQ(Contras().Group(0).ContraCount(), 1);
}

TEST_F(ContraEditorTest, GroupCountStopsAtAGroupWhoseFirstContraIsIncomplete) {
    const struct {
        const char* name;
        int counts[4];
        bool incompleteFirst[4];
        int expected;
    } cases[] = {
        {"three in a row", {1, 2, 1, 0}, {false, false, false, false}, 3},
        {"second incomplete", {1, 2, 1, 0}, {false, true, false, false}, 2},
        {"first incomplete", {1, 2, 1, 0}, {true, false, false, false}, 1},
        {"empty first, complete contra 0", {0, 1, 0, 1}, {false, false, false, false}, 2},
        {"nothing", {0, 0, 0, 0}, {true, true, true, true}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty contra table.
        Contras().clear();
        for (int g = 0; g < 4; ++g) {
            ContraGroup& group = Contras().Group(g);
            // Every group gets an outcome in slot 0, so whether its first contra is complete
            // depends only on the hit flag written on the next line.
            group.Matrix(0).Set(18, 111);
            // This three-argument form sets hit flag 0 of slot 0 only when the case marks the
            // first contra as complete.
            group.SetHitFlag(0, 0, !c.incompleteFirst[g]);
            group.SetContraCount(c.counts[g]);
        }
        EXPECT_EQ(editor.RecomputeGroupCount(), c.expected);
    }
}

} // namespace
} // namespace zeph
