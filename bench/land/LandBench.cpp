// Chapters 2a and 3 rebuilt from the parcels of chapter 2b for every household of one locality
// of a generated register (about ten parcels a household and year), against native SQLite
// reading the same rows, summing them the same way and writing the same rows.
// Usage: land_bench [households=50000] [runs=5] [folder]
// (the register is made in <folder>/Data when it holds none, so that a run after the first reuses it)
//
// Native SQLite: one file, WAL journal, synchronous=FULL (the commit flushed, as ours flushes
// its redo log), the tables the work reads at full width (every column, all years) with the
// layer's key indexes, statements prepared once, the run one transaction. Before each run both
// sides get other values in the chosen rows (untimed), so that every run writes changed rows;
// the runs of the two sides alternate, the order changing from one to the next.
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "editor/positions/RegisterStore.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"
#include "records/parcels/LandFromParcels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Year = 2022;
const char *const Families[] = {"TOT", "LOC", "ALTE", "INTRA", "EXTRA"};

QStringList cap2aColumns()
{
    QStringList columns;
    for (const char *f : Families)
        for (int n = 1; n <= 18; ++n)
            columns << QLatin1String(f) + QString::number(n);
    return columns;
}

// The same work as RecalculateLand for a locality, on native SQLite: the chosen chapter 2a rows,
// the parcels grouped by household, category and place, the rows rebuilt and written back.
int nativeRecalculation(benchsupport::NativeDatabase &native, const QString &locality)
{
    const QString chosen = QStringLiteral("FROM Cap2A A JOIN Identificare I ON I.IDID = A.IDID JOIN Volume V ON V.IDVOL = I.IDVOL "
                                          "WHERE A.ANUL = ?1 AND V.LOCALIT = ?2");
    const QStringList columns = cap2aColumns();
    QStringList set;
    for (int n = 1; n <= 18; ++n)
        for (const char *f : {"TOT", "LOC", "INTRA", "EXTRA"})
            set << QLatin1String(f) + QString::number(n) + QStringLiteral(" = ?");
    
    native.Exec(QStringLiteral("BEGIN"));
    benchsupport::NativeStatement log(native.Handle(), QStringLiteral("INSERT INTO Log (IDLOG, ACTIUNE) VALUES (?, 'Recalculare Cap.2a) si 3')"));
    log.Bind(1, 1);
    log.Step();
    benchsupport::NativeStatement groups(native.Handle(), QStringLiteral("SELECT B.IDID, B.CATEG, SUM(B.SUPIN), SUM(B.SUPEX) FROM Cap2B B "
                                                       "WHERE B.ANUL = ?1 AND B.INLOC = 'DA' AND B.IDID IN (SELECT A.IDID %1) "
                                                       "GROUP BY B.IDID, B.CATEG, B.INLOC ORDER BY B.IDID, B.CATEG")
                                            .arg(chosen));
    groups.Bind(1, Year);
    groups.Bind(2, locality);
    QHash<qint64, QList<records::ParcelSums>> sums;
    while (groups.Step()) {
        sqlite3_stmt *g = groups.Handle();
        sums[sqlite3_column_int64(g, 0)].append(
            {sqlite3_column_int64(g, 1), true, sqlite3_column_int64(g, 2), sqlite3_column_int64(g, 3)});
    }
    benchsupport::NativeStatement rows(native.Handle(), QStringLiteral("SELECT A.IDID, %1 %2 ORDER BY A.IDID")
                                          .arg(QStringLiteral("A.") + columns.join(QStringLiteral(", A.")), chosen));
    rows.Bind(1, Year);
    rows.Bind(2, locality);
    benchsupport::NativeStatement cap2a(native.Handle(), QStringLiteral("UPDATE Cap2A SET %1 WHERE IDID = ? AND ANUL = ?").arg(set.join(u',')));
    benchsupport::NativeStatement cap3(native.Handle(), QStringLiteral("UPDATE Cap3 SET S1 = ?1, S17 = ?1 + COALESCE(S2, 0) - COALESCE(S9, 0) "
                                                                             "WHERE IDID = ?2 AND ANUL = ?3"));
    int households = 0;
    while (rows.Step()) {
        sqlite3_stmt *r = rows.Handle();
        const qint64 idid = sqlite3_column_int64(r, 0);
        records::Cap2aValues existing{};
        for (int f = 0; f < records::FamilyCount; ++f)
            for (int n = 1; n <= 18; ++n)
                existing[f][n] = sqlite3_column_int64(r, 1 + f * 18 + (n - 1));
        const records::Cap2aValues v = records::RebuildCap2a(existing, sums.value(idid), false);
        cap2a.Reset();
        int k = 1;
        for (int n = 1; n <= 18; ++n)
            for (int f : {records::Tot, records::Loc, records::Intra, records::Extra})
                cap2a.Bind(k++, v[f][n]);
        cap2a.Bind(k++, idid);
        cap2a.Bind(k, Year);
        cap2a.Step();
        cap3.Reset();
        cap3.Bind(1, v[records::Loc][10]);
        cap3.Bind(2, idid);
        cap3.Bind(3, Year);
        cap3.Step();
        ++households;
    }
    native.Exec(QStringLiteral("COMMIT"));
    return households;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int households = argc > 1 ? std::max(10, QString::fromLocal8Bit(argv[1]).toInt()) : 50000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    try {
        QTemporaryDir temp;
        const QDir root(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path());
        const QString data = root.filePath(QStringLiteral("Data"));
        if (dbf::findFile(schema::tableFile(data, QStringLiteral("Cap2B"))).isEmpty())
            std::printf("%d parcels in all the years\n", generator::GenerateForBench(data, households).parcels);
        QFile::remove(root.filePath(QStringLiteral("native.db")));
        QFile::remove(root.filePath(QStringLiteral("native.db-wal")));

        sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
        reg::RegisterContext context;
        context.ProgramFolder = root.path();
        context.DataFolder = context.LocalDataFolder = data;
        context.UserLabel = QStringLiteral("bench");
        context.Db = &db;
        const positions::RegisterStore store{context, positions::registerYears(), {}, {}};
        const QString locality =
            db.scalar(QStringLiteral("SELECT MIN(LOCALIT) FROM %1").arg(store.table(QStringLiteral("Volume")))).toString().trimmed();
        const records::LandChoice choice{locality, {}, {}, {}, false};
        const int chosen = records::CountLandHouseholds(store, Year, choice);
        const qint64 parcels =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 B JOIN %2 I ON I.IDID = B.IDID JOIN %3 V ON V.IDVOL = I.IDVOL "
                                     "WHERE B.ANUL = ? AND V.LOCALIT = ?")
                          .arg(store.table(QStringLiteral("Cap2B")), store.table(QStringLiteral("Identificare")),
                               store.table(QStringLiteral("Volume"))),
                      {Year, locality})
                .toLongLong();
        std::printf("locality %s, year %d: %d households, %lld parcels\n", qPrintable(locality), Year, chosen, parcels);

        QElapsedTimer copied;
        copied.start();
        benchsupport::NativeDatabase native(root.filePath(QStringLiteral("native.db")));
        native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL"));
        for (const char *name : {"Cap2B", "Cap2A", "Cap3", "Identificare", "Volume", "Log"})
            benchsupport::CopyToNative(native, schema::tableFile(data, QLatin1String(name)));
        std::printf("native copy made in %.1f s\n", copied.elapsed() / 1000.0);

        // Values the recalculation never writes, other on each run, in the rows it rewrites.
        const QString chosenRows = QStringLiteral("WHERE ANUL = ? AND IDID IN (SELECT I.IDID FROM %2 I JOIN %3 V ON V.IDVOL = I.IDVOL "
                                                  "WHERE V.LOCALIT = ?)");
        const QString scramble = QStringLiteral("UPDATE %1 SET TOT10 = ? ") + chosenRows;
        const QString scrambleCap3 = QStringLiteral("UPDATE %1 SET S1 = ? ") + chosenRows;
        auto scrambleBoth = [&](int run) {
            const QVariantList params{-1000 - run, Year, locality};
            const QString identification = store.table(QStringLiteral("Identificare")), volume = store.table(QStringLiteral("Volume"));
            db.execute(scramble.arg(store.table(QStringLiteral("Cap2A")), identification, volume), params);
            db.execute(scrambleCap3.arg(store.table(QStringLiteral("Cap3")), identification, volume), params);
            native.Run(scramble.arg(QStringLiteral("Cap2A"), QStringLiteral("Identificare"), QStringLiteral("Volume")), params);
            native.Run(scrambleCap3.arg(QStringLiteral("Cap3"), QStringLiteral("Identificare"), QStringLiteral("Volume")), params);
        };
        auto oursRun = [&] {
            QElapsedTimer t;
            t.start();
            const records::LandReport report = records::RecalculateLand(store, Year, choice, QStringLiteral("1"));
            if (report.households != chosen)
                throw platform::Error(QStringLiteral("%1 gospodarii recalculate in loc de %2").arg(report.households).arg(chosen));
            return t.nsecsElapsed() / 1e6;
        };
        auto nativeRun = [&] {
            QElapsedTimer t;
            t.start();
            const int done = nativeRecalculation(native, locality);
            if (done != chosen)
                throw platform::Error(QStringLiteral("SQLite: %1 gospodarii in loc de %2").arg(done).arg(chosen));
            return t.nsecsElapsed() / 1e6;
        };

        // The first run of ours also builds the key indexes of the tables the generator wrote.
        scrambleBoth(0);
        std::printf("first run, with the key indexes built: %.0f ms (native %.0f ms)\n", oursRun(), nativeRun());
        int run = 0;
        const benchsupport::PairMedians m = benchsupport::Interleaved(runs, oursRun, nativeRun, [&] { scrambleBoth(++run); });
        std::printf("recalculation of chapters 2a and 3: ours %.0f ms, native SQLite %.0f ms, ratio %.2fx (median of %d runs "
                    "after the first, changed rows, both flushed at the commit; %s)\n",
                    m.ours, m.peer, m.ratio(), runs, qPrintable(benchsupport::LoadAverage()));
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "land_bench: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
