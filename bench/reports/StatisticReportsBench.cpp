// Each statistic report's statements on a generated register against native SQLite holding the
// same rows with the same indexes, in turn, the order alternating: a report's SELECTs read whole
// as a dataset reads them, and its work tables made, filled and read back. The rows that the
// reports turn in memory (the addresses of Format 3, the periods of the lease statistic) are
// turned on both sides by the same code. PAID's cell writing is timed alone, for half and all of
// the dwellings, to show it linear.
#include "bench/reports/StatisticReportsBench.h"

#include "bench/reports/ReportsBenchGround.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "platform/base/Error.h"
#include "platform/sql/Dataset.h"
#include "reports/DwellingLists.h"
#include "reports/LeaseReports.h"
#include "reports/PastureTables.h"
#include "reports/ReportGround.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <functional>
#include <vector>

namespace reportsbench {

namespace {

constexpr int Year = 2022;
const QStringList kTables{QStringLiteral("Volume"), QStringLiteral("Identificare"), QStringLiteral("Cap1"), QStringLiteral("Cap2B"),
                          QStringLiteral("Cap9"),   QStringLiteral("Cap11"),        QStringLiteral("Cap15A")};

using reports::Statement;

// A report's run on one side: its statements given the work table's name (empty when it has
// none), the rows it read or wrote counted.
using Side = std::function<int(const QString &table)>;

struct Bench {
    Ground &ground;
    int runs;
    double worst = 0;
    QString worstWhat;

    // Runs every statement of the list: a SELECT read whole, another statement executed; the rows
    // read counted.
    int Ours(const QList<Statement> &statements)
    {
        int rows = 0;
        for (const Statement &s : statements) {
            if (s.text.startsWith(QStringLiteral("SELECT"))) {
                sql::Dataset read = ground.db.select(s.text, s.params);
                rows += read.recordCount();
            } else {
                ground.db.execute(s.text, s.params);
            }
        }
        return rows;
    }
    // The same on native; both count the rows read only.
    int Native(const QList<Statement> &statements, const QString &work = {})
    {
        int rows = 0;
        for (const Statement &s : statements) {
            const int n = ground.native.Run(ground.Natively(s.text, work, QStringLiteral("Work")), s.params);
            if (s.text.startsWith(QStringLiteral("SELECT")))
                rows += n;
        }
        return rows;
    }
    // The rows of a SELECT, for the code that turns them.
    QList<QVariantList> OurRows(const Statement &s)
    {
        QList<QVariantList> rows;
        sql::Dataset read = ground.db.select(s.text, s.params);
        for (read.first(); !read.eof(); read.next())
            rows.append(reports::RowValues(read));
        return rows;
    }
    QList<QVariantList> NativeRows(const Statement &s)
    {
        benchsupport::NativeStatement statement(ground.native.Handle(), ground.Natively(s.text));
        return statement.Rows(s.params);
    }

    bool plans = false;
    QString wanted; // only the reports whose name holds it (all when empty), for a profiler

    bool Wanted(const QString &what) const { return what.contains(wanted, Qt::CaseInsensitive); }

    // Both sides' query plans of the statements, with --plans.
    void PrintPlans(const QList<Statement> &statements, const QString &work = {})
    {
        if (plans)
            ground.PrintPlans(statements, work);
    }

    void Print(const QString &what, const benchsupport::PairMedians &m, int ours, int peer)
    {
        std::printf("%-48s %10.1f %10.1f %8.2fx  %d/%d  (%s)\n", qPrintable(what), m.ours, m.peer, m.ratio(), ours, peer,
                    qPrintable(benchsupport::LoadAverage()));
        std::fflush(stdout);
        if (m.ratio() > worst) {
            worst = m.ratio();
            worstWhat = what;
        }
    }

