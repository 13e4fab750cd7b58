// The chat window's algorithms that work without widgets.
#include "ConnectPlan.h"
#include "InputPlan.h"
#include "ModeLine.h"
#include "NamesList.h"
#include "NickRule.h"
#include "OperatorCommands.h"
#include "ServerAddress.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Texts = std::vector<std::string>;

UserList ListOf(std::initializer_list<const char*> entries) {
    UserList list;
    for (const char* entry : entries) {
        list.Add(entry);
    }
    return list;
}

TEST(ConnectPlan, NeedsTheWholeProfileAndAServer) {
    const ChatProfile profile{"nikos", "n@x.gr"};
    const auto plan = ConnectPlan::Make(profile, " irc.corvane.gr ", "#ticker", 6667, "www");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->host, "irc.corvane.gr");
    EXPECT_EQ(plan->port, 6667);
    EXPECT_EQ(plan->nickName, "nikos");
    EXPECT_EQ(plan->userName, "nikos");
    EXPECT_EQ(plan->realName, "nikos");
    EXPECT_EQ(plan->emailAddr, "n@x.gr");
    EXPECT_EQ(plan->quitMessage, "www");
    EXPECT_EQ(plan->channelName, "#ticker");

    EXPECT_FALSE(ConnectPlan::Make(ChatProfile{"nikos", ""}, "irc", "#t", 6667, ""));
    EXPECT_FALSE(ConnectPlan::Make(ChatProfile{}, "irc", "#t", 6667, ""));
    EXPECT_FALSE(ConnectPlan::Make(profile, "  ", "#t", 6667, ""));

    // The room is cut to 100 characters (not bytes).
    const std::string room = "#" + std::string(60, 'a') + [] {
        std::string greek;
        for (int i = 0; i < 60; ++i) {
            greek += "λ";
        }
        return greek;
    }();
    const auto cut = ConnectPlan::Make(profile, "irc", room, 6667, "");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->channelName, room.substr(0, 61 + 39 * 2));
}

TEST(ServerAddress, TakesAnOptionalPort) {
    EXPECT_EQ(ServerAddress::Parse("127.0.0.1:16667", 6667)->port, 16667);
    EXPECT_EQ(ServerAddress::Parse("127.0.0.1:16667", 6667)->host, "127.0.0.1");
    EXPECT_EQ(ServerAddress::Parse("irc.corvane.gr", 6667)->port, 6667);
    EXPECT_EQ(ServerAddress::Parse("::1", 6667)->host, "::1"); // IPv6: no port
    // TLS: "+port", the usual TLS port, or a TLS default.
    EXPECT_TRUE(ServerAddress::Parse("irc.x.gr:+7000", 6667)->tls);
    EXPECT_EQ(ServerAddress::Parse("irc.x.gr:+7000", 6667)->port, 7000);
    EXPECT_TRUE(ServerAddress::Parse("irc.x.gr:6697", 6667)->tls);
    EXPECT_TRUE(ServerAddress::Parse("irc.x.gr", 6697)->tls);
    EXPECT_TRUE(ServerAddress::Parse("irc.x.gr", 7000, true)->tls);
    EXPECT_FALSE(ServerAddress::Parse("irc.x.gr:6667", 6697)->tls);
    EXPECT_FALSE(ServerAddress::Parse("irc.x.gr:+", 6667));
    for (const char* bad : {"", "host:", "host:0", "host:70000", "host:12a", "two words"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad, 6667)) << bad;
    }
}

TEST(InputPlan, SendsRawLinesRoomLinesAndPrivateMessages) {
    const auto raw = InputPlan::Make("/JOIN #other", InputMode::Room, std::nullopt);
    EXPECT_EQ(raw.kind, InputPlan::Kind::Raw);
    EXPECT_EQ(raw.raw, "JOIN #other");

    // A multi-line paste: one room message a line, blank lines skipped, each trimmed.
    const auto room = InputPlan::Make("  first\r\n\r\nsecond  \nthird", InputMode::Room, "bob");
    EXPECT_EQ(room.kind, InputPlan::Kind::Room);
    EXPECT_EQ(room.lines, (Texts{"first", "second", "third"}));

    // In "Prive" the same paste is one message to the entry without its "@".
    const auto prive = InputPlan::Make("  first\r\nsecond ", InputMode::Prive, "@bob");
    EXPECT_EQ(prive.kind, InputPlan::Kind::Private);
    EXPECT_EQ(prive.target, "bob");
    EXPECT_EQ(prive.text, "first second");

    EXPECT_EQ(InputPlan::Make("hi", InputMode::Prive, std::nullopt).kind,
              InputPlan::Kind::NoTarget);
    EXPECT_EQ(InputPlan::Make("", InputMode::Room, "bob").kind, InputPlan::Kind::Nothing);
    EXPECT_EQ(InputPlan::Make(" \n ", InputMode::Room, "bob").kind, InputPlan::Kind::Nothing);
}

