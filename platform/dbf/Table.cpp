/*
 * Reads, writes and rebuilds dBase tables that several handles may have open at once, coordinated
 * by byte-range locks on the file. The state of an open table sits in Impl: the parsed layout, the
 * usable record count, the last header prefix and a stamp by which a refresh tells whether
 * something changed. A record write goes through requireWritable() and ensureRecord(), writes
 * under the record's lock and then moves the header's change counter. With held bumps, counter
 * moves and changed spans wait in memory until flushBumps() writes them together. pack() and
 * restructure() need exclusive mode; they build a new file beside the old one, rename it over the
 * table and load it again.
 */
#include "platform/dbf/Table.h"

#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/base/OwnTemp.h"
#include "platform/dbf/Bytes.h"
#include "platform/dbf/FieldCodec.h"
#include "platform/dbf/FileIo.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/RedoLog.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"
#include "platform/dbf/Stamp.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QTime>

#include <cstring>
#include <thread>

namespace dbf {
namespace {

// Serves both as the size of one read in scan() and as the amount BlockedWrite gathers before it
// writes.
constexpr qint64 kScanBlockBytes = 256 * 1024;
constexpr qint64 kPackBlockBytes = 4 * 1024 * 1024; // read and written at once by a pack
// During a rewrite, the disk is told to start writing whenever this much new data has gathered
// since the last such request.
constexpr qint64 kWriteBackBytes = 16 * 1024 * 1024;

// Gathers records and hands them to a rewrite in blocks, so a rebuilt table is written in few
// large writes.
class BlockedWrite {
public:
    // Keeps a reference to write, so the function must outlive this object. The reserve has room
    // for one record past the threshold because add() checks the size after appending: with
    // 100-byte records the flush comes at 2622 records, 262200 bytes, just above 262144.
    BlockedWrite(const std::function<void(const char *, qint64)> &write, int recordLength)
        : write_(write)
    {
        block_.reserve(kScanBlockBytes + recordLength);
    }
    void add(const char *record, int length)
    {
        block_.append(record, length);
        if (block_.size() >= kScanBlockBytes)
            flush();
    }
    // The caller must call this once after the last add(), since a block that stayed below the
    // threshold is not written otherwise.
    void flush()
    {
        write_(block_.constData(), block_.size());
        block_.clear();
    }

private:
    const std::function<void(const char *, qint64)> &write_;
    QByteArray block_;
};
// The local date, asked of the system again only when a midnight passed since the last look
// (asking for it reads the time zone anew at every write).
QDate Today()
{
    thread_local QDate today;
    thread_local qint64 endsAt = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The last condition notices a clock that was set back: once now lies more than two days
    // (172800 seconds) before the stored midnight, the date is read again instead of staying in
    // the future until that midnight comes.
    if (today.isNull() || now >= endsAt || now < endsAt - 2 * 86400) {
        today = QDate::currentDate();
        endsAt = QDateTime(today.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    }
    return today;
}

// Bounds the loop in openFile(), so a table that is replaced again and again ends in a busy error
// rather than an endless retry.
constexpr int kOpenAttempts = 20;
constexpr qint64 kFirstHeaderRead = 8 * 1024 + 64; // 255 fields of 32 bytes and the prefix

// A file beside the table that is removed unless it was renamed over the table.
struct TempBeside {
    QString path;
    bool committed = false;
    explicit TempBeside(const QString &table) : path(platform::owntemp::nameBeside(table)) {}
    // Runs on exceptions too, so a failed rewrite leaves no half-written file beside the table.
    // create() leaves committed false even on success: there the temporary name has served its
    // purpose once linkNew() has given the table its own name.
    ~TempBeside()
    {
        if (!committed)
            io::removeFile(path);
    }
};

} // namespace

// A header's field list as parsed, with the bytes it was parsed from.
struct ParsedHeader {
    QByteArray bytes; // the whole header; the prefix's counts and dates aside, what the list rests on
    header::Layout layout;
    // Compares the prefix fields that shape the list, then the bytes after the prefix one for one.
    // The record count, counter and date may differ, which is why load() puts the freshly read
    // prefix into the layout it takes over. The size test comes first so that the memcmp stays
    // inside both arrays.
    bool sameHeader(const QByteArray &other) const
    {
        if (other.size() != bytes.size() || other.size() < header::kPrefixSize)
            return false;
        const header::Prefix a = header::readPrefix(bytes.constData()), b = header::readPrefix(other.constData());
        return a.version == b.version && a.headerLength == b.headerLength && a.recordLength == b.recordLength
               && a.encrypted == b.encrypted
               && std::memcmp(bytes.constData() + header::kPrefixSize, other.constData() + header::kPrefixSize,
                              size_t(bytes.size() - header::kPrefixSize))
                      == 0;
    }
};

// Two views of the record count live side by side: layout.prefix.count is what the header says,
// while count is what callers may address, lowered when the file is too short for the header's
// number.
struct Table::Impl {
    QString path;
    OpenMode mode = OpenMode::ReadOnly;
    io::File file;
    header::Layout layout;
    qint64 count = 0;
    // What this handle has accounted for so far. It stays behind on purpose when others changed
    // the table, so that the next refresh reports the change.
    ChangeStamp stamp;
    quint64 fileId = 0;              // of the descriptor, which never changes
    mutable QHash<QString, int> index; // by name, made at the first look-up
    // Set at the first write, or by a pack or restructure, so that later writes through this Impl
    // skip the index flag.
    bool mdxSettled = false;
    QByteArray headerBytes;          // as last read whole
    mutable HeaderShape shape;       // made of them when asked
    HeaderShape known;               // a field list read before, taken when the bytes match
    bool holdBumps = false;          // record writes bump the header together (holdHeaderBumps)
    quint32 pendingBumps = 0;        // record writes whose bump waits
    QByteArray prefixBytes;          // the header's first 32 bytes as last read or written
    bool pathConfirmed = false;      // confirmPath() since the last takeUp
    // A changed stretch of one record: bytes begin at offset at within record recno. Later spans
    // may touch the same record, so they are written in the order they were queued.
    struct Span {
        qint64 recno;
        qint64 at;
        QByteArray bytes;
    };
    std::vector<Span> heldSpans;     // record writes that wait with the held bumps
    bool statFresh = false;          // the stamp's size and time were taken after the last write

