#pragma once

#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Small RAII helpers over the SQLite C interface, for the layer's own statements.
namespace sql::engine {

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Compiles one of the layer's own statements; a failure is a platform::Error.
Statement prepare(sqlite3 *db, const QString &text);
// Runs one of the layer's own statements that returns no rows.
void exec(sqlite3 *db, const QString &text);
// Steps a statement to its end and resets it.
void run(sqlite3 *db, sqlite3_stmt *statement);

// Binding a value of a caller: text with comma-below letters stored as cedilla, dates as ISO
// text (the form that compares chronologically), bool as 1 / 0.
void bind(sqlite3_stmt *statement, int index, const QVariant &value);

// The value of a result column as the engine holds it (null, qint64, double, QString, QByteArray).
QVariant column(sqlite3_stmt *statement, int index);

// The text of the connection's last error.
QString lastError(sqlite3 *db);

} // namespace sql::engine
