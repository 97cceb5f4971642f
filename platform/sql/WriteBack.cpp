// Writing what a statement gathered to the table files.
#include "platform/sql/DatabaseImpl.h"

#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/dbf/FieldCodec.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/dbf/RedoLog.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace sql {

// One record to write, its bytes for the file checked.
struct RecordWrite {
    qint64 recno;              // for an insert, the number it is expected to get
    PendingChange::Op op;
    QList<int> columns;        // of an update
    QByteArray old;            // the record before (updates, deletes)
    QByteArray now;            // the record after (inserts, updates)
};

struct Database::Impl::PendingWrite {
    TableSource *table = nullptr;
    std::unique_ptr<dbf::Table> opened;
    dbf::Table *handle = nullptr;
    std::vector<RecordWrite> writes;
    qint64 inserts = 0;    // among the writes, each with its record encoded (now)
    qint64 bytes = 0;      // the record bytes the writes keep
    bool keptBack = false; // its records are in the table's keptBack, seen by later reads
    bool late = false;     // new rows of a table not held yet: numbered once it is (takeLate)
};

namespace {


// Whether an update changes a key the index keeps.
bool changesKey(const TableSource &t, const RecordWrite &w)
{
    for (const dbf::keyindex::Definition &d : t.index.definitions())
        for (int c : d.columns)
            if (std::memcmp(w.old.constData() + t.offsets[c], w.now.constData() + t.offsets[c], size_t(t.columns[c].width))
                != 0)
                return true;
    return false;
}

// Whether an update moves a key of any index the table has: readers keep those, so the header's
// change counter must tell them.
bool movesAnyKey(const TableSource &t, const RecordWrite &w)
{
    for (const dbf::keyindex::Definition &d : t.keys)
        for (int c : d.columns)
            if (std::memcmp(w.old.constData() + t.offsets[c], w.now.constData() + t.offsets[c], size_t(t.columns[c].width))
                != 0)
                return true;
    return false;
}

// Whether later reads of the transaction can see the writes through TableSource::keptBack:
// no record added and no key moved, so the record numbers and the index stay as they are.
bool seenThroughKeptBack(const TableSource &t, const std::vector<RecordWrite> &writes)
{
    return std::all_of(writes.begin(), writes.end(), [&](const RecordWrite &w) {
        return w.op == PendingChange::Op::Delete || (w.op == PendingChange::Op::Update && !changesKey(t, w));
    });
}

// The stamp a look at the file would give now, from its state as our write left it (the same
// file: it is held, and in use by our writer).
QuickStamp quickOf(const dbf::keyindex::TableState &state, quint64 fileId)
{
    QuickStamp s;
    if (!state.valid() || state.prefix.size() < 32)
        return s;
    auto u32 = [&](int at) {
        return quint32(quint8(state.prefix[at])) | quint32(quint8(state.prefix[at + 1])) << 8
               | quint32(quint8(state.prefix[at + 2])) << 16 | quint32(quint8(state.prefix[at + 3])) << 24;
    };
    s.valid = true;
    s.recordCount = u32(4);
    s.counter = u32(16);
    s.fileSize = state.size;
    s.mtimeNs = state.mtimeNs;
    s.id = fileId;
    std::memcpy(s.prefix.data(), state.prefix.constData(), s.prefix.size());
    return s;
}

} // namespace

