// The IRC client against a fake server (what goes over the wire) and against ngircd (two
// clients in one room).
#include "IrcClient.h"
#include "IrcText.h"
#include "NgircdServer.h"
#include "TestCertificate.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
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
    // Port 0 lets the system pick a free port. The client is fully set up and its chatEvent
    // handler is connected before Connect, so the first Connected event is recorded too.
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
        // The accepted socket is owned here, and every test reads and writes the client's traffic
        // through it.
        m_peer.reset(m_server.nextPendingConnection());
    }

    // The next lines the client wrote, without CR LF.
    QList<QByteArray> Received(int count) {
        // Lines are collected until at least `count` have arrived. Lines that came in the same
        // read are all kept, so more than `count` may come back.
        QList<QByteArray> lines;
        const bool complete = QTest::qWaitFor(
            [&] {
                while (m_peer->canReadLine()) {
                    lines << m_peer->readLine();
                }
                return lines.size() >= count;
            },
            5000);
        // On a timeout the lines read so far are still returned, so a later comparison shows what
        // did arrive.
        EXPECT_TRUE(complete) << "expected " << count << " lines, got " << lines.size();
        for (QByteArray& line : lines) {
            // Every line the client writes must end in CR LF. Two characters are chopped whether
            // or not that check passed.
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
    EXPECT_EQ(Received(3), (QList<QByteArray>{"CAP LS 302", "NICK alice", "USER test 0 * :test"}));
    ASSERT_FALSE(m_events.empty());
    EXPECT_EQ(m_events.front().type, ChatEventType::Connected);

    // Two lines come in one write. The PING must be answered with PONG, and the CTCP VERSION
    // request with a NOTICE that carries the configured version reply.
    ServerSays("PING :irc.test.local\r\n:bob!b@h PRIVMSG alice :\x01VERSION\x01\r\n");
    EXPECT_EQ(Received(2), (QList<QByteArray>{"PONG :irc.test.local",
                                              "NOTICE bob :\x01VERSION Zephyrion chat\x01"}));
    // Neither reached the window as an event.
    EXPECT_EQ(m_events.size(), 1u);
}

// The password is set only after registration began. The server's capability list spans two lines,
// and the client may end negotiation only after the final line, the one without the "*".
TEST_F(FakeServer, NeverGivesThePasswordOverAPlainConnection) {
    Received(3);
    m_client.SetSaslPassword("s3cret");
    // The server offers SASL in two lines; without TLS the client ends the list unasked.
    ServerSays(":irc.x CAP * LS * :multi-prefix\r\n:irc.x CAP * LS :sasl=PLAIN,EXTERNAL\r\n");
    EXPECT_EQ(Received(1), (QList<QByteArray>{"CAP END"}));
    // SASL is recorded as offered, yet no 001 came, so the client is not registered.
    EXPECT_TRUE(m_client.SaslOffered());
    EXPECT_FALSE(m_client.IsRegistered());
}

TEST_F(FakeServer, FollowsTheServersLimitsAndSplitsLongMessages) {
    Received(3);
    // The 005 line sets a nickname limit of 30 and a three-symbol rank prefix list, both read back
    // below.
    ServerSays(":irc.x 001 alice :Welcome\r\n"
               ":irc.x 005 alice NICKLEN=30 PREFIX=(ohv)@%+ UTF8ONLY :are supported\r\n"
               ":alice!~alice@client.example.gr JOIN :#ticker\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_events.back().type == ChatEventType::Join; }, 5000));
    EXPECT_TRUE(m_client.IsRegistered());
    EXPECT_EQ(m_client.Support().NickLength(), 30u);
    EXPECT_EQ(m_client.Support().PrefixSymbols(), "@%+");

    // A server that takes only UTF-8 gets UTF-8.
    m_client.SendMessage("#ticker", "γεια");
    EXPECT_EQ(Received(1), (QList<QByteArray>{"PRIVMSG #ticker :γεια"}));

    // 2048 Greek letters: every piece, relayed with the sender's address in front, fits one
    // line of 512 bytes, and none splits a letter.
    std::string text;
    // The 2048 letters take 2 bytes each in UTF-8, 4096 bytes in all. The relayed prefix plus CR
    // LF is 51 bytes, leaving at most 461 bytes a piece, so at least 9 pieces are needed. Because
    // each piece must be valid UTF-8, every piece has an even byte count.
    for (int i = 0; i < 1024; ++i) {
        text += "αβ";
    }
    // SplitMessage only computes the pieces; nothing is written to the server.
    const auto pieces = m_client.SplitMessage("#ticker", text);
    ASSERT_GE(pieces.size(), 5u);
    std::string joined;
    for (const std::string& piece : pieces) {
        const std::string relayed =
            ":alice!~alice@client.example.gr PRIVMSG #ticker :" + piece + "\r\n";
        EXPECT_LE(relayed.size(), 512u);
        EXPECT_TRUE(IrcText::IsValidUtf8(piece));
        joined += piece;
    }
    // Joining the pieces without separators must give back the text: no byte is added or lost at a
    // split.
    EXPECT_EQ(joined, text);
}

TEST_F(FakeServer, ReportsBrokenLinesAndGoesOn) {
    Received(2);
    QSignalSpy malformed(&m_client, &IrcClient::malformedLine);
    // Lines split across reads, a broken one in the middle, a bare LF ending.
    ServerSays(":s 001 alice :Wel");
    QTest::qWait(20);
    ServerSays("come\r\n:s 12 broken\r\n:bob!b@h PRIVMSG #ticker :still here\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_events.size() >= 2; }, 5000));
    // Only ":s 12 broken" is reported. The line ended by a bare LF is still parsed as a channel
    // message.
    ASSERT_EQ(malformed.count(), 1);
    EXPECT_EQ(malformed.at(0).at(0).toString(), ":s 12 broken");
    EXPECT_EQ(m_events.back().type, ChatEventType::ChannelMessage);
    EXPECT_EQ(m_events.back().text, "still here");

    // A "line" that never ends is dropped once it is too long; the client goes on.
    ServerSays(QByteArray(IrcClient::MaxPendingBytes + 10, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return malformed.count() == 2; }, 5000));
    // The leading CR LF ends whatever of the dropped bytes was still held, so the next full line
    // is parsed normally.
    ServerSays("\r\n:bob!b@h PRIVMSG #ticker :after\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_events.back().text == "after"; }, 5000));
}

TEST_F(FakeServer, SendsOneLineACommandInCodePage1253) {
    Received(2);
    // The CR LF inside the text become two spaces, so the whole text stays in one PRIVMSG line and
    // no second command is sent. SendRaw keeps the double space in the MODE line as written.
    m_client.SendMessage("#ticker", "γεια\r\nQUIT :injected");
    m_client.SendRaw("MODE  #ticker +o bob");
    const auto lines = Received(2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "PRIVMSG #ticker :\xE3\xE5\xE9\xE1  QUIT :injected");
    EXPECT_EQ(lines[1], "MODE  #ticker +o bob");

    // Disconnect first sends QUIT with the configured quit message, and only then reports
    // Disconnected.
    m_client.Disconnect();
    EXPECT_EQ(Received(1), (QList<QByteArray>{"QUIT :http://www.corvane.gr"}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_events.back().type == ChatEventType::Disconnected; }, 5000));
}

// SASL PLAIN inside TLS against a server of the test's own, with its own trusted certificate.
TEST(IrcClientTls, GivesThePasswordWithSaslInsideTls) {
    if (!QSslSocket::supportsSsl()) {
        GTEST_SKIP() << "no TLS library for Qt";
    }
    TestCertificate certificate;
    QString error;
    ASSERT_TRUE(certificate.Make(&error)) << error.toStdString();
    QSslServer server;
    // The server uses the certificate made for the test, which the client trusts below through
    // AddCaCertificates.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate.Certificate());
    tls.setPrivateKey(certificate.Key());
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    IrcClient client;
    client.SetServer("127.0.0.1", server.serverPort());
    client.SetTls(true);
    client.AddCaCertificates({certificate.Certificate()});
    client.SetNickName("alice");
    // The password is set before Connect, so SASL can run during registration, inside TLS.
    client.SetSaslPassword("s3cret");
    QSignalSpy sasl(&client, &IrcClient::saslFinished);
    client.Connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 10000));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    // readLine().trimmed() drops the CR LF. Lines that arrived together are all kept.
    auto received = [&](int count) {
        QList<QByteArray> lines;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                while (peer->canReadLine()) {
                    lines << peer->readLine().trimmed();
                }
                return lines.size() >= count;
            },
            10000));
        return lines;
    };
    auto says = [&](const QByteArray& bytes) {
        peer->write(bytes);
        peer->flush();
    };
    // Only the nickname was set, so the user field repeats it and the real name is empty.
    EXPECT_EQ(received(3), (QList<QByteArray>{"CAP LS 302", "NICK alice", "USER alice 0 * :"}));
    says(":irc.x CAP * LS :multi-prefix sasl\r\n");
    EXPECT_EQ(received(1), (QList<QByteArray>{"CAP REQ :sasl"}));
    says(":irc.x CAP alice ACK :sasl\r\n");
    EXPECT_EQ(received(1), (QList<QByteArray>{"AUTHENTICATE PLAIN"}));
    // "AUTHENTICATE +" is the empty challenge. The reply is PLAIN's empty authorization name, the
    // nickname and the password, each starting with a NUL: 1+5+1+6 = 13 bytes, then
    // Base64-encoded.
    says("AUTHENTICATE +\r\n");
    const QByteArray credentials = QByteArray("\0alice\0s3cret", 13).toBase64();
    EXPECT_EQ(received(1), (QList<QByteArray>{"AUTHENTICATE " + credentials}));
    // After 900 and 903 the client ends capability negotiation with CAP END.
    says(":irc.x 900 alice alice!a@h alice :You are now logged in\r\n"
         ":irc.x 903 alice :SASL authentication successful\r\n");
    EXPECT_EQ(received(1), (QList<QByteArray>{"CAP END"}));
    // The signal may already have fired while waiting for CAP END, so the spy only waits when it
    // has not.
    ASSERT_TRUE(sasl.count() == 1 || sasl.wait(5000));
    EXPECT_TRUE(sasl.at(0).at(0).toBool());
}

