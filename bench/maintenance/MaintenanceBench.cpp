// The maintenance tools on a generated register, against native SQLite (WAL, synchronous=FULL)
// holding the same rows: the merge of a generated archive (its tables attached, the same
// deletes and inserts in one transaction; ours counts the common positions first, as the
// window does), the year copy of every chapter (DELETE and INSERT ... SELECT per table in one
// transaction), and the whole integrity check, timed alone against the reminder's 15 minutes.
// Every run works on a fresh copy of the register, made untimed.
// Usage: maintenance_bench [--households 50000] [--archive 10000] [--runs 3] [--work FOLDER]
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "maintenance/check/IntegrityCheck.h"
#include "maintenance/merge/BackupMerge.h"
#include "maintenance/yearcopy/YearCopy.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

using benchsupport::Ms;

long MaxRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void CopyFolder(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QFileInfo &f : QDir(from).entryInfoList(QDir::Files))
        if (!QFile::copy(f.absoluteFilePath(), QDir(to).filePath(f.fileName())))
            throw platform::Error(QStringLiteral("Nu pot copia ") + f.fileName());
}

// A program folder over a data folder, with its own database.
struct Program {
    explicit Program(const QString &root, const QString &data)
        : db(root + QStringLiteral("/TmpSQL"))
    {
        QDir().mkpath(root + QStringLiteral("/Temp"));
        context.ProgramFolder = root;
        context.DataFolder = context.LocalDataFolder = data;
        context.TempFolder = root + QStringLiteral("/Temp");
        context.WindowsFolder = root + QStringLiteral("/win");
        context.UserLabel = QStringLiteral("BENCH");
        context.Db = &db;
    }
    sql::Database db;
    reg::RegisterContext context;
};

QStringList ColumnsOf(const QString &table)
{
    QStringList names;
    for (const dbf::Column &c : schema::shapeOf(table))
        names << c.name;
    return names;
}

// The native database of a folder's merged tables.
void MakeNative(const QString &file, const QString &folder)
{
    QFile::remove(file);
    benchsupport::NativeDatabase native(file);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (const QString &table : maint::MergedTables())
        benchsupport::CopyToNative(native, schema::tableFile(folder, table));
    native.Exec(QStringLiteral("ANALYZE"));
}

qint64 Scalar(benchsupport::NativeDatabase &native, const QString &text)
{
    benchsupport::NativeStatement s(native.Handle(), text);
    const QList<QVariantList> rows = s.Rows();
    return rows.isEmpty() || rows[0].isEmpty() ? 0 : rows[0][0].toLongLong();
}