dbf::Table &Database::Impl::writer(TableSource &table, std::unique_ptr<dbf::Table> &opened, quint64 heldId)
{
    // The handle of an earlier statement, on the file the statement read (the probe looked at
    // the path), read again only when someone else wrote since.
    if (table.writer) {
        if (!table.writerTaken)
            table.writer->takeUp();
        table.writerTaken = true;
        if (table.writer->fileId() == table.quick.id) {
            // Looked at under this hold, the look is the file as it is: nothing to read again.
            if (!(table.quick == table.written)) {
                if (heldId != 0 && table.quickHeld == heldId) {
                    dbf::io::FileInfo info;
                    info.size = table.quick.fileSize;
                    info.mtimeNs = table.quick.mtimeNs;
                    info.id = table.quick.id;
                    table.writer->refreshFrom(QByteArray(table.quick.prefix.data(), int(table.quick.prefix.size())), info);
                } else {
                    table.writer->refresh();
                }
            }
            if (table.takenBeforeHold && heldId == table.writer->fileId())
                table.writer->confirmPath();
            return *table.writer;
        }
        table.writer.reset();
    }
    // Held: its hold played back what a writer that is gone left.
    opened = std::make_unique<dbf::Table>(dbf::Table::openHeld(table.file, dbf::OpenMode::ReadWrite, table.shape));
    // The table is held for writing: the records a statement changes move the header on in one
    // write, at the end of write().
    opened->holdHeaderBumps();
    return *opened;
}


void Database::Impl::writeBack(dbf::Transaction &tx, bool mayDefer, const QStringList &late)
{
    std::vector<PendingWrite> tables;
    QStringList files = tx.tables();
    for (const QString &f : late)
        if (!files.contains(f))
            files.append(f);
    for (const QString &file : std::as_const(files)) {
        TableSource *t = sources->find(file);
        if (!t || t->pending.empty())
            continue;
        PendingWrite tw;
        tw.table = t;
        if (late.contains(file)) {
            tw.late = true;
            tables.push_back(std::move(tw));
            continue;
        }
        tw.handle = &writer(*t, tw.opened, tx.heldFileId(file));
        if (tw.handle->columns() != t->columns)
            throw platform::Error(QStringLiteral("Tabela \"%1\" a fost schimbata intre timp; incercati din nou.").arg(t->file));
        tables.push_back(std::move(tw));
    }

    // Every value is checked (encoded) before anything is written.
    for (PendingWrite &tw : tables) {
        TableSource &t = *tw.table;
        if (tw.late) {
            // Numbered for now past the records the statement saw; takeLate numbers them again.
            qint64 next = t.recordCount;
            for (const auto &[rowid, change] : t.pending) {
                if (change.op != PendingChange::Op::Insert)
                    throw platform::Error(QStringLiteral("Tabela \"%1\" a fost schimbata intre timp; incercati din nou.").arg(t.file));
                RecordWrite w{next++, change.op, {}, {}, {}};
                w.now = change.record.isEmpty() ? t.newRecord(change.values) : change.record;
                ++tw.inserts;
                tw.writes.push_back(std::move(w));
            }
            if (tw.inserts > 0)
                lastInsertRowid = next;
            continue;
        }
        dbf::Table &handle = *tw.handle;
        qint64 next = handle.recordCount();
        // The records before: as the statement's update read them, the others read now,
        // neighbours at once (through the reading descriptor: the table is held, nobody of the
        // layer writes it meanwhile).
        std::vector<qint64> changed;
        for (const auto &[rowid, change] : t.pending)
            if (change.op != PendingChange::Op::Insert && rowid - 1 >= 0 && rowid - 1 < handle.recordCount()
                && !t.readForUpdate.contains(rowid - 1))
                changed.push_back(rowid - 1);
        const std::vector<QByteArray> before = t.readRecordsOf(changed);
        size_t beforeAt = 0;
        for (const auto &[rowid, change] : t.pending) {
            RecordWrite w{rowid - 1, change.op, {}, {}, {}};
            if (change.op == PendingChange::Op::Insert) {
                w.recno = next++;
                w.now = change.record.isEmpty() ? t.newRecord(change.values) : change.record;
                ++tw.inserts;
            } else {
                if (w.recno < 0 || w.recno >= handle.recordCount())
                    continue;
                if (auto asRead = t.readForUpdate.find(w.recno); asRead != t.readForUpdate.end())
                    w.old = asRead->second;
                else
                    w.old = before[beforeAt++];
                if (w.old.size() != handle.recordLength())
                    w.old = handle.readRaw(w.recno);
                if (change.op == PendingChange::Op::Update) {
                    // Only the fields whose bytes change are written; a record left as it was is
                    // neither written nor logged.
                    w.now = w.old;
                    for (int c : change.columns) {
                        const QVariant value = t.toFile(c, change.values.value(c));
                        const int at = t.offsets.at(c);
                        const dbf::Column &column = t.columns.at(c);
                        char *field = w.now.data() + at;
                        dbf::codec::encode(value, column, field, t.file);
                        if (std::memcmp(field, w.old.constData() + at, size_t(column.width)) != 0)
                            w.columns.append(c);
                    }
                    if (w.columns.isEmpty())
                        continue;
                }
            }
            tw.writes.push_back(std::move(w));
        }
        if (tw.inserts > 0)
            lastInsertRowid = next;
    }

    for (PendingWrite &tw : tables) {
        tw.table->pending.clear();
        tw.table->readForUpdate.clear();
        tw.table->appended = 0;
        for (const RecordWrite &w : tw.writes)
            tw.bytes += w.old.size() + w.now.size();
    }
    // A table the statement left byte for byte as it was costs nothing more.
    std::erase_if(tables, [](const PendingWrite &tw) { return tw.writes.empty(); });
    // Changes are written at the commit or before a statement that reads their table, so that
    // one flush of the redo log lands all of them.
    // Rows of a table not held wait for the commit whatever the caller asked.
    if (!mayDefer)
        for (auto it = tables.begin(); it != tables.end();)
            if (it->late) {
                deferred_.push_back(std::make_shared<PendingWrite>(std::move(*it)));
                it = tables.erase(it);
            } else {
                ++it;
            }
    if (mayDefer) {
        for (PendingWrite &tw : tables) {
            TableSource &t = *tw.table;
            tw.keptBack = seenThroughKeptBack(t, tw.writes);
            if (tw.keptBack)
                for (const RecordWrite &w : tw.writes) {
                    if (w.op == PendingChange::Op::Delete && !w.old.isEmpty()) {
                        QByteArray deleted = w.old;
                        deleted[0] = '*';
                        t.keptBack[w.recno] = std::move(deleted);
                    } else if (w.op == PendingChange::Op::Update && !w.columns.isEmpty()) {
                        t.keptBack[w.recno] = w.now;
                    }
                }
            deferred_.push_back(std::make_shared<PendingWrite>(std::move(tw)));
        }
        // A transaction of many changes writes them under its journals as it goes, so that its
        // memory stays bounded; the commit or a rollback then works through the journals.
        // The statement is done reading: its tables are let go first, so that taking the tables
        // of rows kept back unheld does not wait on its own share.
        if (tx_ && &tx == tx_.get() && deferredBytes() > keptBackLimit_) {
            sources->closeScope();
            flushDeferred(tx);
        }
        return;
    }
    write(tables, tx);
}

