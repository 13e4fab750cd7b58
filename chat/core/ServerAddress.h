#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The server box of the chat window: a host name or address, optionally followed by ":port"
// for a server that does not listen on the usual port.
struct ServerAddress {
    std::string host;
    int port = 0;

    // Nothing when the text is empty or its port is not a number from 1 to 65535.
    static std::optional<ServerAddress> Parse(std::string_view text, int defaultPort);
};

} // namespace zeph
