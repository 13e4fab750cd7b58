/*
 * Keeps a room's people in two containers that must stay in step: m_members maps each folded
 * nickname to its Member, and m_order holds one (rank, folded nickname) key per member, so walking
 * the set gives the display order by rank and then by folded nickname. Every change to a member's
 * symbols goes through Reorder, or through the full rebuild in SetPrefixes, so that each key
 * always equals the member's current RankOf. Lookups by nickname strip rank symbols with Bare and
 * fold case with Fold before they touch the map. Positions used by the selection calls are
 * positions in m_order.
 */
#include "UserList.h"

#include <algorithm>
#include <cctype>

namespace zeph {

UserList::UserList() = default;

// Each byte is compared as unsigned through std::tolower, so "Bob" and "bob" are equal and neither
// is less.
bool UserList::Less(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// Only one leading '@' comes off, so "@@bob" gives "@bob" and "+bob" is returned unchanged.
std::string UserList::WithoutOperatorMark(std::string_view entry) {
    if (!entry.empty() && entry.front() == '@') {
        entry.remove_prefix(1);
    }
    return std::string(entry);
}

// Folds byte by byte; multibyte UTF-8 nicknames keep their non-ASCII bytes as they are.
std::string UserList::Fold(std::string_view nick) {
    std::string folded(nick);
    for (char& c : folded) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// The rank is the index in m_symbols of the highest symbol held; with "@+", symbols "+@" give 0,
// "+" gives 1, and none gives 2, which sorts after every ranked member.
std::size_t UserList::RankOf(const Member& member) const {
    for (std::size_t rank = 0; rank < m_symbols.size(); ++rank) {
        if (member.symbols.find(m_symbols[rank]) != std::string::npos) {
            return rank;
        }
    }
    return m_symbols.size();
}

// Only the highest symbol shows, so a member holding "@+" is listed as "@bob".
std::string UserList::TextOf(const Member& member) const {
    const std::size_t rank = RankOf(member);
    return rank < m_symbols.size() ? m_symbols[rank] + member.nick : member.nick;
}

// Modes and symbols pair up by position, and SetRank relies on that, so lists of unequal length
// are ignored and the old prefixes stay.
void UserList::SetPrefixes(std::string_view modes, std::string_view symbols) {
    if (modes.size() != symbols.size()) {
        return;
    }
    m_modes = std::string(modes);
    m_symbols = std::string(symbols);
    // Every rank may change under new symbols, so the order is rebuilt from scratch rather than
    // patched.
    m_order.clear();
    for (auto& [folded, member] : m_members) {
        // Symbols the new set does not know are dropped, so RankOf and TextOf only ever see known
        // ones.
        std::erase_if(member.symbols,
                      [&](char c) { return m_symbols.find(c) == std::string::npos; });
        m_order.emplace(RankOf(member), folded);
    }
}

std::string UserList::Bare(std::string_view entry) const {
    while (!entry.empty() && m_symbols.find(entry.front()) != std::string::npos) {
        entry.remove_prefix(1);
    }
    return std::string(entry);
}

// "@Bob", "bob" and "BOB" all reach the same member.
UserList::Member* UserList::Find(std::string_view nick) {
    const auto found = m_members.find(Fold(Bare(nick)));
    return found == m_members.end() ? nullptr : &found->second;
}

const UserList::Member* UserList::Find(std::string_view nick) const {
    const auto found = m_members.find(Fold(Bare(nick)));
    return found == m_members.end() ? nullptr : &found->second;
}

// The old key has to be erased while the member still has its old symbols; erasing after `change`
// would compute a different rank and leave a stale key in m_order.
template <typename Change> void UserList::Reorder(const std::string& folded, Change change) {
    Member& member = m_members.at(folded);
    m_order.erase({RankOf(member), folded});
    change(member);
    m_order.emplace(RankOf(member), folded);
}

// The pointers point into map nodes and stay valid only until a member is erased or the list is
// cleared.
std::vector<const UserList::Member*> UserList::Ordered() const {
    std::vector<const Member*> ordered;
    ordered.reserve(m_order.size());
    for (const Key& key : m_order) {
        ordered.push_back(&m_members.at(key.second));
    }
    return ordered;
}

std::vector<UserList::Entry> UserList::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(m_order.size());
    for (const Member* member : Ordered()) {
        entries.push_back(Entry{TextOf(*member), member->selected, member->focused});
    }
    return entries;
}

std::vector<std::string> UserList::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_order.size());
    for (const Member* member : Ordered()) {
        texts.push_back(TextOf(*member));
    }
    return texts;
}

void UserList::Clear() {
    m_members.clear();
    m_order.clear();
}