    // A report without a work table: its statements on both sides.
    void Selects(const QString &what, const QList<Statement> &statements)
    {
        if (!Wanted(what))
            return;
        int ours = 0;
        int peer = 0;
        const benchsupport::PairMedians m = benchsupport::Interleaved(
            runs,
            [&] {
                QElapsedTimer t;
                t.start();
                ours = Ours(statements);
                return benchsupport::Ms(t);
            },
            [&] {
                QElapsedTimer t;
                t.start();
                peer = Native(statements);
                return benchsupport::Ms(t);
            });
        Print(what, m, ours, peer);
        PrintPlans(statements);
    }

    // A report with a work table: made (ours in the temp folder, native's as Work), run, dropped.
    void WithWorkTable(const QString &what, const QString &columns, const Side &ours, const Side &peer)
    {
        int ourRows = 0;
        int peerRows = 0;
        const benchsupport::PairMedians m = benchsupport::Interleaved(
            runs,
            [&] {
                QElapsedTimer t;
                t.start();
                {
                    reports::WorkTable table(ground.context, QStringLiteral("Bench"), QStringLiteral(".dbf"), columns);
                    ourRows = ours(table.Name());
                }
                return benchsupport::Ms(t);
            },
            [&] {
                ground.native.Exec(QStringLiteral("DROP TABLE IF EXISTS Work"));
                QElapsedTimer t;
                t.start();
                ground.native.Exec(QStringLiteral("CREATE TABLE Work (%1)").arg(columns));
                peerRows = peer(QStringLiteral("Work"));
                ground.native.Exec(QStringLiteral("DROP TABLE Work"));
                return benchsupport::Ms(t);
            });
        Print(what, m, ourRows, peerRows);
    }

