/*
 * Checks ChatEventMapper::Map, with "alice" as the own nickname, against a table of server lines
 * and the event fields each should produce, and checks that other lines yield no event. Each row
 * is parsed with IrcLine::Parse first, so a row fails early if the line itself does not parse.
 */
#include "ChatEventMapper.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// An empty string stands for a field the event should leave empty.
struct MapCase {
    const char* line;
    ChatEventType type;
    const char* nick;
    const char* channel;
    const char* target;
    const char* text;
    // Expected true when the sender is the own nickname; the "ALICE" join row shows the match
    // ignores case.
    bool fromSelf;
};

class MapsLinesToEvents : public testing::TestWithParam<MapCase> {};

TEST_P(MapsLinesToEvents, WithTheFieldsTheWindowLogs) {
    const MapCase& c = GetParam();
    const auto line = IrcLine::Parse(c.line);
    ASSERT_TRUE(line) << c.line;
    // "alice" is the own nickname that decides fromSelf and whether a NOTICE is private.
    const auto event = ChatEventMapper::Map(*line, "alice");
    ASSERT_TRUE(event) << c.line;
    EXPECT_EQ(event->type, c.type) << c.line;
    EXPECT_EQ(event->nick, c.nick) << c.line;
    EXPECT_EQ(event->channel, c.channel) << c.line;
    EXPECT_EQ(event->target, c.target) << c.line;
    EXPECT_EQ(event->text, c.text) << c.line;
    EXPECT_EQ(event->fromSelf, c.fromSelf) << c.line;
}

using T = ChatEventType;
// The rows show that a 353 reply gives the channel with or without "=", that a 433 puts the
// refused nickname in target, that CTCP \x01 marks are stripped, that a NOTICE to a channel or
// from a prefix without "!" is a server notice, and that NICK puts the new nickname in target.
INSTANTIATE_TEST_SUITE_P(
    Table, MapsLinesToEvents,
    testing::Values(
        MapCase{":s 332 alice #ticker :Καλή μέρα", T::Topic, "s", "#ticker", "", "Καλή μέρα",
                false},
        MapCase{":s 353 alice = #ticker :@alice bob", T::Names, "s", "#ticker", "", "@alice bob",
                false},
        MapCase{":s 353 alice #ticker :bob", T::Names, "s", "#ticker", "", "bob", false},
        MapCase{":s 366 alice #ticker :End of NAMES list", T::EndOfNames, "s", "#ticker", "", "",
                false},
        MapCase{":s 433 * alice :Nickname already in use", T::NickInUse, "s", "", "alice", "",
                false},
        MapCase{":ALICE!~a@h JOIN :#ticker", T::Join, "ALICE", "#ticker", "", "", true},
        MapCase{":bob!~b@h JOIN #ticker", T::Join, "bob", "#ticker", "", "", false},
        MapCase{":bob!~b@h PART #ticker :", T::Part, "bob", "#ticker", "", "", false},
        MapCase{":bob!~b@h PART #ticker", T::Part, "bob", "#ticker", "", "", false},
        MapCase{":bob!~b@h QUIT :\"bye\"", T::Quit, "bob", "", "", "\"bye\"", false},
        MapCase{":alice!~a@h KICK #ticker bob :alice", T::Kick, "alice", "#ticker", "bob", "alice",
                true},
        MapCase{":alice!~a@h KICK #ticker bob", T::Kick, "alice", "#ticker", "bob", "", true},
        MapCase{":bob!~b@h PRIVMSG #ticker :γεια σε όλους", T::ChannelMessage, "bob", "#ticker", "",
                "γεια σε όλους", false},
        MapCase{":bob!~b@h PRIVMSG alice :\x01"
                "ACTION waves\x01",
                T::PrivateMessage, "bob", "", "", "ACTION waves", false},
        MapCase{":NickServ!s@services NOTICE alice :identify please", T::PrivateNotice, "NickServ",
                "", "", "identify please", false},
        MapCase{":irc.test.local NOTICE alice :server says", T::ServerNotice, "irc.test.local", "",
                "", "server says", false},
        MapCase{":bob!~b@h NOTICE #ticker :to all", T::ServerNotice, "bob", "#ticker", "", "to all",
                false},
        MapCase{"NOTICE AUTH :*** Looking up", T::ServerNotice, "AUTH", "", "", "*** Looking up",
                false},
        MapCase{":bob!~b@h NICK :bobby", T::NickChange, "bob", "", "bobby", "", false}));

TEST(ChatEventMapper, LeavesOtherLinesToTheRawHandler) {
    // A numeric or command with too few parameters, a NICK from a prefix without "!", and MODE or
    // PING are not mapped.
    for (const char* text : {":s 001 alice :Welcome", ":s 372 alice :- motd",
                             ":alice!a@h MODE #ticker +o bob", "PING :x", ":s 353 alice",
                             ":s NICK :ghost", ":bob!b@h KICK #ticker", ":bob!b@h PRIVMSG #t"}) {
        const auto line = IrcLine::Parse(text);
        ASSERT_TRUE(line) << text;
        EXPECT_FALSE(ChatEventMapper::Map(*line, "alice")) << text;
    }
}

} // namespace
} // namespace zeph
