// The national export of a generated register (every position, every chapter, one file per
// household and chapter) against a native SQLite peer: the same tables copied with the layer's
// key indexes, each stage's selection run on the same rows (every row read into values, as a
// dataset does) and the same files written, the same names and bytes, from memory, on the same
// file system, each run of each side into a new folder. Also the problem-free checks (the run up
// to the folder choice) against the peer's selections of those steps, the first export's time per
// stage, and our exports' peak memory above the bench's own.
// Usage: export_bench [households=50000] [runs=3] [folder]
// (the register is made in <folder>/Data when it holds none, so that a run after the first reuses it)
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "ranexport/ExportRun.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <thread>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int Year = 2024;
const QString NotCancelled = QStringLiteral("(I.ANULAT IS NULL OR I.ANULAT <> 'DA')");

// The peak resident size of the process in MB (VmHWM).
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The processor time of the process so far, user and system, in seconds.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Removes a folder of exported files, its chapter folders side by side: where each deleted file
// waits for the device, the waits overlap.
void RemoveExport(const QString &folder)
{
    QStringList leaves;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (QFileInfo(it.next()).fileName().startsWith(QLatin1String("CAP")))
            leaves << it.filePath();
    std::vector<std::thread> threads;
    std::atomic<qsizetype> next = 0;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            for (qsizetype k = next++; k < leaves.size(); k = next++)
                QDir(leaves[k]).removeRecursively();
        });
    for (std::thread &thread : threads)
        thread.join();
    QDir(folder).removeRecursively();
}

// Sets the process's peak resident size back to its present size, which it returns in MB.
double ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return PeakMegabytes();
}

// The selections of the checks (the code list, the pairs, the households, the heads, the fiscal
// codes, the empty personal codes, the heads list).
QStringList CheckSelections()
{
    const QString positions = QStringLiteral(" FROM Identificare I JOIN Volume V ON V.IDVOL = I.IDVOL WHERE ") + NotCancelled;
    return {
        QStringLiteral("SELECT MAX(CNP) FROM Cap1 WHERE CNP LIKE '1010101%'"),
        QStringLiteral("SELECT JUDET, TIPLOC, SJUD, UAT, SUAT, LOC, SLOC FROM Siruta ORDER BY JUDET, UAT, LOC"),
        QStringLiteral("SELECT DISTINCT LOCALIT, SIRUTA FROM Volume ORDER BY LOCALIT"),
        QStringLiteral("SELECT I.IDID, I.POZ, I.SIRUTA2, I.SIRUTA3, I.SIRUTAR, V.TIPRA, V.LOCALIT, V.VOLUM") + positions
            + QStringLiteral(" ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ"),
        QStringLiteral("SELECT I.IDID, I.POZ, I.CNP1, C.CNP, V.TIPRA, V.LOCALIT, V.VOLUM FROM Identificare I JOIN Volume V ON "
                       "V.IDVOL = I.IDVOL JOIN Cap1 C ON C.IDID = I.IDID AND C.ANUL = 2024 AND C.RAND = 1 WHERE ")
            + NotCancelled + QStringLiteral(" AND V.TIPRA IN (1, 2) AND I.TIPEXPLOAT = 1 ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ"),
        QStringLiteral("SELECT I.IDID, I.POZ, I.CUIR, V.TIPRA, V.LOCALIT, V.VOLUM") + positions
            + QStringLiteral(" AND V.TIPRA IN (3, 4) ORDER BY V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ"),
        QStringLiteral("SELECT C.IDID, C.RAND FROM Cap1 C JOIN Identificare I ON I.IDID = C.IDID WHERE C.ANUL = 2024 AND ")
            + NotCancelled + QStringLiteral(" AND (C.CNP IS NULL OR TRIM(C.CNP) = '') ORDER BY C.IDID, C.RAND"),
        QStringLiteral("SELECT IDID, NUME, PRENUME, INIT, CNP FROM Cap1 WHERE ANUL = 2024 AND RAND = 1 ORDER BY IDID"),
    };
}

