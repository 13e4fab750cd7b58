// The chat window against what real IRC networks do: refused nicknames, the server's rank
// prefixes, long messages, formatting codes, lost connections and TLS.
#include "ChatServerTest.h"
#include "TestCertificate.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>

namespace zeph {
namespace {

TEST_F(ChatServer, RefusedNicknamesAreExplainedAndReplacedWithinTheServersLimit) {
    Person("nikolaos1", false);
    struct Case {
        const char* profileNick;
        const char* joinsAs;
        const char* logged; // the explanation in the log, if any
    };
    const Case cases[] = {
        // ngircd takes 9 characters: the demo profile's nickname is cut to fit.
        {"zephyrion_demo", "zephyrion",
         "* Ο διακομιστής δεν δέχεται το όνομα «zephyrion_demo»: είναι μεγαλύτερο από 9 "
         "χαρακτήρες. Μπαίνεις ως «zephyrion»· για άλλο όνομα γράψε /NICK και το όνομα."},
        // Taken: "v8_" in front, still within 9 characters.
        {"nikolaos1", "v8_nikola", nullptr},
    };
    for (const Case& c : cases) {
        m_registered = false;
        OpenWindow(c.profileNick);
        m_window->LMDShapeButton1Click();
        m_window->Timer1Timer(); // before the welcome the timer sends no JOIN
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_registered; }, 5000)) << c.profileNick;
        EXPECT_EQ(m_window->OwnNick(), c.joinsAs);
        if (c.logged != nullptr) {
            ASSERT_TRUE(WaitLog(QString::fromUtf8(c.logged)));
            EXPECT_EQ(ColourOf(QString::fromUtf8(c.logged)), kRed);
        }
        EXPECT_FALSE(m_window->fcStatusBar1->currentMessage().contains(" 451 "));
        m_window->Timer1Timer();
        ASSERT_TRUE(WaitLog("* Now talking in #ticker"));
    }

    // Once in, a refused /NICK is explained and the nickname stays as it was.
    Type(QString::fromUtf8("/NICK Νίκος"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !LogLines().filter(QString::fromUtf8("«Νίκος»")).isEmpty(); }, 5000));
    EXPECT_TRUE(LogLines().filter(QString::fromUtf8("«Νίκος»"))[0].endsWith(
        QString::fromUtf8("Γράψε /NICK και ένα άλλο όνομα.")));
    EXPECT_EQ(m_window->OwnNick(), "v8_nikola");
}

TEST_F(ChatServer, VoicedPeopleFailedPrivateMessagesAndFormattingCodes) {
    ScriptedClient& bob = Person("bob", true); // the room's operator
    ScriptedClient& dave = Person("dave", true);
    OpenWindow("alice");
    ConnectWindow(true);
    ASSERT_TRUE(WaitUsers({"@bob", "alice", "dave"}));

    bob.Send("MODE #ticker +v dave");
    ASSERT_TRUE(WaitUsers({"@bob", "+dave", "alice"}));

    // A private message to "+dave" goes to dave.
    m_window->PriveButton->setChecked(true);
    Select("+dave");
    Type("hi dave");
    EXPECT_FALSE(dave.WaitFor("PRIVMSG dave :hi dave").isEmpty());
    EXPECT_TRUE(WaitLog(QString::fromUtf8("<Prive Στον : dave> hi dave")));

    // A voiced person who leaves leaves no ghost.
    dave.Send("PART #ticker");
    ASSERT_TRUE(WaitUsers({"@bob", "alice"}));

    // A message that cannot be delivered is said so in the log.
    Type("/PRIVMSG nobody :are you there");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !LogLines()
                        .filter(QString::fromUtf8("* Το μήνυμα προς nobody δεν παραδόθηκε: δεν "
                                                  "υπάρχει χρήστης με αυτό το όνομα"))
                        .isEmpty();
        },
        5000));

    // Other clients' colours and bold are not shown as digits and marks.
    bob.Send("PRIVMSG #ticker :\x03"
             "04,01colour\x03 and \x02"
             "bold\x02");
    EXPECT_TRUE(WaitLog("<bob> colour and bold"));
}

TEST_F(ChatServer, LongMessagesArriveWholeInSeveralLines) {
    ScriptedClient& bob = Person("bob", true);
    OpenWindow("alice");
    ConnectWindow(true);

    QString text;
    while (text.size() < 2040) {
        text += QString::fromUtf8("καλημέρα ");
    }
    text = text.trimmed();
    Type(text);
    QStringList pieces;
    while (pieces.join(' ').size() < text.size()) {
        const QString line = bob.WaitFor("PRIVMSG #ticker :");
        ASSERT_FALSE(line.isEmpty()) << "got " << pieces.join(' ').size() << " characters";
        EXPECT_FALSE(line.contains("[CUT]"));
        pieces << line.mid(line.indexOf(" :") + 2);
    }
    EXPECT_GE(pieces.size(), 5);
    EXPECT_EQ(pieces.join(' '), text);
    // The sender's log shows what the others received, piece by piece.
    for (const QString& piece : pieces) {
        EXPECT_TRUE(WaitLog("<alice> " + piece));
    }
}

