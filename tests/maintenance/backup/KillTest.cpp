// File replacements killed at chosen steps (in a child process, HALMEX_KILL_AT): what the next
// start finds, finishes and cleans.
#include "tests/maintenance/backup/BackupFixture.h"

#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/DataReplace.h"
#include "platform/base/Error.h"
#include "platform/base/OwnTemp.h"
#include "platform/base/ReplacingFile.h"
#include "platform/dbf/Table.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The helper program runs in a process of its own, so the kill ends that process and not the test
// run.
bool killedAt(const QString &step, const QStringList &args)
{
    return testsupport::killedAt(QStringLiteral("backup_kill_child"), step, args);
}

// Takes the files directly in the folder, hidden ones too, but does not descend. The restore area
// inside the data folder therefore stays out of the comparisons, which BackupFixture::tree() would
// not manage.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(f.fileName(), readFile(f.absoluteFilePath()));
    return files;
}

// Names only, without the folder, so that the result can be compared with what removeAbandoned
// returns.
QStringList ownTemps(const QString &folder)
{
    QStringList found;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (platform::owntemp::isOwnTemp(name))
            found.append(name);
    return found;
}

} // namespace

// The four cases run in turn over the same files. Each takes its own snapshot first, and each must
// end with its leftover removed, since the next case expects to find exactly one temp.
TEST(KilledReplacement, LeavesOnlyARecognisedTempThatArchivesSkipAndTheNextStartRemoves)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("Data");
    QDir().mkpath(data);
    const QString table = QDir(data).filePath("Cap1.dbf");
    {
        // The block ends the Table's life before the child process opens the same file, which
        // restructure does in Exclusive mode. Record 0 is marked deleted so that the pack has a
        // deleted record to deal with.
        dbf::Table t = dbf::Table::create(table, {dbf::Column::character("NUME", 10)});
        t.append({QStringLiteral("ION")});
        t.append({QStringLiteral("ANA")});
        t.setDeleted(0);
    }
    const QString settings = QDir(data).filePath("Halmex.set");
    writeFile(settings, "[CONST]\r\nCOMUNA=X\r\n");
    const QString archive = dir.filePath("Copie.hbk");
    writeFile(archive, "an earlier archive");

    struct Case {
        const char *step;
        QStringList args;
        // Where the temp is expected: beside the file being replaced. The archive goes to the root
        // folder, the table and the settings are in Data.
        QString folder;
    };
    const Case cases[] = {
        {"table-before-rename", {"pack", table}, data},
        {"table-before-rename", {"restructure", table}, data},
        {"settings-before-rename", {"setting", settings}, data},
        {"replace-before-rename", {"archive", archive, table, settings}, dir.path()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.first().toStdString());
        const QMap<QString, QByteArray> before = filesOf(c.folder);
        ASSERT_TRUE(killedAt(QString::fromLatin1(c.step), c.args));
        const QStringList left = ownTemps(c.folder);
        ASSERT_EQ(left.size(), 1);
        // The files it was to replace are untouched, and no archive takes the leftover.
        QMap<QString, QByteArray> now = filesOf(c.folder);
        // With the one leftover taken out, names and contents must equal the snapshot, so neither
        // a changed target nor a second stray file can slip through.
        now.remove(left.first());
        EXPECT_EQ(now, before);
        QStringList listed;
        hbk::ListFolderFiles(c.folder, listed);
        for (const QString &f : listed)
            EXPECT_FALSE(platform::owntemp::isOwnTemp(QFileInfo(f).fileName())) << f.toStdString();

        // The returned list must name exactly the leftover found above, so removing too much fails
        // the test as well as removing too little.
        EXPECT_EQ(platform::owntemp::removeAbandoned(c.folder), left);
        EXPECT_TRUE(ownTemps(c.folder).isEmpty());
    }
}

