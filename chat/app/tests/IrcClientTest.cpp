// The IRC client against a fake server (what goes over the wire) and against ngircd (two
// clients in one room).
#include "IrcClient.h"
#include "NgircdServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

// A server socket that the test reads and writes by hand.
class FakeServer : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        m_client.SetServer("127.0.0.1", m_server.serverPort());
        m_client.SetNickName("alice");
        m_client.SetUserName("test");
        m_client.SetRealName("test");
        m_client.SetQuitMessage("http://www.corvane.gr");
        m_client.SetVersionReply("Zephyrion chat");
        QObject::connect(&m_client, &IrcClient::chatEvent,
                         [this](const ChatEvent& e) { m_events.push_back(e); });
        m_client.Connect();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }, 5000));
        m_peer.reset(m_server.nextPendingConnection());
    }

    // The next lines the client wrote, without CR LF.
    QList<QByteArray> Received(int count) {
        QList<QByteArray> lines;
        const bool complete = QTest::qWaitFor(
            [&] {
                while (m_peer->canReadLine()) {
                    lines << m_peer->readLine();
                }
                return lines.size() >= count;
            },
            5000);
        EXPECT_TRUE(complete) << "expected " << count << " lines, got " << lines.size();
        for (QByteArray& line : lines) {
            EXPECT_TRUE(line.endsWith("\r\n")) << line.toStdString();
            line.chop(2);
        }
        return lines;
    }
    void ServerSays(const QByteArray& bytes) {
        m_peer->write(bytes);
        m_peer->flush();
    }

    QTcpServer m_server;
    IrcClient m_client;
    std::unique_ptr<QTcpSocket> m_peer;
    std::vector<ChatEvent> m_events;
};

TEST_F(FakeServer, RegistersAndAnswersPingAndVersion) {
    EXPECT_EQ(Received(2), (QList<QByteArray>{"NICK alice", "USER test 0 * :test"}));
    ASSERT_FALSE(m_events.empty());
    EXPECT_EQ(m_events.front().type, ChatEventType::Connected);

    ServerSays("PING :irc.test.local\r\n:bob!b@h PRIVMSG alice :\x01VERSION\x01\r\n");
    EXPECT_EQ(Received(2), (QList<QByteArray>{"PONG :irc.test.local",
                                              "NOTICE bob :\x01VERSION Zephyrion chat\x01"}));
    // Neither reached the window as an event.
    EXPECT_EQ(m_events.size(), 1u);
}

TEST_F(FakeServer, ReportsBrokenLinesAndGoesOn) {
    Received(2);
    QSignalSpy malformed(&m_client, &IrcClient::malformedLine);
    // Lines split across reads, a broken one in the middle, a bare LF ending.
    ServerSays(":s 001 alice :Wel");
    QTest::qWait(20);
    ServerSays("come\r\n:s 12 broken\r\n:bob!b@h PRIVMSG #ticker :still here\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_events.size() >= 2; }, 5000));
    ASSERT_EQ(malformed.count(), 1);
    EXPECT_EQ(malformed.at(0).at(0).toString(), ":s 12 broken");
    EXPECT_EQ(m_events.back().type, ChatEventType::ChannelMessage);
    EXPECT_EQ(m_events.back().text, "still here");

    // A "line" that never ends is dropped once it is too long; the client goes on.
    ServerSays(QByteArray(IrcClient::MaxPendingBytes + 10, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return malformed.count() == 2; }, 5000));
    ServerSays("\r\n:bob!b@h PRIVMSG #ticker :after\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_events.back().text == "after"; }, 5000));
}

TEST_F(FakeServer, SendsOneLineACommandInCodePage1253) {
    Received(2);
    m_client.SendMessage("#ticker", "γεια\r\nQUIT :injected");
    m_client.SendRaw("MODE  #ticker +o bob");
    const auto lines = Received(2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "PRIVMSG #ticker :\xE3\xE5\xE9\xE1  QUIT :injected");
    EXPECT_EQ(lines[1], "MODE  #ticker +o bob");

    m_client.Disconnect();
    EXPECT_EQ(Received(1), (QList<QByteArray>{"QUIT :http://www.corvane.gr"}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_events.back().type == ChatEventType::Disconnected; }, 5000));
}

