/*
 * Decides what Return in the input box sends by checking, in order: empty text, a leading "/" (raw
 * command), text with no non-empty line, room mode, and a missing private target. Anything left
 * becomes one private message.
 */
#include "InputPlan.h"

#include "TextHelpers.h"
#include "UserList.h"

namespace zeph {
namespace {

// Splits on LF, keeps each line after Trim and drops the empty ones, so "a\n\nb" gives "a" and
// "b". The last line needs no LF, because end is then text.size().
std::vector<std::string> TrimmedLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        if (!line.empty()) {
            lines.emplace_back(line);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace

InputPlan InputPlan::Make(std::string_view text, InputMode mode,
                          const std::optional<std::string>& focusedEntry) {
    InputPlan plan;
    if (text.empty()) {
        return plan;
    }
    // Only the very first byte counts, and it is checked before any trimming. The rest goes out
    // untouched, line breaks included.
    if (text.front() == '/') {
        plan.kind = Kind::Raw;
        plan.raw = std::string(text.substr(1));
        return plan;
    }
    const std::vector<std::string> lines = TrimmedLines(text);
    if (lines.empty()) {
        return plan;
    }
    if (mode == InputMode::Room) {
        plan.kind = Kind::Room;
        plan.lines = lines;
        return plan;
    }
    if (!focusedEntry) {
        plan.kind = Kind::NoTarget;
        return plan;
    }
    plan.kind = Kind::Private;
    plan.target = UserList::WithoutOperatorMark(*focusedEntry);
    for (const std::string& line : lines) {
        plan.text += (plan.text.empty() ? "" : " ") + line;
    }
    return plan;
}

} // namespace zeph
