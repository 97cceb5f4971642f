// The two workbooks that sum the whole register, on a generated register, against native SQLite
// holding the same rows with the same indexes (bench/support): each aggregate statement of the
// chapter totals (the sums of the year over the household set) and of Annex 2 (the sums per year
// and register type), both sides in turn, the order alternating; then each whole workbook against
// the sum of native's statements and the xls fill of the workbook measured alone (the whole run
// without its statements).
// Usage: totals_bench [--households 50000] [--data FOLDER] [--runs R]
#include "bench/reports/ReportsBenchGround.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "editor/chapters/Chapters.h"
#include "platform/base/Error.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/Annex2.h"
#include "reports/ChapterTotals.h"
#include "reports/ReportGround.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int Year = 2022;

QStringList Tables()
{
    QStringList tables{QStringLiteral("Volume"), QStringLiteral("Identificare"), QStringLiteral("Cap1"),
                       QStringLiteral("Cap2B"), QStringLiteral("Cap11"), QStringLiteral("Cap12")};
    for (const chapters::ChapterInfo &c : chapters::all())
        tables << c.tableName();
    return tables;
}

struct Worst {
    QString what;
    double ratio = 0;
};

void Print(const QString &what, const benchsupport::PairMedians &m, Worst &worst)
{
    std::printf("%-46s %10.1f %10.1f %8.2fx\n", qPrintable(what), m.ours, m.peer, m.ratio());
    if (m.ratio() > worst.ratio)
        worst = {what, m.ratio()};
}

void BenchRegister(const QString &folder, const QString &work, int runs)
{
    reportsbench::Ground ground(folder, work, Year, Tables());
    sql::Database &db = ground.db;
    reg::RegisterContext &context = ground.context;
    benchsupport::NativeDatabase &native = ground.native;

    std::printf("\n%s, year %d\n", qPrintable(folder), Year);
    std::printf("%-46s %10s %10s %9s\n", "statement (median ms)", "Halmex", "SQLite", "ratio");
    Worst worst;
    double nativeTotals = 0;
    double oursTotals = 0;
    {
        reports::WorkTable households(context, QStringLiteral("Total"), QStringLiteral(".dbf"), QStringLiteral("IDID DECIMAL(10,0)"));
        const QString fill = QStringLiteral("INSERT INTO %1 (IDID) SELECT I.IDID FROM %2 I, %3 V WHERE I.IDVOL = V.IDVOL "
                                            "AND COALESCE(I.ANULAT, '') <> 'DA'")
                                 .arg(households.Name(), reports::RegisterTable(context, QStringLiteral("Identificare")),
                                      reports::RegisterTable(context, QStringLiteral("Volume")));
        db.execute(fill);
        native.Exec(QStringLiteral("DROP TABLE IF EXISTS Total; CREATE TABLE Total (IDID INTEGER)"));
        native.Run(ground.Natively(fill, households.Name(), QStringLiteral("Total")));
        for (const chapters::ChapterInfo &chapter : chapters::all()) {
            const reports::Statement s = reports::ChapterSumStatement(context, chapter, households.Name());
            const QString nativeText = ground.Natively(s.text, households.Name(), QStringLiteral("Total"));
            const benchsupport::PairMedians m = benchsupport::Interleaved(
                runs,
                [&] {
                    QElapsedTimer t;
                    t.start();
                    sql::Dataset rows = db.select(s.text, s.params);
                    return benchsupport::Ms(t);
                },
                [&] {
                    QElapsedTimer t;
                    t.start();
                    native.Run(nativeText, s.params);
                    return benchsupport::Ms(t);
                });
            oursTotals += m.ours;
            nativeTotals += m.peer;
            Print(QStringLiteral("totals: chapter %1").arg(QString::fromLatin1(chapter.name)), m, worst);
        }
    }
    double nativeAnnex = 0;
    double oursAnnex = 0;
    for (const reports::Annex2Sheet &sheet : reports::Annex2ChapterSheets()) {
        const QString text = reports::Annex2SheetStatement(context, sheet);
        const QString nativeText = ground.Natively(text);
        const benchsupport::PairMedians m = benchsupport::Interleaved(
            runs,
            [&] {
                QElapsedTimer t;
                t.start();
                sql::Dataset rows = db.select(text);
                return benchsupport::Ms(t);
            },
            [&] {
                QElapsedTimer t;
                t.start();
                native.Run(nativeText);
                return benchsupport::Ms(t);
            });
        oursAnnex += m.ours;
        nativeAnnex += m.peer;
        Print(QStringLiteral("annex 2: sheet %1 (%2)").arg(sheet.sheet).arg(QString::fromLatin1(sheet.table)), m, worst);
    }

    // The whole workbooks, each once per run; the fill alone is the run less our statements. The
    // opening of Annex 2 is recorded, not done. A register whose year has more parcels than a
    // sheet has rows makes no Annex 2 (the layer's error, as in the program): said, not timed.
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    std::vector<double> totalsRuns;
    std::vector<double> annexRuns;
    QString annexError;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        TExportXLSModel totalsFiller(work);
        reports::MakeTotals(context, totalsFiller, {}, QStringLiteral("COMUNA"), QStringLiteral("JUDET"), false);
        totalsRuns.push_back(benchsupport::Ms(t));
        if (!annexError.isEmpty())
            continue;
        t.restart();
        try {
            TExportXLSModel annexFiller(work);
            reports::CreeazaAnexa2(context, annexFiller, {QStringLiteral("JUDET"), QStringLiteral("COMUNA"), {}, {}});
            annexRuns.push_back(benchsupport::Ms(t));
        } catch (const platform::Error &e) {
            annexError = e.message().trimmed();
        }
    }
    const auto whole = [&](const char *what, double ours, double statements, double peerStatements) {
        const double fill = std::max(0.0, ours - statements);
        const double peer = peerStatements + fill;
        std::printf("%-46s %10.1f %10.1f %8.2fx  (xls fill alone %.1f ms)\n", what, ours, peer, peer > 0 ? ours / peer : 0, fill);
    };
    whole("whole workbook: chapter totals", benchsupport::Median(totalsRuns), oursTotals, nativeTotals);
    if (annexError.isEmpty())
        whole("whole workbook: annex 2", benchsupport::Median(annexRuns), oursAnnex, nativeAnnex);
    else
        std::printf("whole workbook: annex 2 not made on this register: %s\n", qPrintable(annexError));
    std::printf("slowest statement: %s, %.2fx (%s)\n", qPrintable(worst.what), worst.ratio,
                qPrintable(benchsupport::LoadAverage()));
}

} // namespace

int main(int argc, char **argv)
{
    return reportsbench::RunOnRegister(argc, argv, 3, BenchRegister);
}
