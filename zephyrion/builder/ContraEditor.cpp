/*
 * Keeps the editing state of the contra groups on top of the shared contra table: the current
 * group and contra slot, the texts of the limit and contra-number fields, and the labels of the
 * group list. Each action changes the table and these texts, then returns an Update whose flags
 * tell the window what to refresh. Actions that call other actions merge their flags with |=. The
 * show-grid callback switches the window to contra editing when an action needs it. Reset clears
 * everything for a new system, while SystemLoaded and GroupLoaded bring texts and labels in line
 * with a table that a file has just replaced.
 */
#include "ContraEditor.h"

#include "TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace zeph {
namespace {

// The number of a digits-only edit; nothing for empty or other text.
std::optional<int> DigitsValue(std::string_view text) {
    // Only digits count after trimming. from_chars then also rejects a number too big for int, so
    // a long digit string gives nothing rather than a wrapped value.
    const std::string_view digits = Trim(text);
    if (!IsDigits(digits)) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Flags only accumulate: a flag set on either side stays set.
ContraEditor::Update& ContraEditor::Update::operator|=(const Update& other) {
    limits = limits || other.limits;
    contra = contra || other.contra;
    items = items || other.items;
    repaintGrid = repaintGrid || other.repaintGrid;
    repaintHits = repaintHits || other.repaintHits;
    recount = recount || other.recount;
    return *this;
}

ContraEditor::ContraEditor(SharedTables& tables, std::function<void()> showContraGrid)
    : m_tables(tables), m_showContraGrid(std::move(showContraGrid)) {
    // Labels are built at construction, so the list has text for every group before any edit.
    RelabelAll();
}

void ContraEditor::SetShowContraGrid(std::function<void()> showContraGrid) {
    m_showContraGrid = std::move(showContraGrid);
}

std::string ContraEditor::ItemText(int group, int contraCount) {
    // Group index 0 with 3 contras gives "Group -1    Κόντρες:3"; an empty group shows only its
    // number.
    std::string text = "Group -" + std::to_string(group + 1);
    if (contraCount > 0) {
        text += "    Κόντρες:" + std::to_string(contraCount);
    }
    return text;
}

FlagMatrix* ContraEditor::CurrentMatrix() {
    return HasGroup() ? &Group().Matrix(m_contra) : nullptr;
}

const FlagMatrix* ContraEditor::CurrentMatrix() const {
    return HasGroup() ? &Group().Matrix(m_contra) : nullptr;
}

bool ContraEditor::CurrentContraComplete() const {
    return HasGroup() && Group().IsComplete(m_contra);
}

bool ContraEditor::HitCellMarked(int hits) const {
    return InContraMode() && HasGroup() && Group().HitFlag(m_contra, hits);
}

int ContraEditor::RecomputeGroupCount() {
    return m_tables.ContraTable().RecomputeGroupCount();
}

ContraEditor::Update ContraEditor::SelectGroup(int index) {
    // NoGroup is an accepted index; anything outside NoGroup..Groups − 1 does nothing and returns
    // no flags.
    if (index < NoGroup || index >= ContraTable::Groups) {
        return {};
    }
    Update update;
    // The callback runs before the mode checks below, so they read the mode as the callback left
    // it.
    if (!InContraMode()) {
        ShowContraGrid();
    }
    m_group = index;
    m_selectedItem = index;
    if (InContraMode() && HasGroup()) {
        ShowLimits();
        update.limits = true;
        if (Group().ContraCount() > 0) {
            Relabel(m_group);
            update.items = true;
        }
    }
    // Selecting a group always starts at its first contra.
    m_contra = 0;
    ShowContra();
    update.contra = true;
    update.repaintGrid = true;
    update.repaintHits = true;
    update.recount = true;
    return update;
}

ContraEditor::Update ContraEditor::NextContra() {
    ShowContraGrid();
    // Moving on needs the current contra finished; otherwise the arrow only shows the grid.
    if (!InContraMode() || !CurrentContraComplete()) {
        return {};
    }
    Update update;
    if (m_contra < LastContra) {
        ++m_contra;
        ShowContra();
        update.contra = true;
        ContraGroup& group = Group();
        // From a group with no contras, slot 0 becomes 1 and the count 0 is below 1, so the count
        // becomes 1 and both limits 1. Moving over slots already counted leaves the count alone.
        if (group.ContraCount() < m_contra) {
            // A new contra joins the group, and by default every contra is required.
            group.SetContraCount(m_contra);
            group.SetLimits(m_contra, m_contra);
            ShowLimits();
            Relabel(m_group);
            update.limits = true;
            update.items = true;
        }
    }
    // At the last slot nothing moves, but the grid and hits are still repainted.
    update.repaintGrid = true;
    update.repaintHits = true;
    update.recount = true;
    return update;
}

ContraEditor::Update ContraEditor::PreviousContra() {
    ShowContraGrid();
    if (!InContraMode() || !HasGroup()) {
        return {};
    }
    Update update;
    if (m_contra > 0) {
        --m_contra;
        ShowContra();
        update.contra = true;
    }
    update.repaintGrid = true;
    update.repaintHits = true;
    update.recount = true;
    return update;
}

ContraEditor::Update ContraEditor::SetCurrentContraFromText(std::string_view text) {
    // The text is kept even when it is not a valid number, so the field keeps what was typed.
    m_contraText = std::string(text);
    const std::optional<int> number = DigitsValue(text);
    if (!number || *number < 1 || *number > ContraGroup::Slots) {
        return {};
    }
    // A typed "3" selects slot 2.
    m_contra = *number - 1;
    Update update;
    if (InContraMode()) {
        update.repaintGrid = true;
        update.repaintHits = true;
    }
    return update;
}

ContraEditor::Update ContraEditor::SetLowerLimitText(std::string_view text) {
    return SetLimitText(text, true);
}

ContraEditor::Update ContraEditor::SetUpperLimitText(std::string_view text) {
    return SetLimitText(text, false);
}

ContraEditor::Update ContraEditor::SetLimitText(std::string_view text, bool lower) {
    (lower ? m_lowerText : m_upperText) = std::string(text);
    // In selection mode, or with no group, the typed text is only stored.
    if (m_tables.GridMode() == GridMode::Selection || !HasGroup()) {
        return {};
    }
    // The key filter lets only digits through; anything else leaves the limit as it was.
    if (const std::optional<int> value = DigitsValue(text)) {
        if (lower) {
            Group().SetLower(*value);
        } else {
            Group().SetUpper(*value);
        }
    }
    return {};
}

ContraEditor::Update ContraEditor::ToggleHitFlag(int hits) {
    if (!InContraMode()) {
        ShowContraGrid();
    }
    // hits must lie in 0..HitCounts − 1.
    if (!InContraMode() || !HasGroup() || hits < 0 || hits >= ContraGroup::HitCounts) {
        return {};
    }
    Group().ToggleHitFlag(m_contra, hits);
    Update update;
    update.repaintHits = true;
    return update;
}

ContraEditor::Update ContraEditor::DeleteContra() {
    // Only a finished contra can be deleted.
    if (!CurrentContraComplete()) {
        return {};
    }
    const int groupIndex = m_group;
    ContraGroup& group = Group();
    const int count = group.ContraCount();
    // Limits that required every contra keep requiring every contra.
    if (count == group.Lower()) {
        group.SetLower(group.Lower() - 1);
    }
    if (count == group.Upper()) {
        group.SetUpper(group.Upper() - 1);
    }
    group.SetContraCount(count - 1);

    Update update;
    ShowContra();
    ShowLimits();
    update.contra = true;
    update.limits = true;

    auto matrices = group.Matrices();
    auto hits = group.HitTable();
    // Each slot after the current one moves down by one, so the current slot now holds what was
    // the next contra.
    for (int slot = m_contra; slot < LastContra; ++slot) {
        const auto to = static_cast<std::size_t>(slot);
        matrices[to] = matrices[to + 1];
        hits[to] = hits[to + 1];
    }

    // Removing the last contra of a group removes the group as well.
    if (group.ContraCount() == 0) {
        update |= DeleteGroup();
    }
    Relabel(groupIndex);
    update.items = true;
    update.repaintGrid = true;
    update.repaintHits = true;
    update.recount = true; // the current slot now holds the next contra
    return update;
}

ContraEditor::Update ContraEditor::DeleteGroup() {
    if (!InContraMode() || !HasGroup()) {
        return {};
    }
    ContraTable& table = m_tables.ContraTable();
    Update update;
    // With one group in use, that group is emptied in place rather than removed.
    if (table.RecomputeGroupCount() == 1) {
        // The last group in use only empties.
        ContraGroup& group = Group();
        // Slots up to the count itself are cleared, one past the last counted contra, so a
        // half-edited contra there goes too; LastContra caps the range.
        const int last = std::min(group.ContraCount(), LastContra);
        for (int slot = 0; slot <= last; ++slot) {
            group.ClearContra(slot);
        }
        group.SetLimits(0, 0);
        // SelectGroup refreshes the texts and flags; the limits and count are set to zero again
        // after it.
        update |= SelectGroup(m_group);
        group.SetLimits(0, 0);
        group.SetContraCount(0);
        Relabel(m_group);
        update.items = true;
        return update;
    }

    // Later groups move up one place, the freed last group is cleared and the count drops by one;
    // the selection then returns to group 0.
    for (int g = m_group; g < ContraTable::Groups - 1; ++g) {
        table.Group(g) = table.Group(g + 1);
    }
    table.Group(ContraTable::Groups - 1).clear();
    table.SetGroupCount(table.GroupCount() - 1);
    RelabelAll();
    m_selectedItem = 0;
    update.items = true;
    m_contra = 0;
    ShowContra();
    update.contra = true;
    update |= SelectGroup(0);
    return update;
}

ContraEditor::Update ContraEditor::Reset() {
    ContraTable& table = m_tables.ContraTable();
    // Every slot of every group: a contra being edited lies beyond its group's count (or
    // anywhere the player typed into Edit5) and must not come back in the next system.
    // Only slots that hold something are written, so the untouched ones stay unmapped.
    for (int g = 0; g < ContraTable::Groups; ++g) {
        ContraGroup& group = table.Group(g);
        for (int slot = 0; slot < ContraGroup::Slots; ++slot) {
            const auto& hits = group.HitTable()[static_cast<std::size_t>(slot)];
            // Slots with no marks and no hit flags are left alone.
            if (group.Matrix(slot).Any() ||
                std::any_of(hits.begin(), hits.end(), [](std::uint8_t h) { return h != 0; })) {
                group.ClearContra(slot);
            }
        }
        group.SetLimits(0, 0);
    }
    for (int g = 0; g < ContraTable::Groups; ++g) {
        table.Group(g).SetContraCount(0);
    }
    // The count of groups in use is recomputed from the now empty groups.
    table.RecomputeGroupCount();

    m_group = 0;
    m_contra = 0;
    m_contraText = "1";
    Group().SetLimits(0, 0);
    ShowLimits();

    RelabelAll();
    m_selectedItem = 0;

    // Running "1" through SetCurrentContraFromText sets slot 0 and adds the repaint flags when in
    // contra mode.
    Update update = SetCurrentContraFromText(m_contraText);
    update.limits = true;
    update.contra = true;
    update.items = true;
    return update;
}

ContraEditor::Update ContraEditor::SystemLoaded() {
    // A loaded system starts at group 0 and contra 1, with every label rebuilt from the loaded
    // counts.
    m_group = 0;
    m_selectedItem = 0;
    m_contra = 0;
    ShowContra();
    ShowLimits();
    RelabelAll();
    Update update;
    update.limits = true;
    update.contra = true;
    update.items = true;
    update.repaintGrid = true;
    update.repaintHits = true;
    return update;
}

ContraEditor::Update ContraEditor::GroupLoaded() {
    if (!HasGroup()) {
        return {};
    }
    ShowLimits();
    Relabel(m_group);
    // A loaded group can turn an empty group into a used one, so the count of groups in use is
    // recomputed.
    RecomputeGroupCount();
    Update update;
    update.limits = true;
    update.items = true;
    update.repaintGrid = true;
    update.repaintHits = true;
    update.recount = true;
    return update;
}

void ContraEditor::ShowContraGrid() {
    if (m_showContraGrid) {
        m_showContraGrid();
    }
}

void ContraEditor::ShowLimits() {
    // With no group, the limit fields keep their last text.
    if (HasGroup()) {
        m_lowerText = std::to_string(Group().Lower());
        m_upperText = std::to_string(Group().Upper());
    }
}

void ContraEditor::ShowContra() {
    m_contraText = std::to_string(m_contra + 1);
}

void ContraEditor::Relabel(int group) {
    const auto index = static_cast<std::size_t>(group);
    // The label reads the count from the table, so it has to be refreshed after each change of
    // that count.
    m_items[index] = ItemText(group, m_tables.ContraTable().Group(group).ContraCount());
}

void ContraEditor::RelabelAll() {
    for (int g = 0; g < ContraTable::Groups; ++g) {
        Relabel(g);
    }
}

} // namespace zeph
