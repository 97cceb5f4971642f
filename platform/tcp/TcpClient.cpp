/*
 * Runs one TLS connection at a time, turning socket events into frames and frames into signals.
 * connectToServer() resets the reader and the stream counters, onEncrypted() logs in, and
 * onReadyRead() feeds the reader and passes whole frames to handle(). Faults go through fail(),
 * which emits error() and then closes. The end of an opened connection is guarded by open_, so
 * disconnected() goes out once even when several paths notice the same close.
 */
#include "platform/tcp/TcpClient.h"

#include <QSslConfiguration>

namespace tcp {

TcpClient::TcpClient(QObject *parent) : QObject(parent) {
    ping_.setInterval(30000);
    connect(&ping_, &QTimer::timeout, this, [this] { send(Frame::Ping); });
    connect(&socket_, &QSslSocket::encrypted, this, &TcpClient::onEncrypted);
    connect(&socket_, &QSslSocket::readyRead, this, &TcpClient::onReadyRead);
    connect(&socket_, &QSslSocket::disconnected, this, &TcpClient::onSocketGone);
    connect(&socket_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError kind) {
        // The server closing is how an exchange ends. The socket would wait for the server to
        // drop the line after its close notice, so it is ended here.
        if (kind == QAbstractSocket::RemoteHostClosedError) {
            onReadyRead(); // what came before the notice still counts
            disconnectFromServer();
            return;
        }
        fail(socket_.errorString());
    });
    // Any certificate fault ends the handshake: nothing is ignored.
    connect(&socket_, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        fail(errors.isEmpty() ? QStringLiteral("TLS") : errors.first().errorString());
    });
}

void TcpClient::connectToServer() {
    disconnectFromServer();
    reader_ = FrameReader();
    incomingSize_ = -1;
    incomingSoFar_ = 0;
    // open_ is false at this point and fail() would stay silent, so both signals are emitted
    // directly.
    if (host_.isEmpty() || userName_.isEmpty() || room_.isEmpty()) {
        Q_EMIT error(QStringLiteral("log-in incomplet"));
        Q_EMIT disconnected();
        return;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    // A given list replaces the default authorities rather than adding to them.
    if (!authorities_.isEmpty())
        config.setCaCertificates(authorities_);
    socket_.setSslConfiguration(config);
    // Set before connecting, so that a failed lookup or handshake still reaches error() and
    // disconnected(). isConnected() is therefore true before the handshake ends.
    open_ = true;
    socket_.connectToHostEncrypted(host_, port_);
}

void TcpClient::disconnectFromServer() {
    ping_.stop();
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.abort();
    // Covers a socket that was still connecting or already down. After an abort() that has
    // signalled the close, open_ is false and this does nothing.
    onSocketGone();
}

bool TcpClient::isConnected() const {
    return open_;
}

void TcpClient::onEncrypted() {
    send(Frame::Login, LoginPayload(userName_, room_));
    ping_.start();
}

void TcpClient::send(Frame type, const QByteArray &payload) {
    // Until the socket is encrypted, frames are dropped silently, not queued.
    if (socket_.isEncrypted())
        socket_.write(EncodeFrame(type, payload));
}

void TcpClient::sendStream(qint64 size, const QString &dataText) {
    send(Frame::Stream, StreamPayload(size, dataText));
}

void TcpClient::sendPacket(const QByteArray &packet) {
    send(Frame::Data, packet.left(MaxPacket));
}

void TcpClient::acceptStream() {
    send(Frame::AcceptStream);
}

void TcpClient::askMore() {
    send(Frame::More);
}

void TcpClient::onReadyRead() {
    reader_.append(socket_.readAll());
    // A slot run from handle() may close the connection, so open_ is checked again before each
    // further frame.
    while (open_) {
        const auto frame = reader_.next();
        // next() is empty both for bad bytes and for too few, so failed() is asked first.
        if (reader_.failed()) {
            fail(QStringLiteral("cadru necunoscut"));
            return;
        }
        if (!frame)
            return;
        handle(*frame);
    }
}

void TcpClient::handle(const FrameReader::Item &frame) {
    switch (frame.type) {
    case Frame::Accept: Q_EMIT serverAccept(); break;
    case Frame::Deny: Q_EMIT serverNotLetIn(); break;
    case Frame::AcceptStream: Q_EMIT serverAcceptStream(); break;
    case Frame::DenyStream: Q_EMIT serverDenyStream(); break;
    case Frame::More: Q_EMIT serverNeedMoreData(); break;
    case Frame::Received: Q_EMIT serverReceivedStream(); break;
    case Frame::Ping: break;
    case Frame::Stream: {
        const auto announce = ReadStreamPayload(frame.payload);
        // incomingSize_ returns to -1 only in connectToServer(), so a second announcement on one
        // connection is a fault.
        if (!announce || incomingSize_ >= 0) {
            fail(QStringLiteral("flux neasteptat"));
            return;
        }
        incomingSize_ = announce->size;
        incomingSoFar_ = 0;
        Q_EMIT newStreamComing(announce->size, announce->dataText);
        // An empty stream needs no Data frame to complete it.
        if (incomingSize_ == 0)
            Q_EMIT streamReceived();
        break;
    }
    case Frame::Data:
        // With 100000 bytes announced, packets of 65535 and 34465 complete the stream; one byte
        // more fails, as does data before an announcement.
        if (incomingSize_ < 0 || incomingSoFar_ + frame.payload.size() > incomingSize_) {
            fail(QStringLiteral("date peste marimea anuntata"));
            return;
        }
        incomingSoFar_ += frame.payload.size();
        Q_EMIT packetCome(frame.payload);
        if (incomingSoFar_ == incomingSize_)
            Q_EMIT streamReceived();
        break;
    case Frame::Login:
        fail(QStringLiteral("cadru neasteptat"));
        break;
    }
}

void TcpClient::fail(const QString &message) {
    if (!open_)
        return;
    Q_EMIT error(message);
    disconnectFromServer();
}

void TcpClient::onSocketGone() {
    if (!open_)
        return;
    open_ = false;
    ping_.stop();
    Q_EMIT disconnected();
}

} // namespace tcp
