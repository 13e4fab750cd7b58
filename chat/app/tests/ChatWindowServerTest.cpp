// The chat window against a real IRC server (ngircd), with a second, scripted person in the
// room.
#include "ChatServerTest.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

TEST_F(ChatServer, JoinsOnANoticeAndTalksInTheRoomAndInPrivate) {
    ScriptedClient& bob = Person("bob", true); // first in the room: its operator
    bob.Send(QString::fromUtf8("TOPIC #ticker :Καλώς ήρθατε"));
    ASSERT_FALSE(bob.WaitFor(" TOPIC ").isEmpty());

    OpenWindow("alice");
    ConnectWindow(false);
    EXPECT_EQ(ColourOf("* Connected"), kRed);
    EXPECT_FALSE(m_window->JoinedFlag());

    // A private notice while outside the room: logged, then the window joins.
    bob.Send("NOTICE alice :hello alice");
    ASSERT_TRUE(WaitLog(QString::fromUtf8("<prive απο τον bob> hello alice")));
    EXPECT_EQ(ColourOf(QString::fromUtf8("<prive απο τον bob> hello alice")), kGrey);
    ASSERT_TRUE(WaitLog("* Now talking in #ticker"));
    EXPECT_EQ(ColourOf("* Now talking in #ticker"), kGreen);
    EXPECT_TRUE(m_window->JoinedFlag());
    EXPECT_EQ(m_window->windowTitle(), QString::fromUtf8("* Topic is :Καλώς ήρθατε"));
    ASSERT_TRUE(WaitUsers({"@bob", "alice"})); // the own nickname listed once
    EXPECT_FALSE(bob.WaitFor(":alice!~alice@127.0.0.1 JOIN :#ticker").isEmpty());

    Type(QString::fromUtf8("γεια σου bob"));
    EXPECT_FALSE(bob.WaitFor(QString::fromUtf8("PRIVMSG #ticker :γεια σου bob")).isEmpty());
    EXPECT_EQ(ColourOf(QString::fromUtf8("<alice> γεια σου bob")), kBlack);
    EXPECT_TRUE(m_window->Memo1->toPlainText().isEmpty());

    // "AutoShow" opens the address of a room message, and only the address.
    m_window->CheckBox2->setChecked(true);
    bob.Send(QString::fromUtf8("PRIVMSG #ticker :δες www.corvane.gr/live τώρα αμέσως"));
    ASSERT_TRUE(WaitLog(QString::fromUtf8("<bob> δες www.corvane.gr/live τώρα αμέσως")));
    ASSERT_EQ(m_desktop.links.size(), 1u);
    EXPECT_EQ(m_desktop.links[0], QUrl("http://www.corvane.gr/live"));

    // Private messages both ways; the "@" of the entry is not part of the target.
    m_window->PriveButton->setChecked(true);
    Select("@bob");
    Type(QString::fromUtf8("μόνο για σένα\nκαι αυτό"));
    EXPECT_FALSE(bob.WaitFor(QString::fromUtf8("PRIVMSG bob :μόνο για σένα και αυτό")).isEmpty());
    EXPECT_EQ(ColourOf(QString::fromUtf8("<Prive Στον : bob> μόνο για σένα και αυτό")), kGrey);
    bob.Send(QString::fromUtf8("PRIVMSG alice :ευχαριστώ"));
    ASSERT_TRUE(WaitLog(QString::fromUtf8("<prive απο τον bob> ευχαριστώ")));

    // A raw line.
    Type("/PRIVMSG bob :raw hello");
    EXPECT_FALSE(bob.WaitFor("PRIVMSG bob :raw hello").isEmpty());

    // A multi-line paste in "Room": one message a line, 600 ms apart, the window free meanwhile.
    m_window->RoomButton->setChecked(true);
    Type(QString::fromUtf8("ένα\nδύο"));
    EXPECT_TRUE(m_window->Memo1->toPlainText().isEmpty());
    ASSERT_FALSE(bob.WaitFor(QString::fromUtf8("PRIVMSG #ticker :ένα")).isEmpty());
    QElapsedTimer gap;
    gap.start();
    ASSERT_FALSE(bob.WaitFor(QString::fromUtf8("PRIVMSG #ticker :δύο")).isEmpty());
    EXPECT_GE(gap.elapsed(), 450);
    EXPECT_TRUE(WaitLog(QString::fromUtf8("<alice> δύο")));

    bob.Send("PART #ticker");
    ASSERT_TRUE(WaitLog("* bob (~bob@127.0.0.1) has left #ticker"));
    EXPECT_TRUE(WaitUsers({"alice"})); // the operator's "@" entry goes too
    bob.Send("JOIN #ticker");
    ASSERT_TRUE(WaitLog("* bob (~bob@127.0.0.1) has joined #ticker"));
    EXPECT_TRUE(WaitUsers({"alice", "bob"}));
    bob.Send(QString::fromUtf8("QUIT :τα λέμε"));
    ASSERT_TRUE(WaitLog(QString::fromUtf8("* bob (~bob@127.0.0.1) Quit (\"τα λέμε\")")));
    EXPECT_TRUE(WaitUsers({"alice"}));
}

