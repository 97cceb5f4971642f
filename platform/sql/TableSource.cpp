/*
 * Lets SQLite read .dbf files in place, as virtual tables. TableSource turns record numbers into
 * bytes, and fields into engine values and back; TableSources keeps one source per file and
 * decides when it may be used. use() enters the file, has the redo log and any journal settled,
 * checks the layout with refreshLayout(), and brings the key index in step before it hands the
 * source out. In a scope, enterAll() can do the entering and the log check for many tables at
 * once, and closeScope() lets go of them.
 */
#include "platform/sql/TableSource.h"

#include "platform/base/Error.h"
#include "platform/dbf/FieldCodec.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"
#include "platform/sql/Engine.h"
#include "platform/sql/Functions.h"
#include "platform/sql/SqlText.h"

#include <QDate>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace sql {

namespace {

QString typeName(const dbf::Column &c)
{
    switch (c.type) {
    case dbf::ColumnType::Character:
        return QStringLiteral("CHAR(%1)").arg(c.width);
    case dbf::ColumnType::Numeric:
    case dbf::ColumnType::Float:
        return QStringLiteral("DECIMAL(%1,%2)").arg(c.width).arg(c.decimals);
    case dbf::ColumnType::Date:
        return QStringLiteral("DATE");
    case dbf::ColumnType::Logical:
        return QStringLiteral("LOGICAL");
    }
    return {};
}

// Reads four bytes, lowest first: 2C 01 00 00 gives 300. Each goes through quint8 because a signed
// char above 7F would otherwise extend its sign over the other bytes.
quint32 u32At(const char *p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
           | quint32(quint8(p[3])) << 24;
}

} // namespace

// Reads neighbouring numbers in one go: 4, 5, 6, 9 become a read of three records and a read of
// one. Results stand in the order asked for, and an entry stays empty when its number is negative
// or past the end.
std::vector<QByteArray> TableSource::readRecordsOf(const std::vector<qint64> &recnos) const
{
    std::vector<QByteArray> out(recnos.size());
    QByteArray block;
    for (size_t i = 0; i < recnos.size();) {
        size_t run = 1;
        while (i + run < recnos.size() && recnos[i + run] == recnos[i] + qint64(run))
            ++run;
        const qint64 got = recnos[i] < 0 ? 0 : readRecords(recnos[i], qint64(run), block);
        for (size_t k = 0; k < run && qint64(k) < got; ++k)
            out[i + k] = block.mid(qsizetype(k) * recordLength, recordLength);
        i += run;
    }
    return out;
}

// Returns how many whole records were read, starting at first, which must not be negative. The
// buffer only grows, so its size says nothing about the count; callers have to go by the result.
qint64 TableSource::readRecords(qint64 first, qint64 count, QByteArray &buffer) const
{
    // Cut to the table's end: with 100 records, a call for 10 from 98 reads 2.
    count = qMin(count, recordCount - first);
    if (count <= 0)
        return 0;
    if (buffer.size() < count * recordLength)
        buffer.resize(count * recordLength);
    const qint64 got = probe->file().readAt(headerLength + first * recordLength, buffer.data(), count * recordLength);
    const qint64 records = got < 0 ? 0 : got / recordLength;
    // Records in keptBack replace what the file gave, so readers see those bytes instead. The map
    // is ordered by record number, so the walk starts at the first one in range and stops past the
    // last one read.
    for (auto it = keptBack.lower_bound(first); it != keptBack.end() && it->first < first + records; ++it)
        std::memcpy(buffer.data() + (it->first - first) * recordLength, it->second.constData(), size_t(recordLength));
    return records;
}

QVariant TableSource::engineValue(const char *raw, int column) const
{
    const dbf::Column &c = columns[column];
    return toEngine(c, dbf::codec::decode(raw + offsets[column], c));
}

// Starts from blanks, so the first byte, the deletion flag, says not deleted. Values missing at
// the end of the list are encoded as null. Throws when toFile() finds a value that does not fit
// its column.
QByteArray TableSource::newRecord(const QVariantList &engineValues) const
{
    QByteArray record(recordLength, ' ');
    for (int i = 0; i < int(columns.size()); ++i)
        dbf::codec::encode(toFile(i, engineValues.value(i)), columns[i], record.data() + offsets[i], file);
    return record;
}

