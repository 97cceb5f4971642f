#pragma once

#include "platform/tcp/FrameCodec.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslSocket>
#include <QString>
#include <QTimer>

// One connection to the backup server over TLS (frames of FrameCodec.h). The log-in texts go
// out only once the handshake has verified the server's certificate and host name. The events
// come as signals on the thread that owns the client, the user-interface thread.
namespace tcp {

class TcpClient : public QObject {
    Q_OBJECT

public:
    explicit TcpClient(QObject *parent = nullptr);

    void setHost(const QString &host) { host_ = host; }
    void setPort(quint16 port) { port_ = port; }
    // Both must be non-empty for a connection.
    void setUserName(const QString &userName) { userName_ = userName; }
    void setRoom(const QString &room) { room_ = room; }
    // The authorities the server's certificate must come from; empty: the system's.
    void setAuthorities(const QList<QSslCertificate> &authorities) { authorities_ = authorities; }
    void setPingInterval(int milliseconds) { ping_.setInterval(milliseconds); }

    void connectToServer();
    // Ends the connection at once; disconnected() follows when it was open.
    void disconnectFromServer();
    bool isConnected() const;
    // The cipher the handshake agreed on (empty before it).
    QString cipherName() const { return socket_.sessionCipher().name(); }

    // The outgoing stream: announced, then one packet (at most MaxPacket bytes) per
    // serverAcceptStream() or serverNeedMoreData().
    void sendStream(qint64 size, const QString &dataText);
    void sendPacket(const QByteArray &packet);
    // The incoming stream: accepted after newStreamComing(), then more asked after each packet
    // until its size is reached.
    void acceptStream();
    void askMore();

Q_SIGNALS:
    void serverAccept();
    void serverNotLetIn();
    void serverAcceptStream();
    void serverDenyStream();
    void serverNeedMoreData();
    void serverReceivedStream();
    void newStreamComing(qint64 size, const QString &dataText);
    void packetCome(const QByteArray &data);
    void streamReceived();
    // The connection is over (closed by either side, refused or broken); once per connection.
    void disconnected();
    // A fault of the connection, before disconnected().
    void error(const QString &message);

private:
    void onEncrypted();
    void onReadyRead();
    void handle(const FrameReader::Item &frame);
    void fail(const QString &message);
    void onSocketGone();
    void send(Frame type, const QByteArray &payload = {});

    QSslSocket socket_;
    QTimer ping_;
    FrameReader reader_;
    QString host_;
    quint16 port_ = 1235;
    QString userName_;
    QString room_;
    QList<QSslCertificate> authorities_;
    bool open_ = false;
    qint64 incomingSize_ = -1;
    qint64 incomingSoFar_ = 0;
};

} // namespace tcp
