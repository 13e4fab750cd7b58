#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The people in the room as the window lists them: nicknames kept in alphabetical order, a
// room operator's entry with "@" in front. Several entries can be selected at once; one of
// them (or another) is the focused one. Nicknames compare without ASCII case.
class UserList {
  public:
    struct Entry {
        std::string text;
        bool selected = false;
        bool focused = false;
    };

    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<std::string> Texts() const;
    std::size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }

    void Clear() { m_entries.clear(); }
    // Puts the entry in its alphabetical place.
    void Add(std::string_view text);
    // Every entry equal to `from` becomes `to` (and moves to its new place).
    void Rename(std::string_view from, std::string_view to);
    // Removes every entry equal to `nick` or to "@" + `nick`.
    void RemoveNick(std::string_view nick);
    bool Contains(std::string_view text) const;

    void SetSelected(std::size_t index, bool selected);
    // Selects and focuses entry `index` alone.
    void SelectOnly(std::size_t index);
    void SetFocused(std::optional<std::size_t> index);
    bool AnySelected() const;
    std::vector<std::string> SelectedTexts() const;
    std::optional<std::string> FocusedText() const;

    // The entry without a leading "@".
    static std::string WithoutOperatorMark(std::string_view entry);
    static bool Less(std::string_view a, std::string_view b);

  private:
    void Sort();

    std::vector<Entry> m_entries;
};

} // namespace zeph
