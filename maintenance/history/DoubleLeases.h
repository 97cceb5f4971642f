#pragma once

#include "platform/sql/Dataset.h"

#include <QDate>
#include <QString>

namespace sql {
class Database;
}

// The parcels one household gave in lease through more than one contract active in a period.
namespace history {

// The groups, with the columns of the "DUBARENDA" record row (LOCALIT, TIPRA, VOLUM, POZ, NUME,
// BLOCF, TARLA, NRTARLA, NRPARC, NRA and CATEG), ordered by locality, type, volume and position.
// A contract counts when it ends on or after `from` and starts on or before `to`; only the
// giver's rows (SUPDATA above 0) are read, so the taker's mirrored rows never count.
sql::Dataset DoubleLeases(sql::Database &db, const QString &dataFolder, const QDate &from, const QDate &to);

// "in perioada dd.MM.yyyy - dd.MM.yyyy", the report's "[perioada]".
QString DoubleLeasePeriodText(const QDate &from, const QDate &to);

} // namespace history