// All leading symbols known at this moment are collected; "@+bob" gives symbols "@+" and the
// nickname "bob".
bool UserList::Add(std::string_view entry) {
    std::string symbols;
    while (!entry.empty() && m_symbols.find(entry.front()) != std::string::npos) {
        symbols += entry.front();
        entry.remove_prefix(1);
    }
    // Text made only of symbols, or empty text, names nobody.
    if (entry.empty()) {
        return false;
    }
    const std::string folded = Fold(entry);
    // A known person only gains symbols it lacks, and this succeeds even when the list is full.
    if (m_members.contains(folded)) {
        Reorder(folded, [&](Member& member) {
            for (const char c : symbols) {
                if (member.symbols.find(c) == std::string::npos) {
                    member.symbols += c;
                }
            }
        });
        return true;
    }
    // The limit is checked only for new people, after the duplicate case above.
    if (Full()) {
        return false;
    }
    // The key is inserted into m_order only after the symbols are set, so its rank matches RankOf.
    Member& member = m_members[folded];
    member.nick = std::string(entry);
    member.symbols = symbols;
    m_order.emplace(RankOf(member), folded);
    return true;
}

void UserList::RemoveNick(std::string_view nick) {
    const std::string folded = Fold(Bare(nick));
    const auto found = m_members.find(folded);
    if (found == m_members.end()) {
        return;
    }
    // The key is rebuilt from the member's current symbols, which by the invariant is exactly the
    // key stored.
    m_order.erase({RankOf(found->second), folded});
    m_members.erase(found);
}

// The whole Member moves to the new key, so symbols, selection and focus carry over.
void UserList::RenameNick(std::string_view from, std::string_view to) {
    const std::string oldKey = Fold(Bare(from));
    const std::string bareTo = Bare(to);
    const auto found = m_members.find(oldKey);
    // A `to` made only of symbols leaves the person under the old nickname.
    if (found == m_members.end() || bareTo.empty()) {
        return;
    }
    Member member = std::move(found->second);
    // The order key must go while `member` still holds its symbols and before the map entry is
    // erased.
    m_order.erase({RankOf(member), oldKey});
    m_members.erase(found);
    member.nick = bareTo;
    const std::string newKey = Fold(bareTo);
    RemoveNick(bareTo); // a stale entry of the new nickname gives way
    m_order.emplace(RankOf(member), newKey);
    m_members.emplace(newKey, std::move(member));
}

// Example with modes "ohv" and symbols "@%+": mode 'h' is at index 1 and maps to '%'.
void UserList::SetRank(std::string_view nick, char mode, bool on) {
    const std::size_t at = m_modes.find(mode);
    const Member* member = Find(nick);
    if (at == std::string::npos || member == nullptr) {
        return;
    }
    const char symbol = m_symbols[at];
    // Refolding the stored nickname gives the member's map key, which Reorder needs.
    Reorder(Fold(member->nick), [&](Member& m) {
        const std::size_t held = m.symbols.find(symbol);
        if (on && held == std::string::npos) {
            m.symbols += symbol;
        } else if (!on && held != std::string::npos) {
            m.symbols.erase(held, 1);
        }
    });
}

bool UserList::Contains(std::string_view nick) const {
    return Find(nick) != nullptr;
}

std::optional<std::string> UserList::EntryOf(std::string_view nick) const {
    const Member* member = Find(nick);
    if (member == nullptr) {
        return std::nullopt;
    }
    return TextOf(*member);
}

// Reaching position `index` walks the set, so this is linear; an index past the end does nothing.
void UserList::SetSelected(std::size_t index, bool selected) {
    if (index < m_order.size()) {
        m_members.at(std::next(m_order.begin(), static_cast<std::ptrdiff_t>(index))->second)
            .selected = selected;
    }
}

void UserList::SetSelectedNick(std::string_view nick, bool selected) {
    if (Member* member = Find(nick)) {
        member->selected = selected;
    }
}

// Every member is cleared except the one at `index`; an index past the end clears selection and
// focus on all.
void UserList::SelectOnly(std::size_t index) {
    std::size_t i = 0;
    for (const Key& key : m_order) {
        Member& member = m_members.at(key.second);
        member.selected = i == index;
        member.focused = i == index;
        ++i;
    }
}

// Passing nothing clears focus on every member.
void UserList::SetFocused(std::optional<std::size_t> index) {
    std::size_t i = 0;
    for (const Key& key : m_order) {
        m_members.at(key.second).focused = index && *index == i;
        ++i;
    }
}

// Focus is cleared on all members first, so at most one is focused afterwards, and an unknown
// nickname leaves none focused.
void UserList::SetFocusedNick(std::optional<std::string_view> nick) {
    for (auto& [folded, member] : m_members) {
        member.focused = false;
    }
    if (nick) {
        if (Member* member = Find(*nick)) {
            member->focused = true;
        }
    }
}

bool UserList::AnySelected() const {
    return std::any_of(m_members.begin(), m_members.end(),
                       [](const auto& item) { return item.second.selected; });
}

// The result is in display order because it walks Ordered.
std::vector<std::string> UserList::SelectedTexts() const {
    std::vector<std::string> texts;
    for (const Member* member : Ordered()) {
        if (member->selected) {
            texts.push_back(TextOf(*member));
        }
    }
    return texts;
}

// The map is walked in folded-nickname order, so if several members are focused the first by that
// order wins.
std::optional<std::string> UserList::FocusedText() const {
    for (const auto& [folded, member] : m_members) {
        if (member.focused) {
            return TextOf(member);
        }
    }
    return std::nullopt;
}

} // namespace zeph