TEST_F(ChatServer, NothingIsSentWithoutAConnectionOrAfterAKick) {
    ScriptedClient& bob = Person("bob", true); // the room's operator
    OpenWindow("alice");
    Type("hello?");
    ASSERT_TRUE(
        WaitLog(QString::fromUtf8("* Δεν στάλθηκε: δεν υπάρχει σύνδεση με τον διακομιστή")));
    EXPECT_FALSE(m_window->LogText().contains("<alice> hello?"));
    EXPECT_EQ(m_window->Memo1->toPlainText(), "hello?"); // kept for later

    ConnectWindow(true);
    ASSERT_TRUE(WaitUsers({"@bob", "alice"}));
    bob.Send("KICK #ticker alice :out");
    ASSERT_TRUE(WaitLog("* alice was kicked by bob (out)"));
    EXPECT_FALSE(m_window->JoinedFlag());
    EXPECT_TRUE(WaitUsers({}));
    Type("still here?");
    ASSERT_TRUE(WaitLog(QString::fromUtf8("* Δεν στάλθηκε: δεν είσαι στο δωμάτιο #ticker")));
    QTest::qWait(200);
    EXPECT_TRUE(bob.Pending().filter("still here?").isEmpty());

    m_window->Timer1Timer();
    ASSERT_TRUE(WaitLog("* Now talking in #ticker", 2));
    ASSERT_TRUE(WaitUsers({"@bob", "alice"}));
    m_server.Stop();
    ASSERT_TRUE(WaitLog("* Disconnected from server "));
    EXPECT_TRUE(Users().isEmpty());
}

// ngircd relays "nick@server" only to its own services, so the services host is played here by
// a server of the test's own: the password is addressed to NickServ on that host, nowhere else.
TEST(ChatServicesHost, ThePasswordIsAddressedToNickServOnTheServicesHost) {
    RecordingDesktop desktop;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    ChatFolder folder("alice", "alice@example.gr");
    folder.WriteSettings("chat_services_host = services.corvane.gr\n");
    ChatWindow window;
    window.Edit1->setText(QString("127.0.0.1:%1").arg(server.serverPort()));
    window.LMDShapeButton1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QByteArray wire;
    auto wait = [&](const QByteArray& part) {
        return QTest::qWaitFor(
            [&] {
                wire += peer->readAll();
                return wire.contains(part);
            },
            5000);
    };
    ASSERT_TRUE(wait("USER "));
    peer->write(":services.corvane.gr 001 alice :Welcome\r\n");

    desktop.password = "s3cret";
    desktop.confirm = true;
    window.Identify1Click();
    ASSERT_TRUE(wait("identify s3cret"));
    window.Register1Click();
    ASSERT_TRUE(wait("REGISTER s3cret chat@corvane.gr"));
    EXPECT_EQ(desktop.questions.size(), 1); // once for this connection
    // A notice from "NickServ" while outside the room: the answer goes to the services host.
    peer->write(":NickServ!NickServ@services.corvane.gr NOTICE alice :This nickname is "
                "registered\r\n");
    ASSERT_TRUE(wait("JOIN #ticker"));
    const QList<QByteArray> withPassword = [&] {
        QList<QByteArray> lines;
        for (const QByteArray& line : wire.split('\n')) {
            if (line.contains("s3cret")) {
                lines << line.trimmed();
            }
        }
        return lines;
    }();
    EXPECT_EQ(withPassword,
              (QList<QByteArray>{"PRIVMSG NickServ@services.corvane.gr :identify s3cret",
                                 "PRIVMSG NickServ@services.corvane.gr :REGISTER s3cret "
                                 "chat@corvane.gr",
                                 "PRIVMSG NickServ@services.corvane.gr :identify s3cret"}));

    // A network without services: nothing is sent, and the log says why.
    folder.WriteSettings("chat_services_host =\n");
    window.Identify1Click();
    EXPECT_TRUE(window.LogText().contains(
        QString::fromUtf8("* Ο κωδικός δεν στάλθηκε: το δίκτυο δεν έχει υπηρεσία ονομάτων")));
}