    int recordLength() const { return layout.prefix.recordLength; }
    int headerLength() const { return layout.prefix.headerLength; }
    // Record numbers start at 0. With a header of 97 bytes and records of 20, record 3 starts at
    // 97 + 3 * 20 = 157.
    qint64 recordOffset(qint64 recno) const { return headerLength() + recno * recordLength(); }
    // Counts whole records that fit behind the header; the division drops a partial record and,
    // for records longer than a byte, the end marker. With a 97-byte header and 20-byte records, a
    // file of 158 bytes gives 61 / 20 = 3. A file no longer than its header holds none.
    qint64 capacity(qint64 fileSize) const
    {
        return fileSize <= headerLength() ? 0 : (fileSize - headerLength()) / recordLength();
    }

    // Waits up to kWaitMs and throws when the range stays taken. The caller makes an io::RangeLock
    // over the same range right after, so that the lock is let go on every way out of the scope,
    // exceptions included.
    void lockOrThrow(qint64 start, qint64 len, bool exclusive)
    {
        if (!file.lock(start, len, exclusive, locks::kWaitMs))
            throw platform::Error(msg::busy(path));
    }

    // Takes no lock itself: callers hold the header lock, so that they do not see a prefix that
    // another handle is in the middle of writing. A short read throws, so the result is a full
    // prefix.
    QByteArray readPrefixBytes()
    {
        QByteArray bytes(header::kPrefixSize, '\0');
        if (file.readAt(0, bytes.data(), bytes.size()) != bytes.size())
            throw platform::Error(msg::damaged(path, QStringLiteral("antetul este incomplet")));
        return bytes;
    }

    io::FileInfo statOrThrow() const
    {
        io::FileInfo info;
        if (!file.info(&info))
            throw platform::Error(msg::cannotRead(path, io::lastErrorText()));
        return info;
    }

    // Reads and checks the whole header.
    void load()
    {
        QByteArray bytes;
        io::FileInfo info;
        {
            lockOrThrow(locks::kHeader, 1, false);
            io::RangeLock held(file, locks::kHeader, 1);
            // The size is taken under the same lock as the bytes, so the checks below compare the
            // header with the file length that belongs to it.
            info = statOrThrow();
            const qint64 size = info.size;
            if (size < header::kPrefixSize)
                throw platform::Error(msg::damaged(path, QStringLiteral("antetul este incomplet (%1 octeti)").arg(size)));
            // Most headers come whole with the prefix in one read (as long as before, when known).
            bytes.resize(qMin<qint64>(size, known ? qMax<qint64>(known->bytes.size(), header::kPrefixSize) : kFirstHeaderRead));
            if (file.readAt(0, bytes.data(), bytes.size()) != bytes.size())
                throw platform::Error(msg::damaged(path, QStringLiteral("antetul este incomplet")));
            const header::Prefix p = header::readPrefix(bytes.constData());
            // A minimum of 0 stands for a version that is not supported, so this check comes
            // before the length is compared with it.
            const int minimum = header::minimumHeaderLength(p.version);
            if (minimum == 0)
                throw platform::Error(msg::cannotOpen(
                    path, QStringLiteral("nu este o tabela dBase (versiunea 0x%1)").arg(p.version, 2, 16, QLatin1Char('0'))));
            if (p.encrypted == 1 && p.version == header::kVersionDbase)
                throw platform::Error(msg::cannotOpen(path, QStringLiteral("tabela este criptata")));
            if (p.headerLength < minimum)
                throw platform::Error(msg::damaged(path, QStringLiteral("lungimea antetului (%1) este prea mica").arg(p.headerLength)));
            if (p.headerLength > size)
                throw platform::Error(msg::damaged(
                    path, QStringLiteral("antetul (%1 octeti) depaseste fisierul (%2 octeti)").arg(p.headerLength).arg(size)));
            // Brings the buffer to exactly the header's length. A first read of 8256 bytes is cut
            // to 97 for a 97-byte header, as the surplus was records; for a header of 9000 bytes
            // the missing 744 are read from offset 8256 on.
            const qint64 had = bytes.size();
            bytes.resize(p.headerLength);
            if (p.headerLength > had
                && file.readAt(had, bytes.data() + had, p.headerLength - had) != p.headerLength - had)
                throw platform::Error(msg::damaged(path, QStringLiteral("antetul este incomplet")));
        }
        const header::Prefix p = header::readPrefix(bytes.constData());
        // When the bytes match a list parsed earlier, the parse is skipped and the same shape
        // object is shared. The prefix still comes from this read, because the remembered one has
        // the count and counter of an earlier time or of another table.
        if (known && known->sameHeader(bytes)) {
            const header::Prefix keep = p;
            layout = known->layout;
            layout.prefix = keep;
            shape = known;
        } else {
            layout = header::parse(bytes, path);
            shape.reset();
        }
        headerBytes = std::move(bytes);
        prefixBytes = headerBytes.left(header::kPrefixSize);
        index.clear();
        // Comes after the layout is set, and before count and stamp are taken over, so a header
        // that claims more than the file can hold is judged first.
        header::checkRecordsFit(layout.prefix, info.size, path);
        count = layout.prefix.count;
        stamp = stampOf(layout.prefix, info);
        statFresh = true;
    }

    // Opens path (already found) and takes the in-use lock; retries when the file was replaced
    // while the lock was awaited.
    void openFile(const QString &realPath, OpenMode openMode)
    {
        path = realPath;
        mode = openMode;
        for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
            QString error;
            io::FileInfo opened;
            file = io::File::open(path, mode != OpenMode::ReadOnly, &error, &opened);
            if (!file.isOpen())
                throw platform::Error(msg::cannotOpen(path, error));
            fileId = opened.id;
            // An exclusive open fails at once when somebody else has the table open, while the
            // other modes wait for an exclusive holder to finish. The in-use lock is shared among
            // ordinary users and stays held after this function returns.
            if (mode == OpenMode::Exclusive) {
                if (!file.tryLock(locks::kInUse, 1, true))
                    throw platform::Error(msg::heldByOthers(path));
            } else if (!file.lock(locks::kInUse, 1, false, locks::kWaitMs)) {
                throw platform::Error(msg::heldExclusively(path));
            }
            // A rewrite by another handle may rename a new file over the path between our open and
            // our lock. The lock would then sit on the replaced file, so the id behind the path is
            // compared with the descriptor's; a difference closes the file and starts over. The
            // header is read after this check has passed.
            io::FileInfo onDisk;
            if (io::infoOfPath(path, &onDisk) && onDisk.id == fileId) {
                load();
                return;
            }
            file.close();
        }
        throw platform::Error(msg::busy(path));
    }

