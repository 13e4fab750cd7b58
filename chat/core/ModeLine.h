#pragma once

#include "IrcLine.h"
#include "UserList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// A server's mode line for the room: ":setter!user@host MODE #room +o nick".
struct ModeLine {
    struct OperatorChange {
        bool give = false; // "+o" or "-o"
        std::string nick;
    };

    std::string setter;                    // the nickname that set the mode
    std::string change;                    // "+o nick", as logged
    std::vector<OperatorChange> operators; // the "o" modes among the changes

    // Nothing when the line is not a MODE line for `channel`.
    static std::optional<ModeLine> Read(const IrcLine& line, std::string_view channel);

    // "+o": entries equal to the nick become "@" + nick; "-o": entries "@" + nick lose it.
    void ApplyTo(UserList& list) const;
};

} // namespace zeph
