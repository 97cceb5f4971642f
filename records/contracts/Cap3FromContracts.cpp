/*
 * Adds up contract areas per household at a reference date and writes them, in square metres, into
 * the columns of Cap3 for that kind of contract. Cap3FromContracts drives a run: it reads the sums
 * of all households once, then hands them to WriteCap3FromContracts for each household on its
 * list, inside one transaction. HouseholdsToRecalculate can build that list; it filters by the
 * same dates and category limit as the sums, so both see the same contracts when given the same
 * kind and date.
 */
#include "records/contracts/Cap3FromContracts.h"

#include "core/schema/TableShapes.h"
#include "editor/save/Cap3Totals.h"
#include "platform/sql/Database.h"
#include "records/contracts/ContractTerms.h"

namespace records {
namespace {

constexpr int LastAgriculturalCategory = 6;

QString tableOf(const QString &dataFolder, const QString &name)
{
    return sql::table(schema::tableFile(dataFolder, name));
}

} // namespace

// A contract is stored as two rows with the ids swapped, so grouping by IDID alone takes what a
// household gives from its giver rows and what it receives from its taker rows. A household giving
// 2 ha and receiving 1.5 ha gets {2, 1.5}; one without an active row gets no entry.
QHash<qint64, ContractSums> SumActiveContracts(sql::Database &db, const QString &dataFolder, ContractKind kind,
                                               const QDate &date)
{
    sql::Dataset rows = db.select(QStringLiteral("SELECT IDID, SUM(SUPDATA) AS DAT, SUM(SUPPRIM) AS LUAT FROM %1 "
                                                 "WHERE PER0 <= ? AND PER1 >= ? AND CATEG <= ? GROUP BY IDID ORDER BY IDID")
                                      .arg(tableOf(dataFolder, ContractTable(kind))),
                                  {date, date, LastAgriculturalCategory});
    QHash<qint64, ContractSums> sums;
    for (rows.first(); !rows.eof(); rows.next())
        sums.insert(positions::wholeNumber(rows.value(QStringLiteral("IDID"))),
                    {AmountOf(rows.value(QStringLiteral("DAT"))), AmountOf(rows.value(QStringLiteral("LUAT")))});
    return sums;
}

QList<qint64> HouseholdsToRecalculate(sql::Database &db, const QString &dataFolder, ContractKind kind,
                                      qint64 household, const QDate &date)
{
    sql::Dataset rows = db.select(QStringLiteral("SELECT DISTINCT IDID2 FROM %1 WHERE IDID = ? AND PER0 <= ? AND PER1 >= ? "
                                                 "AND CATEG <= ? ORDER BY IDID2")
                                      .arg(tableOf(dataFolder, ContractTable(kind))),
                                  {household, date, date, LastAgriculturalCategory});
    // The household is listed even without an active contract, so that areas left from an ended
    // one are overwritten too.
    QList<qint64> households{household};
    for (rows.first(); !rows.eof(); rows.next()) {
        const qint64 partner = positions::wholeNumber(rows.value(0));
        if (!households.contains(partner))
            households << partner;
    }
    return households;
}

void WriteCap3FromContracts(sql::Database &db, const QString &dataFolder, ContractKind kind,
                            const QHash<qint64, ContractSums> &sums, qint64 household, int year)
{
    // A household missing from the sums gets a default ContractSums here, which is written as
    // zeros.
    const ContractSums s = sums.value(household);
    const bool lease = kind == ContractKind::Lease;
    // With 2 ha given and 1.5 ha received, a lease writes 15000 to S3 and 20000 to S10.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE ANUL = ? AND IDID = ?")
                   .arg(tableOf(dataFolder, QStringLiteral("Cap3")), lease ? QStringLiteral("S3") : QStringLiteral("S6"),
                        lease ? QStringLiteral("S10") : QStringLiteral("S13")),
               {SquareMetres(s.received), SquareMetres(s.given), year, household});
    // Runs after the update because the totals must be built from the new areas.
    save::RecalcCap3Sums(db, dataFolder, year, household);
}

void Cap3FromContracts(const positions::RegisterStore &store, ContractKind kind, const QList<qint64> &households,
                       const QDate &date, int year)
{
    const QHash<qint64, ContractSums> sums = SumActiveContracts(store.db(), store.dataFolder(), kind, date);
    sql::asWholeAction(store.db(), [&] {
        for (qint64 household : households) {
            WriteCap3FromContracts(store.db(), store.dataFolder(), kind, sums, household, year);
            store.stepBusy();
        }
    });
}

} // namespace records