// The merge's statements on native SQLite: the common positions, the shifts from the ids in
// use, the volumes joined and every table copied, in one transaction (replace mode).
void NativeMerge(const QString &ours, const QString &theirs)
{
    benchsupport::NativeDatabase native(ours);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"));
    native.Exec(QStringLiteral("ATTACH DATABASE '%1' AS U").arg(theirs));
    native.Exec(QStringLiteral("CREATE TEMP TABLE C (IDIDO INTEGER, IDIDI INTEGER); CREATE TEMP TABLE CV (IDIDO INTEGER, IDIDI INTEGER)"));
    native.Exec(QStringLiteral("INSERT INTO C SELECT O.IDID, A.IDID FROM (SELECT V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.IDID FROM Identificare I "
                               "JOIN Volume V ON V.IDVOL = I.IDVOL) O JOIN (SELECT V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.IDID FROM "
                               "U.Identificare I JOIN U.Volume V ON V.IDVOL = I.IDVOL) A ON O.LOCALIT = A.LOCALIT AND O.TIPRA = A.TIPRA "
                               "AND O.VOLUM = A.VOLUM AND O.POZ = A.POZ"));
    const qint64 volumeShift = Scalar(native, QStringLiteral("SELECT MAX(IDVOL) FROM Volume")) + 1
                               - Scalar(native, QStringLiteral("SELECT MIN(IDVOL) FROM U.Volume"));
    const qint64 idShift = Scalar(native, QStringLiteral("SELECT MAX(IDID) FROM Identificare")) + 1
                           - Scalar(native, QStringLiteral("SELECT MIN(IDID) FROM U.Identificare"));
    native.Exec(QStringLiteral("BEGIN"));
    const QStringList &tables = maint::MergedTables();
    for (const QString &table : tables.mid(1))
        native.Exec(QStringLiteral("DELETE FROM %1 WHERE IDID IN (SELECT IDIDO FROM C)").arg(table));
    native.Exec(QStringLiteral("DELETE FROM Volume WHERE IDVOL NOT IN (SELECT IDVOL FROM Identificare WHERE IDVOL IS NOT NULL)"));
    native.Exec(QStringLiteral("INSERT INTO CV SELECT MIN(D.IDVOL), A.IDVOL FROM Volume D JOIN U.Volume A ON D.LOCALIT = A.LOCALIT "
                               "AND D.TIPRA = A.TIPRA AND D.VOLUM = A.VOLUM GROUP BY A.IDVOL"));
    for (const QString &table : tables) {
        const QStringList columns = ColumnsOf(table);
        QStringList sources;
        for (const QString &c : columns) {
            if (c == QLatin1String("IDVOL"))
                sources << (table == QLatin1String("Volume") ? QStringLiteral("S.IDVOL + %1").arg(volumeShift)
                                                             : QStringLiteral("COALESCE(CV.IDIDO, S.IDVOL + %1)").arg(volumeShift));
            else if (c == QLatin1String("IDID") || c == QLatin1String("IDID2"))
                sources << QStringLiteral("S.%1 + %2").arg(c).arg(idShift);
            else
                sources << QStringLiteral("S.") + c;
        }
        QString from = QStringLiteral("U.%1 S").arg(table);
        QString where = QStringLiteral("S.IDID IN (SELECT IDID FROM U.Identificare)");
        if (table == QLatin1String("Volume"))
            where = QStringLiteral("S.IDVOL NOT IN (SELECT IDIDI FROM CV)");
        else if (table == QLatin1String("Identificare"))
            from += QStringLiteral(" LEFT JOIN CV ON CV.IDIDI = S.IDVOL");
        native.Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
                        .arg(table, columns.join(u','), sources.join(u','), from, where));
    }
    native.Exec(QStringLiteral("COMMIT"));
}

// The year copy of every chapter on native SQLite: 2022's rows replaced by 2021's.
void NativeYearCopy(const QString &file)
{
    benchsupport::NativeDatabase native(file);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; BEGIN"));
    for (const maint::ChapterBox &box : maint::chapterBoxes())
        for (const QString &table : box.tables) {
            if (table == QLatin1String("Cap11")) {
                native.Exec(QStringLiteral("UPDATE Cap11 SET SUPRAF3 = SUPRAF2, ANULT3 = ANULT2, TIP3 = TIP2"));
                continue;
            }
            QStringList columns = ColumnsOf(table), sources;
            for (const QString &c : columns)
                sources << (c == QLatin1String("ANUL") ? QStringLiteral("2022") : c);
            native.Exec(QStringLiteral("DELETE FROM %1 WHERE ANUL = 2022").arg(table));
            native.Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE ANUL = 2021")
                            .arg(table, columns.join(u','), sources.join(u',')));
        }
    native.Exec(QStringLiteral("COMMIT"));
}

