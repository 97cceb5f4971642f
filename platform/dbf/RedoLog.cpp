#include "platform/dbf/RedoLog.h"

#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/dbf/Bytes.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <cstring>

namespace dbf::redo {

namespace {

// Header: magic, version, salt, applied end, committed end, durable end; the rest reserved.
constexpr char kMagic[4] = {'H', 'X', 'R', '1'};
constexpr char kEntryMagic[4] = {'H', 'X', 'R', 'E'};
constexpr qint64 kHeaderSize = 64;
constexpr int kSaltAt = 8, kAppliedAt = 16, kCommittedAt = 24, kDurableAt = 32;
constexpr qint64 kEntryHead = 4 + 8 + 4 + 8; // magic, salt, payload length, checksum
constexpr qint64 kCheckpointPast = qint64(4) << 20;
constexpr qint64 kShrinkPast = qint64(16) << 20;
// The log grows by whole chunks of zeros, so that a commit overwrites blocks the file already
// has and its flush writes no change of the file's size.
constexpr qint64 kGrowBy = qint64(256) << 10;
// Held while entries are appended, applied, played back or the log emptied.
constexpr qint64 kLogLock = locks::kBase + 16;
// Held shared by every program that has the log open; the last one takes it alone.
constexpr qint64 kUsersLock = locks::kBase + 17;
// Held by the one flushing the log for every entry appended so far; the "durable up to" mark is
// read and moved under it.
constexpr qint64 kFlushLock = locks::kBase + 18;
// The entry beginning at offset o is held by its writer at kEntryLocks + o until it is applied.
constexpr qint64 kEntryLocks = locks::kBase + (qint64(1) << 32);

const QLatin1String kLogName("halmex.hxr");

// How an entry keeps a record: added (its bytes after), or the spans of it that changed, each
// with its bytes before and after. Logs of before kept a changed record whole (before and after)
// or only its deleted mark: still read, so that such a log is played back.
enum RecordKind { kAdded = 0, kChanged = 1, kMarked = 2, kSpans = 3 };

// Differing bytes closer than this go in one span: a span's own offset and length cost more.
constexpr int kSpanGap = 8;

// A part of a record a change wrote: its offset, and its bytes as found and as left.
struct Span {
    int offset = 0;
    QByteArray before;
    QByteArray after;
};

// A record as the log keeps it: added (one span, the whole record after) or its changed spans,
// in the order of their offsets.
struct LoggedRecord {
    bool added = false;
    std::vector<Span> spans;
    int reach() const { return spans.empty() ? 0 : spans.back().offset + int(spans.back().after.size()); }
};

// One table's part of an entry as read back.
struct LoggedTable {
    QString path;
    quint64 fileId = 0;
    int headerLength = 0;
    int recordLength = 0;
    qint64 countAfter = 0;
    std::map<qint64, LoggedRecord> records;
};

void putU(QByteArray &out, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void setU(char *at, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

quint64 getU(const char *at, int bytes)
{
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= quint64(static_cast<unsigned char>(at[i])) << (8 * i);
    return v;
}

// FNV-1a: the same in every process and on every machine.
quint64 fnv(const char *bytes, qsizetype length, quint64 h = 0xcbf29ce484222325ull)
{
    for (qsizetype i = 0; i < length; ++i) {
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

// The entries' checksum: FNV-1a over little-endian 64-bit words, eight times fewer steps.
quint64 entrySum(const char *bytes, qsizetype length)
{
    quint64 h = 0xcbf29ce484222325ull;
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        h ^= getU(bytes + i, 8);
        h *= 0x100000001b3ull;
    }
    return fnv(bytes + i, length - i, h);
}

// The spans where after differs from before (of one length): none when the record is the same.
std::vector<Span> spansOf(const QByteArray &before, const QByteArray &after)
{
    std::vector<Span> spans;
    const qsizetype n = qMin(before.size(), after.size());
    for (qsizetype i = 0; i < n;) {
        i = bytes::FirstDifference(before.constData(), after.constData(), i, n);
        if (i == n)
            break;
        qsizetype end = i + 1;
        for (qsizetype gap = 0; end + gap < n && gap < kSpanGap;) {
            if (before[end + gap] != after[end + gap]) {
                end += gap + 1;
                gap = 0;
            } else {
                ++gap;
            }
        }
        spans.push_back({int(i), before.mid(i, end - i), after.mid(i, end - i)});
        i = end;
    }
    return spans;
}

QByteArray encodeEntry(const std::vector<TableChange> &changes, quint64 salt)
{
    QByteArray entry(kEntryMagic, 4);
    entry.reserve(4096);
    putU(entry, salt, 8);
    entry.append(kEntryHead - 12, '\0'); // length and checksum, once the payload is known
    putU(entry, changes.size(), 4);
    for (const TableChange &c : changes) {
        const QByteArray name = QFileInfo(c.path).fileName().toUtf8();
        putU(entry, quint64(name.size()), 2);
        entry.append(name);
        putU(entry, c.fileId, 8);
        putU(entry, quint64(c.headerLength), 4);
        putU(entry, quint64(c.recordLength), 4);
        putU(entry, quint64(c.countAfter), 4);
        const qsizetype countAt = entry.size();
        putU(entry, 0, 4);
        quint64 records = 0;
        for (const auto &[recno, r] : c.records) {
            if (r.before.isEmpty()) {
                putU(entry, quint64(recno), 4);
                putU(entry, kAdded, 1);
                entry.append(r.after.left(c.recordLength));
                ++records;
                continue;
            }
            // A record left as it was is not logged (nor written).
            const std::vector<Span> spans = spansOf(r.before.left(c.recordLength), r.after.left(c.recordLength));
            if (spans.empty())
                continue;
            putU(entry, quint64(recno), 4);
            putU(entry, kSpans, 1);
            putU(entry, spans.size(), 4);
            for (const Span &s : spans) {
                putU(entry, quint64(s.offset), 4);
                putU(entry, quint64(s.after.size()), 4);
                entry.append(s.before);
                entry.append(s.after);
            }
            ++records;
        }
        setU(entry.data() + countAt, records, 4);
    }
    const qsizetype payloadLength = entry.size() - kEntryHead;
    setU(entry.data() + 12, quint64(payloadLength), 4);
    setU(entry.data() + 16, entrySum(entry.constData() + kEntryHead, payloadLength), 8);
    return entry;
}

// The entry at `at` of `bytes`, or false when it is not a whole entry of this salt (every field
// within the entry and the record). Without records: the tables only (their records are
// skipped, not copied).
bool decodeEntry(const QByteArray &bytes, qsizetype at, quint64 salt, const QString &folder,
                 std::vector<LoggedTable> *changes, qsizetype *length, bool withRecords = true)
{
    if (bytes.size() - at < kEntryHead || std::memcmp(bytes.constData() + at, kEntryMagic, 4) != 0
        || getU(bytes.constData() + at + 4, 8) != salt)
        return false;
    const auto payloadLength = qsizetype(getU(bytes.constData() + at + 12, 4));
    if (bytes.size() - at - kEntryHead < payloadLength)
        return false;
    const char *p = bytes.constData() + at + kEntryHead;
    if (getU(bytes.constData() + at + 16, 8) != entrySum(p, payloadLength))
        return false;
    const char *end = p + payloadLength;
    auto take = [&](int n) -> quint64 {
        if (end - p < n)
            throw false;
        const quint64 v = getU(p, n);
        p += n;
        return v;
    };
    auto bytesOf = [&](qsizetype n) {
        if (end - p < n)
            throw false;
        QByteArray b = withRecords ? QByteArray(p, n) : QByteArray();
        p += n;
        return b;
    };
    try {
        const quint64 tables = take(4);
        for (quint64 t = 0; t < tables; ++t) {
            LoggedTable c;
            const auto nameLength = int(take(2));
            if (end - p < nameLength)
                return false;
            const QString name = QString::fromUtf8(p, nameLength);
            // A table of the log's own folder, named by its file name only.
            if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                || name == QLatin1String(".") || name == QLatin1String(".."))
                return false;
            c.path = folder + QLatin1Char('/') + name;
            p += nameLength;
            c.fileId = take(8);
            c.headerLength = int(take(4));
            c.recordLength = int(take(4));
            c.countAfter = qint64(take(4));
            const quint64 records = take(4);
            if (c.recordLength <= 0 || c.headerLength < header::kPrefixSize)
                return false;
            for (quint64 r = 0; r < records; ++r) {
                const auto recno = qint64(take(4));
                LoggedRecord record;
                const int kind = int(take(1));
                switch (kind) {
                case kAdded:
                    record.added = true;
                    record.spans.push_back({0, {}, bytesOf(c.recordLength)});
                    break;
                case kChanged:
                case kMarked: {
                    const int n = kind == kMarked ? 1 : c.recordLength;
                    QByteArray before = bytesOf(n);
                    record.spans.push_back({0, std::move(before), bytesOf(n)});
                    break;
                }
                case kSpans: {
                    const quint64 spans = take(4);
                    int reach = 0;
                    for (quint64 s = 0; s < spans; ++s) {
                        const auto offset = qint64(take(4));
                        const auto n = qint64(take(4));
                        // In order, apart, and within the record.
                        if (n <= 0 || offset < reach || offset + n > c.recordLength)
                            return false;
                        reach = int(offset + n);
                        QByteArray before = bytesOf(n);
                        record.spans.push_back({int(offset), std::move(before), bytesOf(n)});
                    }
                    if (spans == 0)
                        return false;
                    break;
                }
                default:
                    return false;
                }
                if (withRecords)
                    c.records.emplace(recno, std::move(record));
            }
            changes->push_back(std::move(c));
        }
    } catch (bool) {
        return false;
    }
    *length = kEntryHead + payloadLength;
    return true;
}

// Where the next entry of this salt may begin at or after `from` (the end when none does).
qsizetype nextEntryFrom(const QByteArray &bytes, qsizetype from, quint64 salt)
{
    QByteArray mark(kEntryMagic, 4);
    putU(mark, salt, 8);
    const qsizetype at = bytes.indexOf(mark, from);
    return at < 0 ? bytes.size() : at;
}

// Visits each whole entry of `bytes` in order; a part that is no whole entry (damage) is
// stepped over to the next entry that is, and *damagedAt lowered to where the first such part
// begins (it stays when there is none; -1: none yet).
void walkEntries(const QByteArray &bytes, quint64 salt, const QString &folder, bool withRecords,
                 const std::function<void(const std::vector<LoggedTable> &)> &visit, qsizetype *damagedAt)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        std::vector<LoggedTable> changes;
        qsizetype length = 0;
        if (decodeEntry(bytes, at, salt, folder, &changes, &length, withRecords)) {
            visit(changes);
            at += length;
            continue;
        }
        if (*damagedAt < 0 || at < *damagedAt)
            *damagedAt = at;
        at = nextEntryFrom(bytes, at + 1, salt);
    }
}

[[noreturn]] void failOn(const QString &path, const QString &what)
{
    throw platform::Error(msg::cannotWrite(path, what + QStringLiteral(": ") + io::lastErrorText()));
}

// Puts one table as the entry says, record by record where the record is as the change found
// it (see RedoLog.h).
bool foundAsChangeLeftOrFoundIt(io::File &table, const LoggedTable &c, qint64 count);

// Where a record read back stands against its change: each span as the change left it, each
// as it found it or as it left it, or neither (written since by someone else).
enum class Found { AsLeft, AsFoundOrLeft, Neither };

Found standing(const LoggedRecord &r, const QByteArray &now)
{
    bool left = true;
    for (const Span &s : r.spans) {
        const QByteArrayView part(now.constData() + s.offset, s.after.size());
        if (part == QByteArrayView(s.after))
            continue;
        left = false;
        if (r.added || part != QByteArrayView(s.before))
            return Found::Neither;
    }
    return left ? Found::AsLeft : Found::AsFoundOrLeft;
}

void playOnto(const LoggedTable &c)
{
    io::File table = io::File::open(c.path, true, nullptr);
    io::FileInfo info;
    if (!table.isOpen() || !table.info(&info))
        return; // gone
    char prefix[header::kPrefixSize];
    if (table.readAt(0, prefix, sizeof prefix) != qint64(sizeof prefix))
        return;
    const header::Prefix p = header::readPrefix(prefix);
    if (p.headerLength != c.headerLength || p.recordLength != c.recordLength)
        return;
    // Another file than the one changed (a copy of the folder, or one put in its place since: a
    // pack, a restore) is played onto only when each record is as the change found or left it.
    if (info.id != c.fileId && !foundAsChangeLeftOrFoundIt(table, c, qint64(p.count)))
        return;
    bool changed = false;
    qint64 count = p.count;
    QByteArray now;
    for (const auto &[recno, r] : c.records) {
        const qint64 at = c.headerLength + recno * c.recordLength;
        now.resize(r.reach()); // up to the last byte the change wrote
        const bool read = recno < qint64(p.count) && table.readAt(at, now.data(), now.size()) == now.size();
        const Found found = read ? standing(r, now) : Found::Neither;
        if (found == Found::AsLeft)
            continue;
        // A record added by the change goes where no record is; a changed one only over what the
        // change found.
        if (r.added ? recno < qint64(p.count) : found != Found::AsFoundOrLeft)
            continue;
        for (const Span &s : r.spans)
            now.replace(s.offset, s.after.size(), s.after);
        if (!table.writeAt(at, now.constData(), now.size()))
            failOn(c.path, QStringLiteral("modificarile din jurnal nu pot fi scrise"));
        changed = true;
        if (r.added)
            count = qMax(count, recno + 1);
    }
    if (count > qint64(p.count)) {
        const char marker = header::kEndMarker;
        if (!table.writeAt(c.headerLength + count * c.recordLength, &marker, 1))
            failOn(c.path, QStringLiteral("modificarile din jurnal nu pot fi scrise"));
    }
    if (changed) {
        header::writeCount(prefix, quint32(count));
        header::writeCounter(prefix, p.counter + 1);
        header::writeDate(prefix, QDate::currentDate());
        if (!table.writeAt(0, prefix, sizeof prefix))
            failOn(c.path, QStringLiteral("modificarile din jurnal nu pot fi scrise"));
    }
}

// Each record of the change as it found it or as it left it, and the records it added right
// after those the table counts (or there already): a copy of the table it changed.
bool foundAsChangeLeftOrFoundIt(io::File &table, const LoggedTable &c, qint64 count)
{
    if (c.countAfter < count)
        return false;
    qint64 next = count;
    QByteArray now;
    for (const auto &[recno, r] : c.records) {
        now.resize(r.reach());
        const bool read = recno < count
                          && table.readAt(c.headerLength + recno * c.recordLength, now.data(), now.size()) == now.size();
        if (read && standing(r, now) != Found::Neither)
            continue;
        if (!r.added || recno != next)
            return false;
        ++next;
    }
    return true;
}

QByteArray emptyHeader(quint64 salt = 1)
{
    QByteArray head(kMagic, 4);
    putU(head, 1, 4);
    putU(head, salt, 8);
    putU(head, quint64(kHeaderSize), 8);
    putU(head, quint64(kHeaderSize), 8);
    head.resize(kHeaderSize, '\0');
    return head;
}

} // namespace

QString logOf(const QString &folder) { return QDir(folder).filePath(kLogName); }

// The log's lock for a scope, let go at its end unless let go before.
class FolderLog::LogLock {
public:
    // Waits for it (an error once the wait is over).
    explicit LogLock(FolderLog &log) : log_(&log) { log.lockLog(locks::kWaitMs); }
    // Takes it only when it is free now (held() says).
    static LogLock ifFree(FolderLog &log) { return LogLock(log.tryLockLog(0) ? &log : nullptr); }
    ~LogLock() { unlock(); }
    bool held() const { return log_ != nullptr; }
    LogLock(const LogLock &) = delete;
    LogLock &operator=(const LogLock &) = delete;
    void unlock()
    {
        if (log_)
            log_->unlockLog();
        log_ = nullptr;
    }

private:
    explicit LogLock(FolderLog *held) : log_(held) {}
    FolderLog *log_;
};

FolderLog::FolderLog(const QString &folder) : folder_(QDir::cleanPath(folder)), path_(logOf(folder_))
{
    QString error;
    for (int attempt = 0; attempt < 3 && !file_.isOpen(); ++attempt) {
        file_ = io::File::open(path_, true, &error);
        if (file_.isOpen())
            break;
        io::File made = io::File::createNew(path_, &error);
        if (!made.isOpen())
            continue; // made by another program meanwhile
        const QByteArray head = emptyHeader();
        if (!made.writeAt(0, head.constData(), head.size()) || !made.sync()) {
            made.close();
            io::removeFile(path_);
            failOn(path_, QStringLiteral("jurnalul nu poate fi creat"));
        }
        io::syncFolderOf(path_);
    }
    if (!file_.isOpen())
        throw platform::Error(msg::cannotOpen(path_, error));
    char head[kHeaderSize];
    if (const qint64 got = file_.readAt(0, head, kHeaderSize); got >= 0 && got < kHeaderSize) {
        // Its maker ended before it wrote the header: it never held an entry.
        const QByteArray fresh = emptyHeader();
        if (!file_.writeAt(0, fresh.constData(), fresh.size()) || !file_.sync())
            failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
    }

    // Alone, with entries left: the last program ended without emptying the log (a kill, a
    // crash, a power cut that may have taken table writes the log holds), so all of it is played
    // back, then the log is emptied. A damaged log is set aside (see setAside).
    if (file_.tryLock(kUsersLock, 1, true)) {
        const LogLock locked(*this);
        playBack(kHeaderSize);
        checkpointLocked();
    } else if (readHead().kind == HeadKind::Bad) {
        const LogLock locked(*this);
        if (readHead().kind == HeadKind::Bad)
            setAside(true, QStringLiteral("antetul lui nu este al unui jurnal al programului"));
    }
    if (!file_.lock(kUsersLock, 1, false, locks::kWaitMs))
        throw platform::Error(msg::heldByWriter(path_));
    journal::markTablesOfLostJournals(folder_);
}

FolderLog::~FolderLog()
{
    // The last program to close the log empties it, so that the next start has nothing to do.
    try {
        if (file_.isOpen() && file_.tryLock(kUsersLock, 1, true) && !empty())
            checkpoint();
    } catch (...) {
        // Left as it is: the next opener plays it back.
    }
}

FolderLog::Head FolderLog::readHead()
{
    Head h;
    if (file_.readAt(0, h.bytes, kHeaderSize) != kHeaderSize || std::memcmp(h.bytes, kMagic, 4) != 0
        || getU(h.bytes + 4, 4) != 1)
        return h;
    h.salt = getU(h.bytes + kSaltAt, 8);
    h.applied = qint64(getU(h.bytes + kAppliedAt, 8));
    h.committed = qint64(getU(h.bytes + kCommittedAt, 8));
    if (h.applied < kHeaderSize || h.committed < h.applied)
        return h;
    // The file's length is looked at again only when the entries would end past it.
    if (h.committed > allocated_)
        allocated_ = qMax<qint64>(0, file_.size());
    h.kind = h.committed > allocated_ ? HeadKind::PastEnd : HeadKind::Sound;
    return h;
}

void FolderLog::setAside(bool lost, const QString &why)
{
    // Kept for whoever looks into it, under a name the backups leave out like the log.
    QString aside;
    for (int n = 1; aside.isEmpty() && n < 1000; ++n) {
        const QString name = QDir(folder_).filePath(QStringLiteral("halmex.deteriorat-%1.hxr").arg(n));
        if (!QFileInfo::exists(name))
            aside = name;
    }
    if (aside.isEmpty() || !QFile::copy(path_, aside))
        aside.clear();
    // What the log held may be in the tables unflushed: every table goes to disk before the
    // log is emptied.
    flushTables(tablesOfFolder());
    const QByteArray fresh = emptyHeader(QRandomGenerator::global()->generate64() | 1);
    if (!file_.writeAt(0, fresh.constData(), fresh.size()) || !file_.truncate(kHeaderSize) || !file_.syncData())
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
    allocated_ = kHeaderSize;
    throw platform::Error(msg::logSetAside(path_, why, lost, aside));
}

QStringList FolderLog::tablesOfFolder() const
{
    QStringList tables;
    const QDir dir(folder_);
    for (const QString &name : dir.entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
            tables.append(dir.filePath(name));
    return tables;
}

void FolderLog::flushTables(const QStringList &tables)
{
    std::vector<io::File> files;
    for (const QString &t : tables)
        if (io::File f = io::File::open(t, true, nullptr); f.isOpen())
            files.push_back(std::move(f));
    std::vector<std::function<bool()>> flushes;
    for (io::File &f : files)
        flushes.emplace_back([&f] { return f.sync(); });
    if (io::flushAtOnce(flushes) >= 0)
        failOn(path_, QStringLiteral("tabelele nu pot fi scrise pe disc"));
}

void FolderLog::lockLog(int waitMs)
{
    if (!tryLockLog(waitMs))
        throw platform::Error(msg::heldByWriter(path_));
}

bool FolderLog::tryLockLog(int waitMs)
{
    return waitMs > 0 ? file_.lock(kLogLock, 1, true, waitMs) : file_.tryLock(kLogLock, 1, true);
}

void FolderLog::unlockLog() { file_.unlock(kLogLock, 1); }

qint64 FolderLog::appliedEnd() const
{
    char v[8];
    return file_.readAt(kAppliedAt, v, 8) == 8 ? qint64(getU(v, 8)) : kHeaderSize;
}

bool FolderLog::setCommittedEnd(qint64 end)
{
    char v[8];
    setU(v, quint64(end), 8);
    return file_.writeAt(kCommittedAt, v, 8);
}

void FolderLog::setAppliedEnd(qint64 end)
{
    char v[8];
    setU(v, quint64(end), 8);
    if (!file_.writeAt(kAppliedAt, v, 8))
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
}

bool FolderLog::empty() const
{
    char v[16];
    return file_.readAt(kAppliedAt, v, 16) == 16 && getU(v, 8) == quint64(kHeaderSize)
           && getU(v + 8, 8) == quint64(kHeaderSize);
}

bool FolderLog::settle(int waitMs, bool *played)
{
    char v[16];
    if (file_.readAt(kAppliedAt, v, 16) == 16 && getU(v, 8) == getU(v + 8, 8))
        return true;
    if (played)
        *played = true;
    const QDeadlineTimer deadline(qMax(0, waitMs));
    unsigned pauseUs = 50;
    for (;;) {
        if (!tryLockLog(int(deadline.remainingTime())))
            return false;
        bool settled = false;
        try {
            // Entries of writers still at work are theirs (they hold their tables); one left by a
            // writer that is gone behind them waits until they are applied.
            settled = !goneBehind(playGoneFront());
        } catch (...) {
            unlockLog();
            throw;
        }
        unlockLog();
        if (settled)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::usleep(pauseUs);
        pauseUs = qMin(pauseUs * 2, 1000u);
    }
}

bool FolderLog::entryLive(qint64 at)
{
    if (at == ownEntry_)
        return true;
    if (!file_.tryLock(kEntryLocks + at, 1, true))
        return true;
    file_.unlock(kEntryLocks + at, 1);
    return false;
}

qint64 FolderLog::playGoneFront()
{
    Head h;
    for (;;) {
        h = readHead();
        if (h.kind == HeadKind::Bad)
            setAside(true, QStringLiteral("antetul lui nu este al unui jurnal al programului"));
        if (h.applied >= h.committed || entryLive(h.applied))
            return h.applied;
        // Its writer may have moved the mark itself just before it let its entry go (see done()):
        // once the mark is still there with the entry free, nobody but us moves it.
        if (appliedEnd() == h.applied)
            break;
    }
    qint64 at = h.applied;
    const qint64 end = qMin(h.committed, file_.size());
    QByteArray bytes(qMax<qint64>(0, end - at), '\0');
    if (!bytes.isEmpty() && file_.readAt(at, bytes.data(), bytes.size()) != bytes.size())
        failOn(path_, QStringLiteral("jurnalul nu poate fi citit"));
    const qint64 from = at;
    while (at < h.committed && !entryLive(at)) {
        std::vector<LoggedTable> changes;
        qsizetype length = 0;
        if (!decodeEntry(bytes, at - from, h.salt, folder_, &changes, &length)) {
            setAside(true, QStringLiteral("unele intrari ale lui sunt deteriorate"));
        }
        for (const LoggedTable &c : changes)
            playOnto(c);
        at += length;
    }
    if (at != h.applied)
        setAppliedEnd(at);
    return at;
}

bool FolderLog::goneBehind(qint64 from)
{
    char v[16];
    if (file_.readAt(kSaltAt, v, 8) != 8)
        return true;
    const quint64 salt = getU(v, 8);
    if (file_.readAt(kCommittedAt, v, 8) != 8)
        return true;
    const auto committed = qint64(getU(v, 8));
    char head[kEntryHead];
    for (qint64 at = from; at < committed;) {
        if (!entryLive(at))
            return true;
        if (file_.readAt(at, head, kEntryHead) != kEntryHead || std::memcmp(head, kEntryMagic, 4) != 0
            || getU(head + 4, 8) != salt)
            return true; // damage: the front reaches it once the writers before it are done
        at += kEntryHead + qint64(getU(head + 12, 4));
    }
    return false;
}

bool FolderLog::flushUpTo(qint64 end)
{
    if (!file_.lock(kFlushLock, 1, true, locks::kWaitMs))
        return false;
    struct Unlock {
        io::File &file;
        ~Unlock() { file.unlock(kFlushLock, 1); }
    } unlock{file_};
    // The committed end and the durable mark side by side, in one read. The committed end is read
    // without the log's lock: an appender writes it in one aligned write after its entry, so any
    // end seen here has its entries written already.
    static_assert(kDurableAt == kCommittedAt + 8);
    char v[16];
    if (file_.readAt(kCommittedAt, v, 16) != 16)
        return file_.syncData();
    if (qint64(getU(v + 8, 8)) >= end)
        return true; // another's flush took it along
    // Everything appended by now goes with this flush.
    const qint64 committed = qMax(end, qint64(getU(v, 8)));
    if (!file_.syncData())
        return false;
    setU(v, quint64(committed), 8);
    file_.writeAt(kDurableAt, v, 8); // only a hint: without it the next one flushes again
    return true;
}

void FolderLog::playBack(qint64 from)
{
    const Head h = readHead();
    if (h.kind == HeadKind::Bad)
        setAside(true, QStringLiteral("antetul lui nu este al unui jurnal al programului"));
    if (from >= h.committed || from < kHeaderSize)
        return;
    // Read no further than the file goes, whatever the header says.
    const qint64 end = qMin(h.committed, file_.size());
    QByteArray bytes(qMax<qint64>(0, end - from), '\0');
    if (!bytes.isEmpty() && file_.readAt(from, bytes.data(), bytes.size()) != bytes.size())
        failOn(path_, QStringLiteral("jurnalul nu poate fi citit"));
    qsizetype damagedAt = end < h.committed ? bytes.size() : -1;
    walkEntries(bytes, h.salt, folder_, true, [](const std::vector<LoggedTable> &changes) {
        for (const LoggedTable &c : changes)
            playOnto(c);
    }, &damagedAt);
    if (damagedAt >= 0)
        setAside(from + damagedAt >= h.applied, QStringLiteral("unele intrari ale lui sunt deteriorate"));
    char v[16];
    setU(v, quint64(h.committed), 8);
    setU(v + 8, quint64(h.committed), 8);
    if (!file_.writeAt(kAppliedAt, v, 16))
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
}

FolderLog::Commit FolderLog::append(const std::vector<TableChange> &changes, bool durable)
{
    LogLock locked(*this);
    Commit commit;
    Head h = readHead();
    // What a writer that is gone left comes first (a damaged log is set aside there).
    if (h.kind != HeadKind::Sound || h.applied != h.committed) {
        if (h.kind == HeadKind::Sound)
            playGoneFront();
        else
            playBack(h.kind == HeadKind::Bad ? kHeaderSize : h.applied);
        h = readHead();
        if (h.kind != HeadKind::Sound)
            failOn(path_, QStringLiteral("jurnalul nu poate fi citit"));
    }
    char *head = h.bytes;
    const qint64 at = h.committed;
    const QByteArray entry = encodeEntry(changes, getU(head + kSaltAt, 8));
    if (at + entry.size() > allocated_ && at + entry.size() > (allocated_ = file_.size())) {
        const qint64 grown = (at + entry.size() + kGrowBy - 1) / kGrowBy * kGrowBy;
        const QByteArray zeros(grown - allocated_, '\0');
        if (!file_.writeAt(allocated_, zeros.constData(), zeros.size()))
            failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
        allocated_ = grown;
    }
    if (!file_.writeAt(at, entry.constData(), entry.size()))
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
    // The entry is ours until it is applied (one of a log set aside meanwhile may still hold it).
    if (!file_.lock(kEntryLocks + at, 1, true, locks::kWaitMs))
        throw platform::Error(msg::heldByWriter(path_));
    platform::killPoint("redo-before-commit");
    // Only the committed end is written: the applied mark is moved by writers outside the lock.
    if (!setCommittedEnd(at + entry.size())) {
        // Not committed: the mark goes back, so nobody plays the entry.
        setCommittedEnd(at);
        file_.unlock(kEntryLocks + at, 1);
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
    }
    commit.salt_ = getU(head + kSaltAt, 8);
    commit.next_ = h.applied == at;
    commit.start_ = at;
    commit.end_ = at + entry.size();
    ownEntry_ = at;
    commit.log_ = this;
    // Others append while this one flushes.
    locked.unlock();
    platform::killPoint("redo-before-flush");
    if (durable && !flushUpTo(commit.end_)) {
        const QString why = io::lastErrorText();
        LogLock relocked(*this);
        const Head now = readHead();
        if (now.kind == HeadKind::Sound && now.salt == commit.salt_ && now.committed == commit.end_) {
            // Still the last entry: taken back, so nobody plays it.
            setCommittedEnd(at);
            commit.log_ = nullptr;
            file_.unlock(kEntryLocks + at, 1);
            ownEntry_ = -1;
            throw platform::Error(msg::cannotWrite(path_, QStringLiteral("jurnalul nu poate fi scris: ") + why));
        }
        // Entries of others follow it: it stays committed and goes on, to be flushed with theirs.
    }
    platform::killPoint("redo-after-commit");
    return commit;
}

FolderLog::Commit::~Commit()
{
    if (!log_)
        return;
    // The tables were not all written (an error): they get what the log says, or the next
    // opener puts them so.
    try {
        complete();
    } catch (...) {
        release();
    }
}

void FolderLog::Commit::release()
{
    if (!log_)
        return;
    log_->file_.unlock(kEntryLocks + start_, 1);
    log_->ownEntry_ = -1;
    log_ = nullptr;
}

void FolderLog::Commit::playOwn()
{
    QByteArray bytes(end_ - start_, '\0');
    if (log_->file_.readAt(start_, bytes.data(), bytes.size()) != bytes.size())
        failOn(log_->path_, QStringLiteral("jurnalul nu poate fi citit"));
    std::vector<LoggedTable> changes;
    qsizetype length = 0;
    if (!decodeEntry(bytes, 0, salt_, log_->folder_, &changes, &length))
        failOn(log_->path_, QStringLiteral("jurnalul nu poate fi citit"));
    for (const LoggedTable &c : changes)
        playOnto(c);
}

FolderLog::Commit::Commit(Commit &&other) noexcept
    : log_(other.log_), salt_(other.salt_), next_(other.next_), start_(other.start_), end_(other.end_)
{
    other.log_ = nullptr;
}

void FolderLog::Commit::done()
{
    if (!log_)
        return;
    FolderLog *log = log_;
    // The entry next in line (it was at its append, or the mark reached it since): the mark moves
    // past it with no lock of the log, since nobody else moves the mark from an entry whose lock
    // is held (a log set aside has another salt).
    static_assert(kAppliedAt == kSaltAt + 8);
    char v[16];
    if (next_ || (log->file_.readAt(kSaltAt, v, 16) == 16 && getU(v, 8) == salt_ && qint64(getU(v + 8, 8)) == start_)) {
        platform::killPoint("redo-before-applied");
        log->setAppliedEnd(end_);
        release();
        // Committed and applied: a busy log is emptied by a later commit, not waited for.
        if (end_ > kCheckpointPast) {
            const LogLock locked = LogLock::ifFree(*log);
            const Head h = locked.held() ? log->readHead() : Head();
            if (h.kind == HeadKind::Sound && h.applied == h.committed)
                log->checkpointLocked();
        }
        return;
    }
    // The applied mark moves in order: the entries before this one are applied first (those of
    // writers that are gone played back here), those of writers at work awaited.
    const QDeadlineTimer deadline(locks::kWaitMs);
    unsigned pauseUs = 20;
    for (;;) {
        LogLock locked(*log);
        Head h = log->readHead();
        // A log set aside meanwhile no longer holds the entry.
        bool placed = h.kind != HeadKind::Sound || h.salt != salt_ || h.applied >= end_;
        if (!placed && h.applied != start_) {
            try {
                log->playGoneFront();
            } catch (...) {
                release();
                throw;
            }
            h = log->readHead();
        }
        bool markedNow = false;
        if (!placed && h.applied == start_) {
            platform::killPoint("redo-before-applied");
            log->setAppliedEnd(end_);
            placed = markedNow = true;
            h.applied = end_; // the rest of the header stays as read while the log is locked
        }
        if (placed || deadline.hasExpired()) {
            // Past the wait (a writer before it stopped): left to whoever comes next, which finds
            // its records as they are and writes nothing.
            release();
            if (!markedNow)
                h = log->readHead();
            if (end_ > kCheckpointPast && h.kind == HeadKind::Sound && h.applied == h.committed)
                log->checkpointLocked();
            return;
        }
        locked.unlock();
        QThread::usleep(pauseUs);
        pauseUs = qMin(pauseUs * 2, 500u);
    }
}

void FolderLog::Commit::complete()
{
    if (!log_)
        return;
    playOwn();
    done();
}

void FolderLog::checkpoint()
{
    const QDeadlineTimer deadline(locks::kWaitMs);
    for (;;) {
        LogLock locked(*this);
        const Head h = readHead();
        // Only once no writer is at work on an entry.
        if (h.kind != HeadKind::Sound || playGoneFront() >= h.committed) {
            checkpointLocked();
            return;
        }
        if (deadline.hasExpired())
            throw platform::Error(msg::heldByWriter(path_));
        locked.unlock();
        QThread::usleep(200);
    }
}

void FolderLog::checkpointLocked()
{
    Head h = readHead();
    if (h.kind == HeadKind::Sound && h.committed <= kHeaderSize)
        return;
    // Every table the log names goes to disk before the log forgets it; all of the folder's
    // when a part of the log cannot be read.
    const qint64 end = qMin(h.committed, file_.size());
    QByteArray bytes(h.kind == HeadKind::Bad ? 0 : qMax<qint64>(0, end - kHeaderSize), '\0');
    if (!bytes.isEmpty() && file_.readAt(kHeaderSize, bytes.data(), bytes.size()) != bytes.size())
        failOn(path_, QStringLiteral("jurnalul nu poate fi citit"));
    QSet<QString> named;
    qsizetype damagedAt = h.kind == HeadKind::Sound ? -1 : 0;
    walkEntries(bytes, h.salt, folder_, false, [&](const std::vector<LoggedTable> &changes) {
        for (const LoggedTable &c : changes)
            named.insert(c.path);
    }, &damagedAt);
    flushTables(damagedAt >= 0 ? tablesOfFolder() : QStringList(named.cbegin(), named.cend()));
    platform::killPoint("redo-checkpoint");
    // A new salt: the entries left in the file are no longer read.
    const QByteArray fresh = emptyHeader(h.kind == HeadKind::Bad ? (QRandomGenerator::global()->generate64() | 1) : h.salt + 1);
    if (!file_.writeAt(0, fresh.constData(), fresh.size()))
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
    if (file_.size() > kShrinkPast && file_.truncate(kHeaderSize))
        allocated_ = kHeaderSize;
    if (!file_.syncData())
        failOn(path_, QStringLiteral("jurnalul nu poate fi scris"));
}

FolderLogs::FolderLogs() = default;
FolderLogs::~FolderLogs() = default;

FolderLog &FolderLogs::of(const QString &tablePath)
{
    const QString folder = QFileInfo(tablePath).absolutePath();
    if (auto it = logs_.find(folder); it != logs_.end() && it->second)
        return *it->second;
    // Nothing kept when it fails (a damaged log set aside): the next use opens it again.
    auto log = std::make_unique<FolderLog>(folder);
    FolderLog &opened = *log;
    logs_[folder] = std::move(log);
    return opened;
}

FolderLog *FolderLogs::existing(const QString &tablePath)
{
    const QString folder = QFileInfo(tablePath).absolutePath();
    if (auto it = logs_.find(folder); it != logs_.end())
        return it->second.get();
    io::FileInfo info;
    if (!io::infoOfPath(logOf(folder), &info))
        return nullptr;
    if (!io::File::open(logOf(folder), true, nullptr).isOpen()) {
        logs_[folder] = nullptr;
        return nullptr;
    }
    return &of(tablePath);
}

void settleFolderOf(const QString &tablePath, int waitMs)
{
    const QString path = logOf(QFileInfo(tablePath).absolutePath());
    io::File file = io::File::open(path, true, nullptr);
    if (!file.isOpen())
        return;
    char v[16];
    if (file.readAt(kAppliedAt, v, 16) != 16 || getU(v, 8) == getU(v + 8, 8))
        return;
    file.close();
    FolderLog log(QFileInfo(tablePath).absolutePath());
    log.settle(waitMs);
}

} // namespace dbf::redo
