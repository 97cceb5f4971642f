/*
 * Holds writer locks on a set of tables and makes the writes to them succeed or fail together
 * through an undo journal. A table has to be held before its old bytes can be saved; the first
 * save starts its journal and enters it in one master file shared by the whole transaction. Commit
 * flushes the tables and removes the master, while rollback plays the journals back, and both end
 * by releasing the locks. File handles can outlive a transaction in a pool, from which the next
 * hold takes them without opening the file again.
 */
#include "platform/dbf/Transaction.h"

#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace dbf {

GiveWay::GiveWay(const QString &table, QStringList tables)
    : platform::Error(msg::heldByWriter(table)), tables_(std::move(tables))
{
}

// Moves the handle out of the pool, so a kept file has one user at a time. With nothing kept, the
// empty result has no open file and id 0, which the caller reads as "open it yourself".
HoldFiles::Kept HoldFiles::take(const QString &tablePath)
{
    auto it = kept_.find(tablePath);
    if (it == kept_.end())
        return {};
    Kept k = std::move(it->second);
    kept_.erase(it);
    return k;
}

void HoldFiles::give(const QString &tablePath, io::File file, quint64 id)
{
    kept_[tablePath] = Kept{std::move(file), id};
}

Transaction::Transaction(bool journaled, redo::FolderLogs *logs, HoldFiles *kept)
    : journaled_(journaled), logs_(logs), kept_(kept)
{
}

// After a commit or rollback nothing is held and the master name is empty, so this does nothing.
// After a commit that threw before its release, the tables are still held and are rolled back
// here.
Transaction::~Transaction()
{
    try {
        rollback();
    } catch (...) {
        // What could not be put back now stays journaled: the next opener plays it back.
        releaseAll();
    }
}

bool Transaction::holds(const QString &tablePath) const { return held_.count(tablePath) != 0; }

// Returns 0 for a table that is not held; 0 stands for "unknown" elsewhere in this class too.
quint64 Transaction::heldFileId(const QString &tablePath) const
{
    auto it = held_.find(tablePath);
    return it == held_.end() ? 0 : it->second->fileId;
}

// Hands out the file information gathered when the lock was taken, once only: the look is emptied
// afterwards, because the holder may then write and make it stale. A negative size marks an empty
// look.
bool Transaction::takeLook(const QString &tablePath, io::FileInfo *info)
{
    auto it = held_.find(tablePath);
    if (it == held_.end() || it->second->look.size < 0)
        return false;
    *info = it->second->look;
    it->second->look = {};
    return true;
}

void Transaction::forgetLooks()
{
    for (auto &entry : held_)
        entry.second->look = {};
}

QStringList Transaction::tables() const
{
    QStringList out;
    for (const auto &entry : held_)
        out.append(entry.first);
    return out;
}

Transaction::Held &Transaction::held(const QString &tablePath)
{
    auto it = held_.find(tablePath);
    if (it == held_.end())
        throw platform::Error(msg::cannotWrite(tablePath, QStringLiteral("tabela nu este in tranzactie")));
    return *it->second;
}

// Writers that wait only for paths sorting after all they hold cannot wait for each other in a
// circle. Holding b and d, a request for c may not wait, while one for e may.
bool Transaction::mustNotWaitFor(const QString &tablePath) const
{
    return givesWay_ && !held_.empty() && tablePath < held_.rbegin()->first;
}

// The exception carries the held tables plus the wanted one, so its catcher knows the full set to
// take on another try. The wanted path is appended last, so the list is not in path order.
void Transaction::giveWay(const QString &tablePath) const
{
    QStringList again = tables();
    again.append(tablePath);
    throw GiveWay(tablePath, again);
}

void Transaction::hold(const QString &tablePath) { hold(QStringList{tablePath}); }

// Takes the locks in the order given and skips tables already held. If one fails, those taken
// before it stay held until the transaction ends.
void Transaction::hold(const QStringList &tablePaths, bool settleLogs)
{
    std::vector<std::pair<redo::FolderLog *, QString>> logs; // each once, with a table it holds for
    for (const QString &tablePath : tablePaths) {
        if (holds(tablePath))
            continue;
        take(tablePath);
        // Tables may share one log, so each log is listed once, with the first table that led to
        // it; that table is the one named if the log stays busy.
        if (redo::FolderLog *log = settleLogs && logs_ ? logs_->existing(tablePath) : nullptr;
            log && std::none_of(logs.begin(), logs.end(), [&](const auto &l) { return l.first == log; }))
            logs.emplace_back(log, tablePath);
    }
    // Nothing of the held tables is read before this: what a writer that is gone left for one of
    // them is played back here, for all at once.
    bool played = false;
    for (const auto &[log, tablePath] : logs)
        if (!log->settle(locks::kWaitMs, &played))
            throw platform::Error(msg::busy(tablePath));
    if (played)
        forgetLooks(); // what was played back came after the looks
}

