/*
 * Checks IrcLine::Parse on a table of server lines split into prefix, command and parameters,
 * checks that malformed lines fail with an error text, checks the sender and parameter helpers,
 * and checks IrcText's decoding, encoding and UTF-8 validation.
 */
#include "IrcLine.h"
#include "IrcText.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeph {
namespace {

// Parameters include the trailing text as their last item; hasTrailing tells whether it came after
// a colon.
struct ParseCase {
    const char* line;
    const char* prefix;
    const char* command;
    std::vector<std::string> params;
    bool hasTrailing;
};

class ParsesServerLines : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsesServerLines, IntoPrefixCommandAndParameters) {
    const ParseCase& c = GetParam();
    std::string error;
    // The error text is filled only on failure and is printed when a case does not parse.
    const auto line = IrcLine::Parse(c.line, &error);
    ASSERT_TRUE(line) << c.line << ": " << error;
    EXPECT_EQ(line->prefix, c.prefix);
    EXPECT_EQ(line->command, c.command);
    EXPECT_EQ(line->params, c.params);
    EXPECT_EQ(line->hasTrailing, c.hasTrailing);
}

// The rows show that the line ending is stripped, message tags are skipped, a lower-case command
// comes back upper-case, and a prefix-less line has an empty prefix.
INSTANTIATE_TEST_SUITE_P(
    Table, ParsesServerLines,
    testing::Values(
        ParseCase{":irc.test.local 353 alice = #ticker :@alice bob\r\n",
                  "irc.test.local",
                  "353",
                  {"alice", "=", "#ticker", "@alice bob"},
                  true},
        ParseCase{
            ":bob!~bob@127.0.0.1 JOIN :#ticker", "bob!~bob@127.0.0.1", "JOIN", {"#ticker"}, true},
        // Trailing text keeps its colons and inner blanks; an empty trailing text is a param.
        ParseCase{":a!u@h PRIVMSG #ticker :see: http://x.gr  now",
                  "a!u@h",
                  "PRIVMSG",
                  {"#ticker", "see: http://x.gr  now"},
                  true},
        ParseCase{":alice!~alice@127.0.0.1 PART #ticker :",
                  "alice!~alice@127.0.0.1",
                  "PART",
                  {"#ticker", ""},
                  true},
        // Several blanks between parameters (as in "MODE  #room +o nick") and no trailing.
        ParseCase{":alice!a@h MODE  #ticker +o   bob ",
                  "alice!a@h",
                  "MODE",
                  {"#ticker", "+o", "bob"},
                  false},
        ParseCase{"PING :irc.test.local", "", "PING", {"irc.test.local"}, true},
        ParseCase{"ping token", "", "PING", {"token"}, false},
        ParseCase{
            "@time=2024-01-01T00:00:00Z :s 001 me :Welcome", "s", "001", {"me", "Welcome"}, true},
        ParseCase{"NOTICE AUTH :*** Looking up your hostname",
                  "",
                  "NOTICE",
                  {"AUTH", "*** Looking up your hostname"},
                  true},
        ParseCase{":server QUIT", "server", "QUIT", {}, false}));

TEST(IrcLine, ReportsLinesThatDoNotParse) {
    // A numeric must have exactly three digits, a command may not hold '-', and the NUL line is
    // built with an explicit length so the byte after it stays in the string.
    const std::vector<std::string> broken = {
        "",         "\r\n",        "   ",        ":",           ":server",
        ": 001 me", ":s 12 me :x", ":s 1234 :x", ":s PRIV-MSG", std::string("PRIVMSG a :b\0c", 14),
        "@tag-only"};
    for (const std::string& text : broken) {
        std::string error;
        EXPECT_FALSE(IrcLine::Parse(text, &error)) << "'" << text << "'";
        EXPECT_FALSE(error.empty()) << "'" << text << "'";
    }
}

TEST(IrcLine, NamesTheSenderOfAUserOrServerPrefix) {
    // For a user prefix, Nick is the part before '!' and Address the part after it.
    const auto user = IrcLine::Parse(":bob!~bob@10.0.0.1 KICK #t carol");
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->FromUser());
    EXPECT_EQ(user->Nick(), "bob");
    EXPECT_EQ(user->Address(), "~bob@10.0.0.1");
    // Trailing gives the last parameter even though no colon introduced it.
    EXPECT_EQ(user->Trailing(), "carol");
    // An index past the parameters gives an empty string rather than failing.
    EXPECT_EQ(user->Param(7), "");

    const auto server = IrcLine::Parse(":irc.test.local 433 * alice :Nickname already in use");
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->FromUser());
    // A server prefix has no '!', so Nick returns the whole prefix and Address is empty.
    EXPECT_EQ(server->Nick(), "irc.test.local");
    EXPECT_EQ(server->Address(), "");
    EXPECT_TRUE(server->IsNumeric());
}

TEST(IrcText, ReadsUtf8AndCodePage1253AndSends1253) {
    // Valid UTF-8 passes through Decode unchanged; other bytes are read as code page 1253.
    EXPECT_EQ(IrcText::Decode("Καλησπέρα"), "Καλησπέρα");
    EXPECT_EQ(IrcText::Decode("\xCA\xE1\xEB\xE7\xF3\xF0\xDD\xF1\xE1"), "Καλησπέρα");
    EXPECT_EQ(IrcText::Encode("Καλησπέρα"), "\xCA\xE1\xEB\xE7\xF3\xF0\xDD\xF1\xE1");
    // Overlong forms and surrogates are not UTF-8.
    EXPECT_FALSE(IrcText::IsValidUtf8("\xC0\xAF"));
    EXPECT_FALSE(IrcText::IsValidUtf8("\xED\xA0\x80"));
    // A lead byte with no continuation byte after it is also rejected.
    EXPECT_FALSE(IrcText::IsValidUtf8("\xCE"));
    EXPECT_TRUE(IrcText::IsValidUtf8("plain ascii"));
}

} // namespace
} // namespace zeph
