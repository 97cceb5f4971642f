/*
 * Copies .dbf files into SQLite tables and brings a copy up to date when it is asked for. use() is
 * the way in: it enters the file's probe, compares the quick stamp, then the full change stamp,
 * and opens the file only when neither settles the matter. A new or restructured file goes through
 * create() and load(); a changed one through syncRecords() when the change log can name the
 * records, else through sync(). tables_ owns the copies and byEngineName_ points into them, so
 * drop() must clear both. Inside a scope, entered probes stay entered until closeScope().
 */
#include "platform/sql/TableCache.h"

#include "platform/base/Error.h"
#include "platform/dbf/ChangeLog.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"
#include "platform/sql/Functions.h"
#include "platform/sql/SqlText.h"

#include <QDate>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

namespace sql {

namespace {

// Columns the layer indexes when a table has them. The household key goes first, as one index
// over (IDID, ANUL, RAND), so that a look-up by the position, year and row uses all three.
const char *const kSingleKeys[] = {"IDVOL", "CNP", "CNP1", "ROL", "IDLOG", "ID12", "ID13", "ID14", "ID15A",
                                   "ID15B", "NRMENT", "IDADEV", "IDADEVEL", "IDID2", "IDFIL", "SLOC", "SUAT"};

// The declared type sets SQLite's affinity, so a numeric column without decimals is held as whole
// numbers and one with decimals as floating point. Character columns carry the layer's collation,
// which comparisons and the indexes made in load() then follow by default.
QString engineType(const dbf::Column &c)
{
    switch (c.type) {
    case dbf::ColumnType::Character:
        return QStringLiteral("TEXT COLLATE ") + QLatin1String(kCollation);
    case dbf::ColumnType::Numeric:
        return c.decimals == 0 ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
    case dbf::ColumnType::Float:
        return QStringLiteral("REAL");
    case dbf::ColumnType::Date:
        return QStringLiteral("DATE");
    case dbf::ColumnType::Logical:
        return QStringLiteral("BOOLEAN");
    }
    return QStringLiteral("TEXT");
}

void bindEngineValue(sqlite3_stmt *statement, int index, const QVariant &v)
{
    if (v.isNull()) {
        sqlite3_bind_null(statement, index);
    } else if (v.typeId() == QMetaType::QString) {
        const QByteArray utf8 = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; utf8 is gone before the statement
        // runs.
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(statement, index, v.toDouble());
    } else {
        sqlite3_bind_int64(statement, index, v.toLongLong());
    }
}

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

} // namespace

// ISO text compares in date order, and a logical becomes 0 or 1. An empty string or an invalid
// date becomes null, so statements find blanks with IS NULL and not by comparing with an empty
// text.
QVariant CachedTable::toEngine(const dbf::Column &column, const QVariant &value)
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

// The way back from toEngine(), but stricter, since SQLite lets a value of another type stand in a
// column. Null passes through; what cannot be read as the column's type ends in misfit().
QVariant CachedTable::toFile(int index, const QVariant &v) const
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
        // Whole numbers are tried first to keep every digit: 12345678901234567 fits a qlonglong
        // but would be rounded as a double. 12.50 fails here and is read as the real 12.5.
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
        // Only these words are accepted as text, in upper or lower case and with outer blanks
        // ignored; other text, an empty one and "1" included, is a misfit. Numbers are true unless
        // they are 0.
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

// Sets the lowest bit so that no hash is 0. That value marks an unknown record in hashes, so a
// slot filled by resize() differs from any real record.
quint64 CachedTable::hashRecord(const char *raw, int length)
{
    return quint64(qHashBits(raw, size_t(length), 0x51ED2701u)) | 1u;
}

TableCache::TableCache(sqlite3 *db) : db_(db) {}

TableCache::~TableCache()
{
    // The working copy goes with the connection: only the statements need finishing.
    for (auto &entry : tables_) {
        entry.second->put.reset();
        entry.second->get.reset();
        entry.second->erase.reset();
    }
}

CachedTable *TableCache::find(const QString &file)
{
    auto it = tables_.find(file);
    return it == tables_.end() ? nullptr : it->second.get();
}

CachedTable *TableCache::findEngineName(const char *name)
{
    return byEngineName_.value(QByteArray::fromRawData(name, int(qstrlen(name))), nullptr);
}

// The quick stamp moves on only when it was valid, the file is the same one and the record count
// fits 32 bits. Otherwise it is marked invalid, and the next use() falls back to comparing the
// full stamp with after.
void CachedTable::wrote(const dbf::ChangeStamp &before, const dbf::ChangeStamp &after)
{
    stamp = after;
    if (!quick.valid || before.fileId != after.fileId || after.recordCount > 0xFFFFFFFFLL) {
        quick.valid = false;
        return;
    }
    quick.counter = after.counter;
    quick.recordCount = quint32(after.recordCount);
    quick.fileSize = after.fileSize;
    quick.mtimeNs = after.mtimeNs;
}

void TableCache::openScope()
{
    closeScope();
    scoped_ = true;
}

void TableCache::closeScope()
{
    // Looked up by name again, because a table may have been dropped since it was entered.
    for (const QString &f : std::as_const(entered_))
        if (CachedTable *t = find(f))
            t->probe->leave();
    entered_.clear();
    scoped_ = false;
}

bool TableCache::enter(FileProbe &probe)
{
    return probe.enter(scoped_ ? 0 : dbf::locks::kWaitMs);
}

// Goes from the cheapest check to the dearest and returns at the first that settles the matter. A
// table owned by the layer's own writer is neither entered nor checked for a journal. The
// reference stays good until the copy is dropped, which a later use() of another file can also do
// through sweep().
CachedTable &TableCache::use(const QString &file)
{
    CachedTable *table = find(file);
    const bool own = ownedByWriter(file);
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
        TableCache &cache;
        const QString &file;
        std::unique_ptr<FileProbe> &fresh;
        bool active;
        ~Leave()
        {
            if (!active)
                return;
            if (CachedTable *t = cache.find(file))
                t->probe->leave();
            else if (fresh)
                fresh->leave();
        }
    } leave{*this, file, fresh, !own && !scoped_ && !wasEntered};
    if (!own && scoped_ && !wasEntered)
        entered_.append(file);

