#pragma once

#include "records/parcels/ParcelActions.h"

#include <QDate>
#include <QString>

// A building that changes owner: its history split at the year of the move. The old row keeps
// the years before it, a copy with the years from it on goes to the target household, both
// with a dated note at the head of their remarks. All of it is one transaction.
namespace records {

struct BuildingMove {
    qint64 newCode = 0;
    bool remarksShortened = false; // an older text was cut so that the note fits its column
};

// Refuses a move to the same household, of a building without an area in the year in work and
// of a date outside the register years, each with its message.
BuildingMove MoveBuilding(const positions::RegisterStore &store, const Household &from, const Household &to,
                          int yearInWork, qint64 code, const QDate &date, const QString &reason);

// note followed by older, the older text shortened from its end so that the whole fits width
// (the note itself cut only when it alone does not); shortened says whether anything was cut.
QString NoteBefore(const QString &note, const QString &older, int width, bool *shortened);

} // namespace records
