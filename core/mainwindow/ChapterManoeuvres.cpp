/*
 * Runs bulk changes over many households, split into transactions of at most StepRows units with a
 * progress call after each commit. The two counting functions use the same conditions as the work
 * they go with, so a caller can learn the extent first. Recalculation counts chapter 2a rows
 * through InTransactions, while the contract deletion has its own loop because it counts
 * households, which may have several rows each.
 */
#include "core/mainwindow/ChapterManoeuvres.h"

#include "core/helpers/Cap3LandRule.h"
#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

#include <QVariantList>


namespace mainwindow {

namespace {

// Runs write on each row of rows, StepRows rows to a transaction.
void InTransactions(sql::Database &db, sql::Dataset &rows, const std::function<void(sql::Dataset &)> &write,
                    const std::function<void()> &step)
{
    rows.first();
    while (!rows.eof()) {
        sql::Transaction tx(db);
        // The end is tested before each write, so the last batch may be short: 250 rows give
        // batches of 100, 100 and 50, and three calls of step. An empty result opens no
        // transaction.
        for (int n = 0; n < StepRows && !rows.eof(); ++n, rows.next())
            write(rows);
        tx.commit();
        if (step)
            step();
    }
}

// DISTINCT makes the record count a count of households, however many expired contracts each has.
QString expiredHouseholds(const QString &tableFile)
{
    return QStringLiteral("SELECT DISTINCT IDID FROM %1 WHERE PER1 < ?").arg(sql::table(tableFile));
}

QString cap2aRows(const QString &dataFolder)
{
    return QStringLiteral("SELECT IDID, LOC10 FROM %1 WHERE ANUL = ?")
        .arg(sql::table(schema::tableFile(dataFolder, QStringLiteral("Cap2A"))));
}

} // namespace

int ExpiredContractHouseholds(sql::Database &db, const QString &tableFile, const QDate &before)
{
    return db.select(expiredHouseholds(tableFile), {before}).recordCount();
}

// ORDER BY IDID is what keeps a household's contracts together; without it the grouping below
// would split them between transactions. The alias ID lets the loop read either table's id column
// under one name.
void DeleteExpiredContracts(sql::Database &db, const QString &tableFile, const QString &idColumn, const QDate &before,
                            const DeleteContractRows &deleteRows, const std::function<void()> &step)
{
    // Each side of a contract is listed; the second finds its pair already gone.
    sql::Dataset contracts = db.select(QStringLiteral("SELECT IDID, %2 AS ID FROM %1 WHERE PER1 < ? ORDER BY IDID")
                                           .arg(sql::table(tableFile), idColumn),
        {before});
    contracts.first();
    while (!contracts.eof()) {
        sql::Transaction tx(db);
        for (int households = 0; households < StepRows && !contracts.eof(); ++households) {
            const qint64 household = contracts.value(QStringLiteral("IDID")).toLongLong();
            // Takes all contracts of one household before the outer count goes up, so a
            // transaction can hold more than StepRows contracts but never part of a household's
            // list.
            for (; !contracts.eof() && contracts.value(QStringLiteral("IDID")).toLongLong() == household; contracts.next())
                deleteRows(contracts.value(QStringLiteral("ID")).toLongLong(), household);
        }
        tx.commit();
        if (step)
            step();
    }
}

int Cap2aRows(sql::Database &db, const QString &dataFolder, int year)
{
    return db.select(cap2aRows(dataFolder), {year}).recordCount();
}

void RecalculateCap3(sql::Database &db, const QString &dataFolder, int year, const std::function<void()> &step)
{
    sql::Dataset land = db.select(cap2aRows(dataFolder), {year});
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?")
                                  .arg(sql::table(schema::tableFile(dataFolder, QStringLiteral("Cap3"))),
                                      landuse::Cap3FromOwnedLand(QStringLiteral("?")));
    InTransactions(db, land, [&](sql::Dataset &row) {
        const qint64 area = row.value(QStringLiteral("LOC10")).toLongLong();
        // Values go by position: the two areas fill the placeholders in the SET list, then come
        // the household and the year of the WHERE clause. A change in how many placeholders
        // Cap3FromOwnedLand writes must be matched here.
        db.execute(statement, {area, area, row.value(QStringLiteral("IDID")), year});
    }, step);
}

} // namespace mainwindow
