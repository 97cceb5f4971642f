// The maintenance tools on a generated register, against native SQLite (WAL, synchronous=FULL)
// holding the same rows: the merge of a generated archive (its tables attached, the same
// deletes and inserts in one transaction; ours counts the common positions first, as the
// window does), the year copy of every chapter (DELETE and INSERT ... SELECT per table in one
// transaction), and the whole integrity check, timed alone against the reminder's 15 minutes.
// Every run works on a fresh copy of the register, made untimed.
// Usage: maintenance_bench [--households 50000] [--archive 10000] [--runs 3] [--work FOLDER]
//        [--register FOLDER] (a generated register copied in place of making ours)
//        [--check 0] (leaves the integrity check out)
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

#include <algorithm>
#include <cstdio>

namespace {

using benchsupport::Ms;

long MaxRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Starts the peak resident size (VmHWM) afresh from the present one (Linux; nothing elsewhere).
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
// A size line of /proc/self/status ("VmHWM", "VmRSS"), in MB; -1 when missing.
long StatusMb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon is part of the match, and the number is the first word after it: "VmHWM:   204800
    // kB" is cut to "204800 kB", then to 204800, and gives 200 MB.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

// The target is emptied first and made with its parents, so the run folder exists as soon as its
// Data folder has been copied. Files directly in the source are taken, subfolders are not, and the
// first file that fails ends the bench through an exception.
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
    // The context points to the db member beside it, so a Program must not be copied. db is
    // declared first and so outlives context.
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
    // The database closes when the function returns, and SQLite then folds the WAL into the main
    // file; that makes the plain file copies taken in main complete.
    benchsupport::NativeDatabase native(file);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (const QString &table : maint::MergedTables())
        benchsupport::CopyToNative(native, schema::tableFile(folder, table));
    native.Exec(QStringLiteral("ANALYZE"));
}

