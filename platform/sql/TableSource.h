#pragma once

#include "platform/dbf/Column.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/dbf/RedoLog.h"
#include "platform/dbf/Table.h"
#include "platform/sql/FileProbe.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;

// Each table file is a virtual table of the engine (VirtualTable.cpp) named by the file's path:
// its rows are read from the file while a statement runs, decoding only the fields the statement
// asks for, and found by the key indexes of the file's index file (dbf/KeyIndex.h). The rowid of
// a record is its record number + 1; deleted records are left out.
//
// While a statement runs, each table it reads stays entered (its writer lock shared) and each it
// writes is held by the statement's transaction, so that it sees every transaction of another
// writer whole or not at all. What a statement writes is gathered while it runs and written to
// the files when it ends (WriteBack.cpp).
namespace sql {

// A change the running statement makes to a record (rowid: the record number + 1; for new
// records, numbers past the end in their order).
struct PendingChange {
    enum class Op { Insert, Update, Delete } op = Op::Update;
    QVariantList values;   // engine values: every column (an update: those it sets, the others null)
    QList<int> columns;    // for an update, the columns it sets
    // An insert's record for the file, encoded as the row came so that a statement of many rows
    // keeps bytes rather than values (empty: values kept; the write back names what does not fit).
    QByteArray record;
};

struct TableSource {
    QString file;              // the file's real path, also the engine's table name
    QByteArray engineName;     // file in UTF-8, as the engine reports it
    dbf::Columns columns;
    QList<int> offsets;        // of each field inside a record
    int headerLength = 0;
    int recordLength = 0;
    qint64 recordCount = 0;    // the records the file holds whole
    quint64 fileId = 0;        // device and inode
    quint64 generation = 0;    // changes when the engine table is made anew
    QByteArray header;         // the header as last read, to see a changed field list
    dbf::HeaderShape shape;    // the field list as parsed, for the writer's open
    std::unique_ptr<FileProbe> probe;
    QuickStamp quick;          // the file as last looked at
    quint64 quickHeld = 0;     // the file our transaction held for writing at that look (0: none)
    bool suspect = false;      // look at the file again at the next use, whatever the stamp
    dbf::keyindex::Reader index;
    std::vector<dbf::keyindex::Definition> keys; // the table's indexes (keyindex::definitionsFor)
    dbf::keyindex::KeptIndex indexWriter; // the index file as our last write left it, for the next
    std::unique_ptr<dbf::Table> writer; // kept between statements, set aside (dbf::Table::setAside)
    QuickStamp written;                 // the file as the writer left it
    bool writerTaken = false;           // the writer holds its "in use" lock now
    bool takenBeforeHold = false;       // and took it before the statement's hold looked at the path

    std::map<qint64, PendingChange> pending; // of the running statement
    qint64 appended = 0;                     // new records among them
    // The records the running statement updates, as it read them (record number -> bytes).
    std::map<qint64, QByteArray> readForUpdate;
    // Records the transaction changed and keeps back until its commit, as they will be: the
    // reads below see them, so that a later statement of the transaction needs no write first.
    std::map<qint64, QByteArray> keptBack;

    // Reads the records of ascending numbers, neighbours at once, as the transaction has them
    // (an empty one for each not there).
    std::vector<QByteArray> readRecordsOf(const std::vector<qint64> &recnos) const;
    // Reads `count` records from `first` into buffer; the number read.
    qint64 readRecords(qint64 first, qint64 count, QByteArray &buffer) const;
    // The engine value of a field of raw record bytes (blank -> null, date -> ISO text).
    QVariant engineValue(const char *raw, int column) const;

