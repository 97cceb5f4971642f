#include "bench/native/NativeSqlite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace nativesql {

Connection::Connection(const QString &file)
{
    check(sqlite3_open(file.toUtf8().constData(), &db_));
    exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
}

Connection::~Connection()
{
    sqlite3_close(db_);
}

void Connection::check(int rc) const
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db_));
        std::exit(1);
    }
}

void Connection::exec(const QString &statements)
{
    check(sqlite3_exec(db_, statements.toUtf8().constData(), nullptr, nullptr, nullptr));
}

sqlite3_stmt *Connection::prepare(const QString &statement)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray u = statement.toUtf8();
    check(sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &st, nullptr));
    return st;
}

bool Statement::step()
{
    const int rc = sqlite3_step(st_);
    db_.check(rc);
    return rc == SQLITE_ROW;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace nativesql
