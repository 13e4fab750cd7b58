#include "UserList.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Texts = std::vector<std::string>;

TEST(UserList, KeepsEntriesInAlphabeticalOrderWithoutCase) {
    UserList list;
    for (const char* nick : {"nikos", "@Maria", "Bob", "alice", "@giorgos"}) {
        list.Add(nick);
    }
    EXPECT_EQ(list.Texts(), (Texts{"@giorgos", "@Maria", "alice", "Bob", "nikos"}));
}

TEST(UserList, RenamesAndRemovesBareAndOperatorEntries) {
    UserList list;
    for (const char* nick : {"bob", "@bob", "carol", "zed"}) {
        list.Add(nick);
    }
    list.RemoveNick("BOB"); // both the plain and the "@" entry, without case
    EXPECT_EQ(list.Texts(), (Texts{"carol", "zed"}));

    // An entry that gains a rank moves to its new place and keeps its selection.
    list.SelectOnly(1); // zed
    list.SetRank("zed", 'o', true);
    EXPECT_EQ(list.Texts(), (Texts{"@zed", "carol"}));
    EXPECT_EQ(list.SelectedTexts(), (Texts{"@zed"}));
    EXPECT_EQ(list.FocusedText(), "@zed");
    list.RenameNick("zed", "Zorro"); // the rank and the selection go along
    EXPECT_EQ(list.SelectedTexts(), (Texts{"@Zorro"}));

    list.RenameNick("nobody", "x");
    EXPECT_EQ(list.Texts(), (Texts{"@Zorro", "carol"}));
    EXPECT_EQ(UserList::WithoutOperatorMark("@zed"), "zed");
    EXPECT_EQ(UserList::WithoutOperatorMark("zed"), "zed");
}

TEST(UserList, MatchesPeopleWithoutTheServersPrefixes) {
    UserList list;
    list.SetPrefixes("qaohv", "~&@%+");
    for (const char* entry : {"+dave", "~owner", "@+both", "erin", "%half"}) {
        list.Add(entry);
    }
    // Highest rank first; a person with several ranks shows the highest.
    EXPECT_EQ(list.Texts(), (Texts{"~owner", "@both", "%half", "+dave", "erin"}));
    EXPECT_EQ(list.Bare("+dave"), "dave");
    EXPECT_TRUE(list.Contains("DAVE"));
    EXPECT_EQ(list.EntryOf("dave"), "+dave");

    // A voiced person who leaves leaves no ghost; losing "@" shows the voice still held.
    list.RemoveNick("dave");
    list.SetRank("both", 'o', false);
    EXPECT_EQ(list.Texts(), (Texts{"~owner", "%half", "+both", "erin"}));
    list.Add("@erin"); // a names reply for someone listed: the rank is added, not a copy
    EXPECT_EQ(list.Texts(), (Texts{"~owner", "@erin", "%half", "+both"}));
}

TEST(UserList, HoldsAtMostItsBoundAndStaysQuickWhenLarge) {
    UserList list;
    for (std::size_t i = 0; i < UserList::MaxEntries + 50; ++i) {
        list.Add("u" + std::to_string(i));
    }
    EXPECT_EQ(list.Size(), UserList::MaxEntries);
    EXPECT_FALSE(list.Add("late"));
    // Someone listed still changes; one who leaves makes room.
    EXPECT_TRUE(list.Add("@u7"));
    EXPECT_EQ(list.Texts().front(), "@u7");
    list.RemoveNick("u8");
    EXPECT_TRUE(list.Add("late"));
    EXPECT_TRUE(list.Contains("late"));
}

} // namespace
} // namespace zeph
