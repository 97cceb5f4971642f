/*
 * Collects a stream of bytes and later plays it back in the order it came. Bytes stay in memory
 * until an append finds the shared budget too small; that call moves the earlier bytes to a
 * temporary file, and later appends go straight there. Buffers that share the budget each give
 * back what they took, on spilling or on release.
 */
#include "maintenance/archive/SpillBuffer.h"
#include "maintenance/archive/ZStream.h"

#include "platform/base/Error.h"

#include <QDir>

#include <vector>

namespace hbk::detail {

void SpillBuffer::append(const char *data, std::size_t length)
{
    if (!file_) {
        const auto n = std::int64_t(length);
        // fetch_sub returns the earlier value, so n is taken off again: with 100 left, a request
        // for 60 sees 40 and is kept, a second one for 60 sees -20 and is handed back below.
        if (budget_.fetch_sub(n) - n >= 0) {
            reserved_ += n;
            memory_.append(data, qsizetype(length));
            return;
        }
        budget_.fetch_add(n);
        file_ = std::make_unique<QTemporaryFile>(QDir(tempFolder_).filePath(QStringLiteral("_tmpXXXXXX.tmp")));
        if (!file_->open())
            throw platform::Error(QStringLiteral("Nu pot crea un fisier temporar in %1.").arg(QDir::toNativeSeparators(tempFolder_)));
        if (file_->write(memory_) != memory_.size())
            throw platform::Error(QStringLiteral("Nu pot scrie fisierul temporar %1.").arg(QDir::toNativeSeparators(file_->fileName())));
        memory_ = QByteArray();
        // Given back only once the bytes are on file and the memory is dropped; if the write
        // throws, reserved_ still holds the amount for release().
        budget_.fetch_add(reserved_);
        reserved_ = 0;
    }
    if (file_->write(data, qint64(length)) != qint64(length))
        throw platform::Error(QStringLiteral("Nu pot scrie fisierul temporar %1.").arg(QDir::toNativeSeparators(file_->fileName())));
}

void SpillBuffer::copyTo(QIODevice &out, const QString &outName)
{
    const auto writeError = [&] {
        return platform::Error(QStringLiteral("Nu pot scrie arhiva %1.").arg(QDir::toNativeSeparators(outName)));
    };
    if (!file_) {
        if (out.write(memory_) != memory_.size())
            throw writeError();
        return;
    }
    // Appending left the position at the end, so reading must start over from 0.
    if (!file_->flush() || !file_->seek(0))
        throw platform::Error(QStringLiteral("Nu pot citi fisierul temporar %1.").arg(QDir::toNativeSeparators(file_->fileName())));
    std::vector<char> chunk(4 * ChunkSize);
    for (;;) {
        const qint64 n = file_->read(chunk.data(), qint64(chunk.size()));
        if (n < 0)
            throw platform::Error(QStringLiteral("Nu pot citi fisierul temporar %1.").arg(QDir::toNativeSeparators(file_->fileName())));
        if (n == 0)
            break;
        if (out.write(chunk.data(), n) != n)
            throw writeError();
    }
}

void SpillBuffer::release()
{
    memory_ = QByteArray();
    // Harmless to repeat, as the destructor does after an explicit call: reserved_ is 0 by then.
    budget_.fetch_add(reserved_);
    reserved_ = 0;
    file_.reset();
}

} // namespace hbk::detail
