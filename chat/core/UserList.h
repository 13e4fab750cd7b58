#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeph {

// The people in the room as the window lists them: the room's operators first, then the people
// of the lower ranks the server names (voiced ones, "+"), then everybody else, each group in
// alphabetical order; an entry shows the person's highest rank symbol in front of the nickname
// ("@bob", "+dave"). Nicknames compare without ASCII case and without their symbols. Adding,
// removing, renaming and a change of rank take O(log n); the list holds at most MaxEntries
// people, so a hostile room cannot grow it without end. Several entries can be selected at
// once; one of them (or another) is the focused one.
class UserList {
  public:
    static constexpr std::size_t MaxEntries = 10000;

    struct Entry {
        std::string text;
        bool selected = false;
        bool focused = false;
    };

    UserList();

    // The rank modes and their symbols, highest first, as the server's 005 PREFIX gives them
    // ("ov", "@+" until then).
    void SetPrefixes(std::string_view modes, std::string_view symbols);
    const std::string& Symbols() const { return m_symbols; }

    // The entries in their order (O(n)).
    std::vector<Entry> Entries() const;
    std::vector<std::string> Texts() const;
    std::size_t Size() const { return m_members.size(); }
    bool Empty() const { return m_members.empty(); }
    bool Full() const { return m_members.size() >= MaxEntries; }

    void Clear();
    // Adds an entry as a names reply or a join gives it: the nickname with any rank symbols in
    // front ("@+bob"). A person already listed gains the symbols. False when the list is full
    // and the person is not in it, or the text holds no nickname.
    bool Add(std::string_view entry);
    // The person (symbols in `nick` are ignored) is no longer listed.
    void RemoveNick(std::string_view nick);
    // `from` is now known as `to`; ranks and selection stay.
    void RenameNick(std::string_view from, std::string_view to);
    // Gives (`on`) or takes the rank of mode `mode` ('o', 'v', ...); unknown modes change nothing.
    void SetRank(std::string_view nick, char mode, bool on);
    // The person is listed (symbols in `nick` are ignored).
    bool Contains(std::string_view nick) const;
    // The entry of a person ("@bob"), or nothing.
    std::optional<std::string> EntryOf(std::string_view nick) const;
    // The nickname of an entry: its rank symbols taken off.
    std::string Bare(std::string_view entry) const;

    // Selection by position in the order (O(n)) or by nickname (O(log n)).
    void SetSelected(std::size_t index, bool selected);
    void SetSelectedNick(std::string_view nick, bool selected);
    // Selects and focuses entry `index` alone.
    void SelectOnly(std::size_t index);
    void SetFocused(std::optional<std::size_t> index);
    void SetFocusedNick(std::optional<std::string_view> nick);
    bool AnySelected() const;
    std::vector<std::string> SelectedTexts() const;
    std::optional<std::string> FocusedText() const;

    // The entry without a leading "@".
    static std::string WithoutOperatorMark(std::string_view entry);
    // Alphabetical order without ASCII case.
    static bool Less(std::string_view a, std::string_view b);

  private:
    struct Member {
        std::string nick;
        std::string symbols; // the ranks held, as symbols
        bool selected = false;
        bool focused = false;
    };
    using Key = std::pair<std::size_t, std::string>; // rank, folded nickname

    static std::string Fold(std::string_view nick);
    std::size_t RankOf(const Member& member) const;
    std::string TextOf(const Member& member) const;
    Member* Find(std::string_view nick);
    const Member* Find(std::string_view nick) const;
    // Takes the member out of the order and puts it back after `change`.
    template <typename Change> void Reorder(const std::string& folded, Change change);
    std::vector<const Member*> Ordered() const;

    std::string m_modes = "ov";
    std::string m_symbols = "@+";
    std::map<std::string, Member> m_members; // by folded nickname
    std::set<Key> m_order;
};

} // namespace zeph