TEST(IrcClientConnect, ReportsAServerThatIsNotThere) {
    // A port is bound and then released at once, giving a local port where nothing listens.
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
    // The failure signal carries a readable reason, not just an error code.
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

    // Each Person keeps every event its client emitted, in order.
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
    // The lambda captures the Person pointer, so each client's events go to its own list.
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
    // Both clients must be connected and have parsed at least one server line before anyone joins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.client.IsConnected(); }, 5000));
    ASSERT_TRUE(aliceLines.wait(5000));

    alice.client.Join("#ticker");
    // Alice joins first, so she holds the "@", and bob's name list reads "bob @alice".
    ASSERT_TRUE(QTest::qWaitFor([&] { return alice.Has(ChatEventType::EndOfNames); }, 5000));
    bob.client.Join("#ticker");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.Has(ChatEventType::Names, "bob @alice"); }, 5000));
    // The newest Join alice saw must be someone else's, which here can only be bob's.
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
    // Bob joins again before quitting, so he shares the room with alice and she sees his Quit with
    // its message.
    bob.client.Join("#ticker");
    bob.client.Disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alice.Has(ChatEventType::Quit); }, 5000));
    EXPECT_NE(alice.Find(ChatEventType::Quit)->text.find("bye from bob"), std::string::npos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.Has(ChatEventType::Disconnected); }, 5000));
}

} // namespace
} // namespace zeph