    void requireWritable()
    {
        if (mode == OpenMode::ReadOnly)
            throw platform::Error(msg::cannotWrite(path, QStringLiteral("tabela este deschisa doar pentru citire")));
        // A file put in place of ours (or deleted) would swallow the write unseen. Writes whose
        // bumps wait together were looked at with the first of them.
        io::FileInfo onDisk;
        // The path lookup is skipped while bumps or spans are waiting, and after confirmPath(). In
        // the other cases the id is compared before the write, since a descriptor to a replaced
        // file still accepts writes that nobody who opens the path will see.
        if (pendingBumps == 0 && heldSpans.empty() && !pathConfirmed
            && (!io::infoOfPath(path, &onDisk) || onDisk.id != fileId))
            throw platform::Error(msg::cannotWrite(
                path, QStringLiteral("fisierul a fost inlocuit sau sters intre timp; tabela trebuie deschisa din nou")));
        settleMdx();
    }

    void requireExclusive()
    {
        if (mode != OpenMode::Exclusive)
            throw platform::Error(msg::cannotWrite(path, QStringLiteral("tabela nu este deschisa exclusiv")));
    }

    // A production index that we do not keep up to date must not be trusted by anyone else.
    void settleMdx()
    {
        if (mdxSettled)
            return;
        mdxSettled = true;
        if (layout.prefix.mdxFlag != 0) {
            clearMdxFlag(path);
            layout.prefix.mdxFlag = 0;
            // The cached prefix must lose the flag as well: flushBumps() with held bumps writes
            // these bytes back as the header, which would otherwise set the flag again.
            if (prefixBytes.size() > header::kMdxFlagAt)
                prefixBytes[header::kMdxFlagAt] = 0;
            statFresh = false;
        }
    }

    // Valid numbers run from 0 to count - 1. A number past the end gets a second chance after the
    // header is read again, as another handle may have appended since; a negative one is refused
    // without that read.
    void ensureRecord(qint64 recno)
    {
        if (recno >= 0 && recno >= count)
            refreshCount();
        if (recno < 0 || recno >= count)
            throw platform::Error(msg::noSuchRecord(path, recno));
    }

    // Updates count and the cached prefix but leaves stamp and layout.prefix alone, so that a
    // later refresh() still reports what others changed. The count is lowered to what the file can
    // hold, which keeps later reads inside it.
    void refreshCount()
    {
        lockOrThrow(locks::kHeader, 1, false);
        io::RangeLock held(file, locks::kHeader, 1);
        prefixBytes = readPrefixBytes();
        statFresh = false; // the stamp is older than these bytes
        const header::Prefix p = header::readPrefix(prefixBytes.constData());
        count = qMin<qint64>(p.count, capacity(file.size()));
    }

    // Writes the new header prefix (the caller holds the header lock). The handle's stamp moves
    // on only when the header was as this handle last saw it, so that changes made by others
    // in between still show at the next refresh.
    void commitPrefix(const QByteArray &before, QByteArray after, qint64 newCount, quint32 changes = 1)
    {
        const header::Prefix old = header::readPrefix(before.constData());
        header::writeDate(after.data(), Today());
        header::writeCounter(after.data(), old.counter + changes);
        if (newCount >= 0)
            header::writeCount(after.data(), quint32(newCount));
        if (!file.writeAt(0, after.constData(), after.size()))
            throw platform::Error(msg::cannotWrite(path, io::lastErrorText()));
        // Uses the prefix from before this write: afterwards the counter has moved by our own
        // change and could no longer show whether others wrote in between.
        const bool sawAll = old.counter == stamp.counter && qint64(old.count) == stamp.recordCount;
        const header::Prefix now = header::readPrefix(after.constData());
        const io::FileInfo info = statOrThrow();
        prefixBytes = after;
        statFresh = sawAll;
        count = qMin<qint64>(now.count, capacity(info.size));
        layout.prefix.count = now.count;
        layout.prefix.counter = now.counter;
        layout.prefix.dateBytes = now.dateBytes;
        if (sawAll)
            stamp = stampOf(now, info);
    }

    // Called after a record's write or queued span. It counts the change and writes the header at
    // once unless bumps are held, in which case several calls end up in a single header write.
    void bumpHeader()
    {
        ++pendingBumps;
        if (!holdBumps)
            flushBumps();
    }

    // Quiet spans alone, while the header's date is today's: written under their records' lock,
    // the header left as it is.
    bool flushQuietSpans()
    {
        if (pendingBumps != 0 || heldSpans.empty() || prefixBytes.size() != header::kPrefixSize)
            return false;
        // Today's date is put into a copy. If the copy differs, the date in the file is old and
        // the usual path must write the header; with no bumps pending, that changes the date and
        // leaves the counter as it was.
        QByteArray dated = prefixBytes;
        header::writeDate(dated.data(), Today());
        if (dated != prefixBytes)
            return false;
        // One lock covers the lowest to the highest record, along with those between. Spans for
        // records 7, 3 and 12 lock ten records, 3 to 12.
        qint64 first = heldSpans.front().recno, last = first;
        for (const Span &s : heldSpans) {
            first = qMin(first, s.recno);
            last = qMax(last, s.recno);
        }
        {
            lockOrThrow(locks::kFirstRecord + first, last - first + 1, true);
            io::RangeLock held(file, locks::kFirstRecord + first, last - first + 1);
            for (const Span &s : heldSpans)
                writeRecordBytes(s.recno, s.bytes.constData(), s.bytes.size(), s.at);
        }
        heldSpans.clear();
        const io::FileInfo info = statOrThrow();
        const header::Prefix now = header::readPrefix(prefixBytes.constData());
        // The writes changed the file's time, so the stamp is taken again, but just when the
        // cached prefix agrees with it. Otherwise changes by others would be taken for our own.
        statFresh = now.counter == stamp.counter && qint64(now.count) == stamp.recordCount;
        if (statFresh)
            stamp = stampOf(now, info);
        return true;
    }

