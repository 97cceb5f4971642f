/*
 * Unpacks an archive in one forward pass. A file source feeds a single buffer, from which the
 * entry loop takes the counts, names and sizes and inflate takes the compressed bytes; inflated
 * chunks go to a sink that writes them into files. Damaged data comes back as a result with code
 * 1, while failures to open, read or write raise platform::Error. Each stream must be consumed to
 * its exact end, because the next entry's header starts there.
 */
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/archive/ZStream.h"

#include "platform/base/Error.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <vector>

namespace hbk {

namespace {

using detail::ChunkSize;

// Reads the archive through one buffer, so that the bytes that inflate read ahead of a stream's
// end are the start of the next entry.
class BufferedInput {
public:
    explicit BufferedInput(ByteSource &source) : source_(source), buffer_(ChunkSize) {}

    // Includes the bytes already buffered, which the source no longer counts; the checks on name
    // length, entry size and trailing data depend on this sum.
    std::uint64_t remaining() const { return source_.remaining() + (end_ - pos_); }

    // False means the input ended early; the bytes copied until then are already consumed.
    bool readExact(char *data, std::size_t length)
    {
        while (length > 0) {
            if (pos_ == end_ && !refill())
                return false;
            const std::size_t n = std::min(length, end_ - pos_);
            std::copy_n(buffer_.data() + pos_, n, data);
            pos_ += n;
            data += n;
            length -= n;
        }
        return true;
    }

    bool readUint32(std::uint32_t &value)
    {
        unsigned char b[4];
        if (!readExact(reinterpret_cast<char *>(b), 4))
            return false;
        // Built by shifts, so the host's byte order does not matter: bytes 10 02 00 00 (hex) give
        // 0x0210, which is 528.
        value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
                | std::uint32_t(b[3]) << 24;
        return true;
    }

    // The unread part of the buffer, refilled when empty; empty at the end of the archive.
    std::pair<const char *, std::size_t> peek()
    {
        if (pos_ == end_)
            refill();
        return {buffer_.data() + pos_, end_ - pos_};
    }
    void consume(std::size_t n) { pos_ += n; }

private:
    bool refill()
    {
        // Overwrites the buffer from its start, so it may run only once everything in it is
        // consumed. At the end of the source both positions are 0, which peek() shows as an empty
        // range.
        pos_ = 0;
        end_ = source_.read(buffer_.data(), buffer_.size());
        return end_ > 0;
    }

    ByteSource &source_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// Calls pump() about five times a second while a large entry inflates.
class Pacer {
public:
    explicit Pacer(ArchiveProgress *progress) : progress_(progress) {}
    void tick()
    {
        if (!progress_)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ >= std::chrono::milliseconds(200)) {
            last_ = now;
            progress_->pump();
        }
    }

private:
    ArchiveProgress *progress_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

ReadResult damaged(ReadResult result, const QString &entry, const QString &reason)
{
    // The result came by value, so the count of entries unpacked so far is kept beside the
    // failure.
    result.code = 1;
    result.failedEntry = entry;
    result.reason = reason;
    return result;
}

// Inflates one zlib stream into the sink; empty text when it gave exactly size bytes.
QString inflateEntry(BufferedInput &in, detail::Inflater &inflater, std::uint32_t size,
                     EntrySink &sink, Pacer &pacer)
{
    z_stream &z = inflater.stream();
    inflater.reset();
    std::vector<unsigned char> out(ChunkSize);
    std::uint64_t produced = 0;
    for (;;) {
        const auto [data, available] = in.peek();
        if (available == 0)
            return QStringLiteral("arhiva se termina in mijlocul datelor");
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        z.avail_in = unsigned(available);
        z.next_out = out.data();
        z.avail_out = unsigned(out.size());
        const int rc = inflate(&z, Z_NO_FLUSH);
        // Consumes only what inflate took. With 1000 bytes available and avail_in left at 300, 700
        // are used up; if the stream ended there, the other 300 begin the next entry.
        in.consume(available - z.avail_in);
        const std::size_t got = out.size() - z.avail_out;
        // Compared before the write, so the sink gets no byte beyond the declared size. The sum is
        // 64-bit and does not wrap at 4 GiB.
        if (produced + got > size)
            return QStringLiteral("datele sunt mai lungi decat marimea inscrisa");
        if (got > 0)
            sink.write(reinterpret_cast<const char *>(out.data()), got);
        produced += got;
        pacer.tick();
        if (rc == Z_STREAM_END)
            break;
        // Z_BUF_ERROR only says that no progress was possible with these buffers, so the next
        // round goes on with fresh output space. Other codes, Z_NEED_DICT among them, end the
        // entry as damaged.
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return QStringLiteral("date comprimate deteriorate");
    }
    if (produced != size)
        return QStringLiteral("datele sunt mai scurte decat marimea inscrisa");
    return {};
}

class FileSource : public ByteSource {
public:
    explicit FileSource(const QString &path) : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly))
            throw platform::Error(QStringLiteral("Nu pot deschide arhiva %1.").arg(QDir::toNativeSeparators(path)));
        remaining_ = std::uint64_t(std::max<qint64>(file_.size(), 0));
    }
    std::size_t read(char *data, std::size_t length) override
    {
        const qint64 n = file_.read(data, qint64(length));
        if (n < 0)
            throw platform::Error(QStringLiteral("Nu pot citi arhiva %1.").arg(QDir::toNativeSeparators(file_.fileName())));
        // Clamped, so that a file growing while it is read cannot wrap the unsigned count.
        remaining_ -= std::min<std::uint64_t>(remaining_, std::uint64_t(n));
        return std::size_t(n);
    }
    std::uint64_t remaining() const override { return remaining_; }

private:
    QFile file_;
    std::uint64_t remaining_ = 0;
};