qint64 Database::Impl::deferredBytes() const
{
    qint64 bytes = 0;
    for (const auto &d : deferred_)
        bytes += d->bytes;
    return bytes;
}

namespace {

// What the redo log keeps of one table's writes: each record's bytes after.
dbf::redo::TableChange changeOf(const TableSource &t, const dbf::Table &handle, const std::vector<RecordWrite> &writes)
{
    dbf::redo::TableChange c;
    c.path = t.file;
    c.fileId = t.fileId;
    c.headerLength = handle.headerLength();
    c.recordLength = handle.recordLength();
    c.countAfter = handle.recordCount();
    for (const RecordWrite &w : writes) {
        switch (w.op) {
        case PendingChange::Op::Insert:
            c.records[w.recno] = {{}, w.now};
            c.countAfter = qMax(c.countAfter, w.recno + 1);
            break;
        case PendingChange::Op::Update:
            if (!w.columns.isEmpty())
                c.records[w.recno] = {w.old, w.now};
            break;
        case PendingChange::Op::Delete:
            if (!w.old.isEmpty())
                c.records[w.recno] = {w.old.left(1), QByteArrayLiteral("*")};
            break;
        }
    }
    return c;
}

} // namespace

bool Database::Impl::onlyWorkTables(const std::vector<PendingWrite> &tables) const
{
    return std::all_of(tables.begin(), tables.end(),
                       [&](const PendingWrite &tw) { return workTables.contains(tw.table->file); });
}

