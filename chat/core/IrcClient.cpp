#include "IrcClient.h"

#include "ChatEventMapper.h"
#include "IrcText.h"

#include <QTcpSocket>

namespace zeph {
namespace {

// CR, LF and NUL would end the line early and start another command.
std::string OneLine(std::string line) {
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return line;
}

ChatEvent Plain(ChatEventType type) {
    ChatEvent event;
    event.type = type;
    return event;
}

} // namespace

IrcClient::IrcClient(QObject* parent) : QObject(parent), m_socket(new QTcpSocket(this)) {
    connect(m_socket, &QTcpSocket::connected, this, &IrcClient::SocketConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &IrcClient::SocketDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IrcClient::SocketError);
    connect(m_socket, &QTcpSocket::readyRead, this, &IrcClient::SocketReadyRead);
}

IrcClient::~IrcClient() {
    m_socket->disconnect(this);
    m_socket->abort();
}

void IrcClient::SetServer(const std::string& host, int port) {
    m_host = host;
    m_port = port;
}

bool IrcClient::IsActive() const {
    return m_socket->state() != QAbstractSocket::UnconnectedState;
}

bool IrcClient::IsConnected() const {
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void IrcClient::Connect() {
    if (IsActive()) {
        if (IsConnected()) {
            Write("QUIT :" + m_quitMessage);
            m_socket->flush();
        }
        m_socket->abort();
    }
    m_pending.clear();
    m_wasConnected = false;
    m_registered = false;
    m_socket->connectToHost(QString::fromStdString(m_host), static_cast<quint16>(m_port));
}

void IrcClient::Disconnect() {
    if (IsConnected()) {
        Write("QUIT :" + m_quitMessage);
        m_socket->flush(); // out before a closing program takes the socket down
        m_socket->disconnectFromHost();
    } else if (IsActive()) {
        m_socket->abort();
    }
}

void IrcClient::SendNick(const std::string& nick) {
    if (!m_registered) {
        m_nickName = nick; // before the welcome the server confirms nothing
    }
    Write("NICK " + nick);
}

void IrcClient::Join(const std::string& channel) {
    Write("JOIN " + channel);
}

void IrcClient::Part(const std::string& channel) {
    Write("PART " + channel);
}

void IrcClient::SendMessage(const std::string& target, const std::string& text) {
    Write("PRIVMSG " + target + " :" + text);
}

void IrcClient::SendNotice(const std::string& target, const std::string& text) {
    Write("NOTICE " + target + " :" + text);
}

void IrcClient::SendRaw(const std::string& line) {
    Write(line);
}

void IrcClient::Write(const std::string& utf8Line) {
    if (!IsConnected()) {
        return; // nothing to send it on
    }
    QByteArray bytes = QByteArray::fromStdString(IrcText::Encode(OneLine(utf8Line)));
    bytes.truncate(MaxLineBytes);
    bytes.append("\r\n");
    m_socket->write(bytes);
}

void IrcClient::SocketConnected() {
    m_wasConnected = true;
    Emit(Plain(ChatEventType::Connected));
    Write("NICK " + m_nickName);
    Write("USER " + (m_userName.empty() ? m_nickName : m_userName) + " 0 * :" + m_realName);
}

void IrcClient::SocketDisconnected() {
    m_pending.clear();
    m_registered = false;
    Emit(Plain(ChatEventType::Disconnected));
}

void IrcClient::SocketError(QAbstractSocket::SocketError error) {
    if (m_wasConnected) {
        return; // the end of a connection is reported as Disconnected
    }
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        emit connectionFailed(QString::fromUtf8("ο διακομιστής αρνήθηκε τη σύνδεση"));
        break;
    case QAbstractSocket::HostNotFoundError:
        emit connectionFailed(QString::fromUtf8("δεν βρέθηκε ο διακομιστής"));
        break;
    case QAbstractSocket::SocketTimeoutError:
        emit connectionFailed(QString::fromUtf8("ο διακομιστής δεν απάντησε"));
        break;
    default:
        emit connectionFailed(QString::fromUtf8("σφάλμα δικτύου"));
        break;
    }
}

void IrcClient::SocketReadyRead() {
    ReceiveBytes(m_socket->readAll());
}

void IrcClient::ReceiveBytes(const QByteArray& bytes) {
    // Only the bytes just arrived can end a line: the pending ones were searched before, so a
    // long line arriving in small pieces is not searched again and again.
    qsizetype from = m_pending.size();
    m_pending.append(bytes);
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n', from)) >= 0) {
        from = 0;
        QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            ProcessLine(line);
        }
        if (m_wasConnected && !IsActive()) {
            return; // a handler closed the connection
        }
    }
    if (m_pending.size() > MaxPendingBytes) {
        emit malformedLine(
            QString::fromStdString(IrcText::Decode(m_pending.left(80).toStdString())),
            QString::fromUtf8("γραμμή χωρίς τέλος"));
        m_pending.clear();
    }
}

void IrcClient::ProcessLine(const QByteArray& bytes) {
    const std::string text = IrcText::Decode(bytes.toStdString());
    emit rawLine(QString::fromStdString(text));

    std::string error;
    const auto line = IrcLine::Parse(text, &error);
    if (!line) {
        emit malformedLine(QString::fromStdString(text), QString::fromStdString(error));
        return;
    }
    if (line->command == "PING") {
        Write("PONG :" + line->Trailing());
        return;
    }
    if (line->command == "001" && !line->params.empty()) {
        m_registered = true;
        m_nickName = line->Param(0);
    }
    emit lineParsed(*line);
    if (AnswerCtcp(*line)) {
        return;
    }
    auto event = ChatEventMapper::Map(*line, m_nickName);
    if (!event) {
        return;
    }
    if (event->type == ChatEventType::NickChange && event->fromSelf) {
        m_nickName = event->target;
    }
    Emit(std::move(*event));
}

bool IrcClient::AnswerCtcp(const IrcLine& line) {
    if (line.command != "PRIVMSG" || !line.FromUser()) {
        return false;
    }
    const std::string& text = line.Trailing();
    if (text != "\x01VERSION\x01") {
        return false;
    }
    SendNotice(line.Nick(), "\x01VERSION " + m_versionReply + "\x01");
    return true;
}

void IrcClient::Emit(ChatEvent event) {
    emit chatEvent(event);
}

} // namespace zeph