    // A work table filled from the rows of the sources, each turned by row, then read back; the
    // parts of the last run of each side printed under it.
    void Turned(const QString &what, const QString &columns, const QList<Statement> &sources,
                const std::function<QVariantList(const QVariantList &)> &turn,
                const std::function<Statement(const QString &)> &select)
    {
        if (!Wanted(what))
            return;
        struct Parts {
            double reading = 0, writing = 0, readingBack = 0;
        } parts[2];
        const auto run = [&](const QString &table, bool native) {
            Parts &p = parts[native];
            p = {};
            QElapsedTimer t;
            for (const Statement &source : sources) {
                t.start();
                QList<QVariantList> rows;
                for (const QVariantList &row : native ? NativeRows(source) : OurRows(source))
                    rows.append(turn(row));
                p.reading += benchsupport::Ms(t);
                t.start();
                const QList<Statement> inserts = reports::InsertStatements(table, rows);
                native ? Native(inserts, table) : Ours(inserts);
                p.writing += benchsupport::Ms(t);
            }
            t.start();
            const int n = native ? Native({select(table)}, table) : Ours({select(table)});
            p.readingBack = benchsupport::Ms(t);
            return n;
        };
        WithWorkTable(
            what, columns, [&](const QString &table) { return run(table, false); },
            [&](const QString &table) { return run(table, true); });
        std::printf("  %-46s reading %.1f/%.1f, writing %.1f/%.1f, reading back %.1f/%.1f ms\n", "its parts (Halmex/SQLite):",
                    parts[0].reading, parts[1].reading, parts[0].writing, parts[1].writing, parts[0].readingBack, parts[1].readingBack);
        PrintPlans(sources);
    }
};

// PAID's cells for the first n dwellings, in a fresh copy of its template, saved: the time of
// the writing alone and of the save.
std::pair<double, double> PaidFill(Ground &ground, const QString &work, const QList<QVariantList> &dwellings, qsizetype n)
{
    TExportXLSModel filler(work);
    reports::ReportTemplate model(ground.context, filler, QStringLiteral("PAID"), QStringLiteral("PaidT"));
    filler.SelectTemplateSheet(1);
    QElapsedTimer t;
    t.start();
    reports::WritePaidRows(filler, {QStringLiteral("OLT"), QStringLiteral("DEALU"), true}, dwellings.mid(0, n));
    const double writing = benchsupport::Ms(t);
    t.restart();
    const QString saved = model.Finish(false);
    const double saving = benchsupport::Ms(t);
    QFile::remove(saved);
    return {writing, saving};
}

} // namespace

void BenchStatisticReports(const QString &folder, const QString &work, int runs, bool plans, const QString &wanted)
{
    Ground ground(folder, work, Year, kTables);
    reg::RegisterContext &context = ground.context;
    Bench b{ground, runs};
    b.plans = plans;
    b.wanted = wanted;
    std::printf("\nstatistic reports: %s, year %d\n", qPrintable(folder), Year);
    std::printf("%-48s %10s %10s %9s  %s\n", "report's statements (median ms)", "Halmex", "SQLite", "ratio", "rows (Halmex/SQLite)");

    const reports::PastureHeading heading{QStringLiteral("OLT"), QStringLiteral("DEALU")};
    b.Selects(QStringLiteral("pastures format 1: every holder"), {reports::PastureHoldersSelect(context, {}, 0)});
    const reports::PastureChoice everything;
    b.Selects(QStringLiteral("pastures format 2: heads of household"), {reports::PastureHeadsSelect(context, everything)});
    b.Selects(QStringLiteral("pastures format 2: legal entities"),
              {reports::PastureEntityTotalsSelect(context, everything), reports::PastureEntityParcelsSelect(context, everything)});
    QList<Statement> addressSources;
    for (int type = 1; type <= 4; ++type)
        addressSources << reports::PastureAddressSource(context, heading, type);
    b.Turned(QStringLiteral("pastures format 3: addresses and deeds"), reports::PastureAddressColumns(), addressSources,
             reports::PastureAddressRow, [&](const QString &table) { return reports::PastureAddressesSelect(table, heading.commune); });

    b.Selects(QStringLiteral("PAID: the buildings of the year"), {reports::PaidSelect(context)});
    b.Selects(QStringLiteral("borderou: deeds by holder"), {reports::TitleDeedSelect(context)});

    const QDate today(Year, 6, 15);
    b.Selects(QStringLiteral("lease situation 1: the self-join"),
              {reports::LeaseSituationSelect(context, 1, heading.commune, heading.county, today)});
    b.Selects(QStringLiteral("lease situation 2: per lessee"),
              {reports::LeaseSituationSelect(context, 2, heading.commune, heading.county, today)});
    b.Selects(QStringLiteral("lease statistic: contracts of the year"), {reports::LeaseStatisticSelect(context)});
    b.Selects(QStringLiteral("eSOP: buildings and machinery"),
              {reports::EsopBuildingsSelect(context), reports::EsopMachinerySelect(context)});
    std::printf("slowest: %s, %.2fx (%s)\n", qPrintable(b.worstWhat), b.worst, qPrintable(benchsupport::LoadAverage()));

    // PAID's writing: one row copy for all, then the cells row by row; per dwelling it should
    // not grow with their number.
    if (!b.Wanted(QStringLiteral("PAID fill")))
        return;
    const QList<QVariantList> dwellings = reports::PaidDwellings(b.OurRows(reports::PaidSelect(context)));
    if (dwellings.size() < 2) {
        std::printf("PAID: %lld dwellings, nothing to write\n", qint64(dwellings.size()));
        return;
    }
    for (const qsizetype n : {dwellings.size() / 2, dwellings.size()}) {
        std::vector<double> writes, saves;
        for (int r = 0; r < runs; ++r) {
            const auto [writing, saving] = PaidFill(ground, work, dwellings, n);
            writes.push_back(writing);
            saves.push_back(saving);
        }
        const double writing = benchsupport::Median(writes);
        std::printf("PAID fill of %6lld dwellings: cells %8.1f ms (%.2f us a dwelling), save %7.1f ms  (%s)\n", qint64(n), writing,
                    writing * 1000.0 / double(n), benchsupport::Median(saves), qPrintable(benchsupport::LoadAverage()));
    }
}

} // namespace reportsbench
