/*
 * Accepts connections on a local port, collects each request up to its blank line, records the
 * request line and writes the configured answer. Everything runs through signals, so the test's
 * thread must run an event loop, and the answer must be set before the request arrives.
 */
#include "tests/core/suggestions/LocalHttpServer.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system pick a free one, which address() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            auto *received = new QByteArray;
            connect(socket, &QObject::destroyed, this, [received] { delete received; });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                // A request may arrive in pieces, so nothing is answered before the header's end
                // is there.
                const qsizetype end = received->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                requestLines << received->left(received->indexOf("\r\n"));
                received->clear();
                // Announcing 6 with the body "SUC" promises three bytes that never come.
                const qint64 length = answer.announced >= 0 ? answer.announced : answer.body.size();
                socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Type: text/plain\r\n"
                              "Connection: close\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n" + answer.body);
                socket->flush();
                if (!answer.hold)
                    socket->disconnectFromHost();
            });
        }
    });
}

QString LocalHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}
