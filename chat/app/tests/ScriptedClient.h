#pragma once

#include <QString>
#include <QStringList>
#include <QTcpSocket>

#include <functional>

namespace zeph {

// The second person in the room: a bare socket that sends the lines a test writes and keeps
// every line it receives, decoded as the chat program decodes them.
class ScriptedClient {
  public:
    // Connects and registers `nick`; false when the server did not welcome it in time.
    bool Register(int port, const QString& nick);
    void Send(const QString& line);
    // Waits until a received line (since the last call of Take) contains `part`; returns it.
    QString WaitFor(const QString& part, int timeoutMs = 5000);
    // Waits until a received line satisfies `test`.
    QString WaitFor(const std::function<bool(const QString&)>& test, int timeoutMs = 5000);
    // Lines received so far that no WaitFor consumed.
    QStringList Pending();
    void Close();

  private:
    void Read();

    QTcpSocket m_socket;
    QByteArray m_buffer;
    QStringList m_lines;
};

} // namespace zeph
