#include "UserList.h"

#include "ChatEventMapper.h"

#include <algorithm>
#include <cctype>

namespace zeph {

bool UserList::Less(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

std::string UserList::WithoutOperatorMark(std::string_view entry) {
    if (!entry.empty() && entry.front() == '@') {
        entry.remove_prefix(1);
    }
    return std::string(entry);
}

std::vector<std::string> UserList::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

void UserList::Sort() {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return Less(a.text, b.text); });
}

void UserList::Add(std::string_view text) {
    const auto place = std::upper_bound(
        m_entries.begin(), m_entries.end(), text,
        [](std::string_view t, const Entry& entry) { return Less(t, entry.text); });
    m_entries.insert(place, Entry{std::string(text)});
}

void UserList::Rename(std::string_view from, std::string_view to) {
    bool changed = false;
    for (Entry& entry : m_entries) {
        if (ChatEventMapper::SameNick(entry.text, from)) {
            entry.text = std::string(to);
            changed = true;
        }
    }
    if (changed) {
        Sort();
    }
}

void UserList::RemoveNick(std::string_view nick) {
    const std::string op = "@" + std::string(nick);
    std::erase_if(m_entries, [&](const Entry& entry) {
        return ChatEventMapper::SameNick(entry.text, nick) ||
               ChatEventMapper::SameNick(entry.text, op);
    });
}

bool UserList::Contains(std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return ChatEventMapper::SameNick(entry.text, text);
    });
}

void UserList::SetSelected(std::size_t index, bool selected) {
    if (index < m_entries.size()) {
        m_entries[index].selected = selected;
    }
}

void UserList::SelectOnly(std::size_t index) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].selected = i == index;
        m_entries[i].focused = i == index;
    }
}

void UserList::SetFocused(std::optional<std::size_t> index) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].focused = index && *index == i;
    }
}

bool UserList::AnySelected() const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& entry) { return entry.selected; });
}

std::vector<std::string> UserList::SelectedTexts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : m_entries) {
        if (entry.selected) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

std::optional<std::string> UserList::FocusedText() const {
    for (const Entry& entry : m_entries) {
        if (entry.focused) {
            return entry.text;
        }
    }
    return std::nullopt;
}

} // namespace zeph