TEST_F(ChatServer, OperatorGivesAndTakesTheAtAndKicks) {
    OpenWindow("alice");
    ConnectWindow(true); // first in the room: its operator
    EXPECT_TRUE(WaitUsers({"@alice"}));
    ScriptedClient& bob = Person("bob", true);
    ASSERT_TRUE(WaitUsers({"@alice", "bob"}));

    Select("bob");
    m_window->N1Click();
    EXPECT_FALSE(bob.WaitFor(":alice!~alice@127.0.0.1 MODE #ticker +o bob").isEmpty());
    ASSERT_TRUE(WaitLog("* alice set +o bob"));
    EXPECT_EQ(ColourOf("* alice set +o bob"), kGreen);
    EXPECT_EQ(Users(), (QStringList{"@alice", "@bob"}));

    Select("@bob");
    m_window->N2Click();
    ASSERT_TRUE(WaitLog("* alice set -o bob"));
    EXPECT_TRUE(WaitUsers({"@alice", "bob"}));

    // A nick change keeps the operator's "@".
    Select("bob");
    m_window->N1Click();
    ASSERT_TRUE(WaitUsers({"@alice", "@bob"}));
    bob.Send("NICK bobby");
    ASSERT_TRUE(WaitLog("* bob is now known as bobby"));
    EXPECT_TRUE(WaitUsers({"@alice", "@bobby"}));

    Select("@bobby");
    m_window->Kick1Click();
    EXPECT_FALSE(bob.WaitFor("KICK #ticker bobby").isEmpty());
    ASSERT_TRUE(WaitLog("* bobby was kicked by alice (alice)"));
    EXPECT_EQ(ColourOf("* bobby was kicked by alice (alice)"), kRed);
    EXPECT_TRUE(WaitUsers({"@alice"}));

    // The user's own nick change.
    Type("/NICK alicia");
    ASSERT_TRUE(WaitLog("* alice is now known as alicia"));
    EXPECT_EQ(m_window->OwnNick(), "alicia");
    EXPECT_TRUE(WaitUsers({"@alicia"}));
    Type("/PART #ticker");
    ASSERT_TRUE(WaitLog(QString::fromUtf8("* Εφυγες απο το δωμάτιο #ticker")));
    EXPECT_FALSE(m_window->JoinedFlag());
}

TEST_F(ChatServer, NicknameInUseGoesOnAsV8) {
    Person("alice", false);
    OpenWindow("alice");
    m_window->LMDShapeButton1Click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_registered; }, 5000));
    EXPECT_EQ(m_desktop.messages,
              QStringList{QString::fromUtf8(
                  "Το ονομα το εχει καποιος αλλος σε βάζω μεσα με το ονομα _Inuse")});
    EXPECT_EQ(m_window->OwnNick(), "v8_alice");
    m_window->Timer1Timer();
    ASSERT_TRUE(WaitLog("* Now talking in #ticker"));
    Type("hi");
    EXPECT_TRUE(WaitLog("<v8_alice> hi"));
}

