#pragma once

#include "SuperGroupTable.h"

#include <array>
#include <string>
#include <string_view>

namespace zeph {

// The editing of the super-groups in `SuperGroupsWindow`, without the widgets: the chosen
// super-group, the six group boxes, "Σύνολο Ομάδων" and the limits "Από" and "Εώς".
//
// Item n of the window's lists is the super-group and the group that the main window numbers
// n: "Υπερόμιλος-1" is super-group 0 and "Group -1" is group 0, as `Listbox3` shows it. The
// window reaches super-groups 0..3 and groups 0..5.
class SuperGroupEditor {
  public:
    static constexpr int Choices = 4;    // "Υπερόμιλος-1" .. "Υπερόμιλος-4"
    static constexpr int GroupBoxes = 6; // "Group -1" .. "Group -6"
    using Ticks = std::array<bool, GroupBoxes>;

    // "Υπερόμιλος-" n and "Group -" n for item index n − 1.
    static std::string ChoiceText(int item);
    static std::string GroupText(int item);

    // The first super-group is chosen at creation.
    explicit SuperGroupEditor(SuperGroupTable& table);

    int Chosen() const { return m_chosen; }
    const Ticks& GroupTicks() const { return m_ticks; }
    const std::string& MembersText() const { return m_members; }
    const std::string& LowerText() const { return m_lower; }
    const std::string& UpperText() const { return m_upper; }

    // A super-group is chosen: its memberships, limits and number of members are shown.
    void Choose(int item);
    // A group box was ticked or unticked: the six boxes become the chosen super-group's
    // membership, and the number of members goes to "Σύνολο Ομάδων", "Από" and "Εώς", which
    // makes it both limits (every member group required).
    void SetTicks(const Ticks& ticks);
    // Changes of "Από" and "Εώς": a non-empty number is stored at once.
    void SetLowerText(std::string_view text);
    void SetUpperText(std::string_view text);
    // "Μηδενισμός": no box ticked, every super-group without members and limits, "Από" and
    // "Εώς" empty, "0" members.
    void Reset();

  private:
    void SetLimitText(std::string_view text, bool lower);

    SuperGroupTable& m_table;
    int m_chosen = 0;
    Ticks m_ticks = {};
    std::string m_members = "0";
    std::string m_lower;
    std::string m_upper;
};

} // namespace zeph