QVariant TableSource::toEngine(const dbf::Column &column, const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (column.type) {
    case dbf::ColumnType::Character: {
        const QString s = value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case dbf::ColumnType::Date: {
        const QDate d = value.toDate();
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    case dbf::ColumnType::Logical:
        return QVariant(qlonglong(value.toBool() ? 1 : 0));
    case dbf::ColumnType::Numeric:
    case dbf::ColumnType::Float:
        return value;
    }
    return value;
}

// Turns an engine value into one the codec is given to write, or throws with the value, column and
// table named. Blank text counts as null for numbers and dates, but is a misfit for a logical.
QVariant TableSource::toFile(int index, const QVariant &v) const
{
    const dbf::Column &c = columns.at(index);
    if (v.isNull())
        return {};
    auto misfit = [&]() -> QVariant {
        throw platform::Error(QStringLiteral("Valoarea \"%1\" nu se potriveste cu coloana %2 %3 a tabelei \"%4\".")
                                  .arg(v.toString(), c.name, typeName(c), file));
    };
    const bool isText = v.typeId() == QMetaType::QString;
    switch (c.type) {
    case dbf::ColumnType::Character:
        if (v.typeId() == QMetaType::QByteArray)
            return misfit();
        return v.toString();
    case dbf::ColumnType::Numeric:
    case dbf::ColumnType::Float: {
        if (!isText)
            return v.typeId() == QMetaType::QByteArray ? misfit() : v;
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return {};
        bool ok = false;
        const qlonglong whole = s.toLongLong(&ok);
        if (ok)
            return QVariant(whole);
        const double real = s.toDouble(&ok);
        return ok ? QVariant(real) : misfit();
    }
    case dbf::ColumnType::Date: {
        if (!isText)
            return misfit();
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return {};
        QDate d = QDate::fromString(s, Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
        return d.isValid() ? QVariant(d) : misfit();
    }
    case dbf::ColumnType::Logical:
        if (isText) {
            const QString s = v.toString().trimmed().toUpper();
            if (s == QLatin1String("T") || s == QLatin1String("Y") || s == QLatin1String("DA"))
                return true;
            if (s == QLatin1String("F") || s == QLatin1String("N") || s == QLatin1String("NU"))
                return false;
            return misfit();
        }
        return v.toLongLong() != 0;
    }
    return v;
}

TableSources::TableSources(sqlite3 *db) : db_(db) {}

TableSources::~TableSources() = default;

TableSource *TableSources::find(const QString &file)
{
    auto it = tables_.find(file);
    return it == tables_.end() ? nullptr : it->second.get();
}

TableSource *TableSources::findEngineName(const char *name)
{
    return byEngineName_.value(QByteArray::fromRawData(name, int(qstrlen(name))), nullptr);
}

void TableSources::openScope()
{
    closeScope();
    scoped_ = true;
}

// Names are looked up again, as a table may have been dropped meanwhile. settled_ and played_ hold
// for one scope only, while unsettledHolds_ lives on until its logs are settled.
void TableSources::closeScope()
{
    for (const QString &f : std::as_const(entered_))
        if (TableSource *t = find(f))
            t->probe->leave();
    entered_.clear();
    settled_.clear();
    played_ = false;
    scoped_ = false;
}

// Also forgets that the log was looked at, because a writer can get in once the table is left. A
// table this scope did not enter keeps its probe as it is.
void TableSources::leave(const QString &file)
{
    settled_.removeAll(file);
    if (entered_.removeAll(file) > 0)
        if (TableSource *t = find(file))
            t->probe->leave();
}

// Enters the known tables without waiting and settles their logs together, so that use() finds
// this done. Tables without a source yet are left to use(). A busy one throws TableBusy; what was
// entered so far stands in entered_ for closeScope().
void TableSources::enterAll(const QStringList &files)
{
    if (!scoped_)
        return;
    QStringList entered, held;
    std::vector<dbf::redo::FolderLog *> logs;
    const auto logOf = [&](const QString &f) {
        if (dbf::redo::FolderLog *log = logs_ ? logs_->existing(f) : nullptr;
            log && std::find(logs.begin(), logs.end(), log) == logs.end())
            logs.push_back(log);
    };
    for (const QString &f : files) {
        TableSource *t = find(f);
        if (ownedByWriter(f) != 0) {
            if (unsettledHolds_.contains(f)) {
                held.append(f);
                logOf(f);
            }
            continue;
        }
        if (!t || settled_.contains(f))
            continue;
        if (!t->probe->entered()) {
            if (!enter(*t->probe))
                throw TableBusy{f};
            if (!t->probe->entered())
                continue; // no file: use() reports it
            entered_.append(f);
        }
        entered.append(f);
        logOf(f);
    }
    // With every table entered or held no writer is at work on one, so an entry left for any of
    // them is in its log by now, and one look at each log settles them all.
    bool settled = std::all_of(logs.begin(), logs.end(), [this](dbf::redo::FolderLog *log) { return log->settle(0, &played_); });
    if (!settled && !held.isEmpty()) {
        // The held tables wait for the log as their hold would have, with nothing entered.
        for (const QString &f : std::as_const(entered))
            leave(f);
        settleHolds(held);
        held.clear();
        // Runs a second time at most: settleHolds() took these files off unsettledHolds_, so held
        // stays empty in that run and it ends in success or in TableBusy.
        enterAll(files);
        return;
    }
    if (!settled)
        throw TableBusy{entered.value(0)};
    settled_.append(entered);
    for (const QString &f : std::as_const(held))
        unsettledHolds_.removeAll(f);
}

void TableSources::settleHolds(const QStringList &files)
{
    for (const QString &f : files) {
        if (!unsettledHolds_.contains(f))
            continue;
        // Waits, unlike the look in enterAll(). The name comes off the list only after success, so
        // a later call tries again.
        if (dbf::redo::FolderLog *log = logs_ ? logs_->existing(f) : nullptr; log && !log->settle(dbf::locks::kWaitMs, &played_))
            throw platform::Error(dbf::msg::busy(f));
        unsettledHolds_.removeAll(f);
    }
}

// Puts off the log check for held tables; enterAll() or use() does it before they are read.
// Repeated names are added once.
void TableSources::holdsToSettle(const QStringList &files)
{
    for (const QString &f : files)
        if (!unsettledHolds_.contains(f))
            unsettledHolds_.append(f);
}

bool TableSources::enter(FileProbe &probe)
{
    return probe.enter(scoped_ ? 0 : dbf::locks::kWaitMs);
}

// heldId is 0 unless the layer's own writer holds the file; a held table is not entered here and
// its journal is not looked for. The source object outlives a change of layout, so references stay
// good until drop().
TableSource &TableSources::use(const QString &file)
{
    TableSource *table = find(file);
    const quint64 heldId = ownedByWriter(file);
    const bool own = heldId != 0;
    std::unique_ptr<FileProbe> fresh = table ? nullptr : std::make_unique<FileProbe>(file);
    FileProbe &probe = table ? *table->probe : *fresh;
    const bool wasEntered = probe.entered();
    if (!own && !enter(probe)) {
        if (scoped_)
            throw TableBusy{file};
        throw platform::Error(dbf::msg::heldByWriter(file));
    }
    // Outside a scope the table is entered for this call only.
    struct Leave {
        TableSources &sources;
        const QString &file;
        std::unique_ptr<FileProbe> &fresh;
        bool active;
        ~Leave()
        {
            if (!active)
                return;
            if (TableSource *t = sources.find(file))
                t->probe->leave();
            else if (fresh)
                fresh->leave();
        }
    } leave{*this, file, fresh, !own && !scoped_ && !wasEntered};
    if (!own && scoped_ && !wasEntered)
        entered_.append(file);

    // A writer killed while it wrote its commit into the tables: the log puts them right first.
    // A table held without its log looked at (holdsToSettle) is looked at before it is read.
    if (own && !unsettledHolds_.isEmpty())
        settleHolds({file});
    // In a scope one look at the log is enough while the table stays entered; outside one it is
    // done at each call.
    if (!own && logs_ && !settled_.contains(file)) {
        if (dbf::redo::FolderLog *log = logs_->existing(file); log && !log->settle(scoped_ ? 0 : dbf::locks::kWaitMs, &played_)) {
            if (scoped_)
                throw TableBusy{file};
            throw platform::Error(dbf::msg::heldByWriter(file));
        }
        if (scoped_)
            settled_.append(file);
    }

    // Unchanged since the last look, and no journal of a writer that died beside it (one that
    // died before it wrote this table leaves it as it was, but its journal is settled here too).
    // A changed table is brought in step from this same look, taken under the same lock.
    std::optional<QuickStamp> looked;
    if (table && !table->suspect && table->quick.valid) {
        // The hold looked at the path a moment ago under the lock: that look's size and time
        // stand for the file's while it shows no change; a change is looked at again, since the
        // hold may have played a log or journal onto the table after its look.
        dbf::io::FileInfo holdLook;
        if (own && holdLook_ && holdLook_(file, &holdLook) && !played_) {
            looked = probe.read(heldId, &holdLook);
            if (!(*looked == table->quick))
                looked = probe.read(heldId);
        } else {
            looked = probe.read(heldId);
        }
    }
    const bool journalLeft = !own && dbf::journal::exists(file);
    if (looked && *looked == table->quick && !journalLeft) {
        table->quickHeld = heldId;
        return *table;
    }

    // A journal left by a writer that is gone is played back before anything is read.
    if (journalLeft) {
        looked.reset();
        probe.leave();
        // In a scope, never wait while other tables are entered.
        dbf::journal::recoverIfLeft(file, scoped_ ? 0 : dbf::locks::kWaitMs);
        if (scoped_ && dbf::journal::exists(file))
            throw TableBusy{file};
        if (!enter(probe)) {
            if (scoped_)
                throw TableBusy{file};
            throw platform::Error(dbf::msg::heldByWriter(file));
        }
    }

    // Taken before the index is brought in step and kept as quick afterwards, so that a later
    // change of the file shows up as a difference.
    const QuickStamp before = looked && looked->valid ? *looked : probe.read();
    if (!probe.file().isOpen()) {
        drop(file);
        if (!dbf::findFile(file).isEmpty())
            dbf::Table::open(file, dbf::OpenMode::ReadOnly); // there but unreadable: its own message says why
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(file));
    }
    try {
        if (!table || !refreshLayout(*table, &before)) {
            const dbf::Table handle = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
            if (!table) {
                auto created = std::make_unique<TableSource>();
                created->file = file;
                created->engineName = file.toUtf8();
                created->probe = std::move(fresh);
                if (workTables_ && workTables_->contains(file))
                    created->index.keepInMemory();
                table = created.get();
                tables_.emplace(file, std::move(created));
                byEngineName_.insert(table->engineName, table);
            } else {
                // The layout changed: the engine table is replaced, but the source object and the
                // pointers to it stay.
                dropEngineTable(*table);
            }
            create(*table, handle);
            // Reads the header again instead of using the look, and sets recordCount and fileId,
            // which create() does not. Failure means that the header cannot be read or no longer
            // matches the handle.
            if (!refreshLayout(*table))
                throw platform::Error(dbf::msg::busy(file));
        }
        table->index.bringInStep(file, stateOf(before), table->columns);
    } catch (...) {
        drop(file);
        throw;
    }
    table->quick = before;
    table->quickHeld = heldId;
    table->suspect = false;
    return *table;
}

// True when the known layout still fits the file, with recordCount brought up to date; false means
// that the table must be made anew. With a valid look, the prefix, size and id come from it
// instead of from the file.
bool TableSources::refreshLayout(TableSource &table, const QuickStamp *looked)
{
    const dbf::io::File &f = table.probe->file();
    char prefix[dbf::header::kPrefixSize];
    dbf::io::FileInfo info;
    if (looked && looked->valid) {
        std::memcpy(prefix, looked->prefix.data(), sizeof prefix);
        info.size = looked->fileSize;
        info.id = looked->id;
    } else if (f.readAt(0, prefix, sizeof prefix) != qint64(sizeof prefix) || !f.info(&info)) {
        return false;
    }
    // Two-byte lengths, lowest byte first: C1 01 at offset 8 is a header of 449 bytes.
    const int headerLength = quint8(prefix[8]) | quint8(prefix[9]) << 8;
    const int recordLength = quint8(prefix[10]) | quint8(prefix[11]) << 8;
    if (headerLength != table.headerLength || recordLength != table.recordLength || recordLength <= 0
        || headerLength < dbf::header::kPrefixSize)
        return false;
    // The field list changes with a new file (a restructure) or with the lengths.
    if (info.id != table.fileId) {
        QByteArray descriptors(headerLength - dbf::header::kPrefixSize, '\0');
        // Another file with the same field bytes keeps the layout, so replacing a table by one of
        // equal structure does not remake it.
        if (f.readAt(dbf::header::kPrefixSize, descriptors.data(), descriptors.size()) != descriptors.size()
            || descriptors != table.header)
            return false;
    }
    const qint64 count = u32At(prefix + 4);
    // Counts only records that are there in full. With a header of 449, records of 100 and a size
    // of 1450, 10 fit; a stated count of 12 is then cut to 10.
    const qint64 fits = info.size <= headerLength ? 0 : (info.size - headerLength) / recordLength;
    table.recordCount = qMin(count, fits);
    table.fileId = info.id;
    return true;
}

void TableSources::create(TableSource &table, const dbf::Table &handle)
{
    table.columns = handle.columns();
    table.shape = handle.shape();
    table.headerLength = handle.headerLength();
    table.recordLength = handle.recordLength();
    table.offsets.clear();
    // Byte 0 of a record is the deletion flag, so fields start at 1: widths 10 and 8 give offsets
    // 1 and 11.
    int at = 1;
    for (const dbf::Column &c : std::as_const(table.columns)) {
        table.offsets.append(at);
        at += c.width;
    }
    table.header.resize(table.headerLength - dbf::header::kPrefixSize);
    if (table.probe->file().readAt(dbf::header::kPrefixSize, table.header.data(), table.header.size())
        != table.header.size())
        throw platform::Error(dbf::msg::cannotRead(table.file, dbf::io::lastErrorText()));
    table.keys = dbf::keyindex::definitionsFor(table.columns);
    table.generation = ++generations_;
    table.index.forget();
    // Made in the temp schema, so the definition belongs to this connection and is not written to
    // the main database.
    engine::exec(db_, QStringLiteral("CREATE VIRTUAL TABLE temp.%1 USING halmex_dbf").arg(text::quoted(table.file)));
}

// Lets go of what is tied to the old layout, pending and keptBack included. A generation of 0
// means that no engine table was made, so there is none to drop. Errors from the DROP are ignored,
// since this also runs while another error is on its way.
void TableSources::dropEngineTable(TableSource &table)
{
    table.writer.reset();
    table.indexWriter = {};
    table.shape.reset();
    table.pending.clear();
    table.keptBack.clear();
    table.index.forget();
    if (table.generation != 0)
        sqlite3_exec(db_, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(text::quoted(table.file)).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    table.generation = 0;
}

void TableSources::drop(const QString &file)
{
    auto it = tables_.find(file);
    if (it == tables_.end())
        return;
    // Done while find() can still reach the source, so that its probe is left and neither list
    // keeps the name.
    leave(file);
    dropEngineTable(*it->second);
    byEngineName_.remove(it->second->engineName);
    tables_.erase(it);
}

void TableSources::dropAll()
{
    QStringList files;
    for (const auto &entry : tables_)
        files.append(entry.first);
    for (const QString &f : std::as_const(files))
        drop(f);
}

// Keeps the handles for takeUpWriter() instead of closing them; those already set aside are passed
// over.
void TableSources::setWritersAside()
{
    for (auto &entry : tables_)
        if (entry.second->writer && entry.second->writerTaken) {
            entry.second->writer->setAside();
            entry.second->writerTaken = false;
            entry.second->takenBeforeHold = false;
        }
}

// Does nothing without a kept writer or when it is already taken up, so setAside() and takeUp()
// stay in pairs.
void TableSources::takeUpWriter(const QString &file)
{
    TableSource *t = find(file);
    if (!t || !t->writer || t->writerTaken)
        return;
    t->writer->takeUp();
    t->writerTaken = true;
    t->takenBeforeHold = true;
}

void TableSources::clearKeptBack()
{
    for (auto &entry : tables_)
        entry.second->keptBack.clear();
}

void TableSources::clearPending()
{
    for (auto &entry : tables_) {
        entry.second->pending.clear();
        entry.second->readForUpdate.clear();
        entry.second->appended = 0;
    }
}

} // namespace sql