// A query without rows and a NULL both give 0, so MAX or MIN over an empty table counts as 0 in
// the shifts of NativeMerge.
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
    // The ids of the two registers are unrelated, so a position is recognised by locality, type,
    // volume number and position number. C pairs our id with the archive's, and has to be filled
    // before the deletes below take our rows away.
    native.Exec(QStringLiteral("INSERT INTO C SELECT O.IDID, A.IDID FROM (SELECT V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.IDID FROM Identificare I "
                               "JOIN Volume V ON V.IDVOL = I.IDVOL) O JOIN (SELECT V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ, I.IDID FROM "
                               "U.Identificare I JOIN U.Volume V ON V.IDVOL = I.IDVOL) A ON O.LOCALIT = A.LOCALIT AND O.TIPRA = A.TIPRA "
                               "AND O.VOLUM = A.VOLUM AND O.POZ = A.POZ"));
    // The shift moves the archive's lowest id to just above our highest. With ours up to 120 and
    // the archive's starting at 5 it is 120 + 1 - 5 = 116, and 5 becomes 121. The household ids
    // get their shift the same way.
    const qint64 volumeShift = Scalar(native, QStringLiteral("SELECT MAX(IDVOL) FROM Volume")) + 1
                               - Scalar(native, QStringLiteral("SELECT MIN(IDVOL) FROM U.Volume"));
    const qint64 idShift = Scalar(native, QStringLiteral("SELECT MAX(IDID) FROM Identificare")) + 1
                           - Scalar(native, QStringLiteral("SELECT MIN(IDID) FROM U.Identificare"));
    native.Exec(QStringLiteral("BEGIN"));
    const QStringList &tables = maint::MergedTables();
    // mid(1) passes over the first table of the list, so the order of that list matters here.
    // Volume gets its own delete below, because a volume may still hold positions that are not
    // common.
    for (const QString &table : tables.mid(1))
        native.Exec(QStringLiteral("DELETE FROM %1 WHERE IDID IN (SELECT IDIDO FROM C)").arg(table));
    // Runs after the deletes from Identificare, when a volume may have lost its last position. The
    // test for NULL inside is needed: a single NULL in the list would make NOT IN true for no row,
    // and no volume would go.
    native.Exec(QStringLiteral("DELETE FROM Volume WHERE IDVOL NOT IN (SELECT IDVOL FROM Identificare WHERE IDVOL IS NOT NULL)"));
    // Built after the empty volumes have gone and before the archive's are inserted, so it matches
    // the archive with volumes of ours that remain. Grouping leaves one row per archive volume,
    // with the lowest of ours if several match; otherwise the join below would insert a position
    // twice.
    native.Exec(QStringLiteral("INSERT INTO CV SELECT MIN(D.IDVOL), A.IDVOL FROM Volume D JOIN U.Volume A ON D.LOCALIT = A.LOCALIT "
                               "AND D.TIPRA = A.TIPRA AND D.VOLUM = A.VOLUM GROUP BY A.IDVOL"));
    for (const QString &table : tables) {
        const QStringList columns = ColumnsOf(table);
        QStringList sources;
        for (const QString &c : columns) {
            // Besides Volume, Identificare alone has CV joined below, so another table with an
            // IDVOL column would need that join too. With a shift of 40, the archive's volume 7,
            // matched to our 12, becomes 12, while the unmatched 8 becomes 48 in Volume and in
            // Identificare alike.
            if (c == QLatin1String("IDVOL"))
                sources << (table == QLatin1String("Volume") ? QStringLiteral("S.IDVOL + %1").arg(volumeShift)
                                                             : QStringLiteral("COALESCE(CV.IDIDO, S.IDVOL + %1)").arg(volumeShift));
            else if (c == QLatin1String("IDID") || c == QLatin1String("IDID2"))
                sources << QStringLiteral("S.%1 + %2").arg(c).arg(idShift);
            else
                sources << QStringLiteral("S.") + c;
        }
        // Rows whose household is missing from the archive's Identificare are left behind. Volumes
        // are chosen differently, by having no partner in CV. The join on CV is a left one, so
        // positions of unmatched volumes stay in the result.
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
            // Cap11 has the years side by side in numbered columns of one row, 2 for 2021 and 3
            // for 2022, so the copy is an update in place and the delete and insert below do not
            // apply.
            if (table == QLatin1String("Cap11")) {
                native.Exec(QStringLiteral("UPDATE Cap11 SET SUPRAF3 = SUPRAF2, ANULT3 = ANULT2, TIP3 = TIP2"));
                continue;
            }
            QStringList columns = ColumnsOf(table), sources;
            // The year is replaced by the constant 2022 in the select list, and the other columns
            // stand for themselves. The table is both source and target; the filter on 2021 keeps
            // the new rows out of the source.
            for (const QString &c : columns)
                sources << (c == QLatin1String("ANUL") ? QStringLiteral("2022") : c);
            // Clearing 2022 first avoids old and copied rows side by side. A household with rows
            // in 2022 and none in 2021 is left with none in 2022.
            native.Exec(QStringLiteral("DELETE FROM %1 WHERE ANUL = 2022").arg(table));
            native.Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE ANUL = 2021")
                            .arg(table, columns.join(u','), sources.join(u',')));
        }
    native.Exec(QStringLiteral("COMMIT"));
}

