/*
 * Maps a parsed IrcLine to the ChatEvent the window handles. The sender's nick, address and
 * fromSelf are filled in first, and then the command picks the event type and fields. Each branch
 * checks the parameter count before indexing with Param. Unknown commands and lines with too few
 * parameters give nullopt. User-written text loses CTCP markers and formatting codes, while the
 * names list is passed on raw for the window to split.
 */
#include "ChatEventMapper.h"

#include "IrcText.h"
#include "TextHelpers.h"

namespace zeph {
namespace {

// CTCP markers (\x01) around a request and other clients' formatting codes are not part of
// the text shown.
std::string WithoutCtcpMarks(std::string text) {
    // Removes every \x01, not only the outer ones. For example, "\x01ACTION waves\x01" becomes
    // "ACTION waves".
    std::erase(text, '\x01');
    return IrcText::StripFormatting(text);
}

} // namespace

bool ChatEventMapper::IsChannel(std::string_view name) {
    // Only the first character decides, and an empty name is never a channel.
    return !name.empty() && std::string_view("#&+!").find(name.front()) != std::string_view::npos;
}

bool ChatEventMapper::SameNick(std::string_view a, std::string_view b) {
    return AsciiEqualIgnoringCase(a, b);
}

std::optional<ChatEvent> ChatEventMapper::Map(const IrcLine& line, std::string_view ownNick) {
    ChatEvent event;
    event.nick = line.Nick();
    event.address = line.Address();
    // A line from a server never counts as the user's own, even if its name matches the nickname.
    event.fromSelf = line.FromUser() && SameNick(event.nick, ownNick);
    const std::string& command = line.command;

    // The parameters are the user's nick, the channel and the topic, so the channel is at index 1.
    if (command == "332" && line.params.size() >= 3) {
        event.type = ChatEventType::Topic;
        event.channel = line.Param(1);
        event.text = IrcText::StripFormatting(line.Trailing());
    } else if (command == "353" && line.params.size() >= 3) {
        // ":server 353 me = #room :@op nick": the room comes last but one, after the kind of
        // room ("=", "*", "@") that older servers leave out.
        event.type = ChatEventType::Names;
        // With "me = #room :list" there are four parameters, and index 2 is "#room". Without the
        // kind there are three, and index 1 is "#room".
        event.channel = line.Param(line.params.size() - 2);
        event.text = line.Trailing();
    } else if (command == "366" && line.params.size() >= 2) {
        event.type = ChatEventType::EndOfNames;
        event.channel = line.Param(1);
    } else if (command == "433" && line.params.size() >= 2) {
        event.type = ChatEventType::NickInUse;
        event.target = line.Param(1);
    } else if (command == "432" && line.params.size() >= 2) {
        event.type = ChatEventType::NickRefused;
        // With only two parameters, the second is already the reason, so no nickname is taken from
        // it and target stays empty.
        event.target = line.params.size() > 2 ? line.Param(1) : std::string();
        event.text = line.Trailing();
    } else if ((command == "401" || command == "404") && line.params.size() >= 2) {
        event.type = ChatEventType::SendFailed;
        event.target = line.Param(1);
        event.text = line.Trailing();
    } else if (command == "JOIN" && !line.params.empty()) {
        event.type = ChatEventType::Join;
        event.channel = line.Param(0);
    } else if (command == "PART" && !line.params.empty()) {
        event.type = ChatEventType::Part;
        event.channel = line.Param(0);
        // With a single parameter, that parameter is the channel, so the text is left empty
        // instead.
        event.text = line.params.size() > 1 ? WithoutCtcpMarks(line.Trailing()) : std::string();
    } else if (command == "QUIT") {
        event.type = ChatEventType::Quit;
        // QUIT needs no parameter count check; a bare QUIT yields whatever Trailing gives for no
        // parameters.
        event.text = WithoutCtcpMarks(line.Trailing());
    } else if (command == "KICK" && line.params.size() >= 2) {
        event.type = ChatEventType::Kick;
        event.channel = line.Param(0);
        event.target = line.Param(1);
        event.text = line.params.size() > 2 ? WithoutCtcpMarks(line.Trailing()) : std::string();
    } else if (command == "NICK" && !line.params.empty() && line.FromUser()) {
        event.type = ChatEventType::NickChange;
        event.target = line.Param(0);
    } else if (command == "PRIVMSG" && line.params.size() >= 2) {
        event.text = WithoutCtcpMarks(line.Trailing());
        if (IsChannel(line.Param(0))) {
            event.type = ChatEventType::ChannelMessage;
            event.channel = line.Param(0);
        } else {
            event.type = ChatEventType::PrivateMessage;
        }
    } else if (command == "NOTICE" && line.params.size() >= 2) {
        event.text = WithoutCtcpMarks(line.Trailing());
        // Only a user's notice sent to the user is private. A user's notice to a room, and every
        // notice from a server, become ServerNotice.
        if (line.FromUser() && !IsChannel(line.Param(0))) {
            event.type = ChatEventType::PrivateNotice;
        } else {
            event.type = ChatEventType::ServerNotice;
            event.channel = IsChannel(line.Param(0)) ? line.Param(0) : std::string();
            // When the prefix gives no nick, the first parameter stands in as the sender's name.
            if (event.nick.empty()) {
                event.nick = line.Param(0); // "NOTICE AUTH :..." of older servers
            }
        }
    } else {
        return std::nullopt;
    }
    return event;
}

} // namespace zeph
