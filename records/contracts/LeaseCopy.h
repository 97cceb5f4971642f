#pragma once

#include "editor/positions/RegisterStore.h"

#include <QDate>
#include <QList>
#include <QString>

// The copy of a lease into a new contract: its parcels, as pairs of mirrored rows, go through a
// work table of the Cap15A shape where the clerk may leave some out; the copy gives each pair a
// new id, the new number, dates and lessee, and closes the old pairs at a chosen date.
namespace records {

// Creates the work table and fills it with the pairs whose lessee row belongs to the household
// and carries that number and date of signature, with their lessor rows found by id. Returns
// the number of pairs.
int FillLeaseCopyTable(sql::Database &db, const QString &dataFolder, const QString &workTable, qint64 household,
                       const QString &number, const QDate &signedOn);
// Leaves a pair out of the copy.
void RemoveCopyPair(sql::Database &db, const QString &workTable, qint64 id);
// The lessors of the pairs left, in ascending order.
QList<qint64> CopyLessors(sql::Database &db, const QString &workTable);

struct LeaseCopyTerms {
    QString number;
    QDate signedOn, per0, per1;
    QDate oldEnd;      // the last day of the old pairs
    qint64 lessee = 0; // the new lessee's household
    QString lesseeName; // stored in the lessor rows
};

// Writes the copy of the pairs left in the work table and closes the old ones, one transaction
// over both parties' rows; household is the old lessee. Returns the new ids in the order of the
// old ones. A number left empty, a period not ending after it starts, or a lessee who is one of
// the lessors is refused with platform::Error before anything is written.
QList<qint64> CopyLease(const positions::RegisterStore &store, const QString &workTable, qint64 household,
                        const LeaseCopyTerms &terms);

} // namespace records
