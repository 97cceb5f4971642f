/*
 * Makes the lease lists, the yearly lease statistic and the ESOP workbook from the register. The
 * lease reports share one path: a select function gives the text and its parameters, and the rows
 * fill a report template. ESOP instead adds up buildings and machinery in arrays by holder group
 * and then replaces markers in a workbook. Households marked as cancelled are left out by all the
 * statements here.
 */
#include "reports/LeaseReports.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "reports/OwnReports.h"
#include "reports/ReportGround.h"

#include <array>

namespace reports {

namespace {

sql::Database &Db(const reg::RegisterContext &context)
{
    return context.Database(QStringLiteral("Raportul nu poate fi facut"));
}

// Types 3 and 4 share group 3, while 1 and 2 keep their own. A missing type reads as 0 and comes
// back as 0, which EsopReport skips before it indexes an array.
int HolderGroup(int type)
{
    return type >= 3 ? 3 : type;
}

} // namespace

// Layout 1 lists the contracts with both parties; any other value gives one total per name. A
// lease ending today still counts, as PER1 is compared with >=. The parameters follow the question
// marks in the text: the two in the select list of layout 1 come before the date.
Statement LeaseSituationSelect(const reg::RegisterContext &context, int layout, const QString &commune, const QString &county,
                               const QDate &today)
{
    // COALESCE keeps households whose ANULAT is null; a plain <> would give null and drop them.
    const QString running = QStringLiteral("FROM %1 A JOIN %2 I ON A.IDID = I.IDID%3 WHERE A.SUPDATA > 0 AND A.PER1 >= ? "
                                           "AND COALESCE(I.ANULAT, '') <> 'DA'");
    // The mirror has the same ID15A, another household and a zero or null SUPDATA. The join is an
    // inner one, so a lease without a mirror row is missing from layout 1 but still counts in the
    // totals of the other layout.
    if (layout == 1) {
        // The contract table twice under two aliases: the lessor's row and its mirror.
        const QString from = running.arg(RegisterTable(context, "Cap15A"), RegisterTable(context, "Identificare"),
                                         QStringLiteral(" JOIN %1 B ON B.ID15A = A.ID15A AND B.IDID <> A.IDID "
                                                        "AND COALESCE(B.SUPDATA, 0) = 0")
                                             .arg(RegisterTable(context, "Cap15A")));
        return {QStringLiteral("SELECT ? AS UAT, ? AS JUDET, B.NUME AS ARENDATOR, A.NRCON, A.DATACON, SUM(A.SUPDATA) AS SUP, "
                               "A.NUME AS ARENDAS %1 GROUP BY B.NUME, A.NRCON, A.DATACON, A.NUME ORDER BY A.NUME")
                    .arg(from),
                {commune, county, today}};
    }
    return {QStringLiteral("SELECT A.NUME, SUM(A.SUPDATA) AS SUP %1 GROUP BY A.NUME ORDER BY A.NUME")
                .arg(running.arg(RegisterTable(context, "Cap15A"), RegisterTable(context, "Identificare"), QString())),
            {today}};
}

QString LeaseSituation(const reg::RegisterContext &context, TExportXLSModel &filler, int layout, const QString &commune,
                       const QString &county, const QDate &today, bool open)
{
    sql::Database &db = Db(context);
    // The template is chosen by the same test on layout as the statement, so the columns and the
    // sheet belong together.
    ReportTemplate model(context, filler, layout == 1 ? QStringLiteral("ARENDA1") : QStringLiteral("ARENDA2"),
                         QStringLiteral("RapDAJ"));
    const Statement select = LeaseSituationSelect(context, layout, commune, county, today);
    return FillAndFinish(model, filler, db, select.text, select.params, open);
}

namespace {

// A date of the engine (ISO text) as "dd.MM.yyyy"; the column named once, so read once a row.
QString DayText(const QString &column)
{
    // arg replaces only a percent sign followed by a digit, so %d, %m and %Y pass through to the
    // engine. 2023-03-01 becomes 01.03.2023.
    return QStringLiteral("STRFTIME('%d.%m.%Y', %1)").arg(column);
}

} // namespace

// A lease counts when its period touches the year: it starts by 31 December and ends on 1 January
// or later. For 2023, one ending on 2023-01-01 is in and one starting on 2024-01-01 is out. The
// ELSE branch may say 'Pasune' because WHERE lets only categories 1 and 2 through. All five texts
// go in with one arg call, so the percent signs of DayText are not scanned again.
Statement LeaseStatisticSelect(const reg::RegisterContext &context)
{
    // Arable land (1) and pastures (2) only: a category outside the list is neither. The period
    // and the category's name are made in the statement, so no work table is written.
    return {QStringLiteral("SELECT C.LOCALIT, A.NUME, A.NRCON, A.PER0, A.PER1, A.CATEG, A.SUPDATA, A.REDEVENTA, "
                           "%4 || ' - ' || %5 AS PERIOADA, CASE A.CATEG WHEN 1 THEN 'Arabil' ELSE 'Pasune' END AS CATEGS "
                           "FROM %1 A JOIN %2 B ON A.IDID = B.IDID JOIN %3 C ON B.IDVOL = C.IDVOL "
                           "WHERE A.SUPDATA > 0 AND A.PER0 <= ? AND A.PER1 >= ? AND A.CATEG IN (1, 2) "
                           "AND COALESCE(B.ANULAT, '') <> 'DA' ORDER BY C.LOCALIT, A.NRCON")
                .arg(RegisterTable(context, "Cap15A"), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume"),
                     DayText(QStringLiteral("A.PER0")), DayText(QStringLiteral("A.PER1"))),
            {QDate(context.YearInWork, 12, 31), QDate(context.YearInWork, 1, 1)}};
}

QString LeaseStatistic(const reg::RegisterContext &context, TExportXLSModel &filler, bool open)
{
    sql::Database &db = Db(context);
    ReportProgress progress(QStringLiteral("Aleg Contractele..."), 1);
    const Statement select = LeaseStatisticSelect(context);
    ReportTemplate model(context, filler, QStringLiteral("ARENDASTAT"), QStringLiteral("ArendaS"));
    sql::Dataset rows = db.select(select.text, select.params);
    progress.Finish();
    filler.FillFromDataset(rows);
    rows.close();
    return model.Finish(open);
}

// The letters "i" to "m" in fifth place give classes 1 to 5 in either case, so "K" gives 3;
// anything else gives 0. A short type is padded so that at(4) exists.
int EsopBuildingClass(const QString &type)
{
    const QString padded = type.size() < 5 ? type + QString(5, u' ') : type;
    const QChar c = padded.at(4).toLower();
    return c >= u'i' && c <= u'm' ? c.unicode() - u'i' + 1 : 0;
}

// The year is chosen by the column set, not by a condition on rows. EsopReport reads type, surface
// and register type at positions 0, 1 and 3.
Statement EsopBuildingsSelect(const reg::RegisterContext &context)
{
    return {QStringLiteral("SELECT A.TIP%1 AS TIPC, A.SUPRAF%1 AS SUPRAFC, B.IDVOL, C.TIPRA FROM %2 A JOIN %3 B ON A.IDID = B.IDID "
                           "JOIN %4 C ON B.IDVOL = C.IDVOL WHERE A.SUPRAF%1 > 0 AND COALESCE(B.ANULAT, '') <> 'DA'")
                .arg(YearColumnSet(context))
                .arg(RegisterTable(context, "Cap11"), RegisterTable(context, "Identificare"), RegisterTable(context, "Volume")),
            {}};
}

// The 61 sums take positions 0 to 60, which puts the register type at 61, where EsopReport reads
// it. Types 3 and 4 come as separate rows.
Statement EsopMachinerySelect(const reg::RegisterContext &context)
{
    QStringList sums;
    for (int n = 1; n <= 61; ++n)
        sums << QStringLiteral("SUM(A.N%1) AS N%1").arg(n);
    return {QStringLiteral("SELECT %1, C.TIPRA FROM %2 A JOIN %3 B ON A.IDID = B.IDID JOIN %4 C ON B.IDVOL = C.IDVOL "
                           "WHERE A.ANUL = ? AND COALESCE(B.ANULAT, '') <> 'DA' GROUP BY C.TIPRA")
                .arg(sums.join(QStringLiteral(", ")), RegisterTable(context, "Cap9"), RegisterTable(context, "Identificare"),
                     RegisterTable(context, "Volume")),
            {context.YearInWork}};
}

QString EsopReport(const reg::RegisterContext &context, TExpXLSOLE &filler, bool useOffice, bool show)
{
    sql::Database &db = Db(context);
    YearColumnSet(context); // a year outside the register stops before the workbook is written
    if (!filler.OpenWorkbook(WriteTemplate(context, QStringLiteral("ESOP"), QStringLiteral("eSOP"), QStringLiteral(".xls")), useOffice))
        throw platform::Error(QStringLiteral("Nu pot scrie modelul ESOP in folderul temporar!"));
    ReportProgress progress(QStringLiteral("Calculez..."), 1);
    struct Cell {
        int count = 0;
        double surface = 0;
    };
    // Indexed by holder group and class, each less 1. The braces start every cell at zero, so a
    // class without buildings is written as 0.
    std::array<std::array<Cell, 5>, 3> buildings{};
    {
        const Statement select = EsopBuildingsSelect(context);
        sql::Dataset rows = db.select(select.text, select.params);
        // One step is made per 100 rows, so 250 rows give a total of 2 and two steps.
        progress.Restart(QStringLiteral("Calculez..."), rows.recordCount() / 100);
        int n = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            const int buildingClass = EsopBuildingClass(rows.value(0).toString());
            const int group = HolderGroup(rows.value(3).toInt());
            if (buildingClass > 0 && group >= 1) {
                Cell &cell = buildings[group - 1][buildingClass - 1];
                ++cell.count;
                cell.surface += rows.value(1).toDouble();
            }
            if (++n % 100 == 0)
                progress.Step();
        }
    }
    std::array<std::array<double, 61>, 3> machinery{};
    {
        const Statement select = EsopMachinerySelect(context);
        sql::Dataset rows = db.select(select.text, select.params);
        for (rows.first(); !rows.eof(); rows.next()) {
            const int group = HolderGroup(rows.value(61).toInt());
            if (group < 1)
                continue;
            // Added, not assigned, because types 3 and 4 both land in group 3: sums of 2 and 5
            // give 7. A null sum reads as 0.
            for (int n = 0; n < 61; ++n)
                machinery[group - 1][n] += rows.value(n).toDouble();
        }
    }
    filler.ReplaceText(QStringLiteral("#ANUL"), context.YearInWork);
    // The markers run from #9101 to #9361: group 2, column 7 is #9207. The 100 keeps them equally
    // long, so none is the beginning of another. The cast to qint64 cuts off any fraction.
    for (int g = 1; g <= 3; ++g)
        for (int n = 1; n <= 61; ++n)
            filler.ReplaceText(QStringLiteral("#9%1").arg(100 * g + n), qint64(machinery[g - 1][n - 1]));
    progress.Finish();
    for (int g = 1; g <= 3; ++g)
        for (int c = 1; c <= 5; ++c) {
            const Cell &cell = buildings[g - 1][c - 1];
            // Group 2, class 3 puts its surface at #S23 and its count at #23.
            filler.ReplaceText(QStringLiteral("#S%1%2").arg(g).arg(c), cell.surface);
            filler.ReplaceText(QStringLiteral("#%1%2").arg(g).arg(c), cell.count);
            if (filler.Progress)
                filler.Progress();
        }
    return filler.FinishWorkbook(show);
}

} // namespace reports
