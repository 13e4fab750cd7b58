/*
 * Reads the program folder's key=value settings file into a Deployment, checking each value
 * against its key's rule. DeploymentValues reads the file on its first call and caches the result
 * in a function-static optional; ReadDeploymentValues reads it again. Reading goes through
 * ReadSettingsFile, then FromSettings line by line, then Apply for each key. A missing or
 * unreadable file, an unknown key or a bad value leaves the built-in defaults in place.
 */
#include "Deployment.h"

#include "FileIo.h"
#include "ProgramFolder.h"
#include "TextHelpers.h"

#include <charconv>
#include <optional>

namespace zeph {
namespace {

// A larger settings file is left to ReadWholeFile to refuse, and the defaults are used instead.
constexpr std::size_t SettingsLimit = 64 * 1024;

bool HasBlankOrControl(std::string_view text) {
    for (const char c : text) {
        // Bytes from 0x80 up pass, so UTF-8 letters are not counted as blanks.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
            return true;
        }
    }
    return false;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           AsciiEqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// An address that the pages show and the browser opens: http or https only, so that a
// settings file cannot point the help command at a local file or another scheme's handler.
bool IsWebAddress(std::string_view text) {
    if (HasBlankOrControl(text) || text.find_first_of("\"'<>\\") != std::string_view::npos) {
        return false;
    }
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(text, scheme) && text.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

bool IsPath(std::string_view text) {
    // Requires a leading '/', and allows no blanks, quotes, angle brackets or backslashes.
    return !text.empty() && text.front() == '/' && !HasBlankOrControl(text) &&
           text.find_first_of("\"'<>\\") == std::string_view::npos;
}

bool IsHostName(std::string_view text) {
    if (text.empty() || text.size() > 253) {
        return false;
    }
    for (const char c : text) {
        // Accepts only ASCII letters, digits, '.' and '-', with at most 253 characters in all.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::optional<int> WholeNumber(std::string_view text, int lo, int hi) {
    int number = 0;
    // The whole text must be digits for from_chars to consume it; a leading '+' or a blank fails,
    // while "080" reads as 80.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < lo || number > hi) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> Port(std::string_view text) {
    return WholeNumber(text, 1, 65535);
}

bool HasControl(std::string_view text) {
    for (const char c : text) {
        // Unlike HasBlankOrControl, this lets spaces through, so a notice may hold several words.
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) {
            return true;
        }
    }
    return false;
}

// Applies one key; false when the key is unknown or the value breaks its rule.
bool Apply(Deployment& values, std::string_view key, std::string_view value) {
    // Writes the field only when the value passes its rule, so a bad line keeps the previous or
    // default value.
    auto set = [&](std::string& field, bool ok) {
        if (ok) {
            field = std::string(value);
        }
        return ok;
    };
    if (key == "maker_web_address") {
        return set(values.makerWebAddress, IsWebAddress(value));
    }
    if (key == "maker_notice") {
        return set(values.makerNotice, !HasControl(value));
    }
    if (key == "help_host") {
        return set(values.helpHost, IsWebAddress(value));
    }
    if (key == "help_page_path") {
        return set(values.helpPagePath, IsPath(value));
    }
    if (key == "chat_server") {
        return set(values.chatServer, IsHostName(value));
    }
    if (key == "chat_port") {
        // A leading '+' asks for TLS: "+6667" gives port 6667 with TLS, "6697" gives TLS on its
        // own, "6667" gives none. Each valid chat_port line sets both the port and the TLS flag
        // again.
        const bool tls = value.starts_with('+');
        const std::optional<int> port = Port(tls ? value.substr(1) : value);
        if (port) {
            values.chatPort = *port;
            values.chatTls = tls || *port == 6697;
        }
        return port.has_value();
    }
    if (key == "chat_services_host") {
        // An empty value is allowed here and clears the services host.
        return set(values.chatServicesHost, value.empty() || IsHostName(value));
    }
    if (key == "live_score_path") {
        return set(values.liveScorePath, IsPath(value));
    }
    if (key == "update_results") {
        return set(values.updateResults, IsWebAddress(value) || IsPath(value));
    }
    if (key == "update_extra_results") {
        return set(values.updateExtraResults, IsWebAddress(value) || IsPath(value));
    }
    if (key == "update_fixtures") {
        return set(values.updateFixtures, IsWebAddress(value) || IsPath(value));
    }
    if (key == "update_season") {
        const std::optional<int> year = WholeNumber(value, 1990, 2100);
        if (year) {
            values.updateSeason = *year;
        }
        return year.has_value();
    }
    if (key == "chat_register_email") {
        return set(values.chatRegisterEmail, !value.empty() && !HasBlankOrControl(value) &&
                                                 value.find('@') != std::string_view::npos);
    }
    // Unknown keys return false, so the caller records them as problems.
    return false;
}

// The defaults with the settings file of the program folder applied, when there is one.
Deployment ReadSettingsFile() {
    const std::string path = ProgramFile(Deployment::SettingsFileName);
    if (FileExists(path)) {
        std::string error;
        // A read error is dropped here; the defaults are returned instead.
        if (const auto text = ReadWholeFile(path, SettingsLimit, &error)) {
            return Deployment::FromSettings(*text);
        }
    }
    return {};
}

std::optional<Deployment>& Values() {
    // Empty until the first DeploymentValues or ReadDeploymentValues call.
    static std::optional<Deployment> values;
    return values;
}

} // namespace

Deployment Deployment::FromSettings(std::string_view text, std::vector<std::string>* problems) {
    Deployment values;
    // Skips a leading UTF-8 byte order mark, so the first key still matches.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // Every line is counted, blank and comment lines too, so a problem names the file's own line
    // number.
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line.front() == ';') {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trim(line.substr(equals + 1));
        // A line without '=' or with a rejected key or value is recorded when problems is given,
        // and reading goes on. When a key repeats, its last valid value wins.
        if (equals == std::string_view::npos || !Apply(values, key, value)) {
            if (problems != nullptr) {
                problems->push_back(std::string(Deployment::SettingsFileName) + " γραμμή " +
                                    std::to_string(lineNumber) + ": " + std::string(line));
            }
        }
    }
    return values;
}

const Deployment& DeploymentValues() {
    if (!Values()) {
        // Assigning to an engaged optional assigns the contained Deployment, so references
        // returned earlier stay valid and show the new values.
        Values() = ReadSettingsFile();
    }
    return *Values();
}

void ReadDeploymentValues() {
    Values() = ReadSettingsFile();
}

} // namespace zeph
