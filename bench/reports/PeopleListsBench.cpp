// The town hall's everyday lists on a generated register, against native SQLite holding the same
// rows with the same indexes (bench/support): the persons list's SELECT, the land per owner's
// SELECT of every register type, the census loop (its two source queries per register type and
// locality, each row sorted into its list) and the three street lists' SELECTs. Both sides
// run the same statements, in turn, the order alternating. The persons list's xls fill is
// measured apart (the whole report of one locality without its statement); the census loop is
// printed per position scanned, to compare across register sizes.
// Usage: people_lists_bench [--households 50000] [--data FOLDER] [--runs R] [--plans 1]
// (--plans 1 prints both sides' query plans of the SELECTs.)
#include "bench/reports/ReportsBenchGround.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/CensusLists.h"
#include "reports/OwnerReports.h"
#include "reports/PopulationLists.h"
#include "reports/ReportGround.h"
#include "reports/StreetLists.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Year = 2022;
const QStringList kTables{QStringLiteral("Volume"), QStringLiteral("Identificare"), QStringLiteral("Cap1"),
                          QStringLiteral("Cap2A"),  QStringLiteral("Cap3"),         QStringLiteral("Cap7")};

struct Worst {
    QString what;
    double ratio = 0;
};

void Print(const QString &what, const benchsupport::PairMedians &m, const QString &rows, Worst &worst)
{
    std::printf("%-46s %10.1f %10.1f %8.2fx  %s\n", qPrintable(what), m.ours, m.peer, m.ratio(), qPrintable(rows));
    if (m.ratio() > worst.ratio)
        worst = {what, m.ratio()};
}

// A SELECT read whole, as a report reads it: ours as a dataset, native's stepped through.
benchsupport::PairMedians SelectRuns(int runs, reportsbench::Ground &ground, const reports::Statement &s, int &ourRows,
                                     int &nativeRows)
{
    return benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            sql::Dataset dataset = ground.db.select(s.text, s.params);
            ourRows = dataset.recordCount();
            return benchsupport::Ms(t);
        },
        [&] {
            QElapsedTimer t;
            t.start();
            nativeRows = ground.native.Run(ground.Natively(s.text), s.params);
            return benchsupport::Ms(t);
        });
}