    // The change counter moves on by one for each record write, in one header write.
    void flushBumps()
    {
        if ((pendingBumps == 0 && heldSpans.empty()) || !file.isOpen())
            return;
        if (flushQuietSpans())
            return;
        const quint32 changes = pendingBumps;
        // The records that wait are written with the header, under one lock from the header's
        // to the last record's.
        qint64 last = -1;
        for (const Span &s : heldSpans)
            last = qMax(last, s.recno);
        // Without spans the header's byte alone is locked. With them, the range runs from the
        // header's lock position through that of the last record: for a highest record of 12 it
        // ends with kFirstRecord + 12, and so covers the lower records and whatever lies between.
        const qint64 lockLength = last < 0 ? 1 : locks::kFirstRecord + last + 1 - locks::kHeader;
        lockOrThrow(locks::kHeader, lockLength, true);
        io::RangeLock held(file, locks::kHeader, lockLength);
        // Spans go out before the header and under the same lock, so a handle that takes the
        // header lock does not find a moved counter whose records are still to come.
        for (const Span &s : heldSpans)
            writeRecordBytes(s.recno, s.bytes.constData(), s.bytes.size(), s.at);
        heldSpans.clear();
        // The holder of the writer lock brought the handle in step before its writes (refresh):
        // the header is as this handle last saw it.
        const QByteArray before = holdBumps && prefixBytes.size() == header::kPrefixSize ? prefixBytes : readPrefixBytes();
        pendingBumps = 0;
        commitPrefix(before, before, -1, changes);
    }

    // Fewer values than columns are allowed: for three columns and two values, the third field is
    // encoded from a null QVariant. More values than columns throw. Byte 0 is the deletion mark,
    // so fields start behind it.
    QByteArray encode(const QVariantList &values, bool deleted) const
    {
        if (values.size() > layout.columns.size())
            throw platform::Error(msg::cannotWrite(
                path, QStringLiteral("%1 valori pentru %2 campuri").arg(values.size()).arg(layout.columns.size())));
        QByteArray record(recordLength(), ' ');
        record[0] = deleted ? '*' : ' ';
        for (int i = 0; i < layout.columns.size(); ++i)
            codec::encode(i < values.size() ? values[i] : QVariant(), layout.columns[i],
                          record.data() + layout.offsets[i], path);
        return record;
    }

    // The buffer must have room for a whole record, and the caller has checked recno with
    // ensureRecord(). A short read means the file was cut after that check, and throws rather than
    // leaving half a record in the buffer.
    void readRecordBytes(qint64 recno, char *into)
    {
        lockOrThrow(locks::kFirstRecord + recno, 1, false);
        io::RangeLock held(file, locks::kFirstRecord + recno, 1);
        if (file.readAt(recordOffset(recno), into, recordLength()) != recordLength())
            throw platform::Error(msg::cannotRead(path, QStringLiteral("fisierul s-a scurtat")));
    }

    // Takes no lock: the callers hold an exclusive one on the records they write. The length may
    // span several records, as in appendRecords() and the list form of setDeleted(), while at
    // moves the start into the record for a partial write.
    void writeRecordBytes(qint64 recno, const char *bytes, qint64 len, qint64 at = 0)
    {
        // Cleared before the write, so that a failed one also leaves ownState() with nothing to
        // report.
        statFresh = false;
        if (!file.writeAt(recordOffset(recno) + at, bytes, len))
            throw platform::Error(msg::cannotWrite(path, io::lastErrorText()));
    }

    qint64 appendRecords(const QByteArray &records, qint64 n)
    {
        // Waiting spans and bumps go out first, so that the header read below already has their
        // counter moves. It also has to precede the header lock here, as flushBumps() takes that
        // lock itself.
        flushBumps();
        requireWritable();
        lockOrThrow(locks::kHeader, 1, true);
        io::RangeLock held(file, locks::kHeader, 1);
        const QByteArray before = readPrefixBytes();
        const header::Prefix p = header::readPrefix(before.constData());
        // The header lock is held from reading the count to writing the new one, so two handles
        // cannot pick the same place. If the header says 10 but the file holds 8 whole records,
        // the new one becomes record 8 and the count becomes 9 for a single append.
        const qint64 first = qMin<qint64>(p.count, capacity(file.size()));
        // The header keeps the count in 32 bits, so the count after the append may reach
        // 4294967295 at most.
        if (first + n > qint64(0xFFFFFFFF))
            throw platform::Error(msg::cannotWrite(path, QStringLiteral("tabela este plina")));
        {
            lockOrThrow(locks::kFirstRecord + first, n, true);
            io::RangeLock recordsHeld(file, locks::kFirstRecord + first, n);
            // The end marker goes out in the same write as the records, which start where the old
            // marker stood.
            QByteArray out = records;
            out.append(header::kEndMarker);
            writeRecordBytes(first, out.constData(), out.size());
        }
        // The header comes last. If writing the records fails, the old count still stands and
        // readers do not reach the unfinished ones.
        commitPrefix(before, before, first + n);
        return first;
    }

