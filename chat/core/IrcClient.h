#pragma once

#include "ChatEvent.h"
#include "IrcLine.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <string>

class QTcpSocket;

namespace zeph {

// The chat program's IRC client over a TCP socket: connection and registration (NICK, USER),
// automatic PING replies and CTCP VERSION replies, the commands the window sends, and every
// received line, taken apart and turned into events.
class IrcClient : public QObject {
    Q_OBJECT

  public:
    static constexpr int MaxLineBytes = 510;        // an IRC line without its CR LF
    static constexpr int MaxPendingBytes = 1 << 16; // a "line" longer than this is dropped

    explicit IrcClient(QObject* parent = nullptr);
    ~IrcClient() override;

    // Settings used by the next Connect().
    void SetServer(const std::string& host, int port);
    void SetNickName(const std::string& nick) { m_nickName = nick; }
    void SetUserName(const std::string& user) { m_userName = user; }
    void SetRealName(const std::string& name) { m_realName = name; }
    void SetEmailAddr(const std::string& email) { m_emailAddr = email; }
    void SetQuitMessage(const std::string& message) { m_quitMessage = message; }
    void SetVersionReply(const std::string& reply) { m_versionReply = reply; }

    const std::string& NickName() const { return m_nickName; }
    const std::string& EmailAddr() const { return m_emailAddr; }
    const std::string& Host() const { return m_host; }
    int Port() const { return m_port; }
    // The socket is connected, or on its way there.
    bool IsActive() const;
    bool IsConnected() const;

    // Opens a new connection; one that is open is closed first (with a QUIT).
    void Connect();
    // Sends QUIT with the quit message and closes the connection.
    void Disconnect();

    void SendNick(const std::string& nick);
    void Join(const std::string& channel);
    void Part(const std::string& channel);
    void SendMessage(const std::string& target, const std::string& text);
    void SendNotice(const std::string& target, const std::string& text);
    // A line as the user typed it; CR, LF and NUL become blanks, so one call is one line.
    void SendRaw(const std::string& line);

    // Handles one received line without its CR LF, as the socket does for every line.
    void ProcessLine(const QByteArray& bytes);
    // Takes bytes as they arrive from the socket, in pieces of any size, and handles every
    // line they complete.
    void ReceiveBytes(const QByteArray& bytes);

  signals:
    // The connection could not be made; `reason` in Greek.
    void connectionFailed(const QString& reason);
    // Every received line (decoded), before it is handled.
    void rawLine(const QString& line);
    // Every line that parsed.
    void lineParsed(const zeph::IrcLine& line);
    // A line that did not parse; it is dropped.
    void malformedLine(const QString& line, const QString& reason);
    // Connected, Disconnected and every line the window handles.
    void chatEvent(const zeph::ChatEvent& event);

  private:
    void SocketConnected();
    void SocketDisconnected();
    void SocketError(QAbstractSocket::SocketError error);
    void SocketReadyRead();
    void Write(const std::string& utf8Line);
    bool AnswerCtcp(const IrcLine& line);
    void Emit(ChatEvent event);

    QTcpSocket* m_socket = nullptr;
    QByteArray m_pending;
    bool m_wasConnected = false;
    bool m_registered = false; // the server welcomed the nickname
    std::string m_host;
    int m_port = 6667;
    std::string m_nickName;
    std::string m_userName;
    std::string m_realName;
    std::string m_emailAddr;
    std::string m_quitMessage;
    std::string m_versionReply;
};

} // namespace zeph
