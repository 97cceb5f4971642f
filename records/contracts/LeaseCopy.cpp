/*
 * Copies a signed lease to a new lessee by way of a work table. FillLeaseCopyTable loads the
 * pairs, RemoveCopyPair can take some out, and CopyLease rewrites what remains and inserts it into
 * Cap15A. In the same transaction CopyLease sets the end date of the old pairs, so the old lease
 * is not closed without its copy being written. Pairs removed from the work table keep their old
 * end date in Cap15A.
 */
#include "records/contracts/LeaseCopy.h"

#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "records/contracts/ContractTerms.h"

namespace records {
namespace {

QString leases(const QString &dataFolder)
{
    return sql::table(schema::tableFile(dataFolder, QStringLiteral("Cap15A")));
}

QList<qint64> wholeNumbers(sql::Dataset rows)
{
    QList<qint64> values;
    for (rows.first(); !rows.eof(); rows.next())
        values << positions::wholeNumber(rows.value(0));
    return values;
}

} // namespace

int FillLeaseCopyTable(sql::Database &db, const QString &dataFolder, const QString &workTable, qint64 household,
                       const QString &number, const QDate &signedOn)
{
    schema::createIfMissing(workTable, schema::shapeOf(QStringLiteral("Cap15A")));
    const QString columns = Cap15AColumns();
    // The inner query finds ids through the lessee's rows only; the outer one then brings in every
    // row with those ids, and so the lessors' rows too.
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE ID15A IN (SELECT ID15A FROM %3 "
                              "WHERE IDID = ? AND SUPPRIM > 0 AND NRCON = ? AND DATACON = ?)")
                   .arg(sql::table(workTable), columns, leases(dataFolder)),
               {household, number, signedOn});
    // A pair is two rows under one id, so three parcels are six rows but count as 3.
    return db.scalar(QStringLiteral("SELECT COUNT(DISTINCT ID15A) FROM %1").arg(sql::table(workTable))).toInt();
}

void RemoveCopyPair(sql::Database &db, const QString &workTable, qint64 id)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE ID15A = ?").arg(sql::table(workTable)), {id});
}

QList<qint64> CopyLessors(sql::Database &db, const QString &workTable)
{
    return wholeNumbers(db.select(
        QStringLiteral("SELECT DISTINCT IDID FROM %1 WHERE SUPDATA > 0 ORDER BY IDID").arg(sql::table(workTable))));
}

QList<qint64> CopyLease(const positions::RegisterStore &store, const QString &workTable, qint64 household,
                        const LeaseCopyTerms &terms)
{
    if (CleanContractNumber(terms.number).isEmpty())
        throw platform::Error(QStringLiteral("Lipseste numarul de contract!"));
    if (!terms.per0.isValid() || !terms.per1.isValid() || terms.per1 <= terms.per0)
        throw platform::Error(QStringLiteral("Perioada contractului este incorecta!"));
    // Such a lessee would stand on both sides of a pair, which AddContract refuses as well.
    if (CopyLessors(store.db(), workTable).contains(terms.lessee))
        throw platform::Error(QStringLiteral("Arendasul nou este chiar Arendatorul contractului!"));

    sql::Database &db = store.db();
    const QString work = sql::table(workTable);
    const QList<qint64> oldIds =
        wholeNumbers(db.select(QStringLiteral("SELECT DISTINCT ID15A FROM %1 ORDER BY ID15A").arg(work)));
    QList<qint64> newIds;
    // One new id for each old one, at the same index; the loop below and the returned list depend
    // on this pairing.
    for (int i = 0; i < oldIds.size(); ++i)
        newIds << store.nextId(QStringLiteral("ID15A")).toLongLong();

    sql::asWholeAction(db, [&] {
        // The area columns tell the two halves apart: a lessee's row has SUPPRIM above 0, a
        // lessor's SUPDATA. The lessee's rows change owner, while the lessors' rows change partner
        // and the name kept for it.
        db.execute(QStringLiteral("UPDATE %1 SET IDID = ? WHERE SUPPRIM > 0").arg(work), {terms.lessee});
        db.execute(QStringLiteral("UPDATE %1 SET IDID2 = ?, NUME = ? WHERE SUPDATA > 0").arg(work),
                   {terms.lessee, terms.lesseeName});
        db.execute(QStringLiteral("UPDATE %1 SET NRCON = ?, DATACON = ?, PER0 = ?, PER1 = ?").arg(work),
                   {CleanContractNumber(terms.number), terms.signedOn, terms.per0, terms.per1});
        store.stepBusy();
        for (int i = 0; i < oldIds.size(); ++i) {
            // Closes the old pair in Cap15A itself; the household condition leaves alone a row
            // with the same id that belongs to other parties.
            db.execute(QStringLiteral("UPDATE %1 SET PER1 = ? WHERE ID15A = ? AND (IDID = ? OR IDID2 = ?)")
                           .arg(leases(store.dataFolder())),
                       {terms.oldEnd, oldIds[i], household, household});
            // Negative while renumbering, so that a new id never meets an old one not yet renumbered.
            db.execute(QStringLiteral("UPDATE %1 SET ID15A = ? WHERE ID15A = ?").arg(work), {-newIds[i], oldIds[i]});
        }
        // If ids 5 and 6 become 6 and 7, they stand at -6 and -7 here and turn positive together.
        // Written directly, 5 would become 6 and then move on to 7 with the second pair.
        db.execute(QStringLiteral("UPDATE %1 SET ID15A = -ID15A").arg(work));
        store.stepBusy();
        // Comes last, once the work rows have their final ids, parties and terms. The work table
        // then holds the new pairs and no longer the old ones.
        db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                       .arg(leases(store.dataFolder()), Cap15AColumns(), work));
    });
    store.stepBusy();
    return newIds;
}

} // namespace records
