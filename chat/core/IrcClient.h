#pragma once

#include "ChatEvent.h"
#include "IrcLine.h"
#include "ServerSupport.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

#include <string>
#include <vector>

class QSslSocket;

namespace zeph {

// The chat program's IRC client over a TCP socket, plain or TLS: connection and registration
// (CAP, NICK, USER, and SASL PLAIN over TLS when the server offers it and a password is set),
// automatic PING replies and CTCP VERSION replies, the server's limits from its 005 replies,
// the commands the window sends, and every received line, taken apart and turned into events.
// A TLS connection verifies the server's certificate and is refused when it does not hold.
class IrcClient : public QObject {
    Q_OBJECT

  public:
    static constexpr int MaxLineBytes = 510;        // an IRC line without its CR LF
    static constexpr int MaxPendingBytes = 1 << 16; // a "line" longer than this is dropped

    explicit IrcClient(QObject* parent = nullptr);
    ~IrcClient() override;

    // Settings used by the next Connect().
    void SetServer(const std::string& host, int port);
    // TLS for the next connection.
    void SetTls(bool tls) { m_tls = tls; }
    bool Tls() const { return m_tls; }
    // Certificates trusted as authorities besides the system's (a private network's own).
    void AddCaCertificates(const QList<QSslCertificate>& certificates);
    // The password given with SASL PLAIN at the next registration over TLS when the server
    // offers it; kept in memory only. An empty one turns SASL off.
    void SetSaslPassword(const std::string& password);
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
    // Connected (and, with TLS, encrypted): lines can be sent.
    bool IsConnected() const;
    // The server welcomed the nickname.
    bool IsRegistered() const { return m_registered; }
    // What the server said of itself in its 005 replies (the classic limits until then).
    const ServerSupport& Support() const { return m_support; }
    // The server offered SASL in its capability list (CAP LS) on this connection.
    bool SaslOffered() const { return m_saslOffered; }
    // The pieces that a message of `text` to `target` goes out in, each fitting one line as
    // the others receive it (with the sender's "nick!user@host" in front).
    std::vector<std::string> SplitMessage(const std::string& target, const std::string& text) const;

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
    // SASL ended: `ok` when the server took the password; `text` is the server's reply.
    void saslFinished(bool ok, const QString& text);
    // Connected, Disconnected and every line the window handles.
    void chatEvent(const zeph::ChatEvent& event);

  private:
    void SocketConnected();
    void SocketEncrypted();
    void SocketSslErrors(const QList<QSslError>& errors);
    void LinkUp();
    bool HandleCapability(const IrcLine& line);
    void SocketDisconnected();
    void SocketError(QAbstractSocket::SocketError error);
    void SocketReadyRead();
    void Write(const std::string& utf8Line);
    bool AnswerCtcp(const IrcLine& line);
    void Emit(ChatEvent event);

    QSslSocket* m_socket = nullptr;
    QByteArray m_pending;
    bool m_wasConnected = false;
    bool m_linkUp = false;     // connected, and encrypted when TLS
    bool m_registered = false; // the server welcomed the nickname
    bool m_tls = false;
    QList<QSslCertificate> m_extraCa;
    QString m_tlsRefusal; // why the server's certificate was refused
    ServerSupport m_support;
    std::string m_capList; // CAP LS so far
    bool m_saslOffered = false;
    bool m_capOpen = false; // CAP END not yet sent
    std::string m_saslPassword;
    std::string m_ownAddress; // "user@host" as others see it, from the own JOIN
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
