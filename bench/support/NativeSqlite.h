#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// Native SQLite, the yardstick the benchmarks measure the local SQL layer against. A failure of
// SQLite throws platform::Error.
namespace benchsupport {

// A prepared statement, finalized with its owner.
class NativeStatement {
public:
    NativeStatement(sqlite3 *db, const QString &text);
    ~NativeStatement();
    NativeStatement(const NativeStatement &) = delete;
    NativeStatement &operator=(const NativeStatement &) = delete;

    // Binds the value at the place (from 1): null, text, a date as ISO text, a real or a whole number.
    void Bind(int place, const QVariant &value);
    // Binds the values, steps through every row reading it into QVariants, as a dataset does, and
    // resets. Returns the row count.
    int Run(const QVariantList &values = {});
    // The same, handing back the rows read.
    QList<QVariantList> Rows(const QVariantList &values = {});
    // One step as bound; true when it stands on a row.
    bool Step();
    void Reset();
    // For the benchmark's own sqlite3_bind_* and sqlite3_column_* calls in a timed loop.
    sqlite3_stmt *Handle() const { return st_; }

private:
    sqlite3 *db_;
    sqlite3_stmt *st_ = nullptr;
};

// A native SQLite database file, closed with its owner.
class NativeDatabase {
public:
    explicit NativeDatabase(const QString &file);
    ~NativeDatabase();
    NativeDatabase(const NativeDatabase &) = delete;
    NativeDatabase &operator=(const NativeDatabase &) = delete;

    // Runs statements without values or rows (pragmas, CREATE, BEGIN, COMMIT).
    void Exec(const QString &text);
    // Prepares, runs with the values and finalizes one statement. Returns the rows read, or the
    // rows changed for a statement that writes.
    int Run(const QString &text, const QVariantList &values = {});
    sqlite3 *Handle() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
};

} // namespace benchsupport