// Between begin() and commit() the temp has the same kind of name as an abandoned one, yet its
// writer still needs it: were it removed here, commit() would have nothing to put in place of
// Copie.hbk.
TEST(KilledReplacement, ATempBeingWrittenIsLeftToItsWriter)
{
    QTemporaryDir dir;
    platform::ReplacingFile writing(dir.filePath("Copie.hbk"));
    ASSERT_TRUE(writing.begin());
    writing.write("half");
    EXPECT_TRUE(platform::owntemp::removeAbandoned(dir.path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(writing.fileName()));
    ASSERT_TRUE(writing.commit());
    EXPECT_EQ(readFile(dir.filePath("Copie.hbk")), QByteArray("half"));
    EXPECT_TRUE(ownTemps(dir.path()).isEmpty());
}

namespace {

// A program folder whose data a restore replaces: three non-empty files and an empty one, and
// the unpacked archive of three files.
struct RestoreFolders {
    // Members are initialised in the order they are declared, and each path is built from earlier
    // ones: root, then program, then data, then area. Moving one above its source would build it
    // from an object not yet constructed.
    QTemporaryDir root;
    QString program = root.filePath("Prog");
    QString data = program + "/Data";
    QString unpacked = program + "/Temp/Kvx1";
    QString area = data + "/DataRST";      // the data folder's restore area
    QString otherProgram = root.filePath("Prog2"); // a second workstation over the same data folder
    // The two sets overlap only in Volume.dbf. Cap1.dbf and Notes.txt must vanish from the data
    // folder, while Halmex.set is new there, so a half-done restore matches neither set.
    QMap<QString, QByteArray> oldFiles{{"Cap1.dbf", "old members"}, {"Notes.txt", "old notes"}, {"Volume.dbf", "old volume"}};
    QMap<QString, QByteArray> newFiles{{"Cap2A.dbf", "new land"}, {"Halmex.set", "[CONST]"}, {"Volume.dbf", "new volume"}};

    RestoreFolders()
    {
        QDir().mkpath(data);
        QDir().mkpath(unpacked);
        for (auto it = oldFiles.cbegin(); it != oldFiles.cend(); ++it)
            writeFile(data + "/" + it.key(), it.value());
        // Kept out of oldFiles because an empty file is not saved to DataBAK: it stays where it is
        // until the archive's Cap2A.dbf takes its place. dataBefore() adds it back for the tests
        // that expect untouched data.
        writeFile(data + "/Cap2A.dbf", "");
        for (auto it = newFiles.cbegin(); it != newFiles.cend(); ++it)
            writeFile(unpacked + "/" + it.key(), it.value());
        // A finished restore must have emptied DataBAK first; the tests compare that folder with
        // oldFiles exactly, so this file would show up as an extra.
        writeFile(program + "/DataBAK/Stale.dbf", "from an earlier restore");
    }
    QStringList args() const { return {"restore", program, data, unpacked}; }
    QMap<QString, QByteArray> dataBefore() const
    {
        QMap<QString, QByteArray> before = oldFiles;
        before.insert("Cap2A.dbf", "");
        return before;
    }
    // Looks for the record, the two work folders and any temps, in the area and in the program
    // folder. The area folder itself may remain.
    void expectNothingPending() const
    {
        EXPECT_FALSE(QFileInfo::exists(area + "/Restaurare.jnl"));
        EXPECT_FALSE(QFileInfo::exists(area + "/Noi"));
        EXPECT_FALSE(QFileInfo::exists(area + "/Vechi"));
        EXPECT_TRUE(ownTemps(area).isEmpty());
        EXPECT_TRUE(ownTemps(program).isEmpty());
    }
};

} // namespace

TEST(KilledRestore, TheNextStartFinishesItWhereverTheKillCame)
{
    // The order in which a restore works: record, move the old files out by name, place the new
    // ones by name, end. At restore-placed:Cap2A.dbf, for instance, all three old files are out
    // and one of the three new ones is in. The empty Cap2A.dbf has no move step.
    const char *steps[] = {"restore-recorded",         "restore-moved:Cap1.dbf",  "restore-moved:Notes.txt",
                           "restore-moved:Volume.dbf", "restore-placed:Cap2A.dbf", "restore-placed:Halmex.set",
                           "restore-placed:Volume.dbf", "restore-before-end"};
    for (const char *step : steps) {
        SCOPED_TRACE(step);
        RestoreFolders f;
        ASSERT_TRUE(killedAt(QString::fromLatin1(step), f.args()));
        EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::Finished);
        EXPECT_EQ(filesOf(f.data), f.newFiles);
        EXPECT_EQ(filesOf(f.program + "/DataBAK"), f.oldFiles);
        f.expectNothingPending();
        // A second call must find nothing: finishing also has to clear the record, or each later
        // start would repeat the work.
        EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::None);
    }
}

