#pragma once

#include "ChatProfile.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// What "Connect" sets on the IRC client before it connects.
struct ConnectPlan {
    static constexpr std::size_t MaxChannelLength = 100;

    std::string host;
    int port = 0;
    bool tls = false;
    std::string nickName;
    std::string userName;
    std::string realName;
    std::string emailAddr;
    std::string quitMessage;
    std::string channelName;

    // Nothing (no connection is made) when the profile lacks its nickname or e-mail address or
    // the server box holds no usable address. The server box may add ":port" or ":+port" (TLS)
    // to the host; `defaultPort` and `defaultTls` are used otherwise. The room is cut to 100
    // characters.
    static std::optional<ConnectPlan> Make(const ChatProfile& profile, std::string_view serverBox,
                                           std::string_view roomBox, int defaultPort,
                                           std::string_view quitMessage, bool defaultTls = false);
};

} // namespace zeph
