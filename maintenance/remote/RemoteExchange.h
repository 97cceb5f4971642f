#pragma once

#include "maintenance/remote/RemoteRequest.h"
#include "platform/tcp/TcpClient.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// One exchange with the backup server: connect and log in, send the request as one stream, take
// the reply as one stream into the reply file. Each wait for the server (the log-in, and the
// reply after the request's receipt) is limited on its own; sending is not. A stop (the window
// closing or a limit passing) holds until the next log-in clears Oprire.
namespace remote {

class Exchange : public QObject {
    Q_OBJECT

public:
    explicit Exchange(tcp::TcpClient &client, QObject *parent = nullptr);

    // The server's host (empty: none found). Required.
    std::function<QString()> serverAddress;
    // One pass of the caller's event processing while a wait lasts. Required.
    std::function<void()> pump;
    // Milliseconds of a steady clock; the limits are measured on it.
    std::function<qint64()> clock;
    // Bytes free where the reply file goes.
    std::function<qint64(const QString &folder)> freeSpace;
    // The progress panel: a text with a position and maximum; an empty text hides it.
    std::function<void(const QString &text, qint64 position, qint64 maximum)> onProgress;

    quint16 port = 1235;
    qint64 waitLimitMs = 60000;

    void setLogin(const QString &userName, const QString &room);

    bool Oprire = false; // stop flag
    int Stare = 4;       // 0 connecting, 1 sending, 2 receiving, 3 accepted or done, 4 disconnected
    QString Eroare;      // the error of the last exchange

    bool Conectare();
    // True when the reply arrived whole in replyFile. A second exchange while one runs is not
    // carried out.
    bool Schimb(const Request &request, const QString &replyFile);
    // The window closing.
    void Stop();

private:
    void arm();
    void disarm() { armedAt_.reset(); }
    void waitStep();
    void onTimer();
    void sendNext();
    void onStreamComing(qint64 size);
    void onPacket(const QByteArray &data);
    void onGone();
    void progress(const QString &text, qint64 position, qint64 maximum);

    tcp::TcpClient &client_;
    QString userName_;
    QString room_;
    std::optional<qint64> armedAt_;
    std::unique_ptr<RequestStream> request_;
    QString replyFile_;
    QFile reply_;
    qint64 replySize_ = 0;
    bool running_ = false;
};

} // namespace remote