void Database::Impl::dropDeferred()
{
    deferred_.clear();
    if (sources)
        sources->clearKeptBack();
}

bool Database::Impl::hasLate(const QStringList &files) const
{
    return std::any_of(deferred_.begin(), deferred_.end(),
                       [&](const auto &d) { return d->late && files.contains(d->table->file); });
}

void Database::Impl::takeLate(dbf::Transaction &tx, const QStringList &files)
{
    QStringList due;
    for (const auto &d : deferred_)
        if (d->late && (files.isEmpty() || files.contains(d->table->file)) && !due.contains(d->table->file))
            due.append(d->table->file);
    if (due.isEmpty())
        return;
    // In the order of the paths, as every writer takes them, so that none waits on another
    // that waits on it.
    std::sort(due.begin(), due.end());
    for (const QString &f : std::as_const(due))
        if (!tx.holds(f))
            sources->takeUpWriter(f);
    tx.hold(due);
    for (const QString &f : std::as_const(due))
        sources->use(f); // looked at again under the hold: the records another writer added count
    for (const auto &d : deferred_) {
        if (!d->late || !due.contains(d->table->file))
            continue;
        TableSource &t = *d->table;
        d->handle = &writer(t, d->opened, tx.heldFileId(t.file));
        if (d->handle->columns() != t.columns)
            throw platform::Error(QStringLiteral("Tabela \"%1\" a fost schimbata intre timp; incercati din nou.").arg(t.file));
        qint64 next = d->handle->recordCount();
        for (RecordWrite &w : d->writes)
            w.recno = next++;
        d->late = false;
    }
}

void Database::Impl::commitDeferred(dbf::Transaction &tx, bool durable, bool alone)
{
    takeLate(tx);
    std::vector<PendingWrite> due;
    for (auto &d : deferred_)
        due.push_back(std::move(*d));
    deferred_.clear();
    QString folder;
    bool oneFolder = true;
    for (const PendingWrite &tw : due) {
        const QString f = QFileInfo(tw.table->file).absolutePath();
        oneFolder = oneFolder && (folder.isEmpty() || f == folder);
        folder = f;
    }
    if (!due.empty() && tx.nothingJournaled() && onlyWorkTables(due)) {
        write(due, tx, false, alone);
    } else if (!due.empty() && oneFolder && tx.nothingJournaled()) {
        std::vector<dbf::redo::TableChange> changes;
        for (const PendingWrite &tw : due)
            changes.push_back(changeOf(*tw.table, *tw.handle, tw.writes));
        dbf::redo::FolderLog::Commit commit = logs.of(due.front().table->file).append(changes, durable);
        // Committed: what cannot be written now is written from the log.
        try {
            write(due, tx, false, alone);
        } catch (const platform::Error &) {
            for (const PendingWrite &tw : due) {
                tw.table->suspect = true;
                tw.table->writer.reset();
            }
            commit.complete();
        }
        commit.done();
    } else if (!due.empty()) {
        write(due, tx, true, alone);
    }
    tx.commit();
}

void Database::Impl::flushDeferred(dbf::Transaction &tx, const QStringList &files)
{
    // A table whose kept-back changes the reads see waits for the commit; the others are written
    // first, with every change kept back for them.
    takeLate(tx, files);
    const bool all = files.isEmpty();
    QStringList dueFiles;
    for (const auto &d : deferred_)
        if (!all && files.contains(d->table->file) && !d->keptBack && !dueFiles.contains(d->table->file))
            dueFiles.append(d->table->file);
    if (!all && dueFiles.isEmpty())
        return;
    std::vector<PendingWrite> due;
    for (auto it = deferred_.begin(); it != deferred_.end();) {
        if (all || dueFiles.contains((*it)->table->file)) {
            due.push_back(std::move(**it));
            it = deferred_.erase(it);
        } else {
            ++it;
        }
    }
    if (!due.empty())
        write(due, tx);
}

