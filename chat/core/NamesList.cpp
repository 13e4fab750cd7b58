#include "NamesList.h"

#include "ChatEventMapper.h"

namespace zeph {

std::vector<std::string> NamesList::Pieces(std::string_view namesText) {
    std::vector<std::string> pieces;
    while (!namesText.empty()) {
        const std::size_t end = std::min(namesText.find(' '), namesText.size());
        if (end > 0) {
            pieces.emplace_back(namesText.substr(0, end));
        }
        namesText.remove_prefix(std::min(end + 1, namesText.size()));
    }
    return pieces;
}

void NamesList::Apply(UserList& list, std::string_view namesText, std::string_view ownNick) {
    if (!m_roundOpen) {
        list.Clear();
        list.Add(ownNick);
        m_roundOpen = true;
    }
    for (const std::string& piece : Pieces(namesText)) {
        if (ChatEventMapper::SameNick(UserList::WithoutOperatorMark(piece), ownNick)) {
            list.RemoveNick(ownNick);
        }
        list.Add(piece);
    }
    if (!list.Empty()) {
        list.SelectOnly(0);
    }
}

} // namespace zeph
