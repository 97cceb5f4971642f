/*
 * Reads the names of a household from the register tables, choosing the column by the register
 * type (TIPRA) of the volume the household belongs to. PartyNames goes through the Cap1 rows of
 * one year and can return several names, while HouseholdName needs no year and returns one. Both
 * use inner joins, so a household without its Volume row gives an empty result.
 */
#include "records/contracts/ContractParties.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace records {
namespace {

QString tableOf(const QString &dataFolder, const char *name)
{
    return sql::table(schema::tableFile(dataFolder, QLatin1String(name)));
}

QString trimmed(const sql::Dataset &rows, const char *column)
{
    return rows.value(QLatin1String(column)).toString().trimmed();
}

} // namespace

QStringList PartyNames(sql::Database &db, const QString &dataFolder, qint64 household, int year)
{
    // The join starts from Cap1, so types 3 and 4 also need a Cap1 row in that year; without one
    // the list is empty.
    sql::Dataset rows = db.select(QStringLiteral("SELECT C.NUME, C.INIT, C.PRENUME, I.NUME3, I.NUME4, V.TIPRA FROM %1 C "
                                                 "JOIN %2 I ON I.IDID = C.IDID JOIN %3 V ON V.IDVOL = I.IDVOL "
                                                 "WHERE C.IDID = ? AND C.ANUL = ? ORDER BY C.RAND")
                                      .arg(tableOf(dataFolder, "Cap1"), tableOf(dataFolder, "Identificare"),
                                           tableOf(dataFolder, "Volume")),
                                  {household, year});
    rows.first();
    if (rows.eof())
        return {};
    // The type comes from the volume and is the same on every row, so the first row decides for
    // all.
    const int type = rows.value(QStringLiteral("TIPRA")).toInt();
    if (type == 3)
        return {trimmed(rows, "NUME3")};
    if (type == 4)
        return {trimmed(rows, "NUME4")};
    QStringList names;
    for (; !rows.eof(); rows.next()) {
        QStringList parts{trimmed(rows, "NUME"), trimmed(rows, "INIT"), trimmed(rows, "PRENUME")};
        // Blank parts are dropped before joining, so "A", "" and "B" give "A B" with a single
        // space.
        parts.removeAll(QString());
        names << parts.join(u' ');
    }
    return names;
}

QString HouseholdName(sql::Database &db, const QString &dataFolder, qint64 household)
{
    sql::Dataset rows = db.select(QStringLiteral("SELECT I.NUME1, I.NUME3, I.NUME4, V.TIPRA FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL "
                                                 "WHERE I.IDID = ?")
                                      .arg(tableOf(dataFolder, "Identificare"), tableOf(dataFolder, "Volume")),
                                  {household});
    rows.first();
    if (rows.eof())
        return {};
    const int type = rows.value(QStringLiteral("TIPRA")).toInt();
    return trimmed(rows, type == 3 ? "NUME3" : type == 4 ? "NUME4" : "NUME1");
}

} // namespace records
