#pragma once

#include "platform/dbf/RedoLog.h"
#include "platform/dbf/Transaction.h"
#include "platform/sql/Database.h"
#include "platform/sql/Engine.h"
#include "platform/sql/SqlText.h"
#include "platform/sql/TableSource.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

// The result columns of a compiled statement: names, and types where the statement declares
// them (a column of a table); a computed column's type is told by its values.
struct ResultColumns {
    QStringList names;
    QList<FieldType> types;
    QList<bool> known;
};
ResultColumns describeColumns(sqlite3_stmt *statement);

// What a SELECT hands to its receiver: the result columns, then each row.
struct RowSink {
    std::function<void(const ResultColumns &)> begin; // once before the first row (also with none)
    std::function<void(sqlite3_stmt *)> row;
};

struct Database::Impl {
    explicit Impl(const QString &workFolder);
    ~Impl();

    // A compiled statement of a caller.
    struct Prepared {
        engine::Statement statement;
        QStringList files;                         // the table files it names (real paths)
        QList<quint64> generations;                // of their engine tables when compiled
        QStringList targets;                       // the files it writes
        bool readOnly = true;
        // An INSERT ... VALUES into one table that reads nothing: inside a transaction its rows
        // wait for the commit and its table is taken only then (takeLate).
        bool appendOnly = false;
        std::optional<ResultColumns> columns;      // described at the first run
    };

    // Runs a statement with its values bound by the binder; rows go to the sink.
    int run(const QString &statement, const std::function<void(sqlite3_stmt *)> &binder, const RowSink *sink);
    // One try of a statement; first: the tables a statement outside a transaction takes first.
    int runOnce(const QString &statement, const std::function<void(sqlite3_stmt *)> &binder, const RowSink *sink,
                QStringList first);
    int run(const QString &statement, const QVariantList &params, const RowSink *sink);
    int run(const QString &statement, const QVariantMap &params, const RowSink *sink);

    // The real path of a table file named in a statement; an error when it does not exist.
    QString resolve(const QString &name) const;

    // The record number the last INSERT of one row gave (table mode), -1 when none.
    qint64 lastInsertRowid = -1;

    // Batches open: while there is one, written tables stay open between statements.
    int batches_ = 0;
    void endBatch();

    // The redo logs of the folders written and the descriptors the transactions held tables
    // through (before the transactions: they outlive them).
    dbf::redo::FolderLogs logs;
    dbf::HoldFiles holdFiles;

    // The explicit transaction: begin() nesting, and whether an inner one rolled it back.
    std::unique_ptr<dbf::Transaction> tx_;
    std::unique_ptr<dbf::Transaction> statementTx_; // a statement's own, outside tx_
    dbf::Transaction *committing_ = nullptr;        // the explicit one while its commit runs
    int depth_ = 0;
    bool aborted_ = false;
    void begin();
    void commit();
    void rollback();
    void lockForWrite(const QStringList &files);
    // Writes the deferred changes of those files (all when empty).
    void flushDeferred(dbf::Transaction &tx, const QStringList &files = {});
    // Forgets the deferred changes, never written.
    void dropDeferred();
    // The record bytes the deferred changes keep, and how many a transaction keeps before it
    // writes them under its journals.
    qint64 deferredBytes() const;
    qint64 keptBackLimit_ = qint64(64) << 20;
    // Ends the transaction with its deferred changes: through the folder's redo log (one flush
    // when durable) while nothing of it was written yet, else flushed and committed. alone: a
    // statement's own transaction, right after the statement looked at its tables.
    void commitDeferred(dbf::Transaction &tx, bool durable, bool alone = false);
    // Puts back what the transaction wrote and lets its tables go.
    void undo(dbf::Transaction &tx);

    struct PendingWrite;
    // The work tables this connection made (CREATE TEMP TABLE), by real path: no other program
    // reads them and a killed run's are thrown away, so their writes skip the redo log, the
    // journals and the flushes.
    QSet<QString> workTables;
    bool onlyWorkTables(const std::vector<PendingWrite> &tables) const;

    sqlite3 *db = nullptr;
    QString workFile;
    std::unique_ptr<TableSources> sources;

private:
    Prepared &prepared(const QString &statement);
    std::unique_ptr<Prepared> compile(const QString &statement);
    int runFileStatement(const text::FileStatement &s);
    // Writes what the statement gathered to the files: every value is checked before anything
    // is written. mayDefer: the changes wait in deferred_ until the commit or a statement that
    // names their table (flushDeferred).
    // late: tables the statement added rows to without holding them (Prepared::appendOnly).
    void writeBack(dbf::Transaction &tx, bool mayDefer, const QStringList &late = {});
    // Takes the tables of rows kept back unheld (all when files is empty), sorted by path, and
    // numbers the rows past the records the tables hold now.
    void takeLate(dbf::Transaction &tx, const QStringList &files = {});
    // Whether rows kept back unheld wait for one of the files.
    bool hasLate(const QStringList &files) const;
    // Writes to the tables; journaled: the old bytes go to the rollback journals first (not
    // when the redo log already holds the change). lookedNow: the tables are as the statement's
    // look at them (TableSource::quick) found them, no second look needed.
    void write(std::vector<PendingWrite> &tables, dbf::Transaction &tx, bool journaled = true, bool lookedNow = false);
    std::vector<std::shared_ptr<PendingWrite>> deferred_;
    // Prepares a statement with every table it names in step at one moment; the tables stay
    // entered until the caller closes the scope.
    Prepared &preparedInStep(const QString &statement);
    // The handle to write a table through: the one a batch keeps, or a new one put in opened
    // (heldId: the file the hold found at the path).
    dbf::Table &writer(TableSource &table, std::unique_ptr<dbf::Table> &opened, quint64 heldId);
    [[noreturn]] void fail(const QString &statement, const Prepared *p);

    static int onAuthorize(void *self, int action, const char *a, const char *b, const char *dbName, const char *trigger);

    QHash<QString, std::shared_ptr<Prepared>> statements_;
    Prepared *compiling_ = nullptr;
};

} // namespace sql
