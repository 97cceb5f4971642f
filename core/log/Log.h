#pragma once

#include <QString>

namespace sql {
class Database;
}

// The modification log: the table Log of the data folder, one row per change to the register.
namespace logbook {

inline QString tableFileName() { return QStringLiteral("Log.dbf"); }

// The rows kept by the trim at start: those whose id lies within this of the last one.
constexpr int kTrimThreshold = 10000;

// Widths of the texts a row keeps.
constexpr int kActionWidth = 120;
constexpr int kUserWidth = 16;

// Adds ROL CHAR(9) to a Log table of an older version that lacks it; the log writer's repair
// and the schema upgrade both use it. Throws platform::Error when the table cannot be read or changed.
void addRoleColumnWhenMissing(sql::Database &db, const QString &logFile);

QString TableFile(const QString &dataFolder); // <dataFolder>/Log.dbf

// Appends one Log row: the id, today, the time, the role number (empty for actions on no
// position), the action and the user label. A missing table or ROL column is repaired and the
// row written once more; a second failure reaches the caller.
void WriteRow(sql::Database &db, const QString &logFile, qint64 id, const QString &userLabel, const QString &rol,
              const QString &action);
// Keeps the rows whose id lies within kTrimThreshold of the last row's.
void Trim(sql::Database &db, const QString &logFile);

} // namespace logbook
