/*
 * Parses the server box text into host, port and TLS flag; the defaults hold until a port is
 * written.
 */
#include "ServerAddress.h"

#include "TextHelpers.h"

#include <algorithm>
#include <charconv>

namespace zeph {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text, int defaultPort,
                                                  bool defaultTls) {
    text = Trim(text);
    ServerAddress address;
    address.port = defaultPort;
    // A default port of 6697 alone turns TLS on.
    address.tls = defaultTls || defaultPort == TlsPort;
    const std::size_t colon = text.rfind(':');
    // A single colon separates the port; an IPv6 address has several and no port.
    if (colon != std::string_view::npos && text.find(':') == colon) {
        std::string_view port = text.substr(colon + 1);
        // With a written port, TLS comes only from its "+" or from port 6697, so "host:6667" is
        // plain even with defaultTls.
        address.tls = port.starts_with('+');
        if (address.tls) {
            port.remove_prefix(1);
        }
        int value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars must consume the whole port, so "6667x", a lone "+" and "-1" fail, as do 0
        // and anything above 65535.
        if (port.empty() || error != std::errc() || end != port.data() + port.size() || value < 1 ||
            value > 65535) {
            return std::nullopt;
        }
        address.port = value;
        address.tls = address.tls || value == TlsPort;
        text = Trim(text.substr(0, colon));
    }
    // Fails on nothing before the colon, or on a host containing a blank or control character.
    if (text.empty() || std::any_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
        return std::nullopt;
    }
    address.host = std::string(text);
    return address;
}

} // namespace zeph
