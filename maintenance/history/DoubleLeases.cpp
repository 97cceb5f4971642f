/*
 * Finds parcels leased out more than once in a period with a single grouped query over contracts,
 * positions and volumes, and formats that period for the report.
 */
#include "maintenance/history/DoubleLeases.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace history {

sql::Dataset DoubleLeases(sql::Database &db, const QString &dataFolder, const QDate &from, const QDate &to)
{
    const auto table = [&](const char *name) { return sql::table(schema::tableFile(dataFolder, QLatin1String(name))); };
    // Two spans overlap when each starts before the other ends, so `to` is bound to the first mark
    // and `from` to the second. For March, a contract from 1 January to 5 March counts. COALESCE
    // keeps one NULL name part from making the whole name NULL.
    return db.select(
        QStringLiteral(
            "SELECT C.LOCALIT AS LOCALIT, C.TIPRA AS TIPRA, C.VOLUM AS VOLUM, B.POZ AS POZ, "
            "TRIM(COALESCE(B.NUME1, '') || COALESCE(B.NUME3, '') || COALESCE(B.NUME4, '')) AS NUME, A.CATEG AS CATEG, "
            "A.BLOCF AS BLOCF, A.TARLA AS TARLA, A.NRTARLA AS NRTARLA, A.NRPARC AS NRPARC, COUNT(*) AS NRA "
            "FROM %1 A JOIN %2 B ON B.IDID = A.IDID JOIN %3 C ON C.IDVOL = B.IDVOL "
            "WHERE A.PER0 <= ? AND A.PER1 >= ? AND A.SUPDATA > 0 "
            "GROUP BY C.LOCALIT, C.TIPRA, C.VOLUM, B.POZ, NUME, A.CATEG, A.BLOCF, A.TARLA, A.NRTARLA, A.NRPARC "
            "HAVING COUNT(*) > 1 ORDER BY C.LOCALIT, C.TIPRA, C.VOLUM, B.POZ")
            .arg(table("Cap15A"), table("Identificare"), table("Volume")),
        {to, from});
}

QString DoubleLeasePeriodText(const QDate &from, const QDate &to)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("in perioada ") + from.toString(format) + QStringLiteral(" - ") + to.toString(format);
}

} // namespace history
