/*
 * Builds raw MODE and KICK lines from the user list's selection or focused entry, taking each
 * entry's bare name through UserList::Bare.
 */
#include "OperatorCommands.h"

#include "TextHelpers.h"

namespace zeph {

std::vector<std::string> OperatorCommands::GiveOperator(UserList& list, std::string_view channel) {
    std::vector<std::string> lines;
    for (const std::string& entry : list.SelectedTexts()) {
        const std::string name = list.Bare(entry);
        lines.push_back("MODE  " + std::string(channel) + " +o " + name);
        // The list gains the rank at once rather than waiting for the server's mode line.
        list.SetRank(name, 'o', true);
    }
    return lines;
}

std::vector<std::string> OperatorCommands::TakeOperator(const UserList& list,
                                                        std::string_view channel) {
    std::vector<std::string> lines;
    for (const std::string& entry : list.SelectedTexts()) {
        const std::string name = list.Bare(Trim(entry));
        // The list is not changed here.
        lines.push_back("MODE " + std::string(channel) + " -o " + name);
    }
    return lines;
}

std::vector<std::string> OperatorCommands::Kick(const UserList& list, std::string_view channel) {
    const auto focused = list.FocusedText();
    if (!focused) {
        return {};
    }
    // Only the focused entry is kicked, however many are selected.
    return {"KICK " + std::string(channel) + " " + list.Bare(*focused)};
}

} // namespace zeph
