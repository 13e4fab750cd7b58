#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The server box of the chat window: a host name or address, optionally followed by ":port"
// for a server that does not listen on the usual port. A TLS port is written "+port"
// ("irc.example.gr:+6697"); port 6697, the usual TLS port, is TLS without the "+" too.
struct ServerAddress {
    static constexpr int TlsPort = 6697;

    std::string host;
    int port = 0;
    bool tls = false;

    // Nothing when the text is empty or its port is not a number from 1 to 65535. Without a
    // port in the text, `defaultPort` and `defaultTls` hold.
    static std::optional<ServerAddress> Parse(std::string_view text, int defaultPort,
                                              bool defaultTls = false);
};

} // namespace zeph
