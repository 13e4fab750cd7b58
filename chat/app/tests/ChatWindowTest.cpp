// The chat window on its own, without a server.
#include "ChatWindow.h"
#include "ChatFolder.h"
#include "Deployment.h"
#include "InputMemo.h"
#include "LiveScoreStrip.h"
#include "RecordingDesktop.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(ChatWindow, StartsAsTheUserFirstSeesIt) {
    RecordingDesktop desktop;
    ChatFolder folder("", "");
    ChatWindow window;
    EXPECT_EQ(window.windowTitle(), "Chat");
    EXPECT_EQ(window.size(), QSize(640, 544));
    EXPECT_EQ(window.Label1->text(),
              QString::fromUtf8("Πατήστε Connect και υα συνδεθείτε στο Δωμάτιο Βοηθειας ") +
                  QString::fromStdString(DeploymentValues().makerWebAddress));
    EXPECT_TRUE(window.Panel3->isHidden());
    EXPECT_EQ(window.Edit5->text(), "#ticker");
    EXPECT_EQ(window.Edit1->text(), QString::fromStdString(DeploymentValues().chatServer));
    EXPECT_TRUE(window.RoomButton->isChecked());
    QStringList menu;
    for (const QAction* action : window.PopupMenu1->actions()) {
        menu << action->text();
    }
    EXPECT_EQ(menu, QStringList({QString::fromUtf8("Δώσε @"), QString::fromUtf8("Πάρε @"),
                                 QString::fromUtf8("Kick Τον Χρήστη"), "Register Nickname",
                                 QString::fromUtf8("Δώσε το Pass")}));
    EXPECT_EQ(window.ListBox1->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST(ChatWindow, WithoutAProfileConnectDoesNothing) {
    RecordingDesktop desktop;
    ChatFolder folder("nikos", ""); // no e-mail address
    ChatWindow window;
    window.FormActivate();
    window.LMDShapeButton1Click();
    EXPECT_FALSE(window.Irc().IsActive());
    EXPECT_TRUE(window.LogText().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
    window.Timer1Timer(); // a JOIN to a connection that was never made
}

TEST(ChatWindow, LiveScoresStripShowsTheMakersPage) {
    RecordingDesktop desktop;
    ChatFolder folder("", "");
    ChatWindow window;
    window.CheckBox1->setChecked(true);
    window.CheckBox1Click();
    EXPECT_FALSE(window.Panel3->isHidden());
    EXPECT_EQ(window.Panel3->height(), 57);
    EXPECT_EQ(window.WebBrowser11->Address().toString().toStdString(),
              DeploymentValues().LiveScoreAddress());
    window.CheckBox1->setChecked(false);
    window.CheckBox1Click();
    EXPECT_TRUE(window.Panel3->isHidden());
    EXPECT_EQ(window.WebBrowser11->Address(), QUrl("about:blank"));
}

// A web address and a local file address are both passed in, but only the web address may reach
// the desktop afterwards.
TEST(ChatWindow, OpensOnlyWebAddressesAfterPendingEvents) {
    RecordingDesktop desktop;
    ChatFolder folder("", "");
    ChatWindow window;
    window.RichEdit1URLClick(QUrl("http://www.corvane.gr/x"));
    window.RichEdit1URLClick(QUrl("file:///etc/passwd"));
    // Opening is put off until the event loop runs; the short wait below lets it run, and only
    // then does the link appear.
    EXPECT_TRUE(desktop.links.empty()); // not before the pending messages ran
    QTest::qWait(20);
    ASSERT_EQ(desktop.links.size(), 1u);
    EXPECT_EQ(desktop.links[0], QUrl("http://www.corvane.gr/x"));
}

// Server lines are fed straight into the client here, so the window is tested without any socket.
TEST(ChatWindow, ShowsServerLinesInTheStatusBarAndSurvivesBrokenOnes) {
    RecordingDesktop desktop;
    ChatFolder folder("", "");
    ChatWindow window;
    window.Irc().ProcessLine(":irc.test.local NOTICE alice :hello there");
    EXPECT_EQ(window.fcStatusBar1->currentMessage(), "* :irc.test.local NOTICE alice :hello there");
    EXPECT_TRUE(window.LogText().endsWith("irc.test.local  notice msg   hello there"));
    // Each broken line must be taken without a crash; the status bar then shows the last raw line
    // fed in.
    for (const char* broken : {":", ":s 12 x", "\x01\x02", ":a!b@c KICK"}) {
        window.Irc().ProcessLine(broken);
    }
    EXPECT_TRUE(window.fcStatusBar1->currentMessage().startsWith("* :a!b@c KICK"));
    // Feeding the short unparseable line again shows that a line the parser cannot read is still
    // echoed, together with the window's wording for an unreadable line.
    window.Irc().ProcessLine(":s 12 x");
    EXPECT_TRUE(window.fcStatusBar1->currentMessage().contains(":s 12 x"));
    EXPECT_TRUE(
        window.fcStatusBar1->currentMessage().contains(QString::fromUtf8("δεν διαβάζεται")));
}

// With "Prive" chosen and an empty user list there is no recipient. The text stays in the box, a
// reason is shown in the status bar, and nothing is logged.
TEST(ChatWindow, PriveWithAnEmptyListKeepsTheText) {
    RecordingDesktop desktop;
    ChatFolder folder("", "");
    ChatWindow window;
    window.PriveButton->setChecked(true);
    window.Memo1->setPlainText("hello");
    window.Memo1Return();
    EXPECT_EQ(window.Memo1->toPlainText(), "hello");
    EXPECT_FALSE(window.fcStatusBar1->currentMessage().isEmpty());
    EXPECT_TRUE(window.LogText().isEmpty());
}

TEST(ChatWindow, ReturnInTheInputBoxSendsInsteadOfBreakingTheLine) {
    RecordingDesktop desktop;
    ChatFolder folder("", "");
    ChatWindow window;
    window.PriveButton->setChecked(true); // nobody to send to: the text stays as it was
    QTest::keyClicks(window.Memo1, "abc");
    // A real Return key press must call the send path rather than insert a line break. With no
    // recipient the text is therefore left exactly as typed.
    QTest::keyClick(window.Memo1, Qt::Key_Return);
    EXPECT_EQ(window.Memo1->toPlainText(), "abc");
    // Setting 50 characters more than the limit leaves exactly InputMemo::MaxLength characters in
    // the box.
    window.Memo1->setPlainText(QString(InputMemo::MaxLength + 50, 'x'));
    EXPECT_EQ(window.Memo1->toPlainText().size(), InputMemo::MaxLength);
}

} // namespace
} // namespace zeph