// Over TLS, on a server that offers SASL, "Δώσε το Pass" connects again and gives the password
// with SASL; nothing goes to a nickname and the player is not asked about plain text.
TEST(ChatSasl, IdentifyOverTlsGivesThePasswordWithSasl) {
    if (!QSslSocket::supportsSsl()) {
        GTEST_SKIP() << "no TLS library for Qt";
    }
    TestCertificate certificate;
    QString error;
    ASSERT_TRUE(certificate.Make(&error)) << error.toStdString();
    QSslServer server;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate.Certificate());
    tls.setPrivateKey(certificate.Key());
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    RecordingDesktop desktop;
    ChatFolder folder("alice", "alice@example.gr");
    ChatWindow window;
    window.Irc().AddCaCertificates({certificate.Certificate()});
    window.Edit1->setText(QString("127.0.0.1:+%1").arg(server.serverPort()));
    QByteArray wire;
    std::unique_ptr<QTcpSocket> peer;
    auto accept = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 10000));
        peer.reset(server.nextPendingConnection());
        wire.clear();
    };
    auto wait = [&](const QByteArray& part) {
        return QTest::qWaitFor(
            [&] {
                wire += peer->readAll();
                return wire.contains(part);
            },
            10000);
    };

    window.LMDShapeButton1Click();
    accept();
    ASSERT_TRUE(wait("USER "));
    peer->write(":irc.x CAP * LS :multi-prefix sasl\r\n");
    ASSERT_TRUE(wait("CAP END")); // no password yet
    peer->write(":irc.x 001 alice :Welcome\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Irc().IsRegistered(); }, 5000));

    desktop.password = "s3cret";
    window.Identify1Click();
    accept();
    ASSERT_TRUE(wait("USER "));
    peer->write(":irc.x CAP * LS :sasl\r\n");
    ASSERT_TRUE(wait("CAP REQ :sasl"));
    peer->write(":irc.x CAP alice ACK :sasl\r\n");
    ASSERT_TRUE(wait("AUTHENTICATE PLAIN"));
    peer->write("AUTHENTICATE +\r\n");
    ASSERT_TRUE(wait("AUTHENTICATE " + QByteArray("\0alice\0s3cret", 13).toBase64()));
    peer->write(":irc.x 903 alice :SASL authentication successful\r\n");
    ASSERT_TRUE(wait("CAP END"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window.LogText().contains(
                QString::fromUtf8("* Ο διακομιστής δέχτηκε τον κωδικό σου (SASL)"));
        },
        5000));
    EXPECT_FALSE(wire.contains("PRIVMSG"));
    EXPECT_TRUE(desktop.questions.isEmpty());
}

// ngircd with a TLS port and a certificate made for the test.
class ChatTlsServer : public ChatServer {
  protected:
    void SetUp() override {
        if (!QSslSocket::supportsSsl()) {
            GTEST_SKIP() << "no TLS library for Qt";
        }
        QString error;
        ASSERT_TRUE(m_certificate.Make(&error)) << error.toStdString();
        m_server.EnableTls(m_certificate.CertFile(), m_certificate.KeyFile());
        ChatServer::SetUp();
    }
    QString TlsAddress() const { return QString("127.0.0.1:+%1").arg(m_server.TlsPort()); }

    TestCertificate m_certificate;
};

TEST_F(ChatTlsServer, TalksOverTlsWithATrustedCertificate) {
    ScriptedClient& bob = Person("bob", true);
    OpenWindow("alice");
    m_window->Irc().AddCaCertificates({m_certificate.Certificate()});
    m_window->Edit1->setText(TlsAddress());
    ConnectWindow(true);
    EXPECT_TRUE(m_window->Irc().Tls());
    Type(QString::fromUtf8("γεια από TLS"));
    EXPECT_FALSE(bob.WaitFor(QString::fromUtf8("PRIVMSG #ticker :γεια από TLS")).isEmpty());
}

TEST_F(ChatTlsServer, RefusesAnUntrustedCertificateAndSaysWhy) {
    OpenWindow("alice");
    m_window->Edit1->setText(TlsAddress());
    m_window->LMDShapeButton1Click();
    EXPECT_TRUE(WaitLog(QString::fromUtf8(
        "* Η σύνδεση με τον 127.0.0.1 δεν έγινε: η ασφαλής σύνδεση (TLS) απορρίφθηκε: το "
        "πιστοποιητικό του διακομιστή δεν είναι από αρχή που εμπιστεύεται ο υπολογιστής· δεν "
        "στάλθηκε τίποτα")));
    EXPECT_FALSE(m_window->LogText().contains("* Connected"));
    EXPECT_FALSE(m_registered);
}

} // namespace
} // namespace zeph
