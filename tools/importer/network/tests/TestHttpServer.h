/*
 * Serves fixed responses over HTTP/1.1 on the loopback address, on a port the system picks, with
 * each path registered through Serve before a request for it arrives. Each accepted connection
 * gets a socket parented to the server. Its bytes are gathered until the blank line that ends the
 * request headers, and then the path is looked up. The status line, Content-Type, Content-Length
 * and an optional Location go out first, then the body in one of the three modes. Everything runs
 * on the event loop of the owning thread, so a test must spin that loop, as QSignalSpy::wait does,
 * for any request to be answered.
 */
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the download tests: each path answers with a fixed
// response, and some answers misbehave on purpose.
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

namespace zeph::testing {

class TestHttpServer : public QTcpServer {
  public:
    enum class Mode {
        Whole,    // the whole body with its length
        DropHalf, // the length of the whole body, half of it, then the connection closes
        Stall,    // the headers and a first part, then nothing more
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "text/csv";
        QByteArray body;
        Mode mode = Mode::Whole;
        QByteArray location; // for a redirect
    };

    // Port 0 lets the system choose a free port; Url reads it back through serverPort, so
    // addresses are only known after construction.
    TestHttpServer() { listen(QHostAddress::LocalHost, 0); }

    void Serve(const QByteArray& path, Response response) { m_responses[path] = response; }
    QString Url(const QByteArray& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QString(path));
    }

  protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

  private:
    void Answer(QTcpSocket* socket) {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        // A request line such as "GET /E0.csv HTTP/1.1" splits at spaces into method, path and
        // version, so field 1 is the path exactly as sent, used as the lookup key.
        const QByteArray path = request.split(' ').value(1);
        // Cleared so that a second request on a kept-alive connection is gathered from scratch
        // rather than appended to the first.
        request.clear();
        Response response;
        if (m_responses.contains(path)) {
            response = m_responses[path];
        } else {
            response = {
                404, "text/html", "<html><body>404 Not Found</body></html>", Mode::Whole, {}};
        }
        // A reason phrase is chosen only for 200 and 302; every other status, 404 included, is
        // labelled "Not Found".
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) +
                          (response.status == 200   ? " OK"
                           : response.status == 302 ? " Found"
                                                    : " Not Found") +
                          "\r\nContent-Type: " + response.contentType +
                          "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                          "\r\n";
        if (!response.location.isEmpty()) {
            head += "Location: " + response.location + "\r\n";
        }
        head += "\r\n";
        socket->write(head);
        switch (response.mode) {
        case Mode::Whole:
            socket->write(response.body);
            break;
        case Mode::DropHalf:
            socket->write(response.body.left(response.body.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
            break;
        case Mode::Stall:
            // At most the first 1000 bytes, and the connection stays open, so only the client's
            // own timeout can end the download.
            socket->write(response.body.left(1000));
            break;
        }
    }

    QMap<QByteArray, Response> m_responses;
    QMap<QTcpSocket*, QByteArray> m_pending;
};

} // namespace zeph::testing
