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

    // A renamed entry moves to its new place and keeps its selection.
    list.SelectOnly(1); // zed
    list.Rename("zed", "@zed");
    EXPECT_EQ(list.Texts(), (Texts{"@zed", "carol"}));
    EXPECT_EQ(list.SelectedTexts(), (Texts{"@zed"}));
    EXPECT_EQ(list.FocusedText(), "@zed");

    list.Rename("nobody", "x");
    EXPECT_EQ(list.Texts(), (Texts{"@zed", "carol"}));
    EXPECT_EQ(UserList::WithoutOperatorMark("@zed"), "zed");
    EXPECT_EQ(UserList::WithoutOperatorMark("zed"), "zed");
}

} // namespace
} // namespace zeph
