#pragma once

#include <QString>

#include <optional>

namespace sql {
class Database;
}

namespace save {

// The family garden of a household's chapter 2a for the year (LOC9: the part in the locality,
// whole square metres); nullopt when the household has no chapter-2a row that year. Chapter 4c
// compares its garden with it. Failures reach the caller.
std::optional<qint64> Cap2aFamilyGarden(sql::Database &db, const QString &dataFolder, qint64 idid, int year);

} // namespace save
