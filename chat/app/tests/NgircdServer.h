#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zeph {

// A private ngircd for the tests: runs in the foreground on 127.0.0.1 with a port of its own
// and a configuration written here, and is stopped by the process id it was started with.
class NgircdServer {
  public:
    NgircdServer() = default;
    NgircdServer(const NgircdServer&) = delete;
    NgircdServer& operator=(const NgircdServer&) = delete;
    ~NgircdServer();

    // The installed ngircd, or an empty text.
    static QString Executable();
    static QString MissingMessage();

    // A TLS port beside the plain one, with this certificate and key (before Start).
    void EnableTls(const QString& certFile, const QString& keyFile) {
        m_certFile = certFile;
        m_keyFile = keyFile;
    }
    // Starts the server and waits until it takes connections.
    bool Start(QString* error);
    // Ends the server (SIGTERM to its process id, SIGKILL if it lingers).
    void Stop();
    bool Running() const;
    int Port() const { return m_port; }
    QString Address() const { return QString("127.0.0.1:%1").arg(m_port); }
    int TlsPort() const { return m_tlsPort; }

  private:
    bool StartOnce(QString* error);

    QTemporaryDir m_dir;
    QProcess m_process;
    qint64 m_pid = 0;
    int m_port = 0;
    int m_tlsPort = 0;
    QString m_certFile;
    QString m_keyFile;
};

} // namespace zeph
