// The national export of a generated register (every position, every chapter, one file per
// household and chapter) against a native SQLite peer: the same tables copied with the layer's
// key indexes, each stage's selection run on the same rows (every row read into values, as a
// dataset does) and the same files written, the same names and bytes, from memory, on the same
// file system. Also the problem-free checks (the run up to the folder choice) against the
// peer's selections of those steps, and the process's peak memory after each export.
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

#include <cstdio>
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

        // The export; the peer writes what ours wrote, read into memory first.
        const QString oursFolder = root.filePath(QStringLiteral("ours"));
        const QString peerFolder = root.filePath(QStringLiteral("peer"));
        QDir().mkpath(oursFolder);
        shell.pickedFolder = oursFolder;
        const double before = PeakMegabytes();
        ranexport::ExportDateRAN(context, setup, ui);
        std::printf("peak memory: %.1f MB before the first export, %.1f MB after it\n", before, PeakMegabytes());
        std::vector<std::pair<QString, QByteArray>> files;
        const QString exported = oursFolder + QStringLiteral("/RAN_05032024");
        QDirIterator it(exported, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                files.emplace_back(QDir(exported).relativeFilePath(f.fileName()), f.readAll());
        }
        std::printf("%zu files\n", files.size());
        const benchsupport::PairMedians whole = benchsupport::Interleaved(
            runs,
            [&] {
                QElapsedTimer t;
                t.start();
                ranexport::ExportDateRAN(context, setup, ui); // replaces the same day's folder
                return double(t.nsecsElapsed()) / 1e6;
            },
            [&] {
                QElapsedTimer t;
                t.start();
                QDir(peerFolder).removeRecursively();
                select(StageSelections());
                for (const auto &[name, bytes] : files) {
                    const QString path = peerFolder + u'/' + name;
                    QDir().mkpath(QFileInfo(path).path());
                    QFile out(path);
                    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
                        throw platform::Error(QStringLiteral("cannot write ") + path);
                }
                return double(t.nsecsElapsed()) / 1e6;
            });
        std::printf("export of %d households: ours %.1f ms, native %.1f ms, ratio %.2f (%s)\n", households, whole.ours, whole.peer,
                    whole.ratio(), qPrintable(benchsupport::LoadAverage()));
        std::printf("peak memory after every run: %.1f MB\n", PeakMegabytes());
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
