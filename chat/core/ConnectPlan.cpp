/*
 * Builds the settings for one connection from the saved profile and the window's server and room
 * boxes. Make refuses an incomplete profile or a server box that ServerAddress::Parse rejects,
 * uses the nickname as the nick, user and real name, and trims the room and cuts it to
 * MaxChannelLength characters.
 */
#include "ConnectPlan.h"

#include "ServerAddress.h"
#include "TextHelpers.h"

namespace zeph {
namespace {

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    // Counts characters, not bytes: each step takes one lead byte plus the continuation bytes
    // (10xxxxxx) after it, so "αβγ" with count 2 stops at i = 4 and keeps "αβ" whole.
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return std::string(text.substr(0, i));
}

} // namespace

std::optional<ConnectPlan> ConnectPlan::Make(const ChatProfile& profile, std::string_view serverBox,
                                             std::string_view roomBox, int defaultPort,
                                             std::string_view quitMessage, bool defaultTls) {
    if (!profile.Usable()) {
        return std::nullopt;
    }
    const auto server = ServerAddress::Parse(serverBox, defaultPort, defaultTls);
    if (!server) {
        return std::nullopt;
    }
    ConnectPlan plan;
    plan.host = server->host;
    plan.port = server->port;
    plan.tls = server->tls;
    plan.nickName = profile.nickname;
    plan.userName = profile.nickname;
    plan.realName = profile.nickname;
    plan.emailAddr = profile.email;
    plan.quitMessage = std::string(quitMessage);
    plan.channelName = FirstCharacters(Trim(roomBox), MaxChannelLength);
    return plan;
}

} // namespace zeph