void BenchRegister(const QString &folder, const QString &work, int runs, bool plans)
{
    reportsbench::Ground ground(folder, work, Year, kTables);
    sql::Database &db = ground.db;
    reg::RegisterContext &context = ground.context;
    benchsupport::NativeDatabase &native = ground.native;

    std::printf("\n%s, year %d\n", qPrintable(folder), Year);
    std::printf("%-46s %10s %10s %9s  %s\n", "step (median ms)", "Halmex", "SQLite", "ratio", "rows (Halmex/SQLite)");
    Worst worst;
    const auto rows = [](int ours, int peer) { return QStringLiteral("%1/%2").arg(ours).arg(peer); };

    // The persons list of the whole register and of one locality, read as the report reads it.
    reports::PersonsChoice everyone;
    everyone.from = QDate(1899, 12, 31);
    everyone.to = QDate::currentDate();
    reports::PersonsChoice oneLocality = everyone;
    oneLocality.locality = db.scalar(QStringLiteral("SELECT MIN(LOCALIT) FROM %1")
                                         .arg(reports::RegisterTable(context, QStringLiteral("Volume"))))
                               .toString();
    double oneLocalityStatement = 0;
    for (const auto &[what, choice] : {std::pair{"persons list: every locality", everyone},
                                       std::pair{"persons list: one locality", oneLocality}}) {
        int ours = 0;
        int peer = 0;
        const reports::Statement persons = reports::PersonsStatement(context, choice);
        const benchsupport::PairMedians m = SelectRuns(runs, ground, persons, ours, peer);
        Print(QString::fromLatin1(what), m, rows(ours, peer), worst);
        if (plans)
            ground.PrintPlans({persons});
        oneLocalityStatement = m.ours;
    }

    // Land per owner of every register type and the three street lists: each one SELECT.
    const reports::OwnerChoice allOwners{{}, 0, QStringLiteral("Toate")};
    for (const auto &[what, select] : {std::pair{"land per owner: its SELECT, types 1-4", reports::LandReportSelect(context, allOwners)},
                                       std::pair{"streets by household: its SELECT", reports::StreetsByHouseholdSelect(context)},
                                       std::pair{"households per street: its SELECT", reports::StreetsListSelect(context)},
                                       std::pair{"county layout: its SELECT", reports::StreetsGalatiSelect(context)}}) {
        int ours = 0;
        int peer = 0;
        const benchsupport::PairMedians m = SelectRuns(runs, ground, select, ours, peer);
        Print(QString::fromLatin1(what), m, rows(ours, peer), worst);
        if (plans)
            ground.PrintPlans({select});
    }

    // The census loop: per (type, locality) group its source query for each of the two lists,
    // every row sorted by its area and animals.
    QList<std::pair<int, QString>> groups;
    {
        const reports::Statement s = reports::CensusGroupsStatement(context);
        sql::Dataset dataset = db.select(s.text, s.params);
        for (dataset.first(); !dataset.eof(); dataset.next())
            groups.append({dataset.value(0).toInt(), dataset.value(1).toString()});
    }
    qint64 ourScanned = 0;
    qint64 nativeScanned = 0;
    const auto sorted = [](const QVariant &area, const QVariant &animals) {
        return reports::CensusListOf(qRound64(area.toDouble()), qRound64(animals.toDouble())).has_value();
    };
    const benchsupport::PairMedians census = benchsupport::Interleaved(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            ourScanned = 0;
            for (const auto &[type, locality] : groups)
                for (int list = 0; list < 2; ++list) {
                    const reports::Statement s = reports::CensusSourceStatement(context, type, locality);
                    sql::Dataset source = db.select(s.text, s.params);
                    for (source.first(); !source.eof(); source.next()) {
                        sorted(source.value(8), source.value(9));
                        ++ourScanned;
                    }
                }
            return benchsupport::Ms(t);
        },
        [&] {
            QElapsedTimer t;
            t.start();
            nativeScanned = 0;
            for (const auto &[type, locality] : groups)
                for (int list = 0; list < 2; ++list) {
                    const reports::Statement s = reports::CensusSourceStatement(context, type, locality);
                    benchsupport::NativeStatement statement(native.Handle(), ground.Natively(s.text));
                    for (const QVariantList &row : statement.Rows(s.params)) {
                        sorted(row.value(8), row.value(9));
                        ++nativeScanned;
                    }
                }
            return benchsupport::Ms(t);
        });
    Print(QStringLiteral("census loop: %1 groups, two lists").arg(groups.size()), census,
          rows(int(ourScanned), int(nativeScanned)), worst);
    std::printf("census loop per position scanned: %.2f us Halmex, %.2f us SQLite (%lld scanned, %lld groups)\n",
                ourScanned > 0 ? census.ours * 1000.0 / double(ourScanned) : 0.0,
                nativeScanned > 0 ? census.peer * 1000.0 / double(nativeScanned) : 0.0, ourScanned,
                qint64(groups.size()));

    // The persons list's whole report of one locality (its opening is recorded, not done); the fill
    // is the whole run without its statement.
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    std::vector<double> wholeRuns;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        TExportXLSModel filler(work);
        try {
            reports::PersonsList(context, filler, oneLocality, false);
        } catch (const platform::Error &e) {
            std::printf("persons list of %s: %s\n", qPrintable(oneLocality.locality), qPrintable(e.message()));
            break;
        }
        wholeRuns.push_back(benchsupport::Ms(t));
    }
    if (!wholeRuns.empty()) {
        const double whole = benchsupport::Median(wholeRuns);
        std::printf("%-46s %10.1f  (xls fill alone %.1f ms)\n", "persons list of one locality, whole report", whole,
                    std::max(0.0, whole - oneLocalityStatement));
    }
    std::printf("slowest: %s, %.2fx (%s)\n", qPrintable(worst.what), worst.ratio, qPrintable(benchsupport::LoadAverage()));
}

} // namespace

int main(int argc, char **argv)
{
    bool plans = false;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--plans") == 0)
            plans = qstrcmp(argv[i + 1], "1") == 0;
    return reportsbench::RunOnRegister(argc, argv, 3, [&](const QString &folder, const QString &work, int runs) {
        BenchRegister(folder, work, runs, plans);
    });
}
