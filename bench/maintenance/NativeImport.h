#pragma once

#include <QString>

// The import's conversion on native SQLite, the yardstick of the import of the previous
// generation: the same statements in the same order on a native copy of the old tables.
namespace benchnative {

// Runs them on the native database file (WAL, synchronous=FULL), new volumes of perVolume
// positions by old volume and position. Returns the milliseconds taken.
double RunImportStatements(const QString &file, int perVolume);

} // namespace benchnative