    // Writes the table anew beside the old file, with the given header and records, and puts it
    // in place of the old one; the handle then holds the new file exclusively. The header is
    // written after the records, so that produce may still set it (the pack's count).
    void rewrite(const QByteArray &newHeader, const std::function<void(const std::function<void(const char *, qint64)> &)> &produce)
    {
        TempBeside temp(path);
        QString error;
        io::File out = io::File::createNew(temp.path, &error);
        if (!out.isOpen())
            throw platform::Error(msg::cannotWrite(path, error));
        // Locked while the file still has its temporary name, so that nobody can slip in between
        // the rename and our hold on the new table.
        out.tryLock(locks::kInUse, 1, true);
        // Records start behind the space for the header, which is filled in later. The size of
        // newHeader must therefore not change while produce runs, though its contents may.
        qint64 at = newHeader.size();
        qint64 startedTo = at; // the disk's writing was started up to here
        auto write = [&](const char *bytes, qint64 len) {
            if (!out.writeAt(at, bytes, len))
                throw platform::Error(msg::cannotWrite(path, io::lastErrorText()));
            at += len;
            // The disk writes while the rest is made, so the flush below waits only for the end.
            if (at - startedTo >= kWriteBackBytes) {
                out.startWriteBack(startedTo, at - startedTo);
                startedTo = at;
            }
        };
        produce(write);
        const char end = header::kEndMarker;
        write(&end, 1);
        if (!out.writeAt(0, newHeader.constData(), newHeader.size()))
            throw platform::Error(msg::cannotWrite(path, io::lastErrorText()));
        // The contents must be on disk before the rename, or a crash could leave the table's name
        // on a file with missing data.
        if (!out.sync())
            throw platform::Error(msg::cannotWrite(path, io::lastErrorText()));
        platform::killPoint("table-before-rename");
        if (!io::replaceFile(temp.path, path, &error))
            throw platform::Error(msg::cannotWrite(path, error));
        temp.committed = true;
        // The replaced file is freed when its last descriptor closes, which takes a while for a
        // large one: that is left to a thread of its own, beside the rest of the work.
        std::thread([replaced = std::move(file)]() mutable { replaced.close(); }).detach();
        file = std::move(out);
        // The handle now refers to another file, so its id must follow, or requireWritable() would
        // take our own rename for a replacement by others. load() then renews layout, count, stamp
        // and the column look-up from the new header.
        fileId = statOrThrow().id;
        load();
    }
};

Table::Table(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Table::Table(Table &&) noexcept = default;
Table &Table::operator=(Table &&) noexcept = default;
Table::~Table() = default;

// Leftovers of interrupted writes are settled before the table is opened, so that the header and
// records read here are those left by the recovery.
Table Table::open(const QString &path, OpenMode mode)
{
    const QString real = findFile(path);
    if (real.isEmpty())
        throw platform::Error(msg::cannotOpen(path, QStringLiteral("fisierul nu exista")));
    journal::recoverIfLeft(real);
    redo::settleFolderOf(real, locks::kWaitMs);
    return openHeld(real, mode, nullptr);
}

// Skips the file search and the recovery that open() does, so real must be a path already found
// and settled. A shape from an earlier open can save the parse; it is dropped afterwards, so later
// loads through this handle parse the header themselves.
Table Table::openHeld(const QString &real, OpenMode mode, const HeaderShape &known)
{
    auto impl = std::make_unique<Impl>();
    impl->known = known;
    impl->openFile(real, mode);
    impl->known.reset();
    return Table(std::move(impl));
}

// Made at the first request and then shared until a load replaces the header. Passing it to
// openHeld() lets another open with the same header bytes skip the parse.
HeaderShape Table::shape() const
{
    if (!d->shape)
        d->shape = std::make_shared<const ParsedHeader>(ParsedHeader{d->headerBytes, d->layout});
    return d->shape;
}

// The new table is written under a temporary name and gets its real name once complete, so others
// do not find a half-made file at the path. With flushed false the contents are not synced first,
// which is quicker but leaves them to the system's own time of writing.
Table Table::create(const QString &path, const Columns &columns, bool flushed)
{
    header::validateNew(columns, path);
    if (!findFile(path).isEmpty())
        throw platform::Error(msg::cannotCreate(path, QStringLiteral("fisierul exista deja")));
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw platform::Error(msg::cannotCreate(path, QStringLiteral("folderul nu exista")));
    {
        TempBeside temp(path);
        QString error;
        io::File out = io::File::createNew(temp.path, &error);
        if (!out.isOpen())
            throw platform::Error(msg::cannotCreate(path, error));
        out.tryLock(locks::kInUse, 1, true);
        QByteArray bytes = header::build(columns, 0, QDate::currentDate(), 0);
        bytes.append(header::kEndMarker);
        if (!out.writeAt(0, bytes.constData(), bytes.size()) || (flushed && !out.sync()))
            throw platform::Error(msg::cannotCreate(path, io::lastErrorText()));
        if (!io::linkNew(temp.path, path, &error, flushed))
            throw platform::Error(msg::cannotCreate(path, error));
    }
    // The block above ends before this call so that out, which holds the in-use lock exclusively,
    // is gone when open() asks for the shared one.
    return open(path, OpenMode::ReadWrite);
}

// Held spans and bumps are not written here, so a holder must call flushHeader() first if they are
// to reach the file.
void Table::close() { d.reset(); }
bool Table::isOpen() const { return d != nullptr; }
QString Table::path() const { return d->path; }
OpenMode Table::mode() const { return d->mode; }
const Columns &Table::columns() const { return d->layout.columns; }
// The look-up table is filled at the first call after a load and gives -1 for an unknown name. The
// asked name is put in capitals before the search. Should two columns have the same name, the
// later one is found, as insert() replaces the earlier entry.
int Table::columnIndex(const QString &name) const
{
    if (d->index.isEmpty())
        for (int i = 0; i < d->layout.columns.size(); ++i)
            d->index.insert(d->layout.columns.at(i).name, i);
    return d->index.value(name.toUpper(), -1);
}
int Table::recordLength() const { return d->recordLength(); }
int Table::headerLength() const { return d->headerLength(); }
int Table::version() const { return d->layout.prefix.version; }
int Table::languageDriver() const { return d->layout.prefix.language; }
bool Table::productionIndexFlag() const { return d->layout.prefix.mdxFlag != 0; }
QDate Table::lastUpdate() const { return header::dateOf(d->layout.prefix.dateBytes); }
// The count as this handle last saw it, without a look at the file. Appends by others show after a
// refresh, or when a record number past the end makes ensureRecord() read the header again.
qint64 Table::recordCount() const { return d->count; }

// From here on, rewriteRecord() queues its changes, while the other record writes go to the file
// and leave just their bump waiting. Queued spans are not seen by read() or scan() until they are
// flushed: by flushHeader(), by asking for a stamp, or ahead of an append, pack or restructure.
void Table::holdHeaderBumps() { d->holdBumps = true; }

// Gives up the shared in-use lock but keeps the descriptor open, so another handle can get
// exclusive use meanwhile. As the file may be replaced during that time, the earlier confirmation
// of the path no longer counts. An exclusive handle keeps its lock.
void Table::setAside()
{
    d->pathConfirmed = false;
    if (d->file.isOpen() && d->mode != OpenMode::Exclusive)
        d->file.unlock(locks::kInUse, 1);
}

// The caller vouches that the path still leads to this handle's file, which spares
// requireWritable() a look-up for each write until setAside().
void Table::confirmPath() { d->pathConfirmed = true; }

// Takes back the lock that setAside() gave up, and throws if an exclusive holder does not finish
// in time. It does not look at the path or the header again: refresh() finds out whether the file
// was replaced or changed in between.
void Table::takeUp()
{
    if (d->file.isOpen() && d->mode != OpenMode::Exclusive && !d->file.lock(locks::kInUse, 1, false, locks::kWaitMs))
        throw platform::Error(msg::heldExclusively(d->path));
}

quint64 Table::fileId() const { return d->fileId; }

void Table::flushHeader() { d->flushBumps(); }

// Returns true when the table differs from what the handle last accounted for. Work still waiting
// is dropped, not written, so writes to be kept must be flushed before this call.
bool Table::refresh()
{
    d->pendingBumps = 0; // of a write that failed before its stamp: its transaction puts the header back
    d->heldSpans.clear();
    io::FileInfo onDisk;
    if (!io::infoOfPath(d->path, &onDisk))
        throw platform::Error(msg::cannotRead(d->path, QStringLiteral("fisierul nu mai exista")));
    if (onDisk.id != d->fileId) {
        // Replaced by another file: read that one.
        auto fresh = std::make_unique<Impl>();
        // The new Impl is opened in full before it takes the place of the old one, so a failed
        // open leaves the handle with its former state.
        fresh->openFile(d->path, d->mode);
        d = std::move(fresh);
        return true;
    }
    {
        d->lockOrThrow(locks::kHeader, 1, false);
        io::RangeLock held(d->file, locks::kHeader, 1);
        d->prefixBytes = d->readPrefixBytes();
    }
    return takeHeader(d->statOrThrow());
}

// Does the work of refresh() with a prefix and file info the caller has already read, without
// reading them again. An info for another file id or a prefix of the wrong size falls back to the
// full refresh.
bool Table::refreshFrom(const QByteArray &prefix, const io::FileInfo &info)
{
    if (prefix.size() != header::kPrefixSize || info.id != d->fileId)
        return refresh();
    d->pendingBumps = 0;
    d->heldSpans.clear();
    d->prefixBytes = prefix;
    return takeHeader(info);
}

// Expects the new prefix in prefixBytes. A different header length, record length or version means
// the field list can no longer be relied on, so the whole header is loaded; otherwise the counts,
// date and flag are taken over and the old layout stays.
bool Table::takeHeader(const io::FileInfo &info)
{
    const header::Prefix p = header::readPrefix(d->prefixBytes.constData());
    if (p.headerLength != d->headerLength() || p.recordLength != d->recordLength() || p.version != d->layout.prefix.version) {
        d->load();
        return true;
    }
    d->count = qMin<qint64>(p.count, d->capacity(info.size));
    d->layout.prefix.count = p.count;
    d->layout.prefix.counter = p.counter;
    d->layout.prefix.dateBytes = p.dateBytes;
    d->layout.prefix.mdxFlag = p.mdxFlag;
    const ChangeStamp now = stampOf(p, info);
    // Compared before the stamp is replaced, so the answer tells what changed since the last look,
    // and a second call with the same input returns false.
    const bool changed = !(now == d->stamp);
    d->stamp = now;
    d->statFresh = true;
    return changed;
}

// Flushes first, though const, so that the stamp covers the writes that were waiting.
ChangeStamp Table::stamp() const
{
    d->flushBumps();
    return d->stamp;
}

// Tells how the table stands on disk now, without taking changes by others into the handle's own
// stamp. A missing file gives an empty ChangeStamp, and a replaced one is read through its path.
// Otherwise the prefix and file info are taken under one header lock, so they belong together.
ChangeStamp Table::currentStamp() const
{
    d->flushBumps();
    io::FileInfo onDisk;
    if (!io::infoOfPath(d->path, &onDisk))
        return {};
    const io::FileInfo own = d->statOrThrow();
    if (onDisk.id != own.id)
        return readStamp(d->path);
    d->lockOrThrow(locks::kHeader, 1, false);
    io::RangeLock held(d->file, locks::kHeader, 1);
    return stampOf(header::readPrefix(d->readPrefixBytes().constData()), d->statOrThrow());
}

Record Table::read(qint64 recno) const
{
    const QByteArray raw = readRaw(recno);
    Record r;
    r.deleted = isDeleted(raw.constData());
    r.values.reserve(d->layout.columns.size());
    for (int i = 0; i < d->layout.columns.size(); ++i)
        r.values.append(decode(raw.constData(), i));
    return r;
}

// The returned bytes start with the deletion mark, and deleted records are returned like others.
// The number is checked first, which may read the header again.
QByteArray Table::readRaw(qint64 recno) const
{
    d->ensureRecord(recno);
    QByteArray raw(d->recordLength(), '\0');
    d->readRecordBytes(recno, raw.data());
    return raw;
}

// Visits deleted records too, in order, until visit returns false. The end is fixed at the start,
// so records appended meanwhile are not visited. The pointer is valid during the call alone, as
// the buffer is used again for the next block.
void Table::scan(const std::function<bool(qint64, const char *)> &visit, qint64 first) const
{
    const qint64 total = d->count;
    const int len = d->recordLength();
    // At least one record, even if one were larger than a block. With 100-byte records a block
    // holds 2621 of them.
    const qint64 perBlock = qMax<qint64>(1, kScanBlockBytes / len);
    QByteArray buffer(perBlock * len, '\0');
    for (qint64 r = qMax<qint64>(0, first); r < total;) {
        const qint64 n = qMin(perBlock, total - r);
        {
            // The lock covers the read and is gone before visit runs, so visit may itself lock or
            // write records of this table.
            d->lockOrThrow(locks::kFirstRecord + r, n, false);
            io::RangeLock held(d->file, locks::kFirstRecord + r, n);
            if (d->file.readAt(d->recordOffset(r), buffer.data(), n * len) != n * len)
                throw platform::Error(msg::cannotRead(d->path, QStringLiteral("fisierul s-a scurtat")));
        }
        for (qint64 i = 0; i < n; ++i)
            if (!visit(r + i, buffer.constData() + i * len))
                return;
        r += n;
    }
}

QVariant Table::decode(const char *raw, int column) const
{
    return codec::decode(raw + d->layout.offsets.at(column), d->layout.columns.at(column));
}

int Table::fieldOffset(int column) const { return d->layout.offsets.at(column); }

QByteArray Table::encode(const QVariantList &values, bool deleted) const { return d->encode(values, deleted); }

qint64 Table::append(const QVariantList &values)
{
    return d->appendRecords(d->encode(values, false), 1);
}

// The rows are encoded before the file is touched, so a value that does not fit in the last row
// leaves none of them appended. Returns the number of the first new record; for an empty list, the
// count, where the next record would go.
qint64 Table::appendMany(const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return d->count;
    QByteArray records;
    records.reserve(qsizetype(rows.size()) * d->recordLength());
    for (const QVariantList &row : rows)
        records.append(d->encode(row, false));
    return d->appendRecords(records, rows.size());
}

// Takes finished records, mark byte included. With records of 20 bytes, 60 bytes are three records
// and 50 bytes are refused. The field contents are not looked at.
qint64 Table::appendEncoded(const QByteArray &records)
{
    const qint64 length = d->recordLength();
    if (records.isEmpty())
        return d->count;
    if (length <= 0 || records.size() % length != 0)
        throw platform::Error(msg::cannotWrite(d->path, QStringLiteral("inregistrari de alta lungime")));
    return d->appendRecords(records, records.size() / length);
}

void Table::update(qint64 recno, const QVariantList &values)
{
    d->requireWritable();
    d->ensureRecord(recno);
    // Encoded before the lock is taken, so that a value that does not fit throws with the record
    // unchanged and nobody kept waiting.
    QByteArray record = d->encode(values, false);
    {
        d->lockOrThrow(locks::kFirstRecord + recno, 1, true);
        io::RangeLock held(d->file, locks::kFirstRecord + recno, 1);
        char mark = ' ';
        if (d->file.readAt(d->recordOffset(recno), &mark, 1) != 1)
            throw platform::Error(msg::cannotRead(d->path, QStringLiteral("fisierul s-a scurtat")));
        // The mark encode() put there is replaced by the one on file, so an update neither deletes
        // nor restores a record. It is read under the same exclusive lock as the write, so a
        // change by another handle cannot be lost in between.
        record[0] = mark;
        d->writeRecordBytes(recno, record.constData(), record.size());
    }
    d->bumpHeader();
}

// Changes the named columns and keeps the rest of the record, deletion mark included. Column
// numbers start at 0, while the error text counts from 1: column 5 is reported as 6.
void Table::updateFields(qint64 recno, const QList<int> &columns, const QVariantList &values)
{
    d->requireWritable();
    d->ensureRecord(recno);
    if (columns.size() != values.size())
        throw platform::Error(msg::cannotWrite(d->path, QStringLiteral("numarul valorilor difera de al campurilor")));
    for (int c : columns)
        if (c < 0 || c >= d->layout.columns.size())
            throw platform::Error(msg::cannotWrite(d->path, QStringLiteral("campul %1 nu exista").arg(c + 1)));
    // Encode first (each field at its place in a record of its own), so that a value that does
    // not fit changes nothing.
    const Columns &all = d->layout.columns;
    const QList<int> &offsets = d->layout.offsets;
    QByteArray encoded(d->recordLength(), ' ');
    for (int i = 0; i < columns.size(); ++i)
        codec::encode(values[i], all.at(columns[i]), encoded.data() + offsets.at(columns[i]), d->path);
    {
        d->lockOrThrow(locks::kFirstRecord + recno, 1, true);
        io::RangeLock held(d->file, locks::kFirstRecord + recno, 1);
        // The record is read again under the exclusive lock, and just the chosen fields are copied
        // over it. Using an earlier image would undo what others wrote to the remaining fields.
        QByteArray record(d->recordLength(), '\0');
        if (d->file.readAt(d->recordOffset(recno), record.data(), record.size()) != record.size())
            throw platform::Error(msg::cannotRead(d->path, QStringLiteral("fisierul s-a scurtat")));
        for (int c : columns) {
            const int from = offsets.at(c);
            std::memcpy(record.data() + from, encoded.constData() + from, size_t(all.at(c).width));
        }
        d->writeRecordBytes(recno, record.constData(), record.size());
    }
    d->bumpHeader();
}

// Writes the stretch where the two images differ: from ABCDEF to ABXYEF, the two bytes XY at
// offset 2. The before image is not compared with the file, so the caller must make sure it still
// matches. Equal images leave record and header alone.
void Table::rewriteRecord(qint64 recno, const QByteArray &before, const QByteArray &after, bool quiet)
{
    d->requireWritable();
    d->ensureRecord(recno);
    const int len = d->recordLength();
    if (before.size() != len || after.size() != len)
        throw platform::Error(msg::cannotWrite(d->path, QStringLiteral("lungimea inregistrarii difera")));
    const int from = int(bytes::FirstDifference(before.constData(), after.constData(), 0, len));
    const int to = int(bytes::EndOfDifference(before.constData(), after.constData(), from, len));
    if (from == to)
        return;
    if (d->holdBumps) {
        d->heldSpans.push_back({recno, from, after.mid(from, to - from)});
        // A quiet change waits without a counter move. That holds for held bumps alone: without
        // them, quiet makes no difference and the header is moved on below.
        if (!quiet)
            d->bumpHeader();
        return;
    }
    {
        d->lockOrThrow(locks::kFirstRecord + recno, 1, true);
        io::RangeLock held(d->file, locks::kFirstRecord + recno, 1);
        d->writeRecordBytes(recno, after.constData() + from, to - from, from);
    }
    d->bumpHeader();
}

// Gives the prefix, size and time as this handle left them, and nothing while writes wait or when
// the file information is older than the last write or the cached prefix.
std::optional<Table::OwnState> Table::ownState() const
{
    if (d->pendingBumps != 0 || !d->heldSpans.empty() || !d->statFresh || d->prefixBytes.size() != header::kPrefixSize)
        return std::nullopt;
    return OwnState{d->prefixBytes, d->stamp.fileSize, d->stamp.mtimeNs};
}

// One byte is written, the record's mark; its fields stay, so the same call with false brings the
// record back.
void Table::setDeleted(qint64 recno, bool deleted)
{
    d->requireWritable();
    d->ensureRecord(recno);
    {
        d->lockOrThrow(locks::kFirstRecord + recno, 1, true);
        io::RangeLock held(d->file, locks::kFirstRecord + recno, 1);
        const char mark = deleted ? '*' : ' ';
        d->writeRecordBytes(recno, &mark, 1);
    }
    d->bumpHeader();
}

// Groups neighbouring numbers so that a run takes one lock and one write: 4, 5, 6, 9 becomes a run
// of three and a single one. Unsorted or repeated numbers work too, in more runs. Runs are written
// as they come, so with ten records the list 4, 99 marks record 4 before it throws.
void Table::setDeleted(const std::vector<qint64> &recnos, bool deleted)
{
    if (recnos.empty())
        return;
    d->requireWritable();
    const char mark = deleted ? '*' : ' ';
    const qint64 len = d->recordLength();
    QByteArray run;
    for (size_t i = 0; i < recnos.size();) {
        size_t n = 1;
        while (i + n < recnos.size() && recnos[i + n] == recnos[i] + qint64(n))
            ++n;
        const qint64 first = recnos[i];
        d->ensureRecord(first);
        d->ensureRecord(first + qint64(n) - 1);
        {
            d->lockOrThrow(locks::kFirstRecord + first, qint64(n), true);
            io::RangeLock held(d->file, locks::kFirstRecord + first, qint64(n));
            if (n == 1) {
                d->writeRecordBytes(first, &mark, 1);
            } else {
                // The marks lie a record length apart, so the run is read whole, its marks are set
                // in memory and it goes back in one write. The exclusive lock spans both steps,
                // which keeps changes by others from being overwritten.
                run.resize(qsizetype(n) * len);
                if (d->file.readAt(d->recordOffset(first), run.data(), run.size()) != run.size())
                    throw platform::Error(msg::cannotRead(d->path, QStringLiteral("fisierul s-a scurtat")));
                for (size_t k = 0; k < n; ++k)
                    run[qsizetype(k) * len] = mark;
                d->writeRecordBytes(first, run.constData(), run.size());
            }
        }
        // bumpHeader() adds the last one, so a run of three moves the counter by three, as three
        // single calls would.
        d->pendingBumps += quint32(n) - 1;
        d->bumpHeader();
        i += n;
    }
}

// Drops the deleted records for good and numbers the remaining ones anew from 0, so record numbers
// kept from before no longer fit.
void Table::pack()
{
    d->flushBumps();
    d->requireExclusive();
    d->refreshCount();
    // Remembered now because rewrite() loads the new header, in which the flag is already cleared.
    const bool hadIndex = d->layout.prefix.mdxFlag != 0;
    QByteArray newHeader(d->headerLength(), '\0');
    if (d->file.readAt(0, newHeader.data(), newHeader.size()) != newHeader.size())
        throw platform::Error(msg::damaged(d->path, QStringLiteral("antetul este incomplet")));
    header::writeDate(newHeader.data(), QDate::currentDate());
    header::writeCounter(newHeader.data(), d->layout.prefix.counter + 1);
    newHeader[header::kMdxFlagAt] = 0;
    // One pass: each block's runs of kept records go out as they were read, and their keys go
    // to the new index file, so that neither the count nor the index needs a pass of its own.
    keyindex::Builder keys(*this);
    qint64 live = 0;
    // The lambda changes newHeader while rewrite() holds a reference to it. This works because
    // rewrite() writes the header after produce returns; a copy, or a header written first, would
    // miss the new count.
    d->rewrite(newHeader, [&](const std::function<void(const char *, qint64)> &write) {
        const int len = d->recordLength();
        const qint64 perBlock = qMax<qint64>(1, kPackBlockBytes / len);
        QByteArray buffer(perBlock * len, '\0');
        for (qint64 r = 0; r < d->count;) {
            const qint64 n = qMin(perBlock, d->count - r);
            if (d->file.readAt(d->recordOffset(r), buffer.data(), n * len) != n * len)
                throw platform::Error(msg::cannotRead(d->path, QStringLiteral("fisierul s-a scurtat")));
            const char *block = buffer.constData();
            // Runs do not cross blocks. If the third of six records is deleted, records 0 and 1 go
            // out in one write at the deleted one, and 3 to 5 in another after the loop.
            qint64 run = -1; // the first record of the run of kept ones
            for (qint64 i = 0; i < n; ++i) {
                const char *raw = block + i * len;
                if (isDeleted(raw)) {
                    if (run >= 0)
                        write(block + run * len, (i - run) * len);
                    run = -1;
                    continue;
                }
                if (run < 0)
                    run = i;
                // The key goes in under the record's new number. In the example above, old records
                // 3 to 5 become 2 to 4.
                keys.add(live++, raw);
            }
            if (run >= 0)
                write(block + run * len, (n - run) * len);
            r += n;
        }
        header::writeCount(newHeader.data(), quint32(live));
    });
    if (hadIndex)
        clearMdxFlag(d->path);
    d->mdxSettled = true;
    // Stored after the rewrite has succeeded, so a pack that fails midway does not leave an index
    // with numbers the old table does not have.
    keyindex::StoreFrom(*this, keys);
}

// Columns are matched by name, and their values are decoded with the old definition and encoded
// with the new. A column left out loses its data, and a renamed one counts as new. Deleted records
// are carried along, so the record count stays and the header can be built in advance.
void Table::restructure(const Columns &newColumns)
{
    d->flushBumps();
    d->requireExclusive();
    header::validateNew(newColumns, d->path);
    d->refreshCount();
    Columns target = newColumns;
    QList<int> source;
    for (Column &c : target) {
        c.name = c.name.toUpper();
        // Gives the old column's number, or -1 for a new column, whose field is then encoded from
        // a null QVariant.
        source.append(columnIndex(c.name));
    }
    const bool hadIndex = d->layout.prefix.mdxFlag != 0;
    const QByteArray newHeader = header::build(target, quint32(d->count), QDate::currentDate(), d->layout.prefix.counter + 1);
    const int newLength = header::recordLengthOf(target);
    QList<int> newOffsets;
    // Offsets start at 1 because byte 0 is the deletion mark. Widths of 10, 5 and 8 give offsets
    // 1, 11 and 16.
    for (int i = 0, at = 1; i < target.size(); at += target[i].width, ++i)
        newOffsets.append(at);
    d->rewrite(newHeader, [&](const std::function<void(const char *, qint64)> &write) {
        BlockedWrite out(write, newLength);
        QByteArray record(newLength, ' ');
        // Reads the old file with the old layout, as rewrite() swaps both after this function has
        // returned.
        scan([&](qint64, const char *raw) {
            record[0] = raw[0] == '*' ? '*' : ' ';
            for (int i = 0; i < target.size(); ++i)
                codec::encode(source[i] >= 0 ? decode(raw, source[i]) : QVariant(), target[i],
                              record.data() + newOffsets[i], d->path);
            out.add(record.constData(), newLength);
            return true;
        });
        // The last block is seldom full. It must go out before rewrite() adds the end marker
        // behind the records.
        out.flush();
    });
    if (hadIndex)
        clearMdxFlag(d->path);
    d->mdxSettled = true;
    keyindex::RebuildFrom(*this);
}

} // namespace dbf
