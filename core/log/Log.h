#pragma once

#include <QString>

// The modification log: the table Log of the data folder, one row per change to the register.
namespace logbook {

inline QString tableFileName() { return QStringLiteral("Log.dbf"); }

// The rows kept by the trim at start: those whose id lies within this of the last one.
constexpr int kTrimThreshold = 10000;

// Widths of the texts a row keeps.
constexpr int kActionWidth = 120;
constexpr int kUserWidth = 16;

} // namespace logbook
