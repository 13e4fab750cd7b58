// A hostile or just very large room: a server of the test's own on 127.0.0.1 that sends a
// flood of names, joins and addresses without any pause. The window keeps answering PING, and
// its user list, log and opened pages stay bounded. ZEPHYRION_CHAT_FLOOD_NAMES sets the count of
// names for a manual measurement (the time taken is recorded as a test property, not checked).
#include "ChatFolder.h"
#include "ChatWindow.h"
#include "LogLine.h"
#include "RecordingDesktop.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

int FloodNames() {
    bool ok = false;
    const int names = qEnvironmentVariableIntValue("ZEPHYRION_CHAT_FLOOD_NAMES", &ok);
    return ok && names > 0 ? names : 30000;
}

TEST(ChatFlood, KeepsAnsweringPingAndStaysBoundedUnderAFlood) {
    constexpr int kJoins = 3000;
    constexpr int kMessages = 2000;
    const int names = FloodNames();

    RecordingDesktop desktop;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    ChatFolder folder("alice", "alice@example.gr");
    ChatWindow window;
    window.CheckBox2->setChecked(true); // "AutoShow"
    window.Edit1->setText(QString("127.0.0.1:%1").arg(server.serverPort()));
    window.LMDShapeButton1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());

    QByteArray flood = ":flood.local 001 alice :Welcome\r\n"
                       ":flood.local 005 alice PREFIX=(ov)@+ NICKLEN=30 :are supported\r\n"
                       ":alice!~alice@127.0.0.1 JOIN :#ticker\r\n";
    QByteArray line;
    for (int i = 0; i < names; ++i) {
        line += (i % 50 == 0  ? "@"
                 : i % 7 == 0 ? "+"
                              : "") +
                QByteArray("n") + QByteArray::number(i) + ' ';
        if (line.size() > 400 || i + 1 == names) {
            flood += ":flood.local 353 alice = #ticker :" + line + "\r\n";
            line.clear();
        }
        if (i == names / 2) {
            flood += "PING :middle\r\n";
        }
    }
    flood += ":flood.local 366 alice #ticker :End of NAMES list\r\n";
    for (int i = 0; i < kJoins; ++i) {
        flood += ":j" + QByteArray::number(i) + "!u@h JOIN :#ticker\r\n";
    }
    for (int i = 0; i < kMessages; ++i) {
        flood += ":j1!u@h PRIVMSG #ticker :see www.site" + QByteArray::number(i) + ".gr now\r\n";
    }
    flood += "PING :end\r\n";

    QElapsedTimer elapsed;
    elapsed.start();
    peer->write(flood);
    QByteArray wire;
    const auto answered = [&](const QByteArray& pong) {
        return QTest::qWaitFor(
            [&] {
                wire += peer->readAll();
                return wire.contains(pong);
            },
            600000);
    };
    ASSERT_TRUE(answered("PONG :middle"));
    ASSERT_TRUE(answered("PONG :end"));
    RecordProperty("flood_names", names);
    RecordProperty("flood_ms", static_cast<int>(elapsed.elapsed()));
    std::printf("flood of %d names, %d joins, %d messages answered in %lld ms\n", names, kJoins,
                kMessages, static_cast<long long>(elapsed.elapsed()));

    // Bounded: the list, its widget, the log and the pages opened.
    EXPECT_LE(window.Users().Size(), UserList::MaxEntries);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.ListBox1->count() == static_cast<int>(window.Users().Size()); }, 5000));
    EXPECT_TRUE(window.Users().Contains("alice"));
    EXPECT_EQ(window.Users().Texts().front(), "@n0"); // operators first
    EXPECT_LE(window.RichEdit1->document()->blockCount(), LogLine::MaxLines);
    EXPECT_TRUE(window.LogText().contains("<j1> see www.site1999.gr now"));
    EXPECT_EQ(desktop.links.size(), 1u);
}

} // namespace
} // namespace zeph
