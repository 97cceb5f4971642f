#pragma once

#include <QString>

// Writes a data folder of the register's shape: the 17 wide chapter tables with one row per
// household and year, mostly zero cells and some values, plus identification, members, parcels,
// buildings, the log and a settings file. Returns the total of bytes written.
qint64 writeBenchDataFolder(const QString &folder, int households, int years);