// The stages' selections, in the order of the export.
QStringList StageSelections()
{
    const QString positions = QStringLiteral(" FROM Identificare I JOIN Volume V ON V.IDVOL = I.IDVOL WHERE ") + NotCancelled;
    QStringList list{
        QStringLiteral("SELECT I.*, V.LOCALIT, V.TIPRA, V.SIRUTA AS VSIRUTA, V.VOLUM") + positions
            + QStringLiteral(" AND V.TIPRA IN (1, 2) ORDER BY V.TIPRA, V.LOCALIT, V.VOLUM, I.POZ"),
        QStringLiteral("SELECT I.*, V.LOCALIT, V.TIPRA, V.SIRUTA AS VSIRUTA, V.VOLUM") + positions
            + QStringLiteral(" AND V.TIPRA IN (3, 4) ORDER BY V.TIPRA, V.LOCALIT, V.VOLUM, I.POZ"),
        QStringLiteral("SELECT C.IDID, C.RAND, C.NUME, C.PRENUME, C.INIT, C.CNP, C.COD, I.CNP1 FROM Cap1 C JOIN Identificare I ON "
                       "I.IDID = C.IDID JOIN Volume V ON V.IDVOL = I.IDVOL WHERE C.ANUL = 2024 AND ")
            + NotCancelled + QStringLiteral(" AND V.TIPRA IN (1, 2) ORDER BY C.IDID, C.COD"),
    };
    const QString records = QStringLiteral(" R JOIN Identificare I ON I.IDID = R.IDID WHERE ") + NotCancelled;
    list << QStringLiteral("SELECT R.*") + QStringLiteral(" FROM Cap2B") + records
                + QStringLiteral(" AND R.ANUL = 2024 AND R.INLOC = 'DA' ORDER BY R.IDID, R.RAND");
    for (const schema::ChapterShape &shape : schema::chapterShapes())
        list << QStringLiteral("SELECT C.* FROM %1 C JOIN Identificare I ON I.IDID = C.IDID WHERE C.ANUL = 2024 AND ").arg(shape.table)
                    + NotCancelled + QStringLiteral(" ORDER BY C.IDID");
    list << QStringLiteral("SELECT R.*, V.SIRUTA AS VSIRUTA FROM Cap11 R JOIN Identificare I ON I.IDID = R.IDID JOIN Volume V ON "
                           "V.IDVOL = I.IDVOL WHERE ")
                + NotCancelled + QStringLiteral(" AND R.SUPRAF5 > 0 ORDER BY R.IDID, R.RAND");
    for (const char *table : {"Cap12:ID12", "Cap13:ID13", "Cap14:ID14", "Cap15A:ID15A", "Cap15B:ID15B"}) {
        const QStringList parts = QString::fromLatin1(table).split(u':');
        list << QStringLiteral("SELECT R.* FROM ") + parts[0] + records + QStringLiteral(" ORDER BY R.IDID, R.") + parts[1];
    }
    list << QStringLiteral("SELECT I.IDID, V.TIPRA, I.NUME1, I.CNP1, I.CUIR, I.NUME3") + positions + QStringLiteral(" ORDER BY I.IDID");
    list << QStringLiteral("SELECT DISTINCT R.IDID FROM Cap16") + records + QStringLiteral(" ORDER BY R.IDID");
    list << QStringLiteral("SELECT IDID, DATAM, NRMENT, RAND, OBS FROM Cap16 ORDER BY IDID, DATAM, NRMENT, RAND");
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int households = argc > 1 ? std::max(10, QString::fromLocal8Bit(argv[1]).toInt()) : 50000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3;
    try {
        QTemporaryDir temp;
        const QDir root(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path());
        const QString data = root.filePath(QStringLiteral("Data"));
        sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
        if (dbf::findFile(schema::tableFile(data, QStringLiteral("Cap1"))).isEmpty()) {
            generator::GenerateForBench(data, households);
            // The unit's code list over the generator's localities; the entities' and the other
            // localities' people's codes set, so that the checks find no problem.
            const QString volume = sql::table(schema::tableFile(data, QStringLiteral("Volume")));
            const QString siruta = sql::table(schema::tableFile(data, QStringLiteral("Siruta")));
            sql::Dataset localities = db.select(QStringLiteral("SELECT DISTINCT LOCALIT, SIRUTA FROM %1").arg(volume));
            db.execute(QStringLiteral("CREATE TABLE %1 (CODJUD DECIMAL(6,0), JUDET CHAR(32), TIPLOC CHAR(1), SJUD CHAR(3), "
                                      "UAT CHAR(40), SUAT CHAR(6), LOC CHAR(40), SLOC CHAR(6))")
                           .arg(siruta));
            for (localities.first(); !localities.eof(); localities.next())
                db.execute(QStringLiteral("INSERT INTO %1 VALUES (37, 'VASLUI', 'C', '37', 'DELENI', '20297', ?, ?)").arg(siruta),
                           {localities.value(0), localities.value(1)});
            localities.first();
            const QString code = localities.value(1).toString();
            db.execute(QStringLiteral("UPDATE %1 SET SIRUTA2 = ?, SIRUTA3 = ?, SIRUTAR = ?, CUIR = '18547290'")
                           .arg(sql::table(schema::tableFile(data, QStringLiteral("Identificare")))),
                       {code, code, code});
        }
        reg::RegisterContext context;
        context.ProgramFolder = root.path();
        context.DataFolder = context.LocalDataFolder = data;
        context.UserLabel = QStringLiteral("bench");
        context.YearInWork = Year;
        context.Db = &db;
        const ranexport::ExportSetup setup{36, QStringLiteral("VASLUI"), QStringLiteral("20297"), Year,
                                           QDateTime(QDate(2024, 3, 5), QTime(12, 0)), [] { return QTime(12, 0); }};
        ranexport::ExportUi ui;
        ui.message = [](const QString &, const QString &, int, int) { return int(TErori::ResultDa); };
        // Each stage's time, from the end of the one before (its selection runs before its
        // caption is shown) to its own end, kept for the first timed export only.
        std::vector<std::pair<QString, double>> stages;
        QElapsedTimer sinceStage;
        QString stageCaption;
        bool timingStages = false;
        ui.stageStart = [&](const QString &caption, int) { stageCaption = caption; };
        ui.finish = [&] {
            if (timingStages)
                stages.emplace_back(stageCaption, benchsupport::Ms(sinceStage));
            sinceStage.start();
        };
        shell::RecordingShell shell;
        shell::ScopedDesktop desktop(shell);
        // A first run stores the placeholder codes, so that every timed run finds none to write.
        shell.pickedFolder.reset();
        ranexport::ExportDateRAN(context, setup, ui);

        QFile::remove(root.filePath(QStringLiteral("native.db")));
        QElapsedTimer copied;
        copied.start();
        benchsupport::NativeDatabase native(root.filePath(QStringLiteral("native.db")));
        for (const QString &table : schema::creationOrder())
            if (table != u"Log")
                benchsupport::CopyToNative(native, schema::tableFile(data, table));
        std::printf("native copy made in %.1f s\n", copied.elapsed() / 1000.0);

        auto select = [&](const QStringList &statements) {
            int rows = 0;
            for (const QString &statement : statements) {
                benchsupport::NativeStatement st(native.Handle(), statement);
                rows += st.Run();
            }
            return rows;
        };

        // The checks: the run up to the folder picker, which the test's desktop cancels.
        const benchsupport::PairMedians checks = benchsupport::Interleaved(
            runs,
            [&] {
                QElapsedTimer t;
                t.start();
                shell.pickedFolder.reset();
                ranexport::ExportDateRAN(context, setup, ui);
                return double(t.nsecsElapsed()) / 1e6;
            },
            [&] {
                QElapsedTimer t;
                t.start();
                select(CheckSelections());
                return double(t.nsecsElapsed()) / 1e6;
            });
        std::printf("checks of %d households: ours %.1f ms, native %.1f ms, ratio %.2f (%s)\n", households, checks.ours, checks.peer,
                    checks.ratio(), qPrintable(benchsupport::LoadAverage()));

        // The export; the peer writes what ours wrote, read into memory first. Each timed run
        // of either side writes into a folder of its own, deleted untimed right after it:
        // replacing the day's folder would time the deletion of the run before, the file
        // system's cost and the same for any program (on a disk mounted with discard each
        // deleted file waits for the device, and that outweighed the export).
        const QString oursFolder = root.filePath(QStringLiteral("ours"));
        const QString peerFolder = root.filePath(QStringLiteral("peer"));
        auto chosen = [&](int run) { return oursFolder + u'/' + QString::number(run); };
        RemoveExport(oursFolder);
        RemoveExport(peerFolder);
        QDir().mkpath(chosen(0));
        shell.pickedFolder = chosen(0);
        const double before = PeakMegabytes();
        timingStages = true;
        const double cpuBefore = CpuSeconds();
        QElapsedTimer first;
        first.start();
        sinceStage.start();
        ranexport::ExportDateRAN(context, setup, ui);
        timingStages = false;
        std::printf("first export: %.1f ms, of it %.1f s on the processor (%s)\n", benchsupport::Ms(first), CpuSeconds() - cpuBefore,
                    qPrintable(benchsupport::LoadAverage()));
        std::printf("peak memory: %.1f MB before the first export, %.1f MB after it\n", before, PeakMegabytes());
        for (const auto &[caption, ms] : stages)
            std::printf("  %-26s %9.1f ms  %7.1f us per household\n", qPrintable(caption), ms, ms * 1000.0 / households);
        std::vector<std::pair<QString, QByteArray>> files;
        QStringList subfolders;
        qint64 bytesHeld = 0;
        const QString exported = chosen(0) + QStringLiteral("/RAN_05032024");
        QDirIterator it(exported, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) {
                files.emplace_back(QDir(exported).relativeFilePath(f.fileName()), f.readAll());
                bytesHeld += files.back().second.size();
                const QString subfolder = QFileInfo(files.back().first).path();
                if (!subfolders.contains(subfolder))
                    subfolders << subfolder;
            }
        }
        std::printf("%zu files, %.1f MB held for the peer\n", files.size(), bytesHeld / 1048576.0);
        RemoveExport(chosen(0));
        int oursRun = 0;
        int peerRun = 0;
        double oursPeak = 0;
        const benchsupport::PairMedians whole = benchsupport::Interleaved(
            runs,
            [&] {
                QDir().mkpath(chosen(++oursRun));
                shell.pickedFolder = chosen(oursRun);
                const double resident = ResetPeak();
                QElapsedTimer t;
                t.start();
                ranexport::ExportDateRAN(context, setup, ui);
                const double ms = double(t.nsecsElapsed()) / 1e6;
                oursPeak = std::max(oursPeak, PeakMegabytes() - resident);
                RemoveExport(chosen(oursRun));
                return ms;
            },
            [&] {
                const QString folder = peerFolder + u'/' + QString::number(++peerRun);
                QElapsedTimer t;
                t.start();
                select(StageSelections());
                for (const QString &subfolder : std::as_const(subfolders))
                    QDir().mkpath(folder + u'/' + subfolder);
                for (const auto &[name, bytes] : files) {
                    QFile out(folder + u'/' + name);
                    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
                        throw platform::Error(QStringLiteral("cannot write ") + out.fileName());
                }
                const double ms = double(t.nsecsElapsed()) / 1e6;
                RemoveExport(folder);
                return ms;
            });
        std::printf("export of %d households: ours %.1f ms, native %.1f ms, ratio %.2f (%s)\n", households, whole.ours, whole.peer,
                    whole.ratio(), qPrintable(benchsupport::LoadAverage()));
        std::printf("peak memory of our timed exports above what the bench held before each (the peer's %.1f MB of files left "
                    "out): %.1f MB\n",
                    bytesHeld / 1048576.0, oursPeak);
        RemoveExport(oursFolder);
        RemoveExport(peerFolder);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
