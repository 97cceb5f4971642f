/*
 * Builds outgoing frames and cuts incoming bytes back into frames. The payload builders produce
 * the bytes that EncodeFrame puts behind a header, while FrameReader buffers whatever append()
 * gets and hands out one frame per next() call. A bad header leaves the reader failed for good, so
 * a new connection needs a new reader.
 */
#include "platform/tcp/FrameCodec.h"

#include "platform/text/Cp1250.h"

#include <QtEndian>

#include <limits>

namespace tcp {

namespace {

bool KnownType(quint8 type) {
    return type >= quint8(Frame::Login) && type <= quint8(Frame::Ping);
}

void AppendText(QByteArray &out, const QString &text) {
    // The cut at 65535 bytes keeps the size within the 2-byte length.
    const QByteArray bytes = text::toCp1250(text).left(0xFFFF);
    char length[2];
    qToBigEndian<quint16>(quint16(bytes.size()), length);
    out.append(length, 2);
    out += bytes;
}

} // namespace

QByteArray EncodeFrame(Frame type, const QByteArray &payload) {
    QByteArray out;
    out.reserve(HeaderSize + payload.size());
    out.append(char(type));
    char length[4];
    qToBigEndian<quint32>(quint32(payload.size()), length);
    out.append(length, 4);
    out += payload;
    return out;
}

QByteArray LoginPayload(const QString &userName, const QString &room) {
    QByteArray out;
    AppendText(out, userName);
    AppendText(out, room);
    return out;
}

QByteArray StreamPayload(qint64 size, const QString &dataText) {
    QByteArray out(8, '\0');
    qToBigEndian<quint64>(quint64(size), out.data());
    out += text::toCp1250(dataText);
    return out;
}

std::optional<StreamAnnounce> ReadStreamPayload(const QByteArray &payload) {
    if (payload.size() < 8)
        return std::nullopt;
    const quint64 size = qFromBigEndian<quint64>(payload.constData());
    // A larger value would turn negative in the cast, and TcpClient uses a negative size for "no
    // stream announced".
    if (size > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return StreamAnnounce{qint64(size), text::fromCp1250(QByteArrayView(payload).sliced(8))};
}

std::optional<FrameReader::Item> FrameReader::next() {
    if (failed_)
        return std::nullopt;
    const qsizetype available = buffer_.size() - start_;
    if (available < HeaderSize)
        return std::nullopt;
    const char *head = buffer_.constData() + start_;
    const quint8 type = quint8(head[0]);
    const quint32 length = qFromBigEndian<quint32>(head + 1);
    // Judged on the header alone, so an oversized length fails at once instead of waiting for its
    // bytes.
    if (!KnownType(type) || length > quint32(MaxPayload)) {
        failed_ = true;
        buffer_.clear();
        start_ = 0;
        return std::nullopt;
    }
    if (available < HeaderSize + qsizetype(length))
        return std::nullopt;
    Item item{Frame(type), buffer_.mid(start_ + HeaderSize, length)};
    // Frames are consumed by moving start_. The bytes are dropped only when all are used or more
    // than 262396 used ones pile up, which avoids shifting the buffer for each frame.
    start_ += HeaderSize + length;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > 4 * MaxPayload) {
        buffer_.remove(0, start_);
        start_ = 0;
    }
    return item;
}

} // namespace tcp
