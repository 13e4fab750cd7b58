#pragma once

#include "ChatEvent.h"
#include "IrcLine.h"

#include <optional>
#include <string_view>

namespace zeph {

// Turns a parsed server line into the event the chat window handles, if any. `ownNick` is the
// nickname the client goes by when the line arrives.
class ChatEventMapper {
  public:
    static std::optional<ChatEvent> Map(const IrcLine& line, std::string_view ownNick);

    // A room name starts with one of "#&+!".
    static bool IsChannel(std::string_view name);
    // IRC nicknames compare without ASCII case.
    static bool SameNick(std::string_view a, std::string_view b);
};

} // namespace zeph
