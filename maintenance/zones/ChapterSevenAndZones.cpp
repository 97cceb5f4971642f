/*
 * Builds bulk UPDATE statements over tables found through context.DataFolder. The two semester
 * functions only supply a SET pattern, which updateCap7 repeats for each numbered row and limits
 * to context.YearInWork. BuildingLocalities reads the values from which ChangeZone takes its
 * locality.
 */
#include "maintenance/zones/ChapterSevenAndZones.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "maintenance/yearcopy/HouseholdChoice.h"
#include "platform/sql/Database.h"

namespace maint {

namespace {

constexpr int kCap7Rows = 121;

// The parts given by assign(n) are joined into one statement: for CopySem1ToSem2 the SET list
// begins SEMII1 = SEMI1,SEMII2 = SEMI2 and ends at 121, so the table must have both columns for
// every n.
int updateCap7(reg::RegisterContext &context, const std::function<QString(int)> &assign)
{
    QStringList sets;
    for (int n = 1; n <= kCap7Rows; ++n)
        sets << assign(n);
    sql::Database &db = context.Database(QStringLiteral("Cap.7"));
    return db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ANUL = ?")
                          .arg(sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Cap7"))),
                               sets.join(QLatin1Char(','))),
                      {context.YearInWork});
}

} // namespace

int CopySem1ToSem2(reg::RegisterContext &context)
{
    return updateCap7(context, [](int n) { return QStringLiteral("SEMII%1 = SEMI%1").arg(n); });
}

// Relies on SQL reading the right-hand sides from the row as it stood before the statement: SEMI5
// = 3 and SEMII5 = 7 end as 7 and 0.
int MoveSem2ToSem1(reg::RegisterContext &context)
{
    // One statement, so a failure leaves both semesters as they were.
    return updateCap7(context, [](int n) { return QStringLiteral("SEMI%1 = SEMII%1, SEMII%1 = 0").arg(n); });
}

QStringList BuildingLocalities(reg::RegisterContext &context)
{
    sql::Database &db = context.Database(QStringLiteral("Zonare constructii"));
    // The blank test trims, but the value is returned as stored, so that the locality can be
    // compared unchanged later.
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT DISTINCT LOCALIT FROM %1 WHERE TRIM(COALESCE(LOCALIT, '')) <> '' ORDER BY LOCALIT")
            .arg(sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Volume")))));
    QStringList localities;
    for (rows.first(); !rows.eof(); rows.next())
        localities << rows.value(0).toString();
    return localities;
}

int ChangeZone(reg::RegisterContext &context, const QString &locality, const QString &letter)
{
    sql::Database &db = context.Database(QStringLiteral("Zonare constructii"));
    HouseholdChoice choice;
    choice.locality = locality;
    HouseholdSelect households = selectHouseholds(context.DataFolder, choice);
    // The SET value and the subquery are bound from one map, so ZONA joins the parameters that
    // belong to households.sql.
    households.params.insert(QStringLiteral("ZONA"), letter);
    const int changed = sql::asWholeAction(db, [&] {
        return db.execute(QStringLiteral("UPDATE %1 SET ZONA = :ZONA WHERE IDID IN (%2)")
                              .arg(sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Cap11"))), households.sql),
                          households.params);
    });
    context.WriteLog(QString(), QStringLiteral("Zonare constructii loc.%1 zona %2").arg(locality, letter));
    return changed;
}

} // namespace maint
