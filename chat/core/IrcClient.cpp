/*
 * A Qt IRC client that turns socket signals into private handlers. LinkUp opens registration (CAP
 * LS, NICK, USER) once the link is usable. ReceiveBytes cuts the incoming stream into lines, and
 * ProcessLine answers PING, records the welcome, feeds ServerSupport, runs the capability and SASL
 * exchange, answers CTCP VERSION and maps everything else to ChatEvents. Connect resets all
 * per-connection state (flags, pending bytes, capability list, own address) before dialling, and
 * Write sends nothing until m_linkUp is set.
 */
#include "IrcClient.h"

#include "ChatEventMapper.h"
#include "IrcText.h"
#include "MessageSplitter.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include <algorithm>

namespace zeph {
namespace {

// CR, LF and NUL would end the line early and start another command.
std::string OneLine(std::string line) {
    // Replaces each CR, LF and NUL with a blank, so the line keeps its length.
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

// Why a certificate was refused, in the player's words.
QString CertificateProblem(const QList<QSslError>& errors) {
    // The first error of one of the listed kinds picks the text, and errors of other kinds are
    // skipped. A list with none of them gives the general text at the end.
    for (const QSslError& error : errors) {
        switch (error.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            return QString::fromUtf8("το πιστοποιητικό του διακομιστή δεν είναι από αρχή που "
                                     "εμπιστεύεται ο υπολογιστής");
        case QSslError::HostNameMismatch:
            return QString::fromUtf8("το πιστοποιητικό του διακομιστή είναι για άλλο όνομα");
        case QSslError::CertificateExpired:
            return QString::fromUtf8("το πιστοποιητικό του διακομιστή έχει λήξει");
        case QSslError::CertificateNotYetValid:
            return QString::fromUtf8("το πιστοποιητικό του διακομιστή δεν ισχύει ακόμη");
        case QSslError::CertificateRevoked:
            return QString::fromUtf8("το πιστοποιητικό του διακομιστή έχει ανακληθεί");
        default:
            break;
        }
    }
    return QString::fromUtf8("το πιστοποιητικό του διακομιστή δεν επαληθεύτηκε");
}

// The room a sender's prefix ("nick!user@host") takes when the server relays a line, when the
// own address is not known yet: the longest user and host names that servers give.
constexpr std::size_t kUnknownAddressLength = 1 + 10 + 1 + 63;

} // namespace

// The socket has this client as its parent, so it is deleted with it. All six socket signals go to
// private handlers.
IrcClient::IrcClient(QObject* parent) : QObject(parent), m_socket(new QSslSocket(this)) {
    connect(m_socket, &QSslSocket::connected, this, &IrcClient::SocketConnected);
    connect(m_socket, &QSslSocket::encrypted, this, &IrcClient::SocketEncrypted);
    connect(m_socket, &QSslSocket::sslErrors, this, &IrcClient::SocketSslErrors);
    connect(m_socket, &QSslSocket::disconnected, this, &IrcClient::SocketDisconnected);
    connect(m_socket, &QSslSocket::errorOccurred, this, &IrcClient::SocketError);
    connect(m_socket, &QSslSocket::readyRead, this, &IrcClient::SocketReadyRead);
}

// Signals are cut before abort, so the abort cannot run SocketDisconnected on an object being
// destroyed. The password bytes are overwritten before the string is freed.
IrcClient::~IrcClient() {
    m_socket->disconnect(this);
    m_socket->abort();
    std::fill(m_saslPassword.begin(), m_saslPassword.end(), '\0');
}

// Certificates accumulate over calls, and each later TLS Connect adds all of them to its
// configuration.
void IrcClient::AddCaCertificates(const QList<QSslCertificate>& certificates) {
    m_extraCa += certificates;
}

void IrcClient::SetSaslPassword(const std::string& password) {
    // The old password's bytes are overwritten before the new one replaces it.
    std::fill(m_saslPassword.begin(), m_saslPassword.end(), '\0');
    m_saslPassword = password;
}

// Read only by Connect, so a change takes effect at the next connection.
void IrcClient::SetServer(const std::string& host, int port) {
    m_host = host;
    m_port = port;
}

bool IrcClient::IsActive() const {
    // True while looking up the host, connecting, connected or closing.
    return m_socket->state() != QAbstractSocket::UnconnectedState;
}

bool IrcClient::IsConnected() const {
    // m_linkUp is set only by LinkUp. A TLS socket whose TCP link is up but whose handshake is not
    // finished is therefore active but not connected.
    return m_linkUp && m_socket->state() == QAbstractSocket::ConnectedState;
}

std::vector<std::string> IrcClient::SplitMessage(const std::string& target,
                                                 const std::string& text) const {
    // Worked example: nick "nick", own address "user@host" and target "#room" give address 10 and
    // sender 16 (":nick!user@host "). The command "PRIVMSG #room :" is 15, so used is 31 and the
    // room left for text is 479. With no address known yet, the fixed guess of 75 bytes is used
    // instead.
    const std::size_t address =
        m_ownAddress.empty() ? kUnknownAddressLength : 1 + m_ownAddress.size();
    const std::size_t sender = 1 + m_nickName.size() + address + 1; // ":nick!user@host "
    const std::size_t command = std::string("PRIVMSG ").size() + target.size() + 2;
    const std::size_t used = sender + command;
    // Zero when the prefix and command alone fill the 510 bytes.
    const std::size_t room = used < MaxLineBytes ? MaxLineBytes - used : 0;
    return MessageSplitter::Split(text, room, m_support.Utf8Only());
}

void IrcClient::Connect() {
    // An old connection gets its QUIT flushed out before abort drops it.
    if (IsActive()) {
        if (IsConnected()) {
            Write("QUIT :" + m_quitMessage);
            m_socket->flush();
        }
        m_socket->abort();
    }
    // Nothing from the previous server (pending bytes, capabilities, SASL flags, own address,
    // refusal text) may carry over into the new one.
    m_pending.clear();
    m_wasConnected = false;
    m_linkUp = false;
    m_registered = false;
    m_tlsRefusal.clear();
    m_support.Reset();
    m_capList.clear();
    m_saslOffered = false;
    m_capOpen = false;
    m_ownAddress.clear();
    const QString host = QString::fromStdString(m_host);
    // Peer verification is required, and SocketSslErrors never ignores errors. Any certificate
    // problem therefore ends the handshake before a line is sent.
    if (m_tls) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_extraCa.isEmpty()) {
            tls.addCaCertificates(m_extraCa);
        }
        m_socket->setSslConfiguration(tls);
        m_socket->connectToHostEncrypted(host, static_cast<quint16>(m_port));
    } else {
        m_socket->connectToHost(host, static_cast<quint16>(m_port));
    }
}

