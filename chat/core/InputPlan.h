#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

enum class InputMode { Room, Prive };

// What Return in the input box sends.
struct InputPlan {
    enum class Kind {
        Nothing,  // empty input: the key does its usual work
        Raw,      // "/..." — `raw` goes out as it is
        Room,     // `lines` go to the room one by one
        Private,  // `text` goes to `target`
        NoTarget, // "Prive" with nobody in the list to send to
    };
    Kind kind = Kind::Nothing;
    std::string raw;
    std::vector<std::string> lines;
    std::string target;
    std::string text;

    // `focusedEntry` is the user-list entry that private messages go to (with its "@" if it
    // has one); the window selects the first entry beforehand when none is selected. A
    // multi-line text goes to the room one line at a time (blank lines are skipped) and to a
    // user as one message, its lines joined by blanks.
    static InputPlan Make(std::string_view text, InputMode mode,
                          const std::optional<std::string>& focusedEntry);
};

} // namespace zeph
