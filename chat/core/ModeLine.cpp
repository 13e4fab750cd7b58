/*
 * Reads a MODE line for the room into its logged text and the rank changes it carries. Read walks
 * the mode letters under the current sign and pairs each letter that takes an argument with the
 * next parameter, from the third on. Non-rank argument modes such as "b" or "k" therefore still
 * consume theirs. ApplyTo hands the rank changes to the UserList.
 */
#include "ModeLine.h"

#include "ChatEventMapper.h"

namespace zeph {
namespace {

// Channel modes that take an argument when set, and when unset.
bool TakesArgument(char mode, bool adding, std::string_view rankModes) {
    if (rankModes.find(mode) != std::string_view::npos ||
        std::string_view("ovhaqbeIk").find(mode) != std::string_view::npos) {
        return true;
    }
    // "l" takes its limit only when set: "+l 10" consumes an argument, "-l" none.
    return mode == 'l' && adding;
}

} // namespace

std::optional<ModeLine> ModeLine::Read(const IrcLine& line, std::string_view channel,
                                       std::string_view rankModes) {
    if (line.command != "MODE" || line.params.size() < 2 ||
        !ChatEventMapper::SameNick(line.Param(0), channel)) {
        return std::nullopt;
    }
    ModeLine mode;
    mode.setter = line.Nick();
    for (std::size_t i = 1; i < line.params.size(); ++i) {
        mode.change += (i > 1 ? " " : "") + line.params[i];
    }
    bool adding = true;
    std::size_t argument = 2;
    for (const char c : line.params[1]) {
        if (c == '+' || c == '-') {
            adding = c == '+';
            continue;
        }
        if (!TakesArgument(c, adding, rankModes)) {
            continue;
        }
        // When the parameters run out, the remaining letters are ignored.
        if (argument >= line.params.size()) {
            break;
        }
        const std::string& value = line.params[argument++];
        if (rankModes.find(c) != std::string_view::npos) {
            mode.ranks.push_back({adding, c, value});
        }
    }
    return mode;
}

void ModeLine::ApplyTo(UserList& list) const {
    for (const RankChange& rank : ranks) {
        list.SetRank(rank.nick, rank.mode, rank.give);
    }
}

} // namespace zeph
