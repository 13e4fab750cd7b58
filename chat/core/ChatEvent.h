#pragma once

#include <string>

namespace zeph {

// What the chat window hears from the IRC client, one kind per handler of the window.
enum class ChatEventType {
    Connected,      // the socket is connected (registration follows)
    Disconnected,   // the connection ended, by either side
    Topic,          // 332: `channel`, `text` = topic
    Names,          // 353: `channel`, `text` = blank-separated nicknames, operators with "@"
    EndOfNames,     // 366: `channel`
    NickInUse,      // 433: `target` = the rejected nickname
    Join,           // `nick` (`address`) joined `channel`
    Part,           // `nick` (`address`) left `channel`, `text` = parting words
    Quit,           // `nick` (`address`) quit, `text` = quit message
    Kick,           // `nick` kicked `target` out of `channel`, `text` = reason
    ChannelMessage, // `nick` said `text` in `channel`
    PrivateMessage, // `nick` said `text` to the user
    PrivateNotice,  // a user (`nick`) sent a notice to the user
    ServerNotice,   // a notice from a server, or to a room; `nick` = sender
    NickChange,     // `nick` is now known as `target`
    NickRefused,    // 432: the server does not take nickname `target`; `text` = its reason
    SendFailed,     // 401, 404: a message to `target` did not arrive; `text` = the reason
};

struct ChatEvent {
    ChatEventType type = ChatEventType::Connected;
    std::string nick;    // who did it: a nickname, or a server's name
    std::string address; // "user@host" of `nick`; empty for a server
    std::string channel; // the room concerned
    std::string target;  // kicked, new or rejected nickname
    std::string text;
    bool fromSelf = false; // `nick` is the user's own nickname
};

} // namespace zeph
