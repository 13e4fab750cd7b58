#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// One line from an IRC server, taken apart: [":" prefix] command {param} [" :" trailing].
// The trailing text, when there is one, is also the last entry of `params`.
struct IrcLine {
    std::string prefix;  // "nick!user@host" or a server name; empty when the line has none
    std::string command; // upper case: "PRIVMSG", "JOIN", or three digits: "353"
    std::vector<std::string> params;
    bool hasTrailing = false; // the last parameter came after " :"

    // The nickname of the prefix (everything before '!'), or the whole prefix of a server.
    std::string Nick() const;
    // "user@host" of a user's prefix; empty for a server.
    std::string Address() const;
    // True when the prefix names a user ("nick!user@host") rather than a server.
    bool FromUser() const;
    // Parameter `index`, or an empty text when there are fewer.
    const std::string& Param(std::size_t index) const;
    // The last parameter (the message text of most commands), or an empty text.
    const std::string& Trailing() const;
    bool IsNumeric() const;

    // Parses one line without its CR LF (a trailing CR or LF is tolerated). A line that does not
    // parse gives nothing and, when `error` is given, a Greek reason.
    static std::optional<IrcLine> Parse(std::string_view line, std::string* error = nullptr);
};

} // namespace zeph
