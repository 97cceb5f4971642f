// Writing what a statement changed in the working copy to the table file.
#include "platform/sql/DatabaseImpl.h"

#include "platform/base/Error.h"
#include "platform/dbf/ChangeLog.h"

#include <sqlite3.h>

#include <cstring>

namespace sql {

namespace {

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.typeId() == b.typeId() && a == b;
}

// Where each field lies in a record: the deleted mark, then the fields one after the other.
QList<int> fieldOffsets(const dbf::Columns &columns, int recordLength)
{
    QList<int> offsets;
    int at = 1;
    for (const dbf::Column &c : columns) {
        offsets.append(at);
        at += c.width;
    }
    return at == recordLength ? offsets : QList<int>();
}

} // namespace

bool Database::Impl::writeBack(Prepared &p, dbf::Transaction &tx)
{
    // Each table is held for writing before it is checked: the check that nobody changed a
    // record and the write stand under one lock.
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        if (!it.value().empty())
            tx.hold(it.key()->file);
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        if (!writeTable(*it.key(), it.value(), p.updatedColumns.value(it.key()->file), tx))
            return false;
    return true;
}

dbf::Table &Database::Impl::writer(CachedTable &table, std::unique_ptr<dbf::Table> &opened)
{
    if (table.writer) {
        table.writer->refresh();
        return *table.writer;
    }
    opened = std::make_unique<dbf::Table>(dbf::Table::open(table.file, dbf::OpenMode::ReadWrite));
    return *opened;
}