void IrcClient::Disconnect() {
    // Only a connected link can carry QUIT, since Write drops everything else. A connection still
    // dialling or handshaking is aborted instead.
    if (IsConnected()) {
        Write("QUIT :" + m_quitMessage);
        m_socket->flush(); // out before a closing program takes the socket down
        m_socket->disconnectFromHost();
    } else if (IsActive()) {
        m_socket->abort();
    }
}

void IrcClient::SendNick(const std::string& nick) {
    // After registration, m_nickName changes only when the server confirms it: through 001 or the
    // own NICK change in ProcessLine.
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
    // Lines written before the link is up are dropped, not queued.
    if (!IsConnected()) {
        return; // nothing to send it on
    }
    const bool utf8 = m_support.Utf8Only();
    QByteArray bytes = QByteArray::fromStdString(IrcText::Encode(OneLine(utf8Line), utf8));
    // Example: an encoded UTF-8 line of 520 bytes whose byte 510 is a continuation byte. The cut
    // moves back to that character's lead byte, so the character is dropped whole, and the line
    // with CR LF stays within 512 bytes.
    if (bytes.size() > MaxLineBytes) {
        // Cut between two characters, never inside one.
        qsizetype cut = MaxLineBytes;
        while (utf8 && cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        bytes.truncate(cut);
    }
    bytes.append("\r\n");
    m_socket->write(bytes);
}

void IrcClient::SocketConnected() {
    // Plain TCP is usable at once. With TLS, LinkUp waits for encrypted, so registration never
    // goes out unencrypted.
    if (!m_tls) {
        LinkUp();
    }
}

void IrcClient::SocketEncrypted() {
    LinkUp();
}

void IrcClient::SocketSslErrors(const QList<QSslError>& errors) {
    // Never ignored: the handshake fails and the connection closes without a line sent.
    m_tlsRefusal = CertificateProblem(errors);
}

void IrcClient::LinkUp() {
    // From here on, socket errors are reported as Disconnected rather than connectionFailed.
    m_wasConnected = true;
    m_linkUp = true;
    Emit(Plain(ChatEventType::Connected));
    // The capability list first: a server that knows it holds the registration until CAP END;
    // one that does not answers with an unknown-command reply and goes on.
    m_capOpen = true;
    Write("CAP LS 302");
    Write("NICK " + m_nickName);
    // The user name falls back to the nickname when none is set.
    Write("USER " + (m_userName.empty() ? m_nickName : m_userName) + " 0 * :" + m_realName);
}

void IrcClient::SocketDisconnected() {
    // A partial line and the registration state end with the connection. Disconnected is emitted
    // only if LinkUp ran, so a failed attempt is reported once, through SocketError.
    m_pending.clear();
    m_registered = false;
    m_linkUp = false;
    if (m_wasConnected) {
        Emit(Plain(ChatEventType::Disconnected));
    }
}

void IrcClient::SocketError(QAbstractSocket::SocketError error) {
    if (m_wasConnected) {
        return; // the end of a connection is reported as Disconnected
    }
    // SocketSslErrors runs before the failure is reported, so a certificate refusal gets its
    // specific reason. Connect clears the reason for the next attempt.
    if (!m_tlsRefusal.isEmpty()) {
        emit connectionFailed(QString::fromUtf8("η ασφαλής σύνδεση (TLS) απορρίφθηκε: ") +
                              m_tlsRefusal + QString::fromUtf8("· δεν στάλθηκε τίποτα"));
        return;
    }
    // TLS failures without a certificate reason come first. Then the network errors the player can
    // act on are checked, and all others share one general text.
    switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        emit connectionFailed(
            QString::fromUtf8("η ασφαλής σύνδεση (TLS) δεν έγινε· δεν στάλθηκε τίποτα"));
        return;
    default:
        break;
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
    // Takes everything the socket holds; lines split across reads are joined in m_pending.
    ReceiveBytes(m_socket->readAll());
}

void IrcClient::ReceiveBytes(const QByteArray& bytes) {
    // Only the bytes just arrived can end a line: the pending ones were searched before, so a
    // long line arriving in small pieces is not searched again and again.
    qsizetype from = m_pending.size();
    // Example: pending holds "PI" and "NG x\r\n" arrives. The search starts at 2, finds LF at 7
    // and gives "PING x" after the CR is chopped. From then on the search starts at 0, because the
    // handled line has been removed.
    m_pending.append(bytes);
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n', from)) >= 0) {
        from = 0;
        QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // Bare CR LF lines are skipped.
        if (!line.isEmpty()) {
            ProcessLine(line);
        }
        if (m_wasConnected && !IsActive()) {
            return; // a handler closed the connection
        }
    }
    // Checked only after every complete line is handled. Leftover bytes over 64 KiB with no LF are
    // reported by their first 80 bytes and dropped.
    if (m_pending.size() > MaxPendingBytes) {
        emit malformedLine(
            QString::fromStdString(IrcText::Decode(m_pending.left(80).toStdString())),
            QString::fromUtf8("γραμμή χωρίς τέλος"));
        m_pending.clear();
    }
}

