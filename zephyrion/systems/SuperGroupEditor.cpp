/*
 * Keeps the super-group window's editable state in step with SuperGroupTable. Choose loads the
 * chosen super-group's ticks and the three texts from the table. SetTicks writes the memberships
 * back and pushes the member count into both limits through the limit setters. Those setters store
 * the typed text at once and write the table only when the text parses as an int32.
 */
#include "SuperGroupEditor.h"

#include "TextHelpers.h"

#include <algorithm>
#include <charconv>

namespace zeph {

std::string SuperGroupEditor::ChoiceText(int item) {
    return "Υπερόμιλος-" + std::to_string(item + 1);
}

std::string SuperGroupEditor::GroupText(int item) {
    return "Group -" + std::to_string(item + 1);
}

SuperGroupEditor::SuperGroupEditor(SuperGroupTable& table) : m_table(table) {
    // Choosing 0 at construction fills the ticks and texts from the table before any widget reads
    // them.
    Choose(0);
}

void SuperGroupEditor::Choose(int item) {
    // An out-of-range item is ignored and the previous choice stays.
    if (item < 0 || item >= Choices) {
        return;
    }
    m_chosen = item;
    for (int g = 0; g < GroupBoxes; ++g) {
        m_ticks[static_cast<std::size_t>(g)] = m_table.IsMember(item, g);
    }
    m_lower = std::to_string(m_table.Lower(item));
    m_upper = std::to_string(m_table.Upper(item));
    m_members = std::to_string(m_table.MemberCount(item));
}

void SuperGroupEditor::SetTicks(const Ticks& ticks) {
    m_ticks = ticks;
    for (int g = 0; g < GroupBoxes; ++g) {
        m_table.SetMember(m_chosen, g, ticks[static_cast<std::size_t>(g)]);
    }
    // With three boxes ticked, "3" goes to the member count and to both limits, and the limit
    // setters also store 3 in the table.
    const int members = static_cast<int>(std::count(ticks.begin(), ticks.end(), true));
    m_members = std::to_string(members);
    SetLowerText(m_members);
    SetUpperText(m_members);
}

void SuperGroupEditor::SetLowerText(std::string_view text) {
    SetLimitText(text, true);
}

void SuperGroupEditor::SetUpperText(std::string_view text) {
    SetLimitText(text, false);
}

void SuperGroupEditor::SetLimitText(std::string_view text, bool lower) {
    (lower ? m_lower : m_upper) = std::string(text);
    // The key filter lets only digits through; a number too large for a limit is left alone.
    const std::string_view digits = Trim(text);
    if (!IsDigits(digits)) {
        return;
    }
    std::int32_t value = 0;
    // A number too large for int32 makes from_chars fail with out of range, so "99999999999"
    // leaves the stored limit unchanged.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return;
    }
    if (lower) {
        m_table.SetLower(m_chosen, value);
    } else {
        m_table.SetUpper(m_chosen, value);
    }
}

void SuperGroupEditor::Reset() {
    m_ticks = {};
    // The whole table is cleared, not only the chosen super-group; the choice itself stays.
    m_table.clear();
    m_lower.clear();
    m_upper.clear();
    m_members = "0";
}

} // namespace zeph
