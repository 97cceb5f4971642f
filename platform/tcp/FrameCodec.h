#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The frames the backup client and server exchange after the TLS handshake. Every frame is one
// type byte, a 4-byte big-endian payload length and the payload. A payload above
// MaxPacket + 64 bytes or an unknown type ends the connection as an error.
//
//   client LOGIN (UserName, Room: each a 2-byte length and its Windows-1250 bytes);
//   server ACCEPT or DENY;
//   client STREAM (8-byte size, the data text); server ACCEPT_STREAM or DENY_STREAM;
//   client DATA, one per server MORE (the first after ACCEPT_STREAM); server RECEIVED at the size;
//   server STREAM for the reply; client ACCEPT_STREAM; server DATA; client MORE after each packet
//   until the size is reached; then the server closes. PING either way, every 30 s.
namespace tcp {

enum class Frame : quint8 {
    Login = 1,
    Accept = 2,
    Deny = 3,
    Stream = 4,
    AcceptStream = 5,
    DenyStream = 6,
    Data = 7,
    More = 8,
    Received = 9,
    Ping = 10,
};

constexpr int MaxPacket = 65535;
constexpr int MaxPayload = MaxPacket + 64;
constexpr int HeaderSize = 5;

QByteArray EncodeFrame(Frame type, const QByteArray &payload = {});
QByteArray LoginPayload(const QString &userName, const QString &room);
QByteArray StreamPayload(qint64 size, const QString &dataText);

struct StreamAnnounce {
    qint64 size = 0;
    QString dataText;
};
// Empty when the payload does not hold a size and a text.
std::optional<StreamAnnounce> ReadStreamPayload(const QByteArray &payload);

// Cuts whole frames out of the bytes as they come.
class FrameReader {
public:
    struct Item {
        Frame type;
        QByteArray payload;
    };
    void append(const QByteArray &bytes) { buffer_ += bytes; }
    // The next whole frame; empty when more bytes are needed or the bytes are bad (then
    // failed() is true and stays so).
    std::optional<Item> next();
    bool failed() const { return failed_; }

private:
    QByteArray buffer_;
    qsizetype start_ = 0;
    bool failed_ = false;
};

} // namespace tcp
