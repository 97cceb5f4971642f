#pragma once

#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

// The native side of the benchmarks: SQLite calls that end the program on an error.
namespace chapterbench {

inline void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

inline void exec(sqlite3 *db, const QString &s)
{
    check(sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr), db);
}

inline sqlite3_stmt *prepare(sqlite3 *db, const QString &s)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray u = s.toUtf8();
    check(sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr), db);
    return st;
}

} // namespace chapterbench
