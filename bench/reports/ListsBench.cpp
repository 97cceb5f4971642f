// The list builder and the parcel search on a generated register, against native SQLite holding
// the same rows with the same indexes (bench/support): the list's SELECT joining the positions
// with the chapter tables of five conditions on four chapters, read as a dataset reads it; the
// parcel search's opening (the year's parcel table); one filter change (its SELECT, read as a
// dataset reads it; the count and total come from the rows read). Both sides run the same
// statements, in turn, the order alternating; the xls fill is measured apart (bench/xls).
// Then the statistic reports (StatisticReportsBench).
// Usage: lists_bench [--households 50000] [--data FOLDER] [--runs R] [--only lists|statistic] [--plans 1]
#include "bench/reports/ReportsBenchGround.h"
#include "bench/reports/StatisticReportsBench.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/ListBuilder.h"
#include "reports/ParcelSearch.h"
#include "reports/ReportGround.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int Year = 2022;
const QStringList kTables{QStringLiteral("Volume"), QStringLiteral("Identificare"), QStringLiteral("Cap2A"), QStringLiteral("Cap3"),
                          QStringLiteral("Cap7"),   QStringLiteral("Cap9"),         QStringLiteral("Cap2B")};

void Print(const char *what, const benchsupport::PairMedians &m, const QString &rows)
{
    std::printf("%-46s %10.1f %10.1f %8.2fx  %s\n", what, m.ours, m.peer, m.ratio(), qPrintable(rows));
}

void BenchRegister(const QString &folder, const QString &work, int runs)
{
    reportsbench::Ground ground(folder, work, Year, kTables);
    sql::Database &db = ground.db;
    reg::RegisterContext &context = ground.context;
    benchsupport::NativeDatabase &native = ground.native;

    // Five conditions on four chapters, every household's values taken in.
    const auto on = [](const char *cap, int rand, int coloana) {
        liste::Condition c;
        c.cap = QLatin1String(cap);
        c.rand = rand;
        c.coloana = coloana;
        c.maxim = 1e9;
        return c;
    };
    const QList<liste::Condition> conditions{on("2A", 1, 1), on("2A", 1, 4), on("3", 1, 1), on("7", 1, 1), on("9", 1, 1)};
    const liste::ListOptions options{Year, {}, 0, true};
    const reports::Statement select = liste::ListSelect(context, conditions, options);
    int ourRows = 0;
    int nativeRows = 0;
    const benchsupport::PairMedians list = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            sql::Dataset rows = db.select(select.text, select.params);
            ourRows = rows.recordCount();
            return benchsupport::Ms(t);
        },
        [&] {
            QElapsedTimer t;
            t.start();
            nativeRows = native.Run(ground.Natively(select.text), select.params);
            return benchsupport::Ms(t);
        });

    int ourParcels = 0;
    int nativeParcels = 0;
    const benchsupport::PairMedians opening = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            parcele::ParcelTable table(context, Year);
            const double ms = benchsupport::Ms(t);
            ourParcels = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.Name())).toInt();
            return ms;
        },
        [&] {
            native.Exec(QStringLiteral("DROP TABLE IF EXISTS Parcele"));
            QElapsedTimer t;
            t.start();
            native.Exec(QStringLiteral("CREATE TABLE Parcele (%1)").arg(parcele::ParcelTableColumns()));
            for (const reports::Statement &s : parcele::FillStatements(context, Year, QStringLiteral("Parcele")))
                native.Run(ground.Natively(s.text), s.params);
            const double ms = benchsupport::Ms(t);
            benchsupport::NativeStatement count(native.Handle(), QStringLiteral("SELECT COUNT(*) FROM Parcele"));
            nativeParcels = count.Rows().value(0).value(0).toInt();
            return ms;
        });

    // One filter change on a parcel table kept open: a locality and a part of the holders.
    parcele::ParcelTable table(context, Year);
    parcele::Filters filters;
    filters.localit = db.scalar(QStringLiteral("SELECT MIN(LOCALIT) FROM %1").arg(table.Name())).toString();
    filters.titulari = QStringLiteral("ION");
    const parcele::Where where = parcele::WhereOf(filters);
    int ourShown = 0;
    int nativeShown = 0;
    const benchsupport::PairMedians change = benchsupport::Interleaved(
        runs * 4,
        [&] {
            QElapsedTimer t;
            t.start();
            sql::Dataset rows = parcele::Rows(table, where, parcele::kFirstOrder);
            const parcele::Totals totals = parcele::TotalsOf(rows);
            ourShown = totals.rows;
            return benchsupport::Ms(t);
        },
        [&] {
            QElapsedTimer t;
            t.start();
            const reports::Statement rows = parcele::RowsStatement(table.Name(), where, parcele::kFirstOrder);
            nativeShown = native.Run(ground.Natively(rows.text, table.Name(), QStringLiteral("Parcele")), rows.params);
            return benchsupport::Ms(t);
        });

    std::printf("\n%s, year %d\n", qPrintable(folder), Year);
    std::printf("%-46s %10s %10s %9s  %s\n", "step (median ms)", "Halmex", "SQLite", "ratio", "rows (Halmex/SQLite)");
    Print("list: five conditions on four chapters", list, QStringLiteral("%1/%2").arg(ourRows).arg(nativeRows));
    Print("parcel search: the year's parcel table", opening, QStringLiteral("%1/%2").arg(ourParcels).arg(nativeParcels));
    Print("parcel search: one filter change", change, QStringLiteral("%1/%2").arg(ourShown).arg(nativeShown));
    std::printf("filter change %.1f ms (%s)\n", change.ours, qPrintable(benchsupport::LoadAverage()));
}

} // namespace

int main(int argc, char **argv)
{
    // --only lists or --only statistic runs one half; --plans 1 prints the statistic reports'
    // query plans; --reports TEXT runs only the statistic reports whose name holds TEXT.
    QString only, wanted;
    bool plans = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--only") == 0)
            only = QString::fromLocal8Bit(argv[i + 1]);
        else if (qstrcmp(argv[i], "--reports") == 0)
            wanted = QString::fromLocal8Bit(argv[i + 1]);
        else if (qstrcmp(argv[i], "--plans") == 0)
            plans = qstrcmp(argv[i + 1], "1") == 0;
    }
    return reportsbench::RunOnRegister(argc, argv, 5, [&](const QString &folder, const QString &work, int runs) {
        if (only != u"statistic")
            BenchRegister(folder, work, runs);
        if (only != u"lists")
            reportsbench::BenchStatisticReports(folder, work + QStringLiteral("/statistic"), runs, plans, wanted);
    });
}
