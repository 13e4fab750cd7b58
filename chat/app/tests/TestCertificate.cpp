/*
 * Creates a self-signed certificate and key with openssl in a temporary folder and opens both to
 * all readers. Make must succeed before Certificate and Key are called, since those only read the
 * PEM files it wrote.
 */
#include "TestCertificate.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace zeph {

bool TestCertificate::Make(QString* error) {
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty() || !m_dir.isValid()) {
        *error = "openssl is not installed";
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                            "-keyout", KeyFile(), "-out", CertFile()});
    // Up to 60 s is allowed for generating the 2048-bit key; a nonzero exit also counts as
    // failure.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = "openssl failed: " + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    const auto readable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // Execute on the folder lets other users enter it. The files can be read by all but written
    // only by their owner.
    QFile::setPermissions(m_dir.path(),
                          readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(CertFile(), readable);
    QFile::setPermissions(KeyFile(), readable);
    return true;
}

QSslCertificate TestCertificate::Certificate() const {
    QFile file(CertFile());
    file.open(QIODevice::ReadOnly);
    return QSslCertificate(&file, QSsl::Pem);
}

QSslKey TestCertificate::Key() const {
    QFile file(KeyFile());
    file.open(QIODevice::ReadOnly);
    return QSslKey(&file, QSsl::Rsa, QSsl::Pem);
}

} // namespace zeph