TEST_F(ChatServer, TheServersDisconnectIsLoggedAndKeepsTheJoinedFlag) {
    OpenWindow("alice");
    ConnectWindow(true);
    m_server.Stop();
    ASSERT_TRUE(WaitLog("* Disconnected from server "));
    EXPECT_EQ(ColourOf("* Disconnected from server "), kRed);
    EXPECT_TRUE(m_window->JoinedFlag());
    m_window->FormActivate(); // no new attempt until "Connect"
    EXPECT_FALSE(m_window->Irc().IsActive());

    m_window->LMDShapeButton1Click();
    EXPECT_TRUE(WaitLog(QString::fromUtf8(
        "* Η σύνδεση με τον 127.0.0.1 δεν έγινε: ο διακομιστής αρνήθηκε τη σύνδεση")));
}

TEST_F(ChatServer, ClosingTheWindowLeavesTheRoomAndQuits) {
    ScriptedClient& bob = Person("bob", true);
    OpenWindow("alice");
    ConnectWindow(true);
    ASSERT_FALSE(bob.WaitFor("JOIN :#ticker").isEmpty());
    m_window->close();
    EXPECT_FALSE(bob.WaitFor(":alice!~alice@127.0.0.1 PART #ticker").isEmpty());
    EXPECT_TRUE(WaitLog("* Disconnected from server "));
}

TEST_F(ChatServer, NicknameServicePasswordGoesOnlyToTheServicesHostAndNeverUnasked) {
    // No services on this network: whoever takes the nickname "NickServ" is an ordinary user.
    ScriptedClient& mallory = Person("NickServ", true);
    OpenWindow("alice");
    m_folder->WriteSettings("chat_services_host = services.test.local\n");
    ConnectWindow(true);

    // Over a plain connection the player is asked first; "no" sends nothing.
    m_desktop.password = "s3cret";
    m_window->Identify1Click();
    ASSERT_EQ(m_desktop.questions.size(), 1);
    EXPECT_TRUE(m_desktop.questions[0].contains(QString::fromUtf8("απλό κείμενο")));
    EXPECT_TRUE(WaitLog(
        QString::fromUtf8("* Ο κωδικός δεν στάλθηκε: η σύνδεση δεν είναι κρυπτογραφημένη")));

    // "Yes": the password is addressed to NickServ on the services host, which this network
    // does not have, so nobody receives it and the log says so.
    m_desktop.confirm = true;
    m_window->Identify1Click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return LogLines().filter("NickServ@services.test.local").size() == 1; }, 5000));
    EXPECT_TRUE(LogLines().filter("NickServ@services.test.local")[0].startsWith(
        QString::fromUtf8("* Το μήνυμα προς NickServ@services.test.local δεν παραδόθηκε")));
    EXPECT_EQ(m_desktop.prompts.size(), 1); // asked once, kept for the session

    // Outside the room the impostor's notice makes the window join, but the automatic
    // identification goes to the services host as well.
    Type("/PART #ticker");
    ASSERT_TRUE(WaitLog(QString::fromUtf8("* Εφυγες απο το δωμάτιο #ticker")));
    mallory.Send("NOTICE alice :This nickname is registered. Identify to me");
    ASSERT_TRUE(WaitLog("* Now talking in #ticker"));
    EXPECT_FALSE(mallory.WaitFor("JOIN :#ticker").isEmpty());
    QTest::qWait(300);
    for (const QString& line : mallory.Pending()) {
        EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
    }
    EXPECT_FALSE(m_window->LogText().contains("s3cret"));
    EXPECT_FALSE(m_window->fcStatusBar1->currentMessage().contains("s3cret"));
}

} // namespace
} // namespace zeph
