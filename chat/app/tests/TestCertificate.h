#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

namespace zeph {

// A self-signed certificate for 127.0.0.1 and "localhost", made with openssl for one test and
// trusted by that test alone. The files are readable by everyone: ngircd started as root
// reads them as "nobody".
class TestCertificate {
  public:
    // False (with the reason) when openssl is missing or failed.
    bool Make(QString* error);
    QString CertFile() const { return m_dir.filePath("cert.pem"); }
    QString KeyFile() const { return m_dir.filePath("key.pem"); }
    QSslCertificate Certificate() const;
    QSslKey Key() const;

  private:
    QTemporaryDir m_dir;
};

} // namespace zeph
