#pragma once

#include <QList>
#include <QString>

#include <sqlite3.h>

// What the benchmarks need of native SQLite: a connection whose errors end the program, and the
// median of their timings.
namespace nativesql {

class Connection {
public:
    // Opens the file with a WAL journal and synchronous=NORMAL.
    explicit Connection(const QString &file);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return db_; }
    void exec(const QString &statements);
    sqlite3_stmt *prepare(const QString &statement);
    // Ends the program with SQLite's message unless rc is a success.
    void check(int rc) const;

private:
    sqlite3 *db_ = nullptr;
};

// The statement prepared once, finalized when it goes.
class Statement {
public:
    Statement(Connection &db, const QString &statement) : db_(db), st_(db.prepare(statement)) {}
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    sqlite3_stmt *get() const { return st_; }
    void reset() { sqlite3_reset(st_); }
    void bind(int column, qint64 value) { sqlite3_bind_int64(st_, column, value); }
    void bind(int column, const QByteArray &text)
    {
        sqlite3_bind_text(st_, column, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    // True while a row comes.
    bool step();

private:
    Connection &db_;
    sqlite3_stmt *st_;
};

double Median(QList<double> values);

} // namespace nativesql