TEST(KilledRestore, KilledBeforeItsRecordTheDataAreUntouchedAndTheStagedCopyGoes)
{
    RestoreFolders f;
    // The staged copy is whole but nothing is recorded yet: the kill comes as the record is renamed.
    ASSERT_TRUE(killedAt("replace-before-rename", f.args()));
    EXPECT_EQ(filesOf(f.data), f.dataBefore());
    // Without a record there is nothing to finish or undo, so the answer is None although a staged
    // copy was lying there. The data must still match, the empty Cap2A.dbf included.
    EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::None);
    platform::owntemp::removeAbandoned(f.program);
    EXPECT_EQ(filesOf(f.data), f.dataBefore());
    f.expectNothingPending();
}

TEST(KilledRestore, ItsWorkTravelsWithTheDataFolder)
{
    RestoreFolders f;
    ASSERT_TRUE(killedAt("restore-moved:Cap1.dbf", f.args()));
    // Out of reach (a network share away): nothing is pending for this program, nothing is made.
    ASSERT_TRUE(QDir().rename(f.data, f.data + "-away"));
    EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::None);
    // Creating the missing folder here would hide the pending work behind an empty one, and the
    // rename back below would fail because its target exists.
    EXPECT_FALSE(QFileInfo::exists(f.data));
    ASSERT_TRUE(QDir().rename(f.data + "-away", f.data));
    EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::Finished);
    EXPECT_EQ(filesOf(f.data), f.newFiles);
    EXPECT_EQ(filesOf(f.program + "/DataBAK"), f.oldFiles);
}

TEST(KilledRestore, AnotherWorkstationOpeningTheFolderFinishesIt)
{
    for (const char *step : {"restore-recorded", "restore-moved:Notes.txt", "restore-placed:Halmex.set"}) {
        SCOPED_TRACE(step);
        RestoreFolders f;
        ASSERT_TRUE(killedAt(QString::fromLatin1(step), f.args()));
        // Only the data folder is common to both programs, so the second one must find all it
        // needs from there. Even when Cap1.dbf and Notes.txt were moved before the kill, all three
        // old files have to end up in its own DataBAK.
        EXPECT_EQ(backup::FinishPendingRestore(f.otherProgram, f.data), backup::PendingRestore::Finished);
        EXPECT_EQ(filesOf(f.data), f.newFiles);
        // The replaced files are kept by the workstation that ended the restore.
        EXPECT_EQ(filesOf(f.otherProgram + "/DataBAK"), f.oldFiles);
        f.expectNothingPending();
        EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::None);
    }
}

TEST(RestoreInProgress, AnotherWorkstationIsToldAndTouchesNothingUntilTheRestorerIsGone)
{
    RestoreFolders f;
    ASSERT_TRUE(killedAt("restore-moved:Notes.txt", f.args()));
    const QMap<QString, QByteArray> midway = filesOf(f.data);
    {
        // The restorer, alive in the middle of its work: it holds the area.
        QProcess restorer;
        // This child only holds the area; the half-done state itself comes from the killed run
        // above.
        restorer.start(QDir(qEnvironmentVariable("HALMEX_TEST_BIN")).filePath("backup_kill_child"), {"hold", f.data});
        // Waiting for "held" fixes the order: if the call below came before the hold was taken, it
        // would simply finish the restore.
        ASSERT_TRUE(restorer.waitForReadyRead(30000));
        ASSERT_EQ(restorer.readLine().trimmed(), QByteArray("held"));

        const QString told = QStringLiteral("Pe alt calculator se restaureaza acum datele din %1.\r"
                                            "Asteptati sa se termine restaurarea si reporniti programul!")
                                 .arg(QDir::toNativeSeparators(f.data));
        // A try block instead of EXPECT_THROW, because the text of the error is checked too.
        try {
            backup::FinishPendingRestore(f.otherProgram, f.data);
            ADD_FAILURE() << "the restore in progress was not seen";
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), told);
        }
        // Nor may it start a restore of its own over the folder.
        const QString second = f.otherProgram + "/Temp/Kvx1";
        writeFile(second + "/Volume.dbf", "second volume");
        // The refusal has to come before any change: the data stay midway, no DataBAK is made for
        // this program, and the unpacked files are still there for another attempt.
        EXPECT_THROW(backup::ReplaceDataFiles(f.otherProgram, f.data, second), platform::Error);
        EXPECT_EQ(filesOf(f.data), midway);
        EXPECT_FALSE(QFileInfo::exists(f.otherProgram + "/DataBAK"));
        EXPECT_TRUE(QFileInfo::exists(second + "/Volume.dbf"));

        // End of input lets the child leave its reading loop and exit, which ends its hold.
        // Waiting for the exit keeps the next call from meeting a hold that is still alive.
        restorer.closeWriteChannel();
        ASSERT_TRUE(restorer.waitForFinished(30000));
    }
    // The restorer died with its work half done: the next to open the folder finishes it.
    EXPECT_EQ(backup::FinishPendingRestore(f.otherProgram, f.data), backup::PendingRestore::Finished);
    EXPECT_EQ(filesOf(f.data), f.newFiles);
    f.expectNothingPending();
}