void Transaction::take(const QString &tablePath)
{
    auto h = std::make_unique<Held>();
    h->path = tablePath;
    const bool mayWait = !mustNotWaitFor(tablePath);
    for (int attempt = 0;; ++attempt) {
        quint64 knownId = 0;
        // A kept handle is tried on the first round only. If its file was replaced meanwhile, the
        // check below fails and the next round opens the path afresh.
        if (attempt == 0 && kept_) {
            HoldFiles::Kept k = kept_->take(tablePath);
            h->file = std::move(k.file);
            knownId = k.id;
        }
        if (!h->file.isOpen()) {
            QString error;
            h->file = io::File::open(tablePath, true, &error);
            if (!h->file.isOpen())
                throw platform::Error(msg::cannotOpen(tablePath, error));
        }
        if (!mayWait && !h->file.tryLock(locks::kWriter, 1, true))
            giveWay(tablePath);
        if (mayWait && !h->file.lock(locks::kWriter, 1, true, locks::kWaitMs))
            throw platform::Error(msg::heldByWriter(tablePath));
        // The file may have been replaced (a pack) while the lock was awaited.
        io::FileInfo onDisk, own;
        // A kept handle brings its file id along, which saves asking the file for it; a newly
        // opened one has id 0 here and is asked below.
        own.id = knownId;
        if (io::infoOfPath(tablePath, &onDisk) && (knownId != 0 || h->file.info(&own)) && onDisk.id == own.id) {
            h->fileId = own.id;
            h->look = onDisk;
            break;
        }
        h->file.close(); // another file now: opened again
        if (attempt > 20)
            throw platform::Error(msg::busy(tablePath));
    }
    // A journal left beside the table is settled as soon as the lock is held and before the table
    // counts as held. When that reports a change, the look taken above no longer describes the
    // file.
    if (journal::settle(h->file, tablePath, true))
        h->look = {};
    held_.emplace(tablePath, std::move(h));
}

bool Transaction::nothingJournaled() const
{
    for (const auto &entry : held_)
        if (entry.second->started)
            return false;
    return true;
}

// Tells whether the old bytes must be passed to save() before a write. A table not yet journaled
// answers true for any record, since its header has to be saved first. With 10 records at the
// start, record 9 needs saving once, and record 10, appended since, never.
bool Transaction::needsRecord(const QString &tablePath, qint64 recno) const
{
    if (!journaled_)
        return false;
    auto it = held_.find(tablePath);
    if (it == held_.end())
        return true;
    const Held &h = *it->second;
    return !h.started || (recno < h.countAtStart && !h.saved.contains(recno));
}

// Only the first bytes given for a record are kept, because later ones may already contain this
// transaction's own changes. With flushNow false the journal is not yet on disk, and
// flushJournals() has to run before the table is overwritten.
void Transaction::save(const QString &tablePath, const std::map<qint64, QByteArray> &oldBytes, bool flushNow)
{
    if (!journaled_)
        return;
    Held &h = held(tablePath);
    if (!h.started) {
        QByteArray prefix(header::kPrefixSize, '\0');
        if (h.file.readAt(0, prefix.data(), prefix.size()) != prefix.size())
            throw platform::Error(msg::damaged(tablePath, QStringLiteral("antetul este incomplet")));
        const header::Prefix p = header::readPrefix(prefix.constData());
        QByteArray whole(p.headerLength, '\0');
        if (p.headerLength < header::kPrefixSize || p.recordLength <= 0
            || h.file.readAt(0, whole.data(), whole.size()) != whole.size())
            throw platform::Error(msg::damaged(tablePath, QStringLiteral("antetul este incomplet")));
        const qint64 size = h.file.size();
        h.headerLength = p.headerLength;
        h.recordLength = p.recordLength;
        // The header's count is cut to the whole records the file holds. With a 97-byte header,
        // 20-byte records and 1098 bytes, a count of 60 becomes 1001 / 20 = 50.
        h.countAtStart = qMin<qint64>(p.count, size <= p.headerLength ? 0 : (size - p.headerLength) / p.recordLength);
        // The master is created once, beside the first table journaled, and the later tables are
        // added to it.
        if (master_.isEmpty())
            master_ = journal::newMasterBeside(tablePath);
        const qint64 tailAt = qint64(p.headerLength) + h.countAtStart * p.recordLength;
        // Up to 4096 bytes after the last whole record are saved too, as an append overwrites
        // them. In the example above the tail starts at 1097 and is 1 byte long.
        QByteArray tail(qMax<qint64>(0, qMin<qint64>(size - tailAt, 4096)), '\0');
        if (!tail.isEmpty() && h.file.readAt(tailAt, tail.data(), tail.size()) != tail.size())
            throw platform::Error(msg::cannotRead(tablePath, io::lastErrorText()));
        io::FileInfo own;
        if (!h.file.info(&own))
            throw platform::Error(msg::cannotRead(tablePath, io::lastErrorText()));
        h.journal = journal::Writer(tablePath, master_, whole, size, p.recordLength, own.id, tailAt, tail);
        journal::addToMaster(master_, journal::journalOf(tablePath), tablePath);
    }
    QList<QPair<qint64, QByteArray>> records;
    for (const auto &[recno, bytes] : oldBytes)
        if (recno < h.countAtStart && !h.saved.contains(recno) && bytes.size() == h.recordLength)
            records.append({recno, bytes});
    // The journal, its records and the master line go to disk with one flush each.
    if (!h.started) {
        h.started = true;
        h.fresh = true;
        h.unflushed = true;
    }
    h.journal.add(records, false);
    h.unflushed = h.unflushed || !records.isEmpty();
    for (const auto &r : std::as_const(records))
        h.saved.insert(r.first);
    if (flushNow)
        flushJournals();
}

