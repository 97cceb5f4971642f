#pragma once

#include "core/settings/Currency.h"
#include "editor/positions/RegisterStore.h"
#include "records/contracts/Contracts.h"

#include <QDate>
#include <QHash>
#include <QList>

// Chapter 3 rows 3 and 10 (leases) or 6 and 13 (concessions) written from the contracts active
// at a reference date, then the chapter's rows 2, 9 and 17 recomputed.
namespace records {

// The active sums of one household: what it gives (SUPDATA) and receives (SUPPRIM), hectares.
struct ContractSums {
    Currency given, received;
};
// Per household, over the kind's rows active at the date (PER0 <= date <= PER1) on agricultural
// land (categories 1 to 6).
QHash<qint64, ContractSums> SumActiveContracts(sql::Database &db, const QString &dataFolder, ContractKind kind,
                                               const QDate &date);

// The household, then its partners in the contracts counted at the date, in ascending order.
QList<qint64> HouseholdsToRecalculate(sql::Database &db, const QString &dataFolder, ContractKind kind,
                                      qint64 household, const QDate &date);

// Writes the two rows of the kind of one household's chapter-3 row of the year from the sums (0
// when it has none) and recomputes its totals. A household without a row for the year is left.
void WriteCap3FromContracts(sql::Database &db, const QString &dataFolder, ContractKind kind,
                            const QHash<qint64, ContractSums> &sums, qint64 household, int year);

// The whole recalculation for these households in that order, one transaction: a failure leaves
// chapter 3 as it was and reaches the caller. One store step per household.
void Cap3FromContracts(const positions::RegisterStore &store, ContractKind kind, const QList<qint64> &households,
                       const QDate &date, int year);

} // namespace records
