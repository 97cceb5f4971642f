#pragma once

#include <QString>
#include <QStringList>

namespace sql {
class Database;
}

// The names a contract dialog offers for a party, and the name of its household.
namespace records {

// The names of the household's year: every member (NUME INIT PRENUME) for register types 1 and
// 2, the entity's name for type 3, the subunit's for type 4.
QStringList PartyNames(sql::Database &db, const QString &dataFolder, qint64 household, int year);
// NUME1 for types 1 and 2, NUME3 for 3, NUME4 for 4; empty without a position.
QString HouseholdName(sql::Database &db, const QString &dataFolder, qint64 household);

} // namespace records
