#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace sql {
class Database;
}

namespace editor {

// One member as the editor's header lists it: "1. POPESCU I. ION" (the initial and its point
// only when the initial is not blank).
QString MemberLine(const QVariant &rank, const QString &name, const QString &initial, const QString &firstName);

// The members of a household in a register year, in rank order. A failure while reading ends
// the list quietly with the lines read so far.
QStringList HouseholdMemberLines(sql::Database &db, const QString &dataFolder, qint64 idid, int year);

} // namespace editor
