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
    struct RankChange {
        bool give = false; // "+o" or "-o"
        char mode = 'o';   // a rank mode of the server ('o', 'v', ...)
        std::string nick;
    };

    std::string setter;            // the nickname that set the mode
    std::string change;            // "+o nick", as logged
    std::vector<RankChange> ranks; // the rank modes among the changes

    // Nothing when the line is not a MODE line for `channel`. `rankModes` are the server's
    // rank modes (005 PREFIX), which take a nickname.
    static std::optional<ModeLine> Read(const IrcLine& line, std::string_view channel,
                                        std::string_view rankModes = "ov");

    // "+o": the person's entry gains "@"; "-o": loses it (and shows a lower rank if held).
    void ApplyTo(UserList& list) const;
};

} // namespace zeph