TEST(OperatorCommands, GiveTakeAndKickForTheSelectedEntries) {
    UserList list = ListOf({"@bob", "carol", "dave", "erin"});
    list.SetSelected(0, true); // @bob: already an operator
    list.SetSelected(1, true); // carol
    const Texts give = OperatorCommands::GiveOperator(list, "#ticker");
    EXPECT_EQ(give, (Texts{"MODE  #ticker +o bob", "MODE  #ticker +o carol"}));
    // carol gets her "@" at once; bob's entry stays as it was.
    EXPECT_EQ(list.Texts(), (Texts{"@bob", "@carol", "dave", "erin"}));

    EXPECT_EQ(OperatorCommands::TakeOperator(list, "#ticker"),
              (Texts{"MODE #ticker -o bob", "MODE #ticker -o carol"}));

    EXPECT_TRUE(OperatorCommands::Kick(list, "#ticker").empty()); // nothing focused
    list.SetFocused(3);
    EXPECT_EQ(OperatorCommands::Kick(list, "#ticker"), (Texts{"KICK #ticker erin"}));
}

TEST(NamesList, RebuildsTheListOncePerRoundWithTheOwnNickOnce) {
    UserList list = ListOf({"stale"});
    NamesList names;
    names.Apply(list, "@alice bob  carol ", "alice");
    EXPECT_EQ(list.Texts(), (Texts{"@alice", "bob", "carol"}));
    EXPECT_EQ(list.SelectedTexts(), (Texts{"@alice"}));

    // A long room comes in several replies: they add up until the end of the names.
    names.Apply(list, "dave", "alice");
    EXPECT_EQ(list.Texts(), (Texts{"@alice", "bob", "carol", "dave"}));
    names.End();

    // A new round starts from the own nickname alone, which stays when the server omits it.
    names.Apply(list, "@zed", "alice");
    EXPECT_EQ(list.Texts(), (Texts{"@zed", "alice"}));
}

TEST(ModeLine, LogsTheChangeAndMovesTheOperatorMark) {
    const auto give = IrcLine::Parse(":alice!~a@h MODE #ticker +o bob");
    const auto mode = ModeLine::Read(*give, "#ticker");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->setter, "alice");
    EXPECT_EQ(mode->change, "+o bob");
    UserList list = ListOf({"bob", "carol", "@dave"});
    mode->ApplyTo(list);
    EXPECT_EQ(list.Texts(), (Texts{"@bob", "@dave", "carol"}));

    // Several modes at once, with arguments of other modes between them.
    const auto mixed =
        ModeLine::Read(*IrcLine::Parse(":s MODE #TICKER -o+lbo dave 10 x!*@* carol"), "#ticker");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->change, "-o+lbo dave 10 x!*@* carol");
    mixed->ApplyTo(list);
    EXPECT_EQ(list.Texts(), (Texts{"@bob", "@carol", "dave"}));

    EXPECT_FALSE(ModeLine::Read(*IrcLine::Parse(":a!b@c MODE #other +o bob"), "#ticker"));
    EXPECT_FALSE(ModeLine::Read(*IrcLine::Parse(":a!b@c MODE #ticker"), "#ticker"));
    EXPECT_FALSE(ModeLine::Read(*IrcLine::Parse(":alice MODE alice +i"), "#ticker"));
    // A mode without its argument changes nothing.
    EXPECT_TRUE(
        ModeLine::Read(*IrcLine::Parse(":a!b@c MODE #ticker +o"), "#ticker")->ranks.empty());
}

TEST(ModeLine, VoiceAndTheServersOwnRanksMoveTheirSymbols) {
    UserList list = ListOf({"dave", "erin"});
    ModeLine::Read(*IrcLine::Parse(":op!o@h MODE #ticker +vo dave dave"), "#ticker")->ApplyTo(list);
    EXPECT_EQ(list.Texts(), (Texts{"@dave", "erin"}));
    // Losing "@" shows the voice that is still held.
    ModeLine::Read(*IrcLine::Parse(":op!o@h MODE #ticker -o dave"), "#ticker")->ApplyTo(list);
    EXPECT_EQ(list.Texts(), (Texts{"+dave", "erin"}));

    // A server with half-operators ("(ohv)@%+"): "h" takes a nickname and shows "%".
    list.SetPrefixes("ohv", "@%+");
    const auto half =
        ModeLine::Read(*IrcLine::Parse(":op!o@h MODE #ticker +hl erin 5"), "#ticker", "ohv");
    half->ApplyTo(list);
    EXPECT_EQ(list.Texts(), (Texts{"%erin", "+dave"}));
}

TEST(NickRule, FallbacksKeepWithinTheServersLimits) {
    EXPECT_EQ(NickRule::AlternativeNick("nikos"), "v8_nikos");
    EXPECT_EQ(NickRule::AlternativeNick("zephyrion", 9), "v8_zephyr");

    struct Case {
        const char* refused;
        std::size_t longest;
        std::optional<std::string> fallback;
    };
    const Case cases[] = {
        {"zephyrion_demo", 9, "zephyrion"},
        {"Νίκος", 9, "zephyrion"}, // nothing Latin left: the program's own name
        {"Νίκος_7", 9, "_7"},      // what the protocol allows of it
        {"9lives", 9, "lives"},    // no digit in front
        {"-dash", 30, "dash"},
        {"nikos", 9, std::nullopt}, // valid: refused for another reason
        {"v8_v8_v8_", 9, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NickRule::AcceptableNick(c.refused, c.longest), c.fallback) << c.refused;
    }
    EXPECT_TRUE(NickRule::IsValid("a[b]{c}|^", 9));
    EXPECT_FALSE(NickRule::IsValid("zephyrion_demo", 9));
    EXPECT_FALSE(NickRule::IsValid("Νίκος", 30));
}

} // namespace
} // namespace zeph