void Database::Impl::write(std::vector<PendingWrite> &tables, dbf::Transaction &tx, bool journaled, bool lookedNow)
{
    // The old bytes go to the journals before anything is written, all flushed at once.
    if (journaled) {
        for (PendingWrite &tw : tables) {
            std::map<qint64, QByteArray> old;
            for (const RecordWrite &w : tw.writes)
                if (w.op != PendingChange::Op::Insert && tx.needsRecord(tw.table->file, w.recno))
                    old.emplace(w.recno, w.old);
            tx.save(tw.table->file, old, false);
        }
        tx.flushJournals();
    }

    for (PendingWrite &tw : tables) {
        TableSource &t = *tw.table;
        dbf::Table &handle = *tw.handle;

        // The index file learns the new keys before the records are written, so that it never
        // misses one.
        // A statement alone looked at the table under its lock a moment ago; a transaction's
        // commit looks again.
        const dbf::keyindex::TableState before = lookedNow && t.quick.valid && t.quick.id == handle.fileId()
                                                     ? stateOf(t.quick)
                                                     : dbf::keyindex::stateOf(t.probe->file());
        std::vector<std::pair<qint64, QByteArray>> keyed;
        for (const RecordWrite &w : tw.writes)
            if (w.op == PendingChange::Op::Insert || (w.op == PendingChange::Op::Update && changesKey(t, w)))
                keyed.emplace_back(w.recno, w.now);
        dbf::keyindex::Upkeep upkeep(t.file, t.columns, before, &t.indexWriter, &t.keys,
                                     keyed.empty() && tw.inserts == 0);
        upkeep.note(keyed, t.offsets);

        qint64 firstAppended = -1;
        std::vector<qint64> deleted;
        for (const RecordWrite &w : tw.writes) {
            if (w.op == PendingChange::Op::Update && !w.columns.isEmpty())
                handle.rewriteRecord(w.recno, w.old, w.now, !movesAnyKey(t, w));
            else if (w.op == PendingChange::Op::Delete)
                deleted.push_back(w.recno);
        }
        handle.setDeleted(deleted, true);
        if (tw.inserts > 0) {
            // Appended a few megabytes at a time, not all in one more copy.
            constexpr qint64 kAppendBytes = 4 << 20;
            std::vector<std::pair<qint64, QByteArray>> moved;
            QByteArray records;
            std::vector<const RecordWrite *> inBlock;
            auto appendBlock = [&] {
                qint64 at = handle.appendEncoded(records);
                if (firstAppended < 0)
                    firstAppended = at;
                // Another program appended meanwhile: the records got other numbers.
                for (const RecordWrite *w : inBlock) {
                    if (w->recno != at)
                        moved.emplace_back(at, w->now);
                    ++at;
                }
                records.clear();
                inBlock.clear();
            };
            for (const RecordWrite &w : tw.writes)
                if (w.op == PendingChange::Op::Insert) {
                    records.append(w.now);
                    inBlock.push_back(&w);
                    if (records.size() >= kAppendBytes)
                        appendBlock();
                }
            if (!inBlock.empty())
                appendBlock();
            upkeep.note(moved, t.offsets);
        }

        // The header moves on once for all the records written.
        handle.flushHeader();
        dbf::keyindex::TableState after;
        if (const std::optional<dbf::Table::OwnState> own = handle.ownState()) {
            after.prefix = own->prefix;
            after.size = own->size;
            after.mtimeNs = own->mtimeNs;
        } else {
            after = dbf::keyindex::stateOf(t.probe->file());
        }
        upkeep.done(after);
        // Nobody else wrote meanwhile (the table is held): the next statement takes it as it is.
        t.index.advance(before, after, upkeep);
        t.recordCount = handle.recordCount();
        t.quick = quickOf(after, t.quick.id);
        t.quickHeld = 0;
        t.written = t.quick;
        t.keptBack.clear();

        if (firstAppended >= 0)
            lastInsertRowid = firstAppended + tw.inserts;
        platform::killPoint("table-written", QFileInfo(t.file).fileName());
        if (tw.opened) {
            t.writer = std::move(tw.opened);
            t.writerTaken = true;
        }
    }
}

} // namespace sql