    if (table && !table->suspect && table->quick.valid && probe.read() == table->quick)
        return *table;

    // A journal left by a writer that is gone is played back before anything is read.
    if (!own && dbf::journal::exists(file)) {
        // Left before the playback and entered again after it, so that the stamps below describe
        // the recovered file.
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

    // Taken before any record is read. Should the file move on during the reading, this older look
    // will not match the next one, and the table is compared again.
    const QuickStamp before = probe.read();
    const dbf::ChangeStamp now = dbf::readStamp(file);
    if (!now.valid()) {
        drop(file);
        if (!dbf::findFile(file).isEmpty())
            dbf::Table::open(file, dbf::OpenMode::ReadOnly); // there but unreadable: its own message says why
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(file));
    }
    if (table && table->stamp == now && !table->suspect) {
        table->quick = before;
        return *table;
    }
    if (table)
        table->writer.reset(); // the file changed: a kept handle may be on a replaced file

    const dbf::Table handle = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    if (!table) {
        sweep();
        auto created = std::make_unique<CachedTable>();
        created->file = file;
        created->engineName = file.toUtf8();
        created->probe = std::move(fresh);
        table = created.get();
        tables_.emplace(file, std::move(created));
        byEngineName_.insert(table->engineName, table);
    }
    try {
        // A set put statement means that the engine table exists. With the same columns its rows
        // can be updated in place; otherwise the table is made anew.
        if (table->put && table->columns == handle.columns()) {
            std::optional<QList<qint64>> changed;
            // The log is used only while the file id is the same and the copy is not suspect,
            // since it names changes made after the state the copy holds. No answer from it means
            // a full pass.
            if (!table->suspect && table->stamp.fileId == handle.stamp().fileId)
                changed = dbf::changelog::changedBetween(file, table->stamp, handle.stamp(), &table->logOffset);
            if (changed)
                syncRecords(*table, handle, *changed);
            else
                sync(*table, handle);
        } else {
            if (table->put)
                dropEngineTable(*table);
            load(*table, handle);
        }
    } catch (...) {
        // A half-updated copy is not kept: hashes and rows may disagree by now, so the next use()
        // loads from the start. The table pointer is dangling after this.
        drop(file);
        throw;
    }
    table->quick = before;
    return *table;
}

