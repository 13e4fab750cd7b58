#pragma once

#include "UserList.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The user list rebuilt from the server's names replies (353). A long room comes in several
// replies, closed by an end-of-names reply (366); the first reply of a round clears the list.
class NamesList {
  public:
    // The nicknames of a names text, each with its "@" if it has one.
    static std::vector<std::string> Pieces(std::string_view namesText);

    // Applies one reply: the first of a round clears the list, puts the own nickname in and
    // selects the first entry; the server's own entry (bare or with its rank symbols) merges
    // with that one, so the own nickname is listed once. Each name takes O(log n). Returns the
    // count of names left out because the list is full.
    std::size_t Apply(UserList& list, std::string_view namesText, std::string_view ownNick);
    // The end-of-names reply: the next reply starts a new round.
    void End() { m_roundOpen = false; }
    // The same, and the first entry of the finished list is the selected one.
    void End(UserList& list);

  private:
    bool m_roundOpen = false;
};

} // namespace zeph