TEST(KilledRestore, ASecondRestoreFinishesTheKilledOneBeforeItEmptiesDataBak)
{
    RestoreFolders f;
    ASSERT_TRUE(killedAt("restore-moved:Notes.txt", f.args()));
    // Cap1 and Notes now live only in DataBAK.
    const QString second = f.program + "/Temp/Kvx2";
    writeFile(second + "/Volume.dbf", "second volume");
    // The order matters: the killed restore is finished first, which brings the data to newFiles,
    // and only then is DataBAK emptied and filled with those. Emptying it at once would destroy
    // the only copies of Cap1 and Notes.
    EXPECT_TRUE(backup::ReplaceDataFiles(f.program, f.data, second).ok);
    // A restore replaces the whole set, so Cap2A.dbf and Halmex.set go although the second archive
    // has no such files.
    EXPECT_EQ(filesOf(f.data), (QMap<QString, QByteArray>{{"Volume.dbf", "second volume"}}));
    // What the second restore replaced is the first one's data, whole.
    EXPECT_EQ(filesOf(f.program + "/DataBAK"), f.newFiles);
    f.expectNothingPending();
}

TEST(KilledRestore, AFailedStepIsUndoneAlsoWhenTheUndoIsKilled)
{
    for (const bool killUndo : {false, true}) {
        SCOPED_TRACE(killUndo ? "undo killed" : "undo in the same run");
        RestoreFolders f;
        // A folder where Halmex.set should go: placing it fails after Cap2A.dbf was placed.
        QDir().mkpath(f.data + "/Halmex.set");
        if (killUndo) {
            // Killed after Cap2A.dbf was taken out again. The next start must carry on backwards
            // and answer Undone; going forward would meet the same obstacle.
            ASSERT_TRUE(killedAt("restore-unplaced:Cap2A.dbf", f.args()));
            EXPECT_EQ(backup::FinishPendingRestore(f.program, f.data), backup::PendingRestore::Undone);
        } else {
            const backup::ReplaceOutcome outcome = backup::ReplaceDataFiles(f.program, f.data, f.unpacked);
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.failedFile, "Halmex.set");
        }
        EXPECT_EQ(filesOf(f.data), f.dataBefore());
        f.expectNothingPending();
    }
}

namespace {

class SettledAtStart : public BackupFixture {};

} // namespace

TEST_F(SettledAtStart, TheUserIsToldWhetherTheKilledRestoreWasFinishedOrUndone)
{
    writeFile(data() + "/Volume.dbf", "old volume");
    writeFile(program() + "/Temp/Kvx1/Volume.dbf", "new volume");
    const QStringList args{"restore", program(), data(), program() + "/Temp/Kvx1"};
    // The only old file has been moved out and the new one is not yet placed, so at this point the
    // data folder has no Volume.dbf.
    ASSERT_TRUE(killedAt("restore-moved:Volume.dbf", args));
    form21.FinishPendingRestore(program(), data());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Restaurare date");
    EXPECT_TRUE(shown()[0].Text.contains("a fost incheiata")) << shown()[0].Text.toStdString();
    EXPECT_EQ(readFile(data() + "/Volume.dbf"), QByteArray("new volume"));

    // A fresh script starts with an empty shown() list, so the check below counts only messages
    // from the second call.
    answer({});
    form21.FinishPendingRestore(program(), data());
    EXPECT_TRUE(shown().isEmpty());
}
