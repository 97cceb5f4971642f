#pragma once

#include <QString>

namespace sql {
class Database;
}

// The chapter-3 sums kept in the table itself.
namespace save {

// After a chapter-2a store: S1 := the agricultural land in the locality (chapter 2a row 10) and
// S17 := S1 + S2 - S9 of the household's chapter-3 row for the year. A missing row is made as the
// household's zero row first. Failures reach the caller.
void WriteCap3Totals(sql::Database &db, const QString &dataFolder, qint64 idid, int year, qint64 areaM2);

// S2 := S3 + ... + S8, S9 := S10 + ... + S15, S17 := S1 + S2 - S9 in the chapter-3 rows of the year:
// one household's (idid 0 or more) or every household's (idid negative). Failures reach the caller.
void RecalcCap3Sums(sql::Database &db, const QString &dataFolder, int year, qint64 idid);

} // namespace save
