/*
 * Turns a request into one run of bytes whose total length is known before the first byte is read.
 * The constructor measures the attachments and builds the head from those sizes; read() then walks
 * through the head and each file in turn, keeping its place between calls, with one file open at a
 * time.
 */
#include "maintenance/remote/RemoteRequest.h"

#include "platform/base/Error.h"
#include "platform/text/Cp1250.h"

#include <QFileInfo>

namespace remote {

RequestStream::RequestStream(const Request &request) {
    QStringList lines = request.lines;
    for (const QString &path : request.attachments) {
        const QFileInfo info(path);
        // A path that is not an existing file is dropped from both the head and the parts, so the
        // two always agree.
        if (!info.isFile())
            continue;
        parts_.push_back({path, info.size()});
        lines << QStringLiteral("#ATTACH %1 : %2").arg(info.fileName()).arg(info.size());
    }
    lines << QStringLiteral("/END");
    for (const QString &line : lines)
        head_ += text::toCp1250(line) + "\r\n";
    size_ = head_.size();
    for (const Part &part : parts_)
        size_ += part.size;
}

QByteArray RequestStream::read(qint64 maxBytes) {
    QByteArray out;
    while (out.size() < maxBytes && position_ < size_) {
        const qint64 want = maxBytes - out.size();
        // The head is never empty, as it holds at least /END, so the first read starts here and
        // moves on to part 0 once the head is used up.
        if (part_ < 0) {
            const QByteArray bytes = head_.mid(position_, want);
            out += bytes;
            position_ += bytes.size();
            if (position_ == head_.size())
                part_ = 0;
            continue;
        }
        const Part &part = parts_[part_];
        if (!file_) {
            file_ = std::make_unique<QFile>(part.path);
            if (!file_->open(QIODevice::ReadOnly))
                throw platform::Error(QStringLiteral("Nu pot citi fisierul %1.").arg(part.path));
        }
        // The limit is the size measured earlier, so a file that has grown since sends only the
        // length its #ATTACH line announced.
        const QByteArray bytes = file_->read(qMin(want, part.size - inPart_));
        // A part of size 0 also reads as empty, but that is no error: it falls through and is
        // closed below.
        if (bytes.isEmpty() && part.size > inPart_)
            throw platform::Error(QStringLiteral("Fisierul %1 s-a schimbat in timpul transmisiei.").arg(part.path));
        out += bytes;
        inPart_ += bytes.size();
        position_ += bytes.size();
        if (inPart_ == part.size) {
            file_.reset();
            ++part_;
            inPart_ = 0;
        }
    }
    return out;
}

} // namespace remote
