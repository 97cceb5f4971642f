#pragma once

#include "platform/dbf/Table.h"
#include "platform/dbf/Transaction.h"
#include "platform/sql/Engine.h"
#include "platform/sql/FileProbe.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace sql {

// The engine's copy of one table file: a table named by the file's path whose rowid is the
// record number + 1 (deleted records left out), with indexes on the key columns. It is kept in
// step with the file by the file's change stamp and a hash of every record, so that a change
// made elsewhere costs one pass over the file and an update of the records that differ.
struct CachedTable {
    QString file;              // the file's real path, also the engine's table name
    QByteArray engineName;     // file in UTF-8, as the engine reports it
    dbf::Columns columns;
    dbf::ChangeStamp stamp;    // the file as the copy holds it
    std::vector<quint64> hashes; // per record; 0 when unknown
    quint64 generation = 0;    // changes when the engine table is made anew
    bool suspect = false;      // compare with the file at the next use, whatever the stamp
    std::unique_ptr<FileProbe> probe;
    std::unique_ptr<dbf::Table> writer; // kept open by a batch
    QuickStamp quick;          // the file as the copy holds it, for the cheap look
    qint64 logOffset = 0;      // where the next look into the table's change log starts

    // After a write of the layer's own moved the file from one stamp to another with nobody
    // else writing in between: the cheap look takes the new state.
    void wrote(const dbf::ChangeStamp &before, const dbf::ChangeStamp &after);

    engine::Statement put;     // INSERT OR REPLACE (rowid, columns...)
    engine::Statement get;     // SELECT columns... WHERE rowid = ?
    engine::Statement erase;   // DELETE WHERE rowid = ?

    // The engine value of a field as read from the file (blank -> null, date -> ISO text).
    static QVariant toEngine(const dbf::Column &column, const QVariant &value);
    // The value of an engine column for the file; a value that cannot stand in the column is a
    // platform::Error naming the table and the column.
    QVariant toFile(int column, const QVariant &engineValue) const;

    static quint64 hashRecord(const char *raw, int length);
};

// Thrown by use() inside a scope when a writer holds the table: the statement lets go of every
// table it entered and tries again, so that a reader never waits while holding another table.
struct TableBusy {
    QString file;
};

class TableCache {
public:
    explicit TableCache(sqlite3 *db);
    ~TableCache();

    // Whether the layer's own writer holds a table: such a table is used as it is.
    void setOwnedByWriter(std::function<bool(const QString &)> owned) { owned_ = std::move(owned); }
    bool ownedByWriter(const QString &file) const { return owned_ && owned_(file); }

    // Between openScope() and closeScope(), every table used stays entered (its writer lock
    // shared), so that the copies of several tables are brought in step at one moment.
    void openScope();
    void closeScope();

    // The copy of an existing file, brought in step with it. A file that does not exist (any
    // more) is a platform::Error.
    CachedTable &use(const QString &file);
    // The copy when it is loaded, else null (no check against the file).
    CachedTable *find(const QString &file);
    CachedTable *findEngineName(const char *name);

    // Drops the copy of a file (nothing when there is none).
    void drop(const QString &file);
    void dropAll();
    // Closes every handle kept open by a batch.
    void closeWriters();

    // Writes the values of one record into the copy (capture of changes off).
    void store(CachedTable &table, qint64 recno, const QVariantList &fileValues);
    // Reads the engine values of a row (only the columns listed, the others null; all when the
    // list is empty); empty when there is none.
    QVariantList fetch(CachedTable &table, qint64 rowid, const QList<int> &only = {});

private:
    void load(CachedTable &table, const dbf::Table &handle);
    void sync(CachedTable &table, const dbf::Table &handle);
    // Brings the copy in step by the records the change log names (the rest is as the copy holds it).
    void syncRecords(CachedTable &table, const dbf::Table &handle, const QList<qint64> &records);
    // Takes one record as the file holds it (raw bytes) into the copy, when it differs.
    void takeRecord(CachedTable &table, const dbf::Table &handle, qint64 recno, const char *raw);
    void cutAfter(CachedTable &table, qint64 count);
    // Runs take (which puts records into the copy) as one step, then cuts records past the file's
    // end; the copy then holds the file's stamp.
    void takeInStep(CachedTable &table, const dbf::Table &handle, const std::function<void()> &take);
    void endOfLog(CachedTable &table);
    void create(CachedTable &table, const dbf::Columns &columns);
    void dropEngineTable(CachedTable &table);
    void sweep();
    // Enters the probe's table (in a scope without waiting, else waiting); false when busy.
    bool enter(FileProbe &probe);

    std::function<bool(const QString &)> owned_;
    bool scoped_ = false;
    QStringList entered_;

    sqlite3 *db_;
    std::unordered_map<QString, std::unique_ptr<CachedTable>> tables_;
    QHash<QByteArray, CachedTable *> byEngineName_;
    quint64 generations_ = 0;
};

} // namespace sql
