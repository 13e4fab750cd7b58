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

    // Starts the server and waits until it takes connections.
    bool Start(QString* error);
    // Ends the server (SIGTERM to its process id, SIGKILL if it lingers).
    void Stop();
    bool Running() const;
    int Port() const { return m_port; }
    QString Address() const { return QString("127.0.0.1:%1").arg(m_port); }

  private:
    bool StartOnce(QString* error);

    QTemporaryDir m_dir;
    QProcess m_process;
    qint64 m_pid = 0;
    int m_port = 0;
};

} // namespace zeph
