/*
 * Plays the second IRC user on a raw socket. Register connects, sends NICK and USER, and waits for
 * the numeric 001. Read runs on each readyRead, splits the buffer at CRLF, answers PING itself and
 * stores the other lines decoded. WaitFor scans the stored lines while QTest::qWait runs the event
 * loop, which is what lets Read run during the wait.
 */
#include "ScriptedClient.h"

#include "IrcText.h"

#include <QDeadlineTimer>
#include <QTest>

namespace zeph {

bool ScriptedClient::Register(int port, const QString& nick) {
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { Read(); });
    m_socket.connectToHost("127.0.0.1", static_cast<quint16>(port));
    if (!m_socket.waitForConnected(5000)) {
        return false;
    }
    Send("NICK " + nick);
    Send("USER " + nick + " 0 * :scripted");
    // The surrounding spaces match the numeric as a command, not inside a nickname or text.
    return !WaitFor(" 001 ").isEmpty();
}

void ScriptedClient::Send(const QString& line) {
    m_socket.write(QByteArray::fromStdString(IrcText::Encode(line.toStdString())) + "\r\n");
    m_socket.flush();
}

void ScriptedClient::Read() {
    m_buffer.append(m_socket.readAll());
    qsizetype end = 0;
    while ((end = m_buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = m_buffer.left(end);
        // A partial line without a CRLF stays in m_buffer until the rest arrives.
        m_buffer.remove(0, end + 2);
        // PINGs are answered here so the server keeps the connection, and they never reach
        // m_lines.
        if (line.startsWith("PING ")) {
            m_socket.write("PONG " + line.mid(5) + "\r\n");
            continue;
        }
        m_lines << QString::fromStdString(IrcText::Decode(line.toStdString()));
    }
}

QString ScriptedClient::WaitFor(const QString& part, int timeoutMs) {
    return WaitFor([&part](const QString& line) { return line.contains(part); }, timeoutMs);
}

QString ScriptedClient::WaitFor(const std::function<bool(const QString&)>& test, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (test(m_lines[i])) {
                const QString found = m_lines[i];
                // The match and every line before it are dropped, so the next WaitFor sees only
                // later lines.
                m_lines.remove(0, i + 1);
                return found;
            }
        }
        if (deadline.hasExpired()) {
            return {};
        }
        QTest::qWait(10);
    }
}

QStringList ScriptedClient::Pending() {
    // Gives lines still in transit 50 ms to arrive before the list is returned.
    QTest::qWait(50);
    return m_lines;
}

void ScriptedClient::Close() {
    m_socket.abort();
}

} // namespace zeph