TEST(IrcClientConnect, ReportsAServerThatIsNotThere) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    IrcClient client;
    client.SetServer("127.0.0.1", port);
    client.SetNickName("alice");
    QSignalSpy failed(&client, &IrcClient::connectionFailed);
    client.Connect();
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toString(),
              QString::fromUtf8("ο διακομιστής αρνήθηκε τη σύνδεση"));
    // Sends to a connection that was never made go nowhere.
    client.Join("#ticker");
}

// Two clients of the program in one room of a real server.
TEST(IrcClientNgircd, TwoClientsTalkInARoom) {
    if (NgircdServer::Executable().isEmpty()) {
        GTEST_SKIP() << NgircdServer::MissingMessage().toStdString();
    }
    NgircdServer server;
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();

    struct Person {
        IrcClient client;
        std::vector<ChatEvent> events;
        // The last event of `type` (with `text`, when given).
        const ChatEvent* Find(ChatEventType type, const std::string& text = {}) const {
            const auto found =
                std::find_if(events.rbegin(), events.rend(), [&](const ChatEvent& e) {
                    return e.type == type && (text.empty() || e.text == text);
                });
            return found == events.rend() ? nullptr : &*found;
        }
        bool Has(ChatEventType type, const std::string& text = {}) const {
            return Find(type, text) != nullptr;
        }
    };
    Person alice;
    Person bob;
    for (auto [person, nick] : {std::pair{&alice, "alice"}, std::pair{&bob, "bob"}}) {
        person->client.SetServer("127.0.0.1", server.Port());
        person->client.SetNickName(nick);
        person->client.SetRealName(nick);
        person->client.SetQuitMessage("bye from " + std::string(nick));
        QObject::connect(&person->client, &IrcClient::chatEvent,
                         [person](const ChatEvent& e) { person->events.push_back(e); });
        person->client.Connect();
    }
    QSignalSpy aliceLines(&alice.client, &IrcClient::lineParsed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.client.IsConnected(); }, 5000));
    ASSERT_TRUE(aliceLines.wait(5000));

    alice.client.Join("#ticker");
    ASSERT_TRUE(QTest::qWaitFor([&] { return alice.Has(ChatEventType::EndOfNames); }, 5000));
    bob.client.Join("#ticker");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.Has(ChatEventType::Names, "bob @alice"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return alice.Has(ChatEventType::Join) && !alice.Find(ChatEventType::Join)->fromSelf;
        },
        5000));
    const ChatEvent& bobJoined = *alice.Find(ChatEventType::Join);
    EXPECT_EQ(bobJoined.nick, "bob");
    EXPECT_EQ(bobJoined.address, "~bob@127.0.0.1");
    EXPECT_FALSE(bobJoined.fromSelf);

    bob.client.SendMessage("#ticker", "Καλησπέρα σε όλους");
    alice.client.SendMessage("bob", "γεια σου bob");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return alice.Has(ChatEventType::ChannelMessage, "Καλησπέρα σε όλους"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bob.Has(ChatEventType::PrivateMessage, "γεια σου bob"); }, 5000));

    bob.client.Part("#ticker");
    ASSERT_TRUE(QTest::qWaitFor([&] { return alice.Has(ChatEventType::Part); }, 5000));
    bob.client.Join("#ticker");
    bob.client.Disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alice.Has(ChatEventType::Quit); }, 5000));
    EXPECT_NE(alice.Find(ChatEventType::Quit)->text.find("bye from bob"), std::string::npos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.Has(ChatEventType::Disconnected); }, 5000));
}

} // namespace
} // namespace zeph
