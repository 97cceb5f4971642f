/*
 * Runs one request and reply over the TCP client as a state machine kept in Stare. The client's
 * signals move the state, while Conectare and Schimb loop in waitStep, which pumps the caller's
 * events and checks the time limit. Schimb connects, streams the request packet by packet, then
 * waits until the line closes; by then the reply should lie in its file. Oprire breaks both loops,
 * and onGone discards a transfer cut halfway.
 */
#include "maintenance/remote/RemoteExchange.h"

#include "platform/base/Error.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStorageInfo>

namespace remote {

namespace {

const QString NoInternet = QStringLiteral("Nu aveti internet!");
const QString WaitTooLong = QStringLiteral("Timp de asteptare prea mare!");
const QString NoAnswer = QStringLiteral("Serverul nu raspunde!");
const QString TransferFault = QStringLiteral("Eroare la transmisie.");
const QString ForcedStop = QStringLiteral("Oprire fortata.");

} // namespace

Exchange::Exchange(tcp::TcpClient &client, QObject *parent) : QObject(parent), client_(client) {
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    // The lambda shares ownership of the timer, which keeps it alive as long as the clock is in
    // use.
    clock = [steady] { return steady->elapsed(); };
    freeSpace = [](const QString &folder) { return QStorageInfo(folder).bytesAvailable(); };
    connect(&client_, &tcp::TcpClient::serverAccept, this, [this] {
        Stare = 3;
        disarm();
    });
    connect(&client_, &tcp::TcpClient::serverAcceptStream, this, &Exchange::sendNext);
    connect(&client_, &tcp::TcpClient::serverNeedMoreData, this, &Exchange::sendNext);
    connect(&client_, &tcp::TcpClient::serverReceivedStream, this, [this] {
        Stare = 3;
        // The request is no longer needed once the server has confirmed it, and the limit starts
        // afresh for the reply.
        request_.reset();
        progress(QStringLiteral("Astept raspuns..."), 0, 0);
        arm();
    });
    connect(&client_, &tcp::TcpClient::newStreamComing, this, [this](qint64 size, const QString &) {
        onStreamComing(size);
    });
    connect(&client_, &tcp::TcpClient::packetCome, this, &Exchange::onPacket);
    connect(&client_, &tcp::TcpClient::streamReceived, this, [this] {
        Stare = 3;
        reply_.close();
    });
    // A refusal may leave the line open: it ends here all the same.
    const auto refused = [this] {
        // Run before the disconnect, while Stare still tells whether a transfer was under way; a
        // second run from the disconnected signal finds Stare 4 and changes nothing.
        onGone();
        client_.disconnectFromServer();
    };
    connect(&client_, &tcp::TcpClient::serverNotLetIn, this, refused);
    connect(&client_, &tcp::TcpClient::serverDenyStream, this, refused);
    connect(&client_, &tcp::TcpClient::disconnected, this, &Exchange::onGone);
}

void Exchange::setLogin(const QString &userName, const QString &room) {
    userName_ = userName;
    room_ = room;
}

void Exchange::progress(const QString &text, qint64 position, qint64 maximum) {
    if (onProgress)
        onProgress(text, position, maximum);
}

void Exchange::arm() {
    armedAt_ = clock();
}

void Exchange::waitStep() {
    // Events come first, so an answer already waiting can disarm the limit before it is tested.
    // Armed at 5000 with a limit of 60000, the wait ends at 65000.
    pump();
    if (armedAt_ && clock() - *armedAt_ >= waitLimitMs)
        onTimer();
}

void Exchange::onTimer() {
    Eroare = NoAnswer;
    Oprire = true;
    disarm();
    // The limit runs only in states 0 and 3, so onGone removes no file here and just marks the
    // line as gone.
    onGone();
}

bool Exchange::Conectare() {
    // After a stop nothing is sent (the log-in carries the password) until the next log-in.
    if (Oprire) {
        Eroare = WaitTooLong;
        return false;
    }
    const QString host = serverAddress ? serverAddress() : QString();
    if (host.isEmpty()) {
        Eroare = NoInternet;
        return false;
    }
    progress(QStringLiteral("Conectare Server..."), 0, 0);
    client_.setHost(host);
    client_.setPort(port);
    client_.setUserName(userName_);
    client_.setRoom(room_);
    Stare = 0;
    arm();
    client_.connectToServer();
    // The log-in signal sets Stare to 3, while a refusal or a lost line sets it to 4; either one
    // ends the loop.
    while (Stare == 0 && !Oprire)
        waitStep();
    if (Oprire) {
        client_.disconnectFromServer();
        Eroare = WaitTooLong;
        return false;
    }
    if (Stare == 3)
        return true;
    disarm();
    client_.disconnectFromServer();
    Eroare = NoAnswer;
    return false;
}

bool Exchange::Schimb(const Request &request, const QString &replyFile) {
    // Pumping events during a wait can lead back here, and a nested call must not touch the
    // running exchange's request or reply file.
    if (running_)
        return false;
    running_ = true;
    Eroare.clear();
    // An old reply left in place would pass the existence test at the end for a new one.
    QFile::remove(replyFile);
    progress(QStringLiteral("Verific conexiunea..."), 0, 0);
    bool connected = false;
    try {
        request_ = std::make_unique<RequestStream>(request);
        connected = Conectare();
    } catch (const platform::Error &error) {
        Eroare = error.message();
    }
    if (connected) {
        // Set before the stream is offered, so that a line lost from here on counts as a failed
        // transfer.
        Stare = 1;
        replyFile_ = replyFile;
        progress(QStringLiteral("Transmit comanda..."), 0, request_->size());
        client_.sendStream(request_->size(), QStringLiteral("\"trimit\""));
        while (!Oprire && client_.isConnected())
            waitStep();
        if (Oprire) {
            client_.disconnectFromServer();
            Eroare = ForcedStop;
        }
    }
    disarm();
    request_.reset();
    reply_.close();
    progress(QString(), 0, 0);
    running_ = false;
    // Stare is normally 4 by now, since the server's disconnect ends the loop. The file test also
    // covers a line closed after the receipt but before a reply, where onGone sets no error.
    return connected && Stare != 1 && Stare != 2 && QFile::exists(replyFile) && Eroare.isEmpty();
}

void Exchange::Stop() {
    Oprire = true;
    client_.disconnectFromServer();
}

void Exchange::sendNext() {
    if (!request_)
        return;
    progress(QStringLiteral("Transmit comanda..."), request_->position(), request_->size());
    // Everything has been read out; what ends this phase is the server's receipt, not a further
    // packet.
    if (request_->position() >= request_->size())
        return;
    try {
        client_.sendPacket(request_->read(tcp::MaxPacket));
    } catch (const platform::Error &) {
        client_.disconnectFromServer();
    }
}

void Exchange::onStreamComing(qint64 size) {
    Stare = 2;
    disarm();
    replySize_ = size;
    reply_.setFileName(replyFile_);
    // A reply the disk cannot hold is refused before a byte of it comes.
    if (size > freeSpace(QFileInfo(replyFile_).absolutePath()) || !reply_.open(QIODevice::WriteOnly)) {
        client_.disconnectFromServer();
        return;
    }
    progress(QStringLiteral("Primesc raspunsul..."), 0, size);
    client_.acceptStream();
}

void Exchange::onPacket(const QByteArray &data) {
    // A short write means the disk failed; disconnecting in state 2 makes onGone delete the
    // partial file.
    if (reply_.write(data) != data.size()) {
        client_.disconnectFromServer();
        return;
    }
    progress(QStringLiteral("Primesc raspunsul..."), reply_.size(), replySize_);
    // For a reply of 10000 bytes, more is asked for at 4000 but not at 10000.
    if (reply_.size() < replySize_)
        client_.askMore();
}

void Exchange::onGone() {
    // In state 3 a complete reply may already be on disk, so only states 1 and 2 remove the file.
    if (Stare == 1 || Stare == 2) {
        reply_.close();
        request_.reset();
        QFile::remove(replyFile_);
        Eroare = TransferFault;
    }
    Stare = 4;
}

} // namespace remote
