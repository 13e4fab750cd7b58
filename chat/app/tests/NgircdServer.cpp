/*
 * Runs a private ngircd on the loopback address for tests and waits until it accepts connections.
 * Ports come from FreePort, and a configuration goes into the temporary folder; if EnableTls was
 * called beforehand, a second port and an SSL section are added. The server is then started in the
 * foreground, and its plain port is polled. Start retries StartOnce up to three times and calls
 * Stop between attempts. Stop signals the saved process id and is also run by the destructor.
 */
#include "NgircdServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>

namespace zeph {
namespace {

// Binding to port 0 lets the system choose a free port, and the probe closes on return. The port
// is therefore only known to be free at that moment, which is why Start retries. The result is 0
// when listening fails.
int FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

NgircdServer::~NgircdServer() {
    Stop();
}

QString NgircdServer::Executable() {
    QString found = QStandardPaths::findExecutable("ngircd");
    if (found.isEmpty()) {
        found = QStandardPaths::findExecutable("ngircd", {"/usr/sbin", "/usr/local/sbin"});
    }
    return found;
}

QString NgircdServer::MissingMessage() {
    return "ngircd is not installed: the tests against a real IRC server are skipped "
           "(scripts/install-deps.sh installs it)";
}

bool NgircdServer::Start(QString* error) {
    // The free port may be taken between the probe and the server's start: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (StartOnce(error)) {
            return true;
        }
        // Ends an ngircd that started but never accepted connections, so the next attempt does not
        // leave it running. If the attempt failed before the process started, m_pid is 0 and Stop
        // does nothing.
        Stop();
    }
    return false;
}

bool NgircdServer::StartOnce(QString* error) {
    m_port = FreePort();
    m_tlsPort = 0;
    // This loop runs only when a certificate was set. It draws up to five times until the TLS port
    // is nonzero and differs from the plain port. For example, if the first draw repeats m_port, a
    // second draw replaces it.
    for (int i = 0; !m_certFile.isEmpty() && i < 5 && (m_tlsPort == 0 || m_tlsPort == m_port);
         ++i) {
        m_tlsPort = FreePort();
    }
    // A TLS port is required only when a certificate was set.
    if (!m_dir.isValid() || m_port == 0 || (!m_certFile.isEmpty() && m_tlsPort == 0)) {
        *error = "no folder or port for ngircd";
        return false;
    }
    // Started as root, ngircd runs on as "nobody": its files stay readable.
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ReadOther |
                                            QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // Truncate rewrites the file on each attempt, so a retry writes the newly drawn ports rather
    // than the old ones.
    const QString config = m_dir.filePath("ngircd.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = "cannot write " + config;
        return false;
    }
    file.write(QString("[Global]\n"
                       "Name = irc.test.local\n"
                       "Info = Zephyrion chat tests\n"
                       "Listen = 127.0.0.1\n"
                       "Ports = %1\n"
                       "MotdPhrase = Zephyrion chat tests\n"
                       "[Limits]\n"
                       "MaxConnectionsIP = 0\n"
                       "[Options]\n"
                       "PAM = no\n"
                       "Ident = no\n"
                       "DNS = no\n")
                   .arg(m_port)
                   .toUtf8());
    if (!m_certFile.isEmpty()) {
        file.write(QString("[SSL]\n"
                           "CertFile = %1\n"
                           "KeyFile = %2\n"
                           "Ports = %3\n")
                       .arg(m_certFile, m_keyFile)
                       .arg(m_tlsPort)
                       .toUtf8());
    }
    file.close();
    // Group and other get read access, so the server can still read its configuration after
    // dropping root.
    file.setPermissions(file.permissions() | QFile::ReadOther | QFile::ReadGroup);

    // Merging the channels lets the readAll below return ngircd's error messages and its normal
    // output together.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // ngircd's -n keeps it in the foreground, so QProcess tracks the server itself; -f names the
    // generated configuration.
    m_process.start(Executable(), {"-n", "-f", config});
    if (!m_process.waitForStarted(5000)) {
        *error = "ngircd did not start: " + m_process.errorString();
        return false;
    }
    // Stop signals this id and treats 0 as nothing to stop.
    m_pid = m_process.processId();

    // Each round tries a 200 ms connect and then sleeps 50 ms. Rounds whose connect times out take
    // about 250 ms, so the 10 s budget allows about 40 of them; refused connects return sooner and
    // allow more.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // If ngircd exits, for example because of a bad configuration or a port already taken,
        // waiting stops early and its output becomes the error.
        if (m_process.state() == QProcess::NotRunning) {
            *error = "ngircd ended: " + QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost("127.0.0.1", static_cast<quint16>(m_port));
        if (probe.waitForConnected(200)) {
            // The probe only proves the port accepts connections, so it is dropped at once.
            probe.abort();
            return true;
        }
        QThread::msleep(50);
    }
    *error = "ngircd did not take connections on port " + QString::number(m_port);
    return false;
}

bool NgircdServer::Running() const {
    return m_process.state() != QProcess::NotRunning;
}

// Calling this twice is harmless: m_pid is reset to 0, so later calls return at once.
void NgircdServer::Stop() {
    if (m_pid <= 0) {
        return;
    }
    // SIGTERM lets ngircd shut down by itself. SIGKILL follows only if it has not finished after 5
    // s, and then a further 2 s is allowed for the exit.
    if (m_process.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
        if (!m_process.waitForFinished(5000)) {
            ::kill(static_cast<pid_t>(m_pid), SIGKILL);
            m_process.waitForFinished(2000);
        }
    }
    m_pid = 0;
}

} // namespace zeph
