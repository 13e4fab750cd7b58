/*
 * Takes one server line apart. Parse strips a trailing CR or LF, rejects control characters inside
 * the line, skips leading blanks and message tags, takes the optional prefix, checks and
 * upper-cases the command, and collects parameters up to and including a trailing one. The
 * accessors read the nickname, address and parameters from the parsed fields, and return
 * references to kEmpty where a value is missing.
 */
#include "IrcLine.h"

#include <algorithm>
#include <cctype>

namespace zeph {
namespace {

// Shared empty text, so Param and Trailing can return a reference even when there is no parameter.
const std::string kEmpty;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Three digits or letters only: "PRIVMSG" and "353" pass, while "12", "PRIV1" and "1234" fail.
bool ValidCommand(std::string_view command) {
    if (command.size() == 3 && std::all_of(command.begin(), command.end(), IsDigit)) {
        return true;
    }
    return !command.empty() && std::all_of(command.begin(), command.end(), IsLetter);
}

std::optional<IrcLine> Fail(std::string* error, const char* reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return std::nullopt;
}

// Cuts the next word (up to a blank) off `rest` and skips the blanks after it.
std::string_view NextWord(std::string_view& rest) {
    // Only ' ' separates words. With rest "JOIN  #a" it returns "JOIN" and leaves "#a".
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return word;
}

} // namespace

std::string IrcLine::Nick() const {
    // With no '!', find gives npos and the whole prefix (a server name) comes back.
    return prefix.substr(0, prefix.find('!'));
}

std::string IrcLine::Address() const {
    const std::size_t bang = prefix.find('!');
    return bang == std::string::npos ? std::string() : prefix.substr(bang + 1);
}

bool IrcLine::FromUser() const {
    return prefix.find('!') != std::string::npos;
}

const std::string& IrcLine::Param(std::size_t index) const {
    return index < params.size() ? params[index] : kEmpty;
}

const std::string& IrcLine::Trailing() const {
    return params.empty() ? kEmpty : params.back();
}

bool IrcLine::IsNumeric() const {
    // Checks only the first character. Parse admits only three-digit or all-letter commands, so
    // for parsed lines this matches ValidCommand.
    return command.size() == 3 && IsDigit(command[0]);
}

std::optional<IrcLine> IrcLine::Parse(std::string_view line, std::string* error) {
    // "PING x\r\n" and "PING x\n" both become "PING x".
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    // The length 3 keeps the NUL in the set; the plain C string would end before it.
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        return Fail(error, "χαρακτήρας ελέγχου μέσα στη γραμμή");
    }
    std::string_view rest = line;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    // Message tags of newer servers ("@time=...") carry nothing the window uses.
    if (!rest.empty() && rest.front() == '@') {
        NextWord(rest);
    }
    if (rest.empty()) {
        return Fail(error, "κενή γραμμή");
    }

    IrcLine parsed;
    if (rest.front() == ':') {
        rest.remove_prefix(1);
        parsed.prefix = std::string(NextWord(rest));
        // ": PING" gives an empty prefix and fails.
        if (parsed.prefix.empty()) {
            return Fail(error, "κενός αποστολέας");
        }
        if (rest.empty()) {
            return Fail(error, "λείπει η εντολή");
        }
    }
    const std::string_view command = NextWord(rest);
    if (!ValidCommand(command)) {
        return Fail(error, "άγνωστη μορφή εντολής");
    }
    parsed.command = std::string(command);
    // Upper case, so "privmsg" compares equal to "PRIVMSG" everywhere else.
    std::transform(parsed.command.begin(), parsed.command.end(), parsed.command.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

    while (!rest.empty()) {
        // Everything after ":" is one parameter, blanks included. "PRIVMSG #a :hi there" gives
        // "#a" and "hi there", and a bare ":" gives an empty last parameter.
        if (rest.front() == ':') {
            parsed.params.emplace_back(rest.substr(1));
            parsed.hasTrailing = true;
            break;
        }
        parsed.params.emplace_back(NextWord(rest));
    }
    return parsed;
}

} // namespace zeph