void Print(const char *what, double ours, double peer)
{
    std::printf("%-44s %10.1f %10.1f %8.2fx  %s\n", what, ours, peer, peer > 0 ? ours / peer : 0.0,
                qPrintable(benchsupport::LoadAverage()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int households = 50000, archive = 10000, runs = 3;
    QString workFolder;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households")
            households = args[i + 1].toInt();
        else if (args[i] == u"--archive")
            archive = args[i + 1].toInt();
        else if (args[i] == u"--runs")
            runs = args[i + 1].toInt();
        else if (args[i] == u"--work")
            workFolder = args[i + 1];
    }
    QTemporaryDir temp(workFolder.isEmpty() ? QDir::tempPath() + QStringLiteral("/maintenance_bench-XXXXXX")
                                            : workFolder + QStringLiteral("/maintenance_bench-XXXXXX"));
    const QString root = temp.path();
    try {
        const QString ours = root + QStringLiteral("/ours"), theirs = root + QStringLiteral("/theirs");
        generator::GenerateForBench(ours, households);
        generator::Options other;
        other.folder = theirs;
        other.households = archive;
        other.seed = 4242;
        generator::generateCommune(other);
        MakeNative(root + QStringLiteral("/ours.sqlite"), ours);
        MakeNative(root + QStringLiteral("/theirs.sqlite"), theirs);
        std::printf("\n%d households, archive of %d\n", households, archive);
        std::printf("%-44s %10s %10s %9s\n", "step (median ms)", "Halmex", "SQLite", "ratio");

        std::vector<double> merge, nativeMerge, copy, nativeCopy;
        qint64 common = 0;
        for (int run = 0; run < runs; ++run) {
            const QString work = root + QStringLiteral("/run");
            QDir(work).removeRecursively();
            CopyFolder(ours, work + QStringLiteral("/Data"));
            CopyFolder(theirs, work + QStringLiteral("/Unpacked"));
            {
                Program p(work, work + QStringLiteral("/Data"));
                QElapsedTimer t;
                t.start();
                const maint::BackupCounts counts = maint::CountBackup(p.context, work + QStringLiteral("/Unpacked"));
                maint::MergeBackup(p.context, work + QStringLiteral("/Unpacked"), counts, true);
                merge.push_back(Ms(t));
                common = counts.common;
                p.db.releaseAll();
            }
            QFile::remove(work + QStringLiteral("/n.sqlite"));
            QFile::copy(root + QStringLiteral("/ours.sqlite"), work + QStringLiteral("/n.sqlite"));
            {
                QElapsedTimer t;
                t.start();
                NativeMerge(work + QStringLiteral("/n.sqlite"), root + QStringLiteral("/theirs.sqlite"));
                nativeMerge.push_back(Ms(t));
            }
            QDir(work).removeRecursively();
            CopyFolder(ours, work + QStringLiteral("/Data"));
            {
                Program p(work, work + QStringLiteral("/Data"));
                maint::YearCopyPlan plan;
                plan.fromIndex = 1;
                plan.toIndex = 2;
                for (const maint::ChapterBox &box : maint::chapterBoxes())
                    plan.tickedBoxes.insert(box.number);
                plan.households.withAnnulled = true;
                QElapsedTimer t;
                t.start();
                maint::CopyYear(p.context, plan);
                copy.push_back(Ms(t));
                p.db.releaseAll();
            }
            QFile::copy(root + QStringLiteral("/ours.sqlite"), work + QStringLiteral("/n.sqlite"));
            {
                QElapsedTimer t;
                t.start();
                NativeYearCopy(work + QStringLiteral("/n.sqlite"));
                nativeCopy.push_back(Ms(t));
            }
        }
        std::printf("(%lld common positions replaced)\n", common);
        Print("merge of the archive", benchsupport::Median(merge), benchsupport::Median(nativeMerge));
        Print("year copy 2021 -> 2022, every chapter", benchsupport::Median(copy), benchsupport::Median(nativeCopy));

        const QString work = root + QStringLiteral("/run");
        QDir(work).removeRecursively();
        CopyFolder(ours, work + QStringLiteral("/Data"));
        {
            Program p(work, work + QStringLiteral("/Data"));
            maint::CheckWindow quiet;
            quiet.addLine = quiet.appendToLine = quiet.setLabel = [](const QString &) {};
            quiet.advance = quiet.pump = [] {};
            quiet.stopRequested = [] { return false; };
            maint::IntegrityCheck check(p.context, {"2020", "2021", "2022", "2023", "2024"}, quiet);
            QElapsedTimer t;
            t.start();
            check.Run();
            std::printf("%-44s %10.1f ms (the reminder announces 15 minutes)\n", "whole integrity check", Ms(t));
        }
        std::printf("largest memory of the run: %ld MB\n", MaxRssMb());
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