void IrcClient::ProcessLine(const QByteArray& bytes) {
    // rawLine comes before parsing, so malformed lines are shown too.
    const std::string text = IrcText::Decode(bytes.toStdString());
    emit rawLine(QString::fromStdString(text));

    std::string error;
    const auto line = IrcLine::Parse(text, &error);
    if (!line) {
        emit malformedLine(QString::fromStdString(text), QString::fromStdString(error));
        return;
    }
    // PING is answered here and reaches neither lineParsed nor the events.
    if (line->command == "PING") {
        Write("PONG :" + line->Trailing());
        return;
    }
    // The welcome ends any capability negotiation. The nickname in its first parameter is the one
    // the server accepted, and it replaces the requested one.
    if (line->command == "001" && !line->params.empty()) {
        m_registered = true;
        m_capOpen = false;
        m_nickName = line->Param(0);
    }
    // Every parsed line reaches m_support, including those consumed by the capability handling
    // below.
    m_support.Read(*line);
    // Capability and SASL lines stop here: no lineParsed and no event.
    if (HandleCapability(*line)) {
        return;
    }
    // The own JOIN shows the address others see, and SplitMessage uses its length.
    if (line->command == "JOIN" && line->FromUser() &&
        ChatEventMapper::SameNick(line->Nick(), m_nickName)) {
        m_ownAddress = line->Address();
    }
    emit lineParsed(*line);
    if (AnswerCtcp(*line)) {
        return;
    }
    // Map gets the current nickname so it can tell the user's own lines apart.
    auto event = ChatEventMapper::Map(*line, m_nickName);
    if (!event) {
        return;
    }
    // Later lines must be matched against the new nickname.
    if (event->type == ChatEventType::NickChange && event->fromSelf) {
        m_nickName = event->target;
    }
    Emit(std::move(*event));
}