void TableCache::create(CachedTable &table, const dbf::Columns &columns)
{
    table.columns = columns;
    table.generation = ++generations_;
    QStringList defs;
    QStringList names;
    for (const dbf::Column &c : columns) {
        defs.append(text::quoted(c.name) + QLatin1Char(' ') + engineType(c));
        names.append(text::quoted(c.name));
    }
    const QString name = text::quoted(table.file);
    engine::exec(db_, QStringLiteral("CREATE TABLE %1 (%2)").arg(name, defs.join(QLatin1Char(','))));
    QStringList marks;
    // One mark more than there are columns, since the rowid comes first: three columns give four
    // marks.
    for (int i = 0; i <= columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    table.put = engine::prepare(db_, QStringLiteral("INSERT OR REPLACE INTO %1 (rowid,%2) VALUES (%3)")
                                         .arg(name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    table.get = engine::prepare(
        db_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.isEmpty() ? QStringLiteral("NULL") : names.join(QLatin1Char(',')), name));
    table.erase = engine::prepare(db_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(name));
}

void TableCache::load(CachedTable &table, const dbf::Table &handle)
{
    // The log's end is noted before the records are read: an entry added meanwhile is then looked
    // at next time instead of being skipped.
    endOfLog(table);
    create(table, handle.columns());
    table.hashes.clear();
    table.suspect = false;
    const int length = handle.recordLength();
    const int columnCount = int(table.columns.size());
    sqlite3_stmt *put = table.put.get();
    // Groups the inserts into one step, which saves a commit for each row and lets them be undone
    // together. create() ran before it, so after a failure the empty table remains until use()
    // drops it.
    engine::exec(db_, QStringLiteral("SAVEPOINT sqlload"));
    try {
        table.hashes.reserve(size_t(handle.recordCount()));
        handle.scan([&](qint64 recno, const char *raw) {
            // Deleted records get a hash too, which keeps the position in hashes equal to the
            // record number. If record 0 is deleted and record 1 is not, there are two hashes but
            // only rowid 2.
            table.hashes.push_back(CachedTable::hashRecord(raw, length));
            if (dbf::Table::isDeleted(raw))
                return true;
            sqlite3_bind_int64(put, 1, recno + 1);
            for (int i = 0; i < columnCount; ++i)
                bindEngineValue(put, i + 2, CachedTable::toEngine(table.columns[i], handle.decode(raw, i)));
            engine::run(db_, put);
            return true;
        });
        // Indexes after the rows: one pass each instead of a growing tree per insert.
        const QString name = text::quoted(table.file);
        auto has = [&](const char *column) { return handle.columnIndex(QLatin1String(column)) >= 0; };
        int n = 0;
        auto index = [&](const QStringList &keyColumns) {
            QStringList quotedColumns;
            for (const QString &k : keyColumns)
                quotedColumns.append(text::quoted(k));
            engine::exec(db_, QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                  .arg(text::quoted(table.file + QStringLiteral("#") + QString::number(++n)), name,
                                       quotedColumns.join(QLatin1Char(','))));
        };
        if (has("IDID")) {
            QStringList key{QStringLiteral("IDID")};
            if (has("ANUL"))
                key.append(QStringLiteral("ANUL"));
            if (has("RAND"))
                key.append(QStringLiteral("RAND"));
            index(key);
        }
        for (const char *column : kSingleKeys)
            if (has(column))
                index({QString::fromLatin1(column)});
        engine::exec(db_, QStringLiteral("RELEASE sqlload"));
    } catch (...) {
        // Plain sqlite3_exec with its result ignored, so that the first error is the one passed
        // on. ROLLBACK TO leaves the savepoint open; RELEASE closes it.
        sqlite3_exec(db_, "ROLLBACK TO sqlload; RELEASE sqlload", nullptr, nullptr, nullptr);
        throw;
    }
    table.stamp = handle.stamp();
}

// Does nothing when the hash is the known one. The deletion flag is among the hashed bytes, so
// deleting or recalling a record shows as a change: the one erases the row, the other puts it
// back.
void TableCache::takeRecord(CachedTable &table, const dbf::Table &handle, qint64 recno, const char *raw)
{
    const quint64 h = CachedTable::hashRecord(raw, handle.recordLength());
    const size_t at = size_t(recno);
    if (at < table.hashes.size() && table.hashes[at] == h)
        return;
    if (at >= table.hashes.size())
        table.hashes.resize(at + 1, 0);
    table.hashes[at] = h;
    if (dbf::Table::isDeleted(raw)) {
        sqlite3_bind_int64(table.erase.get(), 1, recno + 1);
        engine::run(db_, table.erase.get());
        return;
    }
    sqlite3_bind_int64(table.put.get(), 1, recno + 1);
    for (int i = 0; i < table.columns.size(); ++i)
        bindEngineValue(table.put.get(), i + 2, CachedTable::toEngine(table.columns[i], handle.decode(raw, i)));
    engine::run(db_, table.put.get());
}

// Records past the end of a shorter file (a file replaced by a smaller one).
void TableCache::cutAfter(CachedTable &table, qint64 count)
{
    // Record n has rowid n + 1, so a count of 10 keeps rowids 1 to 10 and hashes 0 to 9.
    if (size_t(count) >= table.hashes.size())
        return;
    auto cut = engine::prepare(db_, QStringLiteral("DELETE FROM %1 WHERE rowid > ?").arg(text::quoted(table.file)));
    sqlite3_bind_int64(cut.get(), 1, count);
    engine::run(db_, cut.get());
    table.hashes.resize(size_t(count));
}

void TableCache::endOfLog(CachedTable &table)
{
    table.logOffset = QFileInfo(dbf::changelog::logOf(table.file)).size();
}

void TableCache::takeInStep(CachedTable &table, const dbf::Table &handle, const std::function<void()> &take)
{
    engine::exec(db_, QStringLiteral("SAVEPOINT sqlsync"));
    try {
        take();
        cutAfter(table, handle.recordCount());
        engine::exec(db_, QStringLiteral("RELEASE sqlsync"));
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK TO sqlsync; RELEASE sqlsync", nullptr, nullptr, nullptr);
        throw;
    }
    table.suspect = false;
    table.stamp = handle.stamp();
}

void TableCache::sync(CachedTable &table, const dbf::Table &handle)
{
    endOfLog(table);
    takeInStep(table, handle, [&] {
        handle.scan([&](qint64 recno, const char *raw) {
            takeRecord(table, handle, recno, raw);
            return true;
        });
    });
}

void TableCache::syncRecords(CachedTable &table, const dbf::Table &handle, const QList<qint64> &records)
{
    QList<qint64> sorted = records;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    takeInStep(table, handle, [&] {
        // Numbers past the end are skipped here; takeInStep() cuts such rows off. The temporary
        // from readRaw() lives until takeRecord() returns.
        for (qint64 recno : std::as_const(sorted))
            if (recno < handle.recordCount())
                takeRecord(table, handle, recno, handle.readRaw(recno).constData());
    });
}

void TableCache::store(CachedTable &table, qint64 recno, const QVariantList &fileValues)
{
    sqlite3_stmt *put = table.put.get();
    sqlite3_bind_int64(put, 1, recno + 1);
    for (int i = 0; i < table.columns.size(); ++i)
        bindEngineValue(put, i + 2, CachedTable::toEngine(table.columns[i], fileValues.value(i)));
    engine::run(db_, put);
}

QVariantList TableCache::fetch(CachedTable &table, qint64 rowid, const QList<int> &only)
{
    sqlite3_stmt *get = table.get.get();
    sqlite3_bind_int64(get, 1, rowid);
    QVariantList values;
    if (sqlite3_step(get) == SQLITE_ROW) {
        if (only.isEmpty()) {
            for (int i = 0; i < table.columns.size(); ++i)
                values.append(engine::column(get, i));
        } else {
            // Sized to all columns so that positions keep their meaning: with five columns and
            // only {3}, the list has five entries and just entry 3 is filled.
            values.resize(table.columns.size());
            for (int i : only)
                values[i] = engine::column(get, i);
        }
    }
    // An unfinished SELECT would keep the table in use and block a later DROP TABLE, so the
    // statement is reset whether or not a row came.
    sqlite3_reset(get);
    return values;
}

void TableCache::closeWriters()
{
    for (auto &entry : tables_)
        entry.second->writer.reset();
}

// The statements are finished before the table they work on is dropped. An empty put then tells
// use() that there is no engine table. Errors are ignored because this also runs while another
// error is being handled.
void TableCache::dropEngineTable(CachedTable &table)
{
    table.writer.reset();
    table.put.reset();
    table.get.reset();
    table.erase.reset();
    table.hashes.clear();
    sqlite3_exec(db_, QStringLiteral("DROP TABLE IF EXISTS %1").arg(text::quoted(table.file)).toUtf8().constData(),
                 nullptr, nullptr, nullptr);
}

void TableCache::drop(const QString &file)
{
    auto it = tables_.find(file);
    if (it == tables_.end())
        return;
    dropEngineTable(*it->second);
    byEngineName_.remove(it->second->engineName);
    tables_.erase(it);
}

void TableCache::dropAll()
{
    // Names are copied first, because drop() erases from the map being walked; sweep() does the
    // same.
    QStringList files;
    for (const auto &entry : tables_)
        files.append(entry.first);
    for (const QString &f : std::as_const(files))
        drop(f);
}

void TableCache::sweep()
{
    QStringList gone;
    for (const auto &entry : tables_)
        if (!dbf::readStamp(entry.first).valid())
            gone.append(entry.first);
    for (const QString &f : gone)
        drop(f);
}

} // namespace sql
