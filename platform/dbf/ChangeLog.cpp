/*
 * Keeps a log of table writes as a chain of entries, each leading from one file stamp to the next.
 * append writes an entry closed by a checksum; changedBetween walks the entries from the caller's
 * stamp, collecting record numbers until it reaches the wanted stamp. Both rely on the same
 * layout: two stamps, a 4-byte count, 4 bytes for each record and an 8-byte checksum. With 3
 * records that is 80 + 4 + 12 + 8 = 104 bytes.
 */
#include "platform/dbf/ChangeLog.h"

#include "platform/dbf/FileIo.h"

#include <QFile>

#include <cstring>

namespace dbf::changelog {

namespace {

constexpr qint64 kStartAnewBytes = 1 << 20;
// The widths written by putStamp, in its order, 40 in all; getStamp's offsets must change together
// with them.
constexpr int kStampBytes = 4 + 8 + 4 + 8 + 8 + 8;

// Lowest byte first, whatever the machine's own order: 258 in 4 bytes becomes 02 01 00 00.
void put(QByteArray &out, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

quint64 get(const char *at, int bytes)
{
    quint64 v = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bytes.
    for (int i = 0; i < bytes; ++i)
        v |= quint64(static_cast<unsigned char>(at[i])) << (8 * i);
    return v;
}

void putStamp(QByteArray &out, const ChangeStamp &s)
{
    put(out, s.counter, 4);
    put(out, quint64(s.recordCount), 8);
    put(out, quint64(s.updateDate), 4);
    put(out, quint64(s.fileSize), 8);
    put(out, quint64(s.mtimeNs), 8);
    put(out, s.fileId, 8);
}

ChangeStamp getStamp(const char *at)
{
    ChangeStamp s;
    s.counter = quint32(get(at, 4));
    s.recordCount = qint64(get(at + 4, 8));
    s.updateDate = int(get(at + 12, 4));
    s.fileSize = qint64(get(at + 16, 8));
    s.mtimeNs = qint64(get(at + 24, 8));
    s.fileId = get(at + 32, 8);
    return s;
}

quint64 checksum(const char *bytes, qsizetype length)
{
    quint64 h = 0xcbf29ce484222325ull;
    for (qsizetype i = 0; i < length; ++i) {
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

} // namespace

QString logOf(const QString &tablePath) { return tablePath + QStringLiteral(".hxc"); }

void append(const QString &tablePath, const ChangeStamp &before, const ChangeStamp &after, const QList<qint64> &records)
{
    QByteArray entry;
    putStamp(entry, before);
    putStamp(entry, after);
    put(entry, quint64(records.size()), 4);
    for (qint64 r : records)
        put(entry, quint64(r), 4);
    put(entry, checksum(entry.constData(), entry.size()), 8);

    // A log that cannot be written only costs the readers a pass over the table.
    io::File log = io::File::openAppending(logOf(tablePath), nullptr);
    if (!log.isOpen())
        return;
    if (log.size() > kStartAnewBytes)
        log.truncate(0);
    log.append(entry.constData(), entry.size());
}

std::optional<QList<qint64>> changedBetween(const QString &tablePath, const ChangeStamp &from, const ChangeStamp &to,
                                            qint64 *offset)
{
    QFile log(logOf(tablePath));
    if (!log.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = log.size();
    // An offset past the end shows that the log was started anew, so reading begins again at its
    // first entry.
    if (*offset > size)
        *offset = 0;
    log.seek(*offset);
    const QByteArray bytes = log.read(size - *offset);
    QList<qint64> records;
    ChangeStamp at = from;
    qsizetype pos = 0;
    while (bytes.size() - pos >= 2 * kStampBytes + 4 + 8) {
        const char *entry = bytes.constData() + pos;
        const auto n = qsizetype(get(entry + 2 * kStampBytes, 4));
        const qsizetype length = 2 * kStampBytes + 4 + 4 * n;
        if (bytes.size() - pos < length + 8 || get(entry + length, 8) != checksum(entry, length))
            break; // torn by a writer that was stopped
        pos += length + 8;
        // Entries that do not start at the current stamp are passed over, but pos has already
        // moved, so the next look will not read them again.
        if (!(getStamp(entry) == at))
            continue;
        at = getStamp(entry + kStampBytes);
        // A record changed by several writes appears once for each of them; duplicates are not
        // removed.
        for (qsizetype i = 0; i < n; ++i)
            records.append(qint64(get(entry + 2 * kStampBytes + 4 + 4 * i, 4)));
        if (at == to) {
            *offset += pos;
            return records;
        }
    }
    *offset += pos;
    return std::nullopt;
}

} // namespace dbf::changelog