bool IrcClient::HandleCapability(const IrcLine& line) {
    const std::string& command = line.command;
    // Sends CAP END at most once per connection, since it clears m_capOpen, which only LinkUp
    // sets.
    auto end = [this] {
        if (m_capOpen) {
            m_capOpen = false;
            Write("CAP END");
        }
    };
    // CAP lines with fewer than three parameters are not consumed here.
    if (command == "CAP" && line.params.size() >= 3) {
        const std::string& sub = line.Param(1);
        if (sub == "LS") {
            // "CAP * LS * :a b" goes on in another line; "CAP * LS :a b" is the last.
            const bool more = line.params.size() >= 4 && line.Param(2) == "*";
            // Caps the list at about 8 KiB however many continuation lines arrive.
            if (m_capList.size() < 8192) {
                m_capList += " " + line.Trailing();
            }
            if (more) {
                return true;
            }
            bool plain = false;
            // m_capList starts with a blank, so the first token is empty and matches nothing. Each
            // sasl token decides plain anew: "sasl=EXTERNAL,PLAIN" becomes ",EXTERNAL,PLAIN," and
            // contains ",PLAIN,", while "sasl=EXTERNAL" does not, so that path sends CAP END.
            for (std::size_t at = 0; at < m_capList.size();) {
                const std::size_t stop = std::min(m_capList.find(' ', at), m_capList.size());
                const std::string token = m_capList.substr(at, stop - at);
                if (token == "sasl") {
                    m_saslOffered = true;
                    plain = true; // no list of mechanisms: PLAIN is tried
                } else if (token.starts_with("sasl=")) {
                    m_saslOffered = true;
                    plain = ("," + token.substr(5) + ",").find(",PLAIN,") != std::string::npos;
                }
                at = stop + 1;
            }
            // The password goes only inside TLS.
            if (m_saslOffered && plain && m_tls && !m_saslPassword.empty() && m_capOpen) {
                // Sent only while registration is still held; the server answers with ACK or NAK
                // below.
                Write("CAP REQ :sasl");
            } else {
                end();
            }
        } else if (sub == "ACK") {
            // The server answers AUTHENTICATE PLAIN with "AUTHENTICATE +", which sends the
            // credentials below.
            if (line.Trailing().find("sasl") != std::string::npos && m_tls &&
                !m_saslPassword.empty()) {
                Write("AUTHENTICATE PLAIN");
            } else {
                end();
            }
        } else if (sub == "NAK") {
            end();
        }
        return true;
    }
    if (command == "AUTHENTICATE") {
        // The credentials are an empty authorization identity, NUL, the nickname, NUL, the
        // password, in Base64. Example: 1000 encoded bytes go as 400, 400 and 200 bytes. 800 go as
        // 400 and 400, followed by "+" so the server knows nothing more comes.
        if (line.Param(0) == "+" && m_tls && !m_saslPassword.empty()) {
            const QByteArray credentials = QByteArray::fromStdString(
                std::string(1, '\0') + m_nickName + std::string(1, '\0') + m_saslPassword);
            const QByteArray encoded = credentials.toBase64();
            // Pieces of 400 bytes; a last piece of exactly 400 is followed by "+".
            for (qsizetype at = 0; at < encoded.size(); at += 400) {
                Write("AUTHENTICATE " + encoded.mid(at, 400).toStdString());
            }
            if (encoded.size() % 400 == 0) {
                Write("AUTHENTICATE +");
            }
        }
        return true;
    }
    // The SASL result numerics: only 903 counts as success, and each of them releases the held
    // registration.
    if (command == "903" || command == "904" || command == "905" || command == "906" ||
        command == "907") {
        end();
        emit saslFinished(command == "903", QString::fromStdString(line.Trailing()));
        return true;
    }
    // Unknown command CAP: registration was never held, so there is only the flag to clear.
    if (command == "421" && line.Param(1) == "CAP") {
        m_capOpen = false; // a server without capabilities
        return true;
    }
    return false;
}

bool IrcClient::AnswerCtcp(const IrcLine& line) {
    // Only a PRIVMSG from a user that is exactly a VERSION request is answered. Every other CTCP
    // goes on to Map.
    if (line.command != "PRIVMSG" || !line.FromUser()) {
        return false;
    }
    const std::string& text = line.Trailing();
    if (text != "\x01VERSION\x01") {
        return false;
    }
    // CTCP replies go as NOTICE.
    SendNotice(line.Nick(), "\x01VERSION " + m_versionReply + "\x01");
    return true;
}

void IrcClient::Emit(ChatEvent event) {
    emit chatEvent(event);
}

} // namespace zeph
