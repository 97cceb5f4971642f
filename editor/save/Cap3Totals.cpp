/*
 * Keeps the derived columns of chapter 3 right in the database table itself, without a grid.
 * WriteCap3Totals starts from an owned area for one IDID and year, while RecalcCap3Sums works from
 * the stored S columns.
 */
#include "editor/save/Cap3Totals.h"

#include "core/helpers/Cap3LandRule.h"
#include "core/schema/TableShapes.h"
#include "editor/chapters/Chapters.h"
#include "editor/save/StoredRow.h"
#include "platform/sql/Database.h"

#include <QStringList>

namespace save {

namespace {

QString cap3File(const QString &dataFolder)
{
    return schema::tableFile(dataFolder, QStringLiteral("Cap3"));
}

// "COALESCE(S3, 0) + ... + COALESCE(S8, 0)"
QString sum(int from, int to)
{
    QStringList terms;
    // One NULL operand would make the whole SQL sum NULL, so each column falls back to 0.
    for (int n = from; n <= to; ++n)
        terms.append(QStringLiteral("COALESCE(S%1, 0)").arg(n));
    return terms.join(QStringLiteral(" + "));
}

} // namespace

void WriteCap3Totals(sql::Database &db, const QString &dataFolder, qint64 idid, int year, qint64 areaM2)
{
    const QString file = cap3File(dataFolder);
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?")
                               .arg(sql::table(file), landuse::Cap3FromOwnedLand(QStringLiteral("?")));
    // Bound by position: the area twice for the SET part, then the WHERE keys.
    const QVariantList values{areaM2, areaM2, idid, year};
    // A count of 0 means no row has this key, so the zero row statement runs first and the same
    // update is repeated.
    if (db.execute(update, values) == 0) {
        db.execute(ZeroRowStatement(chapters::info(chapters::Chapter::Cap3), file), {idid, year});
        db.execute(update, values);
    }
}

void RecalcCap3Sums(sql::Database &db, const QString &dataFolder, int year, qint64 idid)
{
    const QString takenIn = sum(3, 8);
    const QString givenAway = sum(10, 15);
    // S17 repeats both sums instead of naming S2 and S9, because standard SQL evaluates the
    // right-hand sides on the row's old values.
    QString statement = QStringLiteral("UPDATE %1 SET S2 = %2, S9 = %3, S17 = %4 WHERE ANUL = ?")
                            .arg(sql::table(cap3File(dataFolder)), takenIn, givenAway,
                                landuse::Cap3InUse(QStringLiteral("COALESCE(S1, 0)"), takenIn, givenAway));
    QVariantList values{year};
    // A negative idid adds no filter, so every row of the year is recalculated.
    if (idid >= 0) {
        statement += QStringLiteral(" AND IDID = ?");
        values.append(idid);
    }
    db.execute(statement, values);
}

} // namespace save
