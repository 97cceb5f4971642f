#pragma once

#include "platform/dbf/Column.h"
#include "platform/sql/Dataset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// Local SQL over the dBase tables of the data folder.
//
// A statement names each table by the full path of its .dbf file in double quotes (the case of
// the file name does not matter), for example
//     SELECT NUME1 FROM "/data/Identificare.dbf" A WHERE A.IDID = ?
// and may join tables of several folders. Values are always bound parameters: positional ('?',
// counted from 0) or named (':NAME'). A double-quoted word is always a name, never a text.
//
// Semantics:
//   - blank fields are NULL;
//   - CHAR columns are texts (a text longer than its column is stored cut), DECIMAL(p,0) whole
//     numbers, DECIMAL(p,s) reals rounded to s decimals when stored, DATE columns QDate values
//     that compare chronologically (bind a QDate to compare with them);
//   - UPPER, LOWER, LIKE (without regard to case), comparisons and ORDER BY of columns know the
//     Romanian letters (ă â î ş ţ and their comma-below forms); a computed text (UPPER(NUME),
//     A || B) sorts by the letters' codes unless followed by COLLATE RO; SUM of reals is exact
//     to the decimals stored;
//   - a division of two whole numbers is a whole division, as in SQL: write X / 10000.0 or
//     CAST(X AS REAL) / 10000 for a real;
//   - CREATE TABLE, ALTER TABLE ... ADD / DROP and DROP TABLE on a quoted .dbf path create and
//     change the files (types DECIMAL(p,s), NUMERIC(p,s), CHAR(w), DATE); CREATE INDEX and DROP
//     INDEX on a .dbf are accepted and change nothing, since the layer keeps its own indexes;
//   - CREATE TEMP TABLE (or TEMPORARY) on a quoted .dbf path makes a work table of this
//     database: a file no other program reads, thrown away with the run (a killed run's stays in
//     the temp folder until cleared). Its writes skip the redo log, the journals and every flush
//     to disk, and its DROP TABLE only removes the file; a statement that fails while writing it
//     may leave it cut (its maker drops it).
//
// What a statement writes is in the file when it returns and is seen by the next statement of
// any process; inside a transaction, changed records (not new ones) reach the file before the
// next statement that names their table, or at the commit, so that the journals of many tables
// are flushed at once. A statement that fails (a value that does not fit its column, a lock that cannot
// be had) leaves every table as it was before it. A statement that changes a record checks that
// nobody changed it meanwhile under the same lock as its write, so no update is lost.
//
// Transactions: between begin() and commit() every statement, over any number of table files,
// lands together or not at all; rollback(), an error that ends the transaction or a crash puts
// every changed record and header back byte for byte. Each table written stays held for writing
// until the transaction ends: another writer waits (then fails with an error naming the table)
// and the readers of this layer see the transaction whole or not at all. A begin() inside a
// transaction joins it: only the outermost commit() lands it, and a rollback() of an inner one
// rolls back the whole, after which the outer can only roll back. Creating, changing or dropping
// a table file is refused inside a transaction.
//
// Tables are taken in the order of their paths. An action run by asWholeAction waits only for a
// table after every one it holds: where it would wait for one before them (its holder may be
// waiting for one of ours), it gives way at once, everything it did is undone and it runs again
// with the tables it met taken first, in order; a statement outside a transaction (INSERT ...
// SELECT, which takes two tables) does the same. So no action waits for another that waits for it;
// a table held longer than the lock time-out (a pack, another program) still ends in the error.
//
// Errors are platform::Error, with a message that names the table (and the column) concerned.
namespace sql {

// The table name of a file for a statement: the path in double quotes.
QString table(const QString &tableFile);

class Database {
public:
    // workFolder: where the engine keeps its own file (the program's engine folder); empty for
    // the system's temp folder. The file is removed when the database closes.
    explicit Database(const QString &workFolder = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Runs a statement that returns no rows; the result is the number of rows it changed.
    int execute(const QString &statement, const QVariantList &params = {});
    int execute(const QString &statement, const QVariantMap &params);

    // Runs a SELECT and loads its rows.
    Dataset select(const QString &statement, const QVariantList &params = {});
    Dataset select(const QString &statement, const QVariantMap &params);

    // The first column of the first row, null when there is no row.
    QVariant scalar(const QString &statement, const QVariantList &params = {});

    // All records of a table, in file order, editable (Dataset table mode).
    Dataset openTable(const QString &tableFile);

    // The columns of a table file as stored.
    dbf::Columns columns(const QString &tableFile);

    // Transactions (see above).
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;
    // A transaction keeps its changes in memory until the commit up to this many record bytes
    // (64 MB), then writes them to the tables under its rollback journals as it goes.
    void setKeptBackLimit(qint64 bytes);

    // Takes the tables for writing at once, for the rest of the transaction (in order; an action
    // that gives way gives way here too), so that what the statements after read of them, e.g. a
    // largest key, stays as read until the commit. An error outside a transaction.
    void lockForWrite(const QStringList &tableFiles);

    // Runs the action as one transaction (see asWholeAction).
    void runWhole(const std::function<void()> &action);

    // Drops what the database keeps of a table (its engine table and its index in memory), e.g.
    // before the file is replaced by a copy. Never needed for correctness (a changed file is
    // always seen), only to free memory.
    void release(const QString &tableFile);
    // All tables, and (outside a transaction) the folders' redo logs, so that no file of the
    // folders stays open.
    void releaseAll();

private:
    friend class Query;
    friend class Dataset;
    friend class Batch;
    friend class Transaction;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// While a batch lives, the table files its database writes stay open between statements, which
// makes a loop of many small writes (one UPDATE per household) several times faster. Meanwhile
// no program can open those tables exclusively (pack, restructure): keep a batch around the
// loop only. Batches nest.
class Batch {
public:
    explicit Batch(Database &database);
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

private:
    Database &db_;
};

// A transaction for the length of a scope: begun when made, rolled back when it ends without
// commit() (an error, an exception), joining a transaction already open on the database.
class Transaction {
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void lockForWrite(const QStringList &tableFiles) { db_.lockForWrite(tableFiles); }

private:
    Database &db_;
    bool ended_ = false;
};

// Runs an action of many statements as one transaction, joining a caller's: all of it lands, or,
// when a statement or anything else fails, none of it. An action that gives way (see above) runs
// again, unseen by the user: it must do nothing before its last statement that it cannot do twice.
template <class Action>
auto asWholeAction(Database &db, Action &&action)
{
    using Result = decltype(action());
    if constexpr (std::is_void_v<Result>) {
        db.runWhole([&] { action(); });
    } else {
        std::optional<Result> result;
        db.runWhole([&] { result.emplace(action()); });
        return std::move(*result);
    }
}

// A statement with its bound values, run as many times as needed; the statement is compiled
// once and kept while its text does not change.
class Query {
public:
    explicit Query(Database &database, const QString &statement = {});
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    void setSql(const QString &statement); // also clears the bound values
    const QString &sql() const;

    void bindValue(int position, const QVariant &value);         // 0-based, in order of the '?'
    void bindValue(const QString &name, const QVariant &value);  // ":NAME" or "NAME"
    void addBindValue(const QVariant &value);                    // the next position
    void clearBindings();

    int exec();       // a statement without rows; the number of rows changed
    Dataset open();   // a SELECT

private:
    Database &db_;
    QString sql_;
    QVariantList positional_;
    QVariantMap named_;
};

} // namespace sql
