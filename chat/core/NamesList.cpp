/*
 * Rebuilds the user list from names replies. m_roundOpen records whether a round has begun, so
 * only its first reply clears the list; End closes the round.
 */
#include "NamesList.h"

namespace zeph {

std::vector<std::string> NamesList::Pieces(std::string_view namesText) {
    std::vector<std::string> pieces;
    while (!namesText.empty()) {
        // find gives npos when no blank is left, so min takes the rest; a double blank gives an
        // empty piece, which is skipped.
        const std::size_t end = std::min(namesText.find(' '), namesText.size());
        if (end > 0) {
            pieces.emplace_back(namesText.substr(0, end));
        }
        namesText.remove_prefix(std::min(end + 1, namesText.size()));
    }
    return pieces;
}

std::size_t NamesList::Apply(UserList& list, std::string_view namesText, std::string_view ownNick) {
    const bool first = !m_roundOpen;
    if (first) {
        list.Clear();
        list.Add(ownNick);
        m_roundOpen = true;
    }
    std::size_t left = 0;
    for (const std::string& piece : Pieces(namesText)) {
        // Each name that Add refuses is counted in the returned total.
        if (!list.Add(piece)) {
            ++left;
        }
    }
    if (first && !list.Empty()) {
        list.SelectOnly(0);
    }
    return left;
}

void NamesList::End(UserList& list) {
    End();
    if (!list.Empty()) {
        list.SelectOnly(0);
    }
}

} // namespace zeph