// The integrity check's grouped queries, deletes and inserts on native SQLite, each step in a
// transaction of its own as ours: the five years from 2020; a group's row kept by rowid.
void NativeCheck(const QString &file)
{
    benchsupport::NativeDatabase native(file);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"));
    const QString years = QStringLiteral("WITH Y(A) AS (VALUES (2020), (2021), (2022), (2023), (2024)) ");
    // ANUL IS NULL is tested apart because NOT BETWEEN on a NULL is not true. The text has bare
    // ORs at its top level, so it can be extended with OR as it is, but needs brackets beside an
    // AND.
    const QString outside = QStringLiteral("IDID NOT IN (SELECT IDID FROM Identificare) OR ANUL IS NULL OR ANUL NOT BETWEEN 2020 AND 2024");
    auto step = [&native](const QStringList &statements) {
        native.Exec(QStringLiteral("BEGIN"));
        for (const QString &s : statements)
            native.Run(s);
        native.Exec(QStringLiteral("COMMIT"));
    };
    // Positions with no volume id, or one below 1, go first, and the volumes left without
    // positions are then counted and deleted in the same step.
    step({QStringLiteral("DELETE FROM Identificare WHERE IDVOL IS NULL OR IDVOL < 1"),
          QStringLiteral("SELECT A.IDVOL, COUNT(B.IDID) FROM Volume A LEFT JOIN Identificare B ON B.IDVOL = A.IDVOL GROUP BY A.IDVOL "
                         "HAVING COUNT(B.IDID) = 0"),
          QStringLiteral("DELETE FROM Volume WHERE IDVOL NOT IN (SELECT IDVOL FROM Identificare WHERE IDVOL IS NOT NULL)")});
    step({QStringLiteral("SELECT IDVOL, COUNT(*) FROM Volume GROUP BY IDVOL HAVING COUNT(*) > 1"),
          QStringLiteral("DELETE FROM Volume WHERE rowid NOT IN (SELECT MAX(rowid) FROM Volume GROUP BY IDVOL)")});
    // Volumes alike in locality, type and number are renumbered and not deleted, since positions
    // hang on them by IDVOL. If volume 12 stands twice, the row with the lower rowid keeps 12 and
    // the other becomes 100012.
    step({QStringLiteral("SELECT LOCALIT, TIPRA, VOLUM, COUNT(*) FROM Volume GROUP BY LOCALIT, TIPRA, VOLUM HAVING COUNT(*) > 1"),
          QStringLiteral("UPDATE Volume SET VOLUM = VOLUM + 100000 WHERE rowid NOT IN (SELECT MIN(rowid) FROM Volume GROUP BY LOCALIT, "
                         "TIPRA, VOLUM)")});
    step({QStringLiteral("DELETE FROM Identificare WHERE IDVOL NOT IN (SELECT IDVOL FROM Volume)")});
    // From here on IDID is unique and not NULL in Identificare. The later steps rest on that: one
    // NULL would make their NOT IN tests true for no row, and a double id would add missing rows
    // twice.
    step({QStringLiteral("DELETE FROM Identificare WHERE IDID IS NULL OR IDID = -1 OR rowid NOT IN (SELECT MIN(rowid) FROM "
                         "Identificare GROUP BY IDID)")});
    // A household can have several Cap1 rows in a year, so rowid decides just among those with
    // RAND = 1; other rows stay if their household and year are valid.
    step({QStringLiteral("DELETE FROM Cap1 WHERE %1 OR (RAND = 1 AND rowid NOT IN (SELECT MIN(rowid) FROM Cap1 WHERE RAND = 1 GROUP BY "
                         "IDID, ANUL))")
              .arg(outside)});
    // Pairs each household with each of the five years and adds a row with RAND 1 where there is
    // none. A household that has such rows for 2020 and 2021 gets three more, for 2022 to 2024.
    step({years + QStringLiteral("INSERT INTO Cap1 (IDID, ANUL, RAND, DECEDAT, CODSEX, COD, DENUM) SELECT I.IDID, Y.A, 1, 'NU', '1', "
                                 "'1', 'cap de gospodarie' FROM Identificare I, Y WHERE NOT EXISTS (SELECT 1 FROM Cap1 C WHERE "
                                 "C.IDID = I.IDID AND C.ANUL = Y.A AND C.RAND = 1)")});
    // perYear says that a table holds one row per household and year, so doubles are deleted;
    // missing says that absent years are filled in as well.
    struct Pass {
        const char *table;
        bool perYear, missing;
    };
    QList<Pass> passes = {{"Declaratii", true, false}, {"Cap2A", true, true}, {"Cap2B", false, false}, {"Fisiere", false, false}};
    for (const char *t : {"Cap3", "Cap4A", "Cap4A1", "Cap4B1", "Cap4B2", "Cap4C", "Cap5A", "Cap5B", "Cap5C", "Cap5D", "Cap6", "Cap7",
                          "Cap8", "Cap9", "Cap10A", "Cap10B"})
        passes << Pass{t, true, true};
    for (const char *t : {"Cap11", "Cap12", "Cap13", "Cap14", "Cap15A", "Cap15B", "Cap16"})
        passes << Pass{t, false, false};
    for (const Pass &pass : passes) {
        const QString table = QLatin1String(pass.table);
        QString remove = QStringLiteral("DELETE FROM %1 WHERE ").arg(table);
        if (!ColumnsOf(table).contains(QStringLiteral("ANUL")))
            remove += QStringLiteral("IDID NOT IN (SELECT IDID FROM Identificare)");
        else if (!pass.perYear)
            remove += outside;
        else
            remove += outside + QStringLiteral(" OR rowid NOT IN (SELECT MIN(rowid) FROM %1 GROUP BY IDID, ANUL)").arg(table);
        QStringList statements{remove};
        if (table == u"Fisiere")
            statements << QStringLiteral("SELECT IDID, ANUL, RAND, COUNT(*) FROM Fisiere GROUP BY IDID, ANUL, RAND HAVING COUNT(*) > 1");
        if (table == u"Cap11")
            statements << QStringLiteral("SELECT IDID, RAND, COUNT(*) FROM Cap11 GROUP BY IDID, RAND HAVING COUNT(*) > 1");
        step(statements);
        if (!pass.missing)
            continue;
        native.Exec(QStringLiteral("BEGIN"));
        const int added = native.Run(years + QStringLiteral("INSERT INTO %1 (IDID, ANUL) SELECT I.IDID, Y.A FROM Identificare I, Y WHERE "
                                                            "NOT EXISTS (SELECT 1 FROM %1 C WHERE C.IDID = I.IDID AND C.ANUL = Y.A)")
                                         .arg(table));
        if (added > 0) {
            for (const schema::ChapterShape &shape : schema::chapterShapes()) {
                if (shape.table.compare(table, Qt::CaseInsensitive) != 0)
                    continue;
                QStringList sets;
                // New rows hold just IDID and ANUL, so the numbered columns of the chapter are set
                // to 0. A family with prefix T in a shape of 3 rows gives T1 = 0, T2 = 0 and T3 =
                // 0.
                for (const schema::ChapterFamily &family : shape.families)
                    for (int n = 1; n <= shape.rows; ++n)
                        sets << QStringLiteral("%1%2 = 0").arg(family.prefix).arg(n);
                // A NULL in this one column marks a row as not yet filled. It is the first column
                // of the first family, except in Cap5A, where T1 is tested.
                const QString test = table == u"Cap5A" ? QStringLiteral("T1") : shape.families.first().prefix + QLatin1Char('1');
                native.Run(QStringLiteral("UPDATE %1 SET %2 WHERE %3 IS NULL").arg(table, sets.join(u','), test));
            }
        }
        native.Exec(QStringLiteral("COMMIT"));
    }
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
    bool withCheck = true;
    QString workFolder, registerFolder;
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
        else if (args[i] == u"--register")
            registerFolder = args[i + 1];
        else if (args[i] == u"--check")
            withCheck = args[i + 1] != u"0";
    }
    QTemporaryDir temp(workFolder.isEmpty() ? QDir::tempPath() + QStringLiteral("/maintenance_bench-XXXXXX")
                                            : workFolder + QStringLiteral("/maintenance_bench-XXXXXX"));
    const QString root = temp.path();
    try {
        const QString ours = root + QStringLiteral("/ours"), theirs = root + QStringLiteral("/theirs");
        if (registerFolder.isEmpty()) {
            generator::GenerateForBench(ours, households);
        } else {
            CopyFolder(registerFolder, ours);
        }
        generator::Options other;
        other.folder = theirs;
        other.households = archive;
        other.seed = 4242;
        generator::generateCommune(other);
        MakeNative(root + QStringLiteral("/ours.sqlite"), ours);
        MakeNative(root + QStringLiteral("/theirs.sqlite"), theirs);
        std::printf("\n%s, archive of %d households\n",
                    registerFolder.isEmpty() ? qPrintable(QStringLiteral("%1 households").arg(households)) : qPrintable(registerFolder),
                    archive);
        std::printf("%-44s %10s %10s %9s\n", "step (median ms)", "Halmex", "SQLite", "ratio");

        std::vector<double> merge, nativeMerge, copy, nativeCopy;
        qint64 common = 0;
        long mergePeak = -1, mergeStart = -1;
        for (int run = 0; run < runs; ++run) {
            const QString work = root + QStringLiteral("/run");
            QDir(work).removeRecursively();
            CopyFolder(ours, work + QStringLiteral("/Data"));
            CopyFolder(theirs, work + QStringLiteral("/Unpacked"));
            {
                Program p(work, work + QStringLiteral("/Data"));
                // The peak is reset before the clock starts, so that it belongs to this merge and
                // not to the generation of the registers or an earlier run.
                ResetPeak();
                mergeStart = StatusMb("VmRSS");
                QElapsedTimer t;
                t.start();
                const maint::BackupCounts counts = maint::CountBackup(p.context, work + QStringLiteral("/Unpacked"));
                maint::MergeBackup(p.context, work + QStringLiteral("/Unpacked"), counts, true);
                merge.push_back(Ms(t));
                mergePeak = std::max(mergePeak, StatusMb("VmHWM"));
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
            // The merge changed both the data folder and n.sqlite, so the year copy starts again
            // from the unchanged ones. Removing the whole folder also frees the name n.sqlite for
            // QFile::copy, which does not overwrite.
            QDir(work).removeRecursively();
            CopyFolder(ours, work + QStringLiteral("/Data"));
            {
                Program p(work, work + QStringLiteral("/Data"));
                maint::YearCopyPlan plan;
                // Index 1 is 2021 and 2 is 2022, the years NativeYearCopy has in its statements.
                // Annulled households are taken in as well, because the native statements do not
                // filter any out.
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
        std::printf("(memory during the merge: %ld MB at its start, %ld MB at its peak)\n", mergeStart, mergePeak);
        Print("year copy 2021 -> 2022, every chapter", benchsupport::Median(copy), benchsupport::Median(nativeCopy));

        const QString work = root + QStringLiteral("/run");
        std::vector<double> checks, nativeChecks;
        for (int run = 0; run < (withCheck ? runs : 0); ++run) {
            QDir(work).removeRecursively();
            CopyFolder(ours, work + QStringLiteral("/Data"));
            {
                Program p(work, work + QStringLiteral("/Data"));
                maint::CheckWindow quiet;
                // The check reports through these callbacks; here they do nothing, and
                // stopRequested answers no, so the check is not asked to stop before its end.
                quiet.addLine = quiet.appendToLine = quiet.setLabel = [](const QString &) {};
                quiet.advance = quiet.pump = [] {};
                quiet.stopRequested = [] { return false; };
                maint::IntegrityCheck check(p.context, {"2020", "2021", "2022", "2023", "2024"}, quiet);
                QElapsedTimer t;
                t.start();
                check.Run();
                checks.push_back(Ms(t));
                p.db.releaseAll();
            }
            QFile::copy(root + QStringLiteral("/ours.sqlite"), work + QStringLiteral("/n.sqlite"));
            {
                QElapsedTimer t;
                t.start();
                NativeCheck(work + QStringLiteral("/n.sqlite"));
                nativeChecks.push_back(Ms(t));
            }
        }
        QDir(work).removeRecursively();
        if (withCheck) {
            Print("whole integrity check", benchsupport::Median(checks), benchsupport::Median(nativeChecks));
            std::printf("(the reminder announces 15 minutes: %.1f min)\n", benchsupport::Median(checks) / 60000.0);
        }
        std::printf("largest memory of the run: %ld MB\n", MaxRssMb());
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