bool Database::Impl::writeTable(CachedTable &table, const std::map<qint64, Op> &ops, const QList<int> &updatedColumns,
                                dbf::Transaction &tx)
{
    if (ops.empty())
        return true;
    std::unique_ptr<dbf::Table> opened;
    dbf::Table &handle = writer(table, opened);
    if (handle.columns() != table.columns) {
        table.writer.reset();
        return false;
    }
    // The copy may take the file's stamp after the write only when nobody wrote in between.
    const dbf::ChangeStamp stampAtOpen = handle.stamp();
    const bool wasCurrent = stampAtOpen == table.stamp;
    const int columnCount = int(table.columns.size());
    const QList<int> offsets = fieldOffsets(table.columns, handle.recordLength());

    QList<int> columns = updatedColumns;
    if (columns.isEmpty() || offsets.isEmpty()) {
        columns.clear();
        for (int i = 0; i < columnCount; ++i)
            columns.append(i);
    }

    struct Pending {
        qint64 rowid;
        Op op;
        QVariantList engineValues; // as the statement left the row
        QVariantList values;       // for the file: every column of an insert, the changed ones of an update
        QByteArray old;
    };
    std::vector<Pending> pending;
    pending.reserve(ops.size());
    QList<QVariantList> appended;
    // A statement of several rows checks every value before anything is written; one row is
    // checked by the write itself, which writes nothing when a value does not fit.
    const bool several = ops.size() > 1;
    for (const auto &[rowid, op] : ops) {
        Pending w{rowid, op, {}, {}, {}};
        if (op != Op::Delete) {
            w.engineValues = cache->fetch(table, rowid, op == Op::Update && !several ? columns : QList<int>());
            if (op == Op::Insert) {
                for (int i = 0; i < columnCount; ++i)
                    w.values.append(table.toFile(i, w.engineValues.value(i)));
                appended.append(w.values);
                if (several)
                    handle.encode(w.values);
            } else {
                for (int c : std::as_const(columns))
                    w.values.append(table.toFile(c, w.engineValues.value(c)));
                if (several) {
                    QVariantList all;
                    for (int i = 0; i < columnCount; ++i)
                        all.append(table.toFile(i, w.engineValues.value(i)));
                    handle.encode(all);
                }
            }
        }
        pending.push_back(std::move(w));
    }

    // Another process may have written the file since the copy was brought in step. What it
    // wrote elsewhere stays; but when a record this statement changes is no longer what the
    // statement saw, the statement runs again on the fresh copy.
    // (When the file is as the copy last saw it, its records are too.)
    for (Pending &w : pending) {
        if (w.op == Op::Insert)
            continue;
        const qint64 recno = w.rowid - 1;
        if (recno >= handle.recordCount() || size_t(recno) >= table.hashes.size())
            return false;
        w.old = handle.readRaw(recno);
        if (!wasCurrent && CachedTable::hashRecord(w.old.constData(), int(w.old.size())) != table.hashes[size_t(recno)])
            return false;
    }

    // The old bytes go to the journal before anything is written.
    std::map<qint64, QByteArray> old;
    for (const Pending &w : pending)
        if (w.op != Op::Insert && tx.needsRecord(table.file, w.rowid - 1))
            old.emplace(w.rowid - 1, w.old);
    tx.save(table.file, old);

    size_t done = 0;
    qint64 firstAppended = -1;
    try {
        for (Pending &w : pending) {
            const qint64 recno = w.rowid - 1;
            if (w.op == Op::Update)
                handle.updateFields(recno, columns, w.values);
            else if (w.op == Op::Delete)
                handle.setDeleted(recno, true);
            ++done;
        }
        if (!appended.isEmpty())
            firstAppended = handle.appendMany(appended);
    } catch (...) {
        // Put back what was written, so that the file is as before the statement.
        try {
            for (size_t i = 0; i < done && i < pending.size(); ++i) {
                const Pending &w = pending[i];
                const qint64 recno = w.rowid - 1;
                if (w.op == Op::Update) {
                    QVariantList oldValues;
                    for (int c = 0; c < columnCount; ++c)
                        oldValues.append(handle.decode(w.old.constData(), c));
                    handle.update(recno, oldValues);
                } else if (w.op == Op::Delete) {
                    handle.setDeleted(recno, false);
                }
            }
        } catch (...) {
        }
        table.suspect = true;
        table.writer.reset();
        throw;
    }

    // Readers elsewhere learn from the change log which records to read again.
    {
        QList<qint64> records;
        qint64 appendedAt = firstAppended;
        for (const Pending &w : pending)
            records.append(w.op == Op::Insert ? appendedAt++ : w.rowid - 1);
        dbf::changelog::append(table.file, stampAtOpen, handle.stamp(), records);
    }

    // The copy takes the values as the file holds them now (texts cut, numbers rounded), and
    // the new rows their record numbers. The record's hash is that of the record as the copy
    // holds it, so that a change another process made meanwhile still shows at the next sync.
    for (const Pending &w : pending)
        if (w.op == Op::Insert) {
            sqlite3_bind_int64(table.erase.get(), 1, w.rowid);
            engine::run(db, table.erase.get());
        }
    qint64 next = firstAppended;
    for (const Pending &w : pending) {
        const qint64 recno = w.op == Op::Insert ? next++ : w.rowid - 1;
        if (size_t(recno) >= table.hashes.size())
            table.hashes.resize(size_t(recno) + 1, 0);
        if (w.op == Op::Delete) {
            QByteArray old = w.old;
            old[0] = '*';
            table.hashes[size_t(recno)] = CachedTable::hashRecord(old.constData(), int(old.size()));
            continue;
        }
        const QByteArray written = handle.readRaw(recno);
        QByteArray expected = written;
        const QList<int> &changed = w.op == Op::Insert ? QList<int>() : columns;
        if (w.op == Op::Update && changed.size() < columnCount) {
            expected = w.old;
            for (int c : changed)
                std::memcpy(expected.data() + offsets[c], written.constData() + offsets[c], size_t(table.columns[c].width));
        }
        table.hashes[size_t(recno)] = CachedTable::hashRecord(expected.constData(), int(expected.size()));
        bool same = w.op == Op::Update;
        for (int k = 0; same && k < changed.size(); ++k) {
            const int c = changed[k];
            same = sameValue(CachedTable::toEngine(table.columns[c], handle.decode(expected.constData(), c)),
                             w.engineValues.value(c));
        }
        if (!same) {
            QVariantList stored;
            for (int c = 0; c < columnCount; ++c)
                stored.append(handle.decode(expected.constData(), c));
            cache->store(table, recno, stored);
        }
        if (w.op == Op::Insert)
            lastInsertRowid = recno + 1;
    }
    if (wasCurrent)
        table.wrote(stampAtOpen, handle.stamp());
    else
        table.suspect = true;
    if (opened && batches_ > 0)
        table.writer = std::move(opened);
    return true;
}

} // namespace sql
