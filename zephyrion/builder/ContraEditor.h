#pragma once

#include "SharedTables.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zeph {

// The editing of the contra groups on the limits panel, without the widgets: the current group
// and contra, the texts of `Edit1` (lower group limit), `Edit2` (upper group limit), `Edit5`
// (current contra, 1-based) and the items of the group selector `Listbox3`.
//
// The window forwards its events here and refreshes the controls named by the returned
// `Update`. Switching the coupon grid to contra mode is the grid's `ShowContraGrid`; the window
// hands it over as a hook, which the operations call at the moment the window would, and then
// read `GridMode` again (it stays selection when no match is selected).
//
// The selector offers all seven groups from the start ("Group -1" … "Group -7"), so deleting a
// group never has to add an item.
class ContraEditor {
  public:
    static constexpr int NoGroup = -1;
    static constexpr int LastContra = ContraGroup::Slots - 1; // 250

    // What the window refreshes after an operation.
    struct Update {
        bool limits = false;      // `Edit1`/`Edit2` from LowerText()/UpperText()
        bool contra = false;      // `Edit5` from ContraText()
        bool items = false;       // `Listbox3` from Items(), selected row SelectedItem()
        bool repaintGrid = false; // the coupon grid (contra cells)
        bool repaintHits = false; // the hit-flag strip `HyperGrid2`
        bool recount = false;     // `Label10`: matches of the current contra

        Update& operator|=(const Update& other);
        bool operator==(const Update&) const = default;
    };

    explicit ContraEditor(SharedTables& tables, std::function<void()> showContraGrid = {});

    void SetShowContraGrid(std::function<void()> showContraGrid);

    // The selector item of a group: "Group -" + (group + 1), followed by "    Κόντρες:" + count
    // when the group has contras.
    static std::string ItemText(int group, int contraCount);

    int CurrentGroup() const { return m_group; }
    int CurrentContra() const { return m_contra; }
    const std::string& LowerText() const { return m_lowerText; }
    const std::string& UpperText() const { return m_upperText; }
    const std::string& ContraText() const { return m_contraText; }
    const std::array<std::string, ContraTable::Groups>& Items() const { return m_items; }
    int SelectedItem() const { return m_selectedItem; }

    // The matrix of the current contra, which the grid's contra-mode clicks toggle and
    // `Label10` counts; null without a current group.
    FlagMatrix* CurrentMatrix();
    const FlagMatrix* CurrentMatrix() const;
    bool CurrentContraComplete() const;
    // Whether cell h of the hit-flag strip is drawn as set (red, white bold text): contra mode,
    // a current group and hit flag h of the current contra set.
    bool HitCellMarked(int hits) const;

    // `GroupCount`: groups 0, 1, … with contras, while contra 0 of the group is complete.
    int RecomputeGroupCount();

    // Change of `Listbox3` to item `index` (0..6, or -1 for no selection).
    Update SelectGroup(int index);
    // The right and left arrows.
    Update NextContra();
    Update PreviousContra();
    // Change of `Edit5`: a number above 0 (and within the 251 slots) becomes the current
    // contra. Text that is not a number changes only the stored text.
    Update SetCurrentContraFromText(std::string_view text);
    // Changes of `Edit1` and `Edit2`: outside selection mode, with a current group and a
    // non-empty number, the number becomes the group's lower or upper limit.
    Update SetLowerLimitText(std::string_view text);
    Update SetUpperLimitText(std::string_view text);
    // Click on cell h (0..10) of the hit-flag strip.
    Update ToggleHitFlag(int hits);
    // "Διαγραφή Βασικής" and "Διαγραφή Ομάδας".
    Update DeleteContra();
    Update DeleteGroup();

    // After a system file replaced the groups: group 0 and its contra 0 become current, its
    // limits go to `Edit1`/`Edit2`, and every item shows its group's contra count.
    Update SystemLoaded();
    // After a group file replaced the current group: its limits go to `Edit1`/`Edit2`, its item
    // shows the new count and `GroupCount` is recomputed.
    Update GroupLoaded();

    // The contra side of the new-system reset: the groups counted by `GroupCount` lose their
    // contras 0..t − 1 and their limits, every count becomes 0, group 0 and contra 0 become
    // current with `Edit1`/`Edit2` "0" and `Edit5` "1", and the selector shows the seven
    // plain items with the first selected.
    //
    // Only what the reset has always cleared is cleared: the slot being edited (slot t) and the
    // groups after the first one whose contra 0 is incomplete keep their matrices, hit flags
    // and limits until they are edited again.
    Update Reset();

  private:
    ContraGroup& Group() { return m_tables.ContraTable().Group(m_group); }
    const ContraGroup& Group() const { return m_tables.ContraTable().Group(m_group); }
    bool HasGroup() const { return m_group != NoGroup; }
    bool InContraMode() const { return m_tables.GridMode() == GridMode::Contra; }
    void ShowContraGrid();
    void ShowLimits();
    void ShowContra();
    void Relabel(int group);
    void RelabelAll();
    Update SetLimitText(std::string_view text, bool lower);

    SharedTables& m_tables;
    std::function<void()> m_showContraGrid;
    int m_group = NoGroup;
    int m_contra = 0;
    std::string m_lowerText = "0";
    std::string m_upperText = "0";
    std::string m_contraText = "1";
    std::array<std::string, ContraTable::Groups> m_items;
    int m_selectedItem = 0;
};

} // namespace zeph
