// What servers say about themselves, long messages, formatting codes and the AutoShow pace.
#include "IrcText.h"
#include "LinkThrottle.h"
#include "MessageSplitter.h"
#include "ServerSupport.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

ServerSupport SupportOf(std::initializer_list<const char*> lines) {
    ServerSupport support;
    for (const char* line : lines) {
        support.Read(*IrcLine::Parse(line));
    }
    return support;
}

TEST(ServerSupport, ReadsNickLengthPrefixesAndUtf8OnlyFrom005) {
    const ServerSupport classic;
    EXPECT_EQ(classic.NickLength(), 9u);
    EXPECT_FALSE(classic.NickLengthKnown());
    EXPECT_EQ(classic.PrefixSymbols(), "@+");
    EXPECT_FALSE(classic.Utf8Only());

    // Tokens come in several lines; the closing text is not a token.
    const auto support = SupportOf({
        ":irc.x 005 me CHANTYPES=# NICKLEN=30 :are supported by this server",
        ":irc.x 005 me PREFIX=(qaohv)~&@%+ UTF8ONLY NETWORK=Corvane :are supported",
    });
    EXPECT_EQ(support.NickLength(), 30u);
    EXPECT_TRUE(support.NickLengthKnown());
    EXPECT_EQ(support.PrefixModes(), "qaohv");
    EXPECT_EQ(support.PrefixSymbols(), "~&@%+");
    EXPECT_EQ(support.SymbolOfMode('h'), '%');
    EXPECT_EQ(support.SymbolOfMode('b'), std::nullopt);
    EXPECT_TRUE(support.Utf8Only());
    EXPECT_EQ(support.Network(), "Corvane");

    // Values a server cannot mean keep what was known.
    const auto odd = SupportOf({":irc.x 005 me NICKLEN=0 PREFIX=(ov)@ PREFIX=junk :x",
                                ":irc.x 005 me NICKLEN=99999999999 PREFIX=(o)\x01 :x"});
    EXPECT_EQ(odd.NickLength(), 9u);
    EXPECT_EQ(odd.PrefixSymbols(), "@+");
    // Only 005 counts.
    EXPECT_EQ(SupportOf({":irc.x 004 me NICKLEN=3 :x"}).NickLength(), 9u);
}

TEST(IrcText, StripsOtherClientsFormattingCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"\x03"
         "04colour",
         "colour"},
        {"\x03"
         "4,12two\x03 plain",
         "two plain"},
        {"\x03"
         "04,text",
         ",text"}, // a comma without a number stays
        {"\x03"
         "123",
         "3"}, // two digits at most
        {"\x02"
         "bold\x02 \x1Fu\x1F \x1Di\x1D \x16r\x0F \x1Es\x11m",
         "bold u i r sm"},
        {"\x04"
         "ff0000,00FF00hex",
         "hex"},
        {"1\x03", "1"},
        {"καλή \x03"
         "03μέρα",
         "καλή μέρα"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(IrcText::StripFormatting(in), out) << in;
    }
}

TEST(MessageSplitter, CutsBetweenCharactersAndAtBlanks) {
    // Code page 1253: one byte a character, so a Greek letter counts once.
    std::string greek;
    for (int i = 0; i < 25; ++i) {
        greek += "αβγδ";
    }
    const auto pieces = MessageSplitter::Split(greek, 30, false);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(IrcText::EncodedSize(pieces[0], false), 30u);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(IrcText::IsValidUtf8(piece));
        joined += piece;
    }
    EXPECT_EQ(joined, greek);

    // UTF-8: two bytes a Greek letter; an odd room never splits a letter.
    for (const std::string& piece : MessageSplitter::Split(greek, 31, true)) {
        EXPECT_TRUE(IrcText::IsValidUtf8(piece));
        EXPECT_LE(piece.size(), 31u);
    }

    // At the last blank of a piece's second half, without the blanks.
    EXPECT_EQ(MessageSplitter::Split("one two three four", 10, false),
              (std::vector<std::string>{"one two", "three four"}));
    EXPECT_EQ(MessageSplitter::Split("short", 400, false), (std::vector<std::string>{"short"}));
    EXPECT_TRUE(MessageSplitter::Split("", 400, false).empty());
}

TEST(LinkThrottle, OpensOnePageInAWhile) {
    LinkThrottle throttle;
    const auto start = LinkThrottle::Clock::time_point{} + std::chrono::hours(1);
    EXPECT_TRUE(throttle.Allow(start));
    EXPECT_FALSE(throttle.Allow(start + std::chrono::seconds(1)));
    EXPECT_FALSE(throttle.Allow(start + std::chrono::milliseconds(4999)));
    EXPECT_TRUE(throttle.Allow(start + LinkThrottle::Gap));
}

} // namespace
} // namespace zeph