    // The engine value of a field as the store decodes it (blank -> null, date -> ISO text).
    static QVariant toEngine(const dbf::Column &column, const QVariant &value);
    // The value of an engine column for the file; a value that cannot stand in the column is a
    // platform::Error naming the table and the column.
    QVariant toFile(int column, const QVariant &engineValue) const;
    // A new record, not deleted, of every column's engine value; a platform::Error as toFile.
    QByteArray newRecord(const QVariantList &engineValues) const;
};

// Thrown by use() inside a scope when a writer holds the table: the statement lets go of every
// table it entered and tries again, so that a reader never waits while holding another table.
struct TableBusy {
    QString file;
};

class TableSources {
public:
    explicit TableSources(sqlite3 *db);
    ~TableSources();

    // Whether the layer's own writer holds a table: such a table is used as it is. owned gives
    // the identity of the file held (0: not held).
    void setOwnedByWriter(std::function<quint64(const QString &)> owned) { owned_ = std::move(owned); }
    quint64 ownedByWriter(const QString &file) const { return owned_ ? owned_(file) : 0; }
    // The look at the path the writer's hold of a table took, once (false: none to hand on).
    void setHoldLook(std::function<bool(const QString &, dbf::io::FileInfo *)> look) { holdLook_ = std::move(look); }
    // The redo logs whose unapplied changes are played back before a table is read.
    void setLogs(dbf::redo::FolderLogs *logs) { logs_ = logs; }
    // The connection's work tables (by real path): their indexes are kept in memory, no file.
    void setWorkTables(const QSet<QString> *files) { workTables_ = files; }

    // Between openScope() and closeScope(), every table used stays entered (its writer lock
    // shared). leave() lets one go before it is held for writing.
    void openScope();
    void closeScope();
    void leave(const QString &file);
    // Enters the known tables of a statement at once, then settles their folders' redo logs
    // once for all of them and for those held in holdsToSettle (a TableBusy when one is held by
    // another), so that use() need not look again.
    void enterAll(const QStringList &files);
    // Tables just held by the statement's transaction whose redo log is still to be settled:
    // by the statement's enterAll, or at the latest by the first use of each.
    void holdsToSettle(const QStringList &files);

    // The table of an existing file, in step with it (a journal left behind played back, the
    // field list and index file current). A file that does not exist (any more) is a
    // platform::Error.
    TableSource &use(const QString &file);
    TableSource *find(const QString &file);
    TableSource *findEngineName(const char *name);

    // Drops the engine table of a file (nothing when there is none).
    void drop(const QString &file);
    void dropAll();
    // Sets every writer kept between statements aside (its "in use" lock let go).
    void setWritersAside();
    // Takes up the writer kept for a file (its "in use" lock) before the file is held, so that
    // the hold's look at the path stands for the writes (nothing when none is kept).
    void takeUpWriter(const QString &file);
    // Forgets what the running statement gathered.
    void clearPending();
    // Forgets every change kept back (TableSource::keptBack).
    void clearKeptBack();

private:
    // Reads the header again (or takes it from a look just made under the same lock); false when
    // the field list changed (the table is made anew).
    bool refreshLayout(TableSource &table, const QuickStamp *looked = nullptr);
    void create(TableSource &table, const dbf::Table &handle);
    void dropEngineTable(TableSource &table);
    bool enter(FileProbe &probe);

    std::function<quint64(const QString &)> owned_;
    std::function<bool(const QString &, dbf::io::FileInfo *)> holdLook_;
    dbf::redo::FolderLogs *logs_ = nullptr;
    const QSet<QString> *workTables_ = nullptr;
    bool scoped_ = false;
    QStringList entered_;
    QStringList settled_; // entered before the scope's look at the redo logs, and not left since
    QStringList unsettledHolds_;
    bool played_ = false; // a log played back since the scope opened: the holds' looks came before it
    void settleHolds(const QStringList &files); // waiting as a hold does

    sqlite3 *db_;
    std::unordered_map<QString, std::unique_ptr<TableSource>> tables_;
    QHash<QByteArray, TableSource *> byEngineName_;
    quint64 generations_ = 0;
};

// Registers the virtual-table module on the connection (VirtualTable.cpp).
void registerFileTables(sqlite3 *db, TableSources *sources);

} // namespace sql
