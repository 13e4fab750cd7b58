#pragma once

#include "UserList.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The room operator's commands of the user list's menu, as raw lines for the server.
class OperatorCommands {
  public:
    // "Δώσε @": one "MODE  <room> +o <name>" a selected entry; every list entry equal to a
    // bare name becomes "@" + name at once (an entry that already has "@" stays as it is).
    static std::vector<std::string> GiveOperator(UserList& list, std::string_view channel);
    // "Πάρε @": one "MODE <room> -o <name>" a selected entry; the list follows the server's
    // mode line.
    static std::vector<std::string> TakeOperator(const UserList& list, std::string_view channel);
    // "Kick Τον Χρήστη": "KICK <room> <name>" for the focused entry; nothing without one.
    static std::vector<std::string> Kick(const UserList& list, std::string_view channel);
};

} // namespace zeph