// Flushes the journals that have waiting content, all at once. A fresh journal also needs the
// master and the folders of both flushed, because a new file's name can be lost in a crash even
// when its content is on disk.
void Transaction::flushJournals()
{
    std::vector<std::function<bool()>> flushes;
    QStringList folders;
    QString first;
    bool anyFresh = false;
    for (auto &entry : held_) {
        Held &h = *entry.second;
        if (!h.unflushed)
            continue;
        flushes.emplace_back([&h] { return h.journal.sync(); });
        if (first.isEmpty())
            first = entry.first;
        if (h.fresh) {
            anyFresh = true;
            const QString folder = QFileInfo(journal::journalOf(entry.first)).absolutePath();
            if (!folders.contains(folder))
                folders.append(folder);
        }
    }
    if (flushes.empty())
        return;
    // Declared outside the block because the flush function refers to it until flushAtOnce()
    // returns.
    io::File master;
    if (anyFresh) {
        master = io::File::open(master_, false, nullptr);
        flushes.emplace_back([&master] { return master.isOpen() && master.sync(); });
        const QString folder = QFileInfo(master_).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
        for (const QString &f : std::as_const(folders))
            flushes.emplace_back([f] {
                io::syncFolderOf(f + QStringLiteral("/."));
                return true;
            });
    }
    if (io::flushAtOnce(flushes) >= 0)
        throw platform::Error(msg::cannotWrite(first, QStringLiteral("jurnalul tranzactiei nu poate fi scris")));
    // Cleared only after every flush succeeded, so after a failure the next call tries them all
    // again.
    for (auto &entry : held_)
        entry.second->unflushed = entry.second->fresh = false;
}

void Transaction::commit()
{
    if (journaled_) {
        // Every table written goes to disk before the commit, all of them at once.
        std::vector<std::function<bool()>> flushes;
        QStringList flushed;
        for (auto &entry : held_)
            if (entry.second->started) {
                io::File &file = entry.second->file;
                flushes.emplace_back([&file] { return file.sync(); });
                flushed.append(entry.first);
            }
        // The tables must be on disk before the master goes, since from then on the old bytes are
        // no longer put back. A failure here throws with master and journals still in place.
        if (const int failed = io::flushAtOnce(flushes); failed >= 0)
            throw platform::Error(msg::cannotWrite(flushed.at(failed), io::lastErrorText()));
        platform::killPoint("journal-before-commit");
        // Removing this one file is what commits all the tables together; the journals removed
        // below are leftovers by then.
        if (!master_.isEmpty())
            io::removeFile(master_);
        platform::killPoint("journal-after-commit");
        for (auto &entry : held_)
            if (entry.second->started) {
                entry.second->journal.close();
                io::removeFile(journal::journalOf(entry.first));
            }
    }
    releaseAll();
}

// A table that cannot be put back does not stop the others. The first failure is rethrown after
// the locks are released, and the master then stays, so that the remaining journals can still be
// played back.
void Transaction::rollback()
{
    std::exception_ptr failure;
    for (auto &entry : held_) {
        Held &h = *entry.second;
        if (!h.started)
            continue;
        h.journal.close();
        try {
            journal::settle(h.file, entry.first, false);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (!failure && !master_.isEmpty())
        io::removeFile(master_);
    releaseAll();
    if (failure)
        std::rethrow_exception(failure);
}

// The lock is dropped before the handle goes to the pool, so a kept file blocks no other writer.
// Handles without a known id are not kept, as the next hold could not check them against the path.
void Transaction::releaseAll()
{
    if (kept_)
        for (auto &entry : held_)
            if (entry.second->file.isOpen() && entry.second->fileId != 0) {
                entry.second->file.unlock(locks::kWriter, 1);
                kept_->give(entry.first, std::move(entry.second->file), entry.second->fileId);
            }
    held_.clear();
    master_.clear();
}

} // namespace dbf
