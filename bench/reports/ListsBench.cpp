// The list builder and the parcel search on a generated register, against native SQLite holding
// the same rows with the same indexes (bench/support): the list's INSERT ... SELECT of the
// household set and its join with the chapter tables of five conditions on four chapters; the
// parcel search's opening (the year's parcel table); one filter change (its SELECT, read as a
// dataset reads it, and its SUM). Both sides run the same statements, in turn, the order
// alternating; the xls fill is measured apart (bench/xls).
// Usage: lists_bench [--households 50000] [--data FOLDER] [--runs R]
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/ListBuilder.h"
#include "reports/ParcelSearch.h"
#include "reports/ReportGround.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int Year = 2022;
const char *const kTables[] = {"Volume", "Identificare", "Cap2A", "Cap3", "Cap7", "Cap9", "Cap2B"};

double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The statement with the register's table files and the work tables named as the native tables.
QString Natively(QString text, const reg::RegisterContext &context, const QList<std::pair<QString, QString>> &work)
{
    for (const char *table : kTables)
        text.replace(reports::RegisterTable(context, QLatin1String(table)), QLatin1String(table));
    for (const auto &[ours, native] : work)
        text.replace(ours, native);
    return text;
}

void Print(const char *what, const benchsupport::PairMedians &m, const QString &rows)
{
    std::printf("%-46s %10.1f %10.1f %8.2fx  %s\n", what, m.ours, m.peer, m.ratio(), qPrintable(rows));
}

void BenchRegister(const QString &folder, const QString &work, int runs)
{
    QDir().mkpath(work + QStringLiteral("/Temp"));
    sql::Database db(work + QStringLiteral("/TmpSQL"));
    reg::RegisterContext context;
    context.DataFolder = context.LocalDataFolder = folder;
    context.ProgramFolder = work;
    context.TempFolder = work + QStringLiteral("/Temp");
    context.YearInWork = Year;
    context.Db = &db;

    const QString nativeFile = work + QStringLiteral("/native.sqlite");
    QFile::remove(nativeFile);
    benchsupport::NativeDatabase native(nativeFile);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
    for (const char *table : kTables)
        benchsupport::CopyToNative(native, QDir(folder).filePath(QLatin1String(table) + QStringLiteral(".dbf")));
    native.Exec(QStringLiteral("ANALYZE"));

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
    int ourRows = 0;
    int nativeRows = 0;
    const benchsupport::PairMedians list = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            reports::WorkTable households(context, QStringLiteral("Gospo"), QStringLiteral(".DBF"), liste::ListTableColumns({}));
            reports::WorkTable table(context, QStringLiteral("LBun"), QStringLiteral(".DBF"), liste::ListTableColumns(conditions));
            for (const reports::Statement &s : liste::ListStatements(context, conditions, options, households.Name(), table.Name()))
                db.execute(s.text, s.params);
            const double ms = Ms(t);
            ourRows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.Name())).toInt();
            return ms;
        },
        [&] {
            native.Exec(QStringLiteral("DROP TABLE IF EXISTS Gospo; DROP TABLE IF EXISTS LBun;"));
            QElapsedTimer t;
            t.start();
            native.Exec(QStringLiteral("CREATE TABLE Gospo (%1); CREATE TABLE LBun (%2);")
                            .arg(liste::ListTableColumns({}), liste::ListTableColumns(conditions)));
            for (const reports::Statement &s : liste::ListStatements(context, conditions, options, QStringLiteral("Gospo"),
                                                                     QStringLiteral("LBun")))
                native.Run(Natively(s.text, context, {}), s.params);
            const double ms = Ms(t);
            benchsupport::NativeStatement count(native.Handle(), QStringLiteral("SELECT COUNT(*) FROM LBun"));
            nativeRows = count.Rows().value(0).value(0).toInt();
            return ms;
        });

    int ourParcels = 0;
    int nativeParcels = 0;
    const benchsupport::PairMedians opening = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            parcele::ParcelTable table(context, Year);
            const double ms = Ms(t);
            ourParcels = parcele::TotalsOf(table, {}).rows;
            return ms;
        },
        [&] {
            native.Exec(QStringLiteral("DROP TABLE IF EXISTS Parcele"));
            QElapsedTimer t;
            t.start();
            native.Exec(QStringLiteral("CREATE TABLE Parcele (%1)").arg(parcele::ParcelTableColumns()));
            for (const reports::Statement &s : parcele::FillStatements(context, Year, QStringLiteral("Parcele")))
                native.Run(Natively(s.text, context, {}), s.params);
            const double ms = Ms(t);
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
    const QList<std::pair<QString, QString>> parcelTable{{table.Name(), QStringLiteral("Parcele")}};
    const benchsupport::PairMedians change = benchsupport::Interleaved(
        runs * 4,
        [&] {
            QElapsedTimer t;
            t.start();
            sql::Dataset rows = parcele::Rows(table, where, parcele::kFirstOrder);
            const parcele::Totals totals = parcele::TotalsOf(table, where);
            ourShown = rows.recordCount();
            (void)totals;
            return Ms(t);
        },
        [&] {
            QElapsedTimer t;
            t.start();
            const reports::Statement rows = parcele::RowsStatement(table.Name(), where, parcele::kFirstOrder);
            const reports::Statement sums = parcele::TotalsStatement(table.Name(), where);
            nativeShown = native.Run(Natively(rows.text, context, parcelTable), rows.params);
            native.Run(Natively(sums.text, context, parcelTable), sums.params);
            return Ms(t);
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
    QCoreApplication app(argc, argv);
    int households = 50000;
    QString data;
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households")
            households = args[i + 1].toInt();
        else if (args[i] == u"--data")
            data = args[i + 1];
        else if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
    }
    try {
        QTemporaryDir work;
        if (data.isEmpty()) {
            data = work.filePath(QStringLiteral("Data"));
            generator::Options options;
            options.folder = data;
            options.households = households;
            std::printf("generating %d households...\n", households);
            std::fflush(stdout);
            generator::generateCommune(options);
        }
        BenchRegister(data, work.filePath(QStringLiteral("Work")), runs);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
