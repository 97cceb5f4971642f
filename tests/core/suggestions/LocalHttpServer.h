#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 for the tests of the program's HTTP client: it answers every GET
// with the answer set, in the thread of the test (the client's event loop serves it).
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray body;
        qint64 announced = -1; // the Content-Length sent; the body's length when negative
        bool hold = false;     // the connection stays open after the body, sending nothing more
    };

    LocalHttpServer();
    QString address() const; // "http://127.0.0.1:<port>"

    Answer answer;
    QList<QByteArray> requestLines; // "GET /path?query HTTP/1.1"

private:
    QTcpServer server_;
};