class FolderSink : public EntrySink {
public:
    explicit FolderSink(const QString &folder) : folder_(folder) {}
    void begin(const QString &name, std::uint32_t) override
    {
        // One QFile serves all entries in turn, so end() must have closed it before the next name
        // is set.
        file_.setFileName(QDir(folder_).filePath(name));
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw platform::Error(QStringLiteral("Nu pot crea fisierul %1.").arg(QDir::toNativeSeparators(file_.fileName())));
    }
    void write(const char *data, std::size_t length) override
    {
        if (file_.write(data, qint64(length)) != qint64(length))
            throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1.").arg(QDir::toNativeSeparators(file_.fileName())));
    }
    void end() override
    {
        // QFile buffers its writes, so a full disk may show only at this flush; close() returns no
        // result to check.
        if (!file_.flush())
            throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1.").arg(QDir::toNativeSeparators(file_.fileName())));
        file_.close();
    }
    ~FolderSink() override { file_.close(); }

private:
    QString folder_;
    QFile file_;
};

} // namespace

bool IsBareFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // QDir::filePath() returns an absolute name unchanged, and a separator could lead out of
        // the folder. "a..b" passes; "..\a" and "C:a" do not.
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

ReadResult ReadEntries(ByteSource &source, EntrySink &sink, ArchiveProgress *progress)
{
    ReadResult result;
    BufferedInput in(source);
    Pacer pacer(progress);

    std::uint32_t rawCount = 0;
    if (!in.readUint32(rawCount))
        return damaged(result, {}, QStringLiteral("arhiva nu are antet"));
    // Taken as signed: 0xFFFFFFFF becomes -1 and is handled like 0 entries, which is accepted only
    // when nothing follows the count.
    const auto count = std::int32_t(rawCount);
    if (progress)
        progress->setMaximum(std::max(count, 0));
    // Bytes after the last counted entry mean a damaged count (one flipped bit would otherwise
    // read as a whole archive of the first entries).
    const auto trailing = [&in, &result] {
        return in.remaining() > 0 ? damaged(result, {}, QStringLiteral("dupa ultima intrare urmeaza date in plus"))
                                  : result;
    };
    if (count <= 0)
        return trailing();

    detail::Inflater inflater;
    for (std::int32_t i = 0; i < count; ++i) {
        if (progress) {
            progress->setPosition(i + 1);
            progress->pump();
        }
        std::uint32_t nameLength = 0;
        if (!in.readUint32(nameLength))
            return damaged(result, {}, QStringLiteral("antetul intrarii %1 lipseste").arg(i + 1));
        // Both limits come before the allocation, so a damaged length cannot ask for a huge
        // buffer. Length 0 passes here and is refused below as an empty name.
        if (nameLength > MaxNameLength || nameLength > in.remaining())
            return damaged(result, {}, QStringLiteral("lungimea numelui intrarii %1 nu este valida").arg(i + 1));
        QByteArray rawName(qsizetype(nameLength), Qt::Uninitialized);
        if (!in.readExact(rawName.data(), nameLength))
            return damaged(result, {}, QStringLiteral("numele intrarii %1 este taiat").arg(i + 1));
        const QString name = text::fromCp1250(rawName);
        if (!IsBareFileName(name))
            return damaged(result, name, QStringLiteral("numele nu este un nume simplu de fisier"));
        std::uint32_t size = 0;
        if (!in.readUint32(size))
            return damaged(result, name, QStringLiteral("marimea lipseste"));
        // With 10 bytes left, a size up to 10320 passes. The bytes left include later entries too,
        // so this is only an upper bound; inflateEntry() makes the exact check.
        if (std::uint64_t(size) > in.remaining() * MaxInflateRatio)
            return damaged(result, name, QStringLiteral("marimea depaseste ce poate tine arhiva"));

        sink.begin(name, size);
        const QString problem = inflateEntry(in, inflater, size, sink, pacer);
        // Comes before the outcome is looked at, so that the sink closes a damaged entry too.
        sink.end();
        if (!problem.isEmpty())
            return damaged(result, name, problem);
        ++result.entries;
    }
    return trailing();
}

ReadResult ReadArchive(const QString &archiveFile, const QString &destFolder, ArchiveProgress *progress)
{
    // An archive that cannot be opened raises here, before the sink has touched the folder.
    FileSource source(archiveFile);
    FolderSink sink(destFolder);
    return ReadEntries(source, sink, progress);
}

} // namespace hbk
