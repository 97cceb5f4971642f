/*
 * Runs complete program starts inside a temporary folder and checks what they leave in files,
 * settings, messages and shell requests. A Start holds the folder, a recording shell, the forms
 * and the service callbacks, and its run() builds a new sequence over the same context, so a
 * second run() on one Start plays the next start of the program. The main window is a callback
 * that copies the context into seen while the run is still going on, since the clean-up follows
 * it. Tests lay out files and machine settings first, then call run(), then read the outcome,
 * shown, seen and the requests.
 */
#include "core/startup/StartSequence.h"

#include "core/startup/Unit1.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/Unit6.h"
#include "platform/base/Error.h"
#include "platform/base/OwnTemp.h"
#include "platform/base/ReplacingFile.h"
#include "platform/shell/InUse.h"
#include "platform/shell/RecordingShell.h"
#include "platform/signature/PackageSignature.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using startup::StartOutcome;

namespace {

// A fresh program folder and Windows folder, the windows the sequence reaches, and a shell that
// notes what it is asked. The main window's run notes the state it was run in.
struct Start {
    // Declared first and so destroyed last: the folder outlasts the forms and callbacks that use
    // paths inside it.
    QTemporaryDir root;
    shell::RecordingShell desktop;
    // Built from desktop, so it has to be declared after it; being destroyed earlier, it never
    // outlives the shell it was given.
    shell::ScopedDesktop scoped{desktop};
    TErori box;
    TContor contor;
    TForm1 form;
    TForm21 backup;
    startup::StartOptions options;
    startup::StartServices services;
    // The messages of the latest run() only; each run replaces them.
    QList<TScriptedAnswers::Shown> shown;

    // Filled by the callbacks and not reset between runs, so ran stays true once a main window has
    // run on this Start.
    struct Seen {
        bool ran = false;
        QString workMode, server, caption, programFolder, dataFolder, openSaveFile, currentFolder;
        bool tablesMade = false;
    } seen;

    // The callbacks capture this, so a Start has to stay where it was built. finishPendingRestore
    // is left unset here; tests that need it assign it before run(), which hands the services to
    // the sequence.
    Start()
    {
        options.programFolder = path("prog");
        options.windowsFolder = path("win");
        options.programPath = path("prog/Halmex");
        options.startUpdater = true; // as a build that names an update server
        services.openArchive = [this](const QString &a, const QString &d) { return backup.OpenArchive(a, d); };
        services.showWorkMode = [this](const QString &mode, const QString &server) {
            seen.workMode = mode;
            seen.server = server;
        };
        services.setMainCaption = [this](const QString &c) { seen.caption = c; };
        // Returns at once, so the sequence goes straight on to its closing steps. What has to be
        // true while the window is open is therefore noted here and not after run().
        services.runMainWindow = [this] {
            seen.ran = true;
            seen.programFolder = form.Context.ProgramFolder;
            seen.dataFolder = form.Context.DataFolder;
            seen.openSaveFile = form.OpenSaveFile;
            seen.currentFolder = QDir::currentPath();
            // Two tables stand for the whole set; both must exist before the window opens.
            seen.tablesMade = QFileInfo::exists(QDir(form.Context.DataFolder).filePath("Cap1.dbf"))
                              && QFileInfo::exists(QDir(form.Context.DataFolder).filePath("Log.dbf"));
        };
    }

    QString path(const QString &relative) const { return root.filePath(relative); }

    // Each call is one start from beginning to end. Most tests give no answers; the one about
    // vanished tables scripts Da or Nu.
    StartOutcome run(const QStringList &arguments = {}, const QList<int> &answers = {})
    {
        options.arguments = arguments;
        TScriptedAnswers scripted(box, answers, TErori::ResultOK);
        // An archive run makes its working folder the current one, and that folder lies inside
        // root. Going back afterwards keeps the test process out of a folder that is about to be
        // deleted.
        const QString before = QDir::currentPath();
        startup::StartSequence sequence(form.Context, form, options, services);
        const StartOutcome outcome = sequence.run();
        QDir::setCurrent(before);
        // Copied into the member because scripted ends with this function.
        shown = scripted.shown();
        return outcome;
    }

    // Keeps the order of recording. Requests pile up over several runs on one Start unless the
    // list is cleared between them.
    QList<shell::RecordingShell::Request> requests(const QString &action) const
    {
        QList<shell::RecordingShell::Request> found;
        for (const auto &r : desktop.requests)
            if (r.action == action)
                found << r;
        return found;
    }

    // An archive of a data folder that holds a settings file and one table-sized file.
    QString makeArchive(const QString &name)
    {
        // This folder lies beside prog, so its files can reach a data folder only by way of the
        // archive. A test that reads back COMUNA=ARHIVATA has thereby read the unpacked settings.
        const QString source = path("archived");
        QDir().mkpath(source);
        testsupport::writeFile(QDir(source).filePath("Halmex.set"), "[CONST]\r\nCOMUNA=ARHIVATA\r\n");
        testsupport::writeFile(QDir(source).filePath("Note.txt"), QByteArray(5000, 'n'));
        const QString archive = path(name);
        hbk::WriteArchive(archive, {QDir(source).filePath("Halmex.set"), QDir(source).filePath("Note.txt")});
        return archive;
    }
};

} // namespace

TEST(StartSequence, LocalRunMakesTheFoldersAndStampsAndCleansUp)
{
    // Neither prog nor win exists yet, so every folder, table and setting checked below was made
    // by this one run.
    Start s;
    EXPECT_EQ(s.run(), StartOutcome::Finished);
    ASSERT_TRUE(s.seen.ran);
    EXPECT_TRUE(s.shown.isEmpty());
    EXPECT_EQ(s.seen.workMode, "Lucru local.");
    EXPECT_EQ(s.seen.server, QString());
    EXPECT_EQ(s.seen.caption, "Halmex  ver.1.0183");
    EXPECT_EQ(s.seen.dataFolder, s.path("prog/Data"));
    EXPECT_TRUE(s.seen.tablesMade);
    EXPECT_TRUE(s.form.Context.UserLabel.endsWith(" - " + TForm1::WindowsUserName()));
    EXPECT_FALSE(s.form.LoggedIn);

    EXPECT_EQ(s.form.ReadMachineSetting("CALE"), s.path("prog"));
    EXPECT_EQ(s.form.ReadMachineSetting("VER"), "1.0183");
    EXPECT_EQ(s.form.ReadSetting("86", "VER"), "1.0183");
    // The test of the real program finds IDLOG=3 after two log rows. Here the main window is only
    // a callback and writes none, so the counter is still 1.
    EXPECT_EQ(s.form.ReadSetting("INDEX", "IDLOG"), "1");
    // The upgrade and the weekly pack ran; indexing is off, so no rebuild.
    EXPECT_EQ(s.form.ReadSetting("INDEX", "Versiune20"), "183");
    EXPECT_FALSE(s.form.ReadSetting("CONST", "LASTPACK").isEmpty());
    EXPECT_EQ(s.form.ReadSetting("CONST", "LASTINDEX"), QString());

    // The archive type is registered, and the updater written out and started.
    ASSERT_EQ(s.requests("register").size(), 1);
    EXPECT_EQ(s.requests("register")[0].association.extension, "hbk");
    EXPECT_EQ(s.requests("register")[0].association.programPath, s.path("prog/Halmex"));
    const auto started = s.requests("start");
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].path, s.path("prog/UpGrade.exe"));
    // No county saved: it arrives as an empty argument of its own.
    EXPECT_EQ(started[0].arguments, QStringList({"86", "1.0183", "", "nespecificata", "Anexa_2"}));
    EXPECT_EQ(started[0].folder, s.path("prog"));

    // The clean-up leaves the data and the program's own files.
    EXPECT_FALSE(QFileInfo::exists(s.path("prog/Temp")));
    EXPECT_FALSE(QFileInfo::exists(s.path("prog/TmpSQL")));
    EXPECT_TRUE(QFileInfo::exists(s.path("prog/Data/Halmex.set")));
    // The database belongs to the run; the context outlives it and must not keep a pointer to it.
    EXPECT_EQ(s.form.Context.Db, nullptr);
}

TEST(StartSequence, ABuildWithoutAnUpdateServerStartsNoUpdater)
{
    Start s;
    s.options.startUpdater = false;
    EXPECT_EQ(s.run(), StartOutcome::Finished);
    EXPECT_TRUE(s.requests("start").isEmpty());
    // Switching the updater off also stops it from being written out, not just from being started.
    EXPECT_FALSE(QFileInfo::exists(s.path("prog/UpGrade.exe")));
}

TEST(StartSequence, AnEarlierUpdaterStillRunningIsNotStartedAgain)
{
    Start s;
    testsupport::writeFile(s.path("prog/UpGrade.exe"), "running");
    // The lock makes the file count as in use, as a running updater would. The sequence must then
    // neither start it nor write over it, which the unchanged content shows.
    shell::InUseLock running(s.path("prog/UpGrade.exe"));
    EXPECT_EQ(s.run(), StartOutcome::Finished);
    EXPECT_TRUE(s.requests("start").isEmpty());
    EXPECT_EQ(testsupport::readFile(s.path("prog/UpGrade.exe")), "running");
}

TEST(StartSequence, ArchiveOnTheCommandLineIsTheRegisterOfTheRun)
{
    Start s;
    // The upper-case extension shows that the type is matched whatever its case, while the work
    // mode text keeps the name as it was given.
    const QString archive = s.makeArchive("COPY.HBK");
    // The machine setting below is written before run(), so the context must already know the
    // Windows folder. Tests that only read such settings after a run do not set it themselves.
    s.form.Context.WindowsFolder = s.path("win");
    // A network folder is not taken while an archive is open.
    s.form.WriteMachineSetting("SERVER", s.path("nowhere"));
    // DIR1 is held by another program; DIR2 is free.
    testsupport::writeFile(s.path("prog/TMPReg/DIR1/held.txt"), "x");
    shell::InUseLock held(s.path("prog/TMPReg/DIR1/held.txt"));

    EXPECT_EQ(s.run({archive}), StartOutcome::Finished);
    ASSERT_TRUE(s.seen.ran);
    EXPECT_TRUE(s.shown.isEmpty()) << s.shown.value(0).Text.toStdString();
    EXPECT_EQ(s.seen.openSaveFile, archive);
    EXPECT_EQ(s.seen.programFolder, s.path("prog/TMPReg/DIR2"));
    EXPECT_EQ(s.seen.dataFolder, s.path("prog/TMPReg/DIR2/Data"));
    // Both sides are made canonical because the system may report the current folder with symbolic
    // links resolved, while the temporary path can still contain them.
    EXPECT_EQ(QDir(s.seen.currentFolder).canonicalPath(), QDir(s.path("prog/TMPReg/DIR2")).canonicalPath());
    EXPECT_EQ(s.seen.workMode, "Lucru in salvarea: COPY.HBK.");
    EXPECT_TRUE(s.seen.tablesMade);
    EXPECT_EQ(s.form.ReadSetting("CONST", "COMUNA"), "ARHIVATA");
    EXPECT_TRUE(s.requests("register").isEmpty());
    // The temp folders of the run are the working folder's.
    EXPECT_EQ(s.requests("start").value(0).path, s.path("prog/TMPReg/DIR2/UpGrade.exe"));
}

TEST(StartSequence, DamagedArchiveIsNeverTheRegister)
{
    Start s;
    const QString archive = s.makeArchive("copy.hbk");
    QByteArray bytes = testsupport::readFile(archive);
    // Only the end is cut off, so the file still begins like a whole archive and the damage has to
    // be found by more than a look at its first bytes.
    bytes.chop(40);
    testsupport::writeFile(archive, bytes);

    // A bad archive does not stop the start: one message is shown and the run goes on with the
    // ordinary data folder.
    EXPECT_EQ(s.run({archive}), StartOutcome::Finished);
    ASSERT_TRUE(s.seen.ran);
    ASSERT_EQ(s.shown.size(), 1);
    EXPECT_TRUE(s.shown[0].Text.contains("Salvarea indicata este defecta!"));
    EXPECT_EQ(s.seen.openSaveFile, QString());
    EXPECT_EQ(s.seen.programFolder, s.path("prog"));
    EXPECT_EQ(s.seen.dataFolder, s.path("prog/Data"));
    EXPECT_EQ(s.seen.workMode, "Lucru local.");
    EXPECT_TRUE(s.seen.tablesMade);
    // The refusal leaves no working folder behind.
    EXPECT_FALSE(QFileInfo::exists(s.path("prog/TMPReg")));
    EXPECT_EQ(testsupport::readFile(archive), bytes); // the archive itself is left as it was
}

TEST(StartSequence, ArchiveWithoutAFreeWorkingFolderIsNotOpened)
{
    Start s;
    const QString archive = s.makeArchive("copy.hbk");
    // The locks must last until run() has returned. Held by pointer, they stay in place in memory
    // while the vector grows.
    std::vector<std::unique_ptr<shell::InUseLock>> held;
    // DIR99 is the last folder tried. With all 99 in use the sequence must give up with a message,
    // neither taking a held folder nor going on to DIR100.
    for (int n = 1; n <= 99; ++n) {
        const QString file = s.path(QStringLiteral("prog/TMPReg/DIR%1/held.txt").arg(n));
        testsupport::writeFile(file, "x");
        held.push_back(std::make_unique<shell::InUseLock>(file));
    }
    EXPECT_EQ(s.run({archive}), StartOutcome::Finished);
    ASSERT_EQ(s.shown.size(), 1);
    EXPECT_EQ(s.shown[0].Title, "Deschidere salvare");
    EXPECT_EQ(s.seen.openSaveFile, QString());
    EXPECT_EQ(s.seen.programFolder, s.path("prog"));
    EXPECT_EQ(s.seen.workMode, "Lucru local.");
    EXPECT_FALSE(QFileInfo::exists(s.path("prog/TMPReg/DIR100")));
}

TEST(StartSequence, OtherArgumentsLeaveTheRunLocal)
{
    // registered tells whether the run still registers the archive type. Only an argument that
    // names an existing file prevents it: notes.txt exists, so no request is expected, while
    // absent.hbk and folder.hbk are not files and the start registers as if it had no argument.
    struct Case {
        const char *what;
        const char *argument; // in the test's folder
        bool registered;
    };
    const Case cases[] = {
        {"an existing file of another type", "notes.txt", false},
        {"a file that does not exist", "absent.hbk", true},
        {"a folder named like an archive", "folder.hbk", true},
    };
    for (const Case &c : cases) {
        // A new Start for each case, so that requests counted below cannot come from the case
        // before.
        Start s;
        testsupport::writeFile(s.path("notes.txt"), "x");
        QDir().mkpath(s.path("folder.hbk"));
        EXPECT_EQ(s.run({s.path(c.argument)}), StartOutcome::Finished) << c.what;
        EXPECT_EQ(s.seen.openSaveFile, QString()) << c.what;
        EXPECT_EQ(s.seen.dataFolder, s.path("prog/Data")) << c.what;
        EXPECT_EQ(s.seen.workMode, "Lucru local.") << c.what;
        EXPECT_EQ(s.requests("register").size(), c.registered ? 1 : 0) << c.what;
    }
}

TEST(StartSequence, NetworkFolderIsTakenOnlyWhenItsTablesAreThere)
{
    {
        Start s;
        s.form.Context.WindowsFolder = s.path("win");
        const QString server = s.path("server");
        // Two tables are there and the others are not, so the folder can be reached but counts as
        // incomplete.
        for (const char *f : {"Volume.dbf", "Identificare.dbf"})
            testsupport::writeFile(QDir(server).filePath(f), "x");
        s.form.WriteMachineSetting("SERVER", server);
        EXPECT_EQ(s.run(), StartOutcome::Finished);
        ASSERT_EQ(s.shown.size(), 1);
        EXPECT_EQ(s.shown[0].Title, "Conectare server");
        EXPECT_EQ(s.shown[0].Text, "Baza de date " + server
                                       + "\rNU este accesibila sau este incompleta!\rVerificati conexiunea si baza si reporniti programul!");
        EXPECT_EQ(s.seen.dataFolder, s.path("prog/Data"));
        EXPECT_EQ(s.seen.workMode, "Lucru local.");
        // The saved server outlasts the fall back to local data, so a later start can try it
        // again.
        EXPECT_EQ(s.form.ReadMachineSetting("SERVER"), server); // nothing written to it
    }
    {
        // A server prepared by another workstation.
        Start s;
        s.form.Context.WindowsFolder = s.path("win");
        // A full run on a second Start produces a complete set of tables, and its data folder then
        // plays the server. other has to stay alive, since its folder goes with it.
        Start other;
        EXPECT_EQ(other.run(), StartOutcome::Finished);
        const QString server = other.path("prog/Data");
        // Saved with a closing slash; the data folder and the work mode text are expected without
        // it.
        s.form.WriteMachineSetting("SERVER", server + "/");
        EXPECT_EQ(s.run(), StartOutcome::Finished);
        EXPECT_TRUE(s.shown.isEmpty());
        EXPECT_EQ(s.seen.dataFolder, server);
        // In a network run the two folders differ: DataFolder is the shared one, LocalDataFolder
        // stays with this program.
        EXPECT_EQ(s.form.Context.LocalDataFolder, s.path("prog/Data"));
        EXPECT_EQ(s.seen.workMode, "Lucru in retea: " + server);
        EXPECT_EQ(s.seen.server, server);
        // The version stamp goes into the local data folder.
        EXPECT_TRUE(QFileInfo::exists(s.path("prog/Data/Halmex.set")));
    }
}

TEST(StartSequence, SignedInstallerTakesOverUnsignedOneIsDeleted)
{
    // The public key goes into the options of both cases; the secret key signs the package in the
    // second one only.
    const signature::KeyPair keys = signature::generateKeyPair();
    {
        Start s;
        s.options.installerKey = keys.publicKey;
        testsupport::writeFile(s.path("prog/UpHalmex.exe"), "not signed at all");
        EXPECT_EQ(s.run(), StartOutcome::Finished);
        EXPECT_FALSE(QFileInfo::exists(s.path("prog/UpHalmex.exe")));
        EXPECT_TRUE(s.seen.ran);
        // Deleting a refused package leaves no hand-over mark.
        EXPECT_EQ(s.form.ReadMachineSetting("UPGRADE"), QString());
    }
    {
        Start s;
        s.options.installerKey = keys.publicKey;
        testsupport::writeFile(s.path("prog/UpHalmex.exe"), signature::signPackage("installer", keys.secretKey));
        EXPECT_EQ(s.run(), StartOutcome::HandedOver);
        EXPECT_FALSE(s.seen.ran);
        // DA is the mark the next start goes by. The package is still in place and still correctly
        // signed then, yet it is deleted instead of being started once more, and the mark changes
        // to NU.
        EXPECT_EQ(s.form.ReadMachineSetting("UPGRADE"), "DA");
        const auto started = s.requests("start");
        ASSERT_EQ(started.size(), 1);
        EXPECT_EQ(started[0].arguments.size(), 1);
        // Nothing further ran: no table, no association.
        EXPECT_FALSE(QFileInfo::exists(s.path("prog/Data/Cap1.dbf")));
        EXPECT_TRUE(s.requests("register").isEmpty());

        // The next start deletes the package that ran and goes on.
        s.desktop.requests.clear();
        EXPECT_EQ(s.run(), StartOutcome::Finished);
        EXPECT_TRUE(s.seen.ran);
        EXPECT_FALSE(QFileInfo::exists(s.path("prog/UpHalmex.exe")));
        EXPECT_EQ(s.form.ReadMachineSetting("UPGRADE"), "NU");
    }
}

TEST(StartSequence, ErrorStopsTheSequenceAndIsShown)
{
    Start s;
    // The Windows folder is a file: the machine settings cannot be written.
    testsupport::writeFile(s.path("win"), "a file");
    // The error does not leave run(): it becomes the Stopped outcome and a single message.
    EXPECT_EQ(s.run(), StartOutcome::Stopped);
    EXPECT_FALSE(s.seen.ran);
    ASSERT_EQ(s.shown.size(), 1);
    EXPECT_EQ(s.shown[0].Title, "Halmex");
    EXPECT_EQ(s.shown[0].Kind, TErori::Error);
    // No temporary folder may remain after a stopped start either.
    EXPECT_FALSE(QFileInfo::exists(s.path("prog/TmpSQL")));
    EXPECT_TRUE(s.form.isHidden());
}

TEST(StartSequence, AKilledRestoreIsSettledAndLeftoverTempsRemovedBeforeAnyTableOpens)
{
    Start s;
    // Starts as true, so the check after the run also fails when the callback is never called.
    bool tablesThere = true;
    QString restoreFolder;
    s.services.finishPendingRestore = [&](const QString &programFolder, const QString &dataFolder) {
        restoreFolder = programFolder;
        EXPECT_EQ(dataFolder, s.path("prog/Data"));
        tablesThere = QFileInfo::exists(s.path("prog/Data/Log.dbf"));
    };
    // A pack killed before its rename, and a settings write that another process is still doing.
    QDir().mkpath(s.path("prog/Data"));
    // The name follows the program's own pattern for temporary files, so the sweep can recognise
    // it. No one has this file open, so it is to be removed.
    const QString leftover = platform::owntemp::nameBeside(s.path("prog/Data/Cap1.dbf"));
    testsupport::writeFile(leftover, "half a table");
    // Also a temporary file beside a data file, but still open during the run. The sweep must tell
    // the two apart, because removing this one would lose a save in progress.
    platform::ReplacingFile writing(s.path("prog/Data/Halmex.set"));
    ASSERT_TRUE(writing.begin());

    EXPECT_EQ(s.run(), StartOutcome::Finished);
    EXPECT_EQ(restoreFolder, s.path("prog"));
    // Log.dbf was not there yet when the callback ran, although a finished start leaves one: the
    // restore is settled before missing tables are made.
    EXPECT_FALSE(tablesThere);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(writing.fileName()));
}

TEST(StartSequence, ARestoreOfTheNetworkFolderIsSettledBeforeItsTablesAreLookedFor)
{
    Start other;
    EXPECT_EQ(other.run(), StartOutcome::Finished);
    const QString server = other.path("prog/Data");
    // Outside the server folder, so until the restore is settled the set lacks Cap1 and the server
    // would be turned down as incomplete.
    const QString movedOut = other.path("Cap1.dbf");
    {
        // Another workstation's restore, killed with Cap1 moved out: settling it puts the table back.
        ASSERT_TRUE(QFile::rename(server + "/Cap1.dbf", movedOut));
        Start s;
        s.form.Context.WindowsFolder = s.path("win");
        s.form.WriteMachineSetting("SERVER", server);
        QStringList settled;
        s.services.finishPendingRestore = [&](const QString &, const QString &dataFolder) {
            settled << dataFolder;
            // The callback is called for the local folder too; only the call for the server puts
            // the table back.
            if (dataFolder == server)
                QFile::rename(movedOut, server + "/Cap1.dbf");
        };
        EXPECT_EQ(s.run(), StartOutcome::Finished);
        // The local folder is settled first, then the server. Had the tables been looked for
        // before the second call, Cap1 would have been missing and the run would have gone local
        // with a message.
        EXPECT_EQ(settled, (QStringList{s.path("prog/Data"), server}));
        EXPECT_EQ(s.seen.dataFolder, server);
        EXPECT_TRUE(s.shown.isEmpty());
    }
    {
        // While the restore runs there, the start says so and goes no further.
        Start s;
        s.form.Context.WindowsFolder = s.path("win");
        s.form.WriteMachineSetting("SERVER", server);
        s.services.finishPendingRestore = [&](const QString &, const QString &dataFolder) {
            if (dataFolder == server)
                throw platform::Error("Pe alt calculator se restaureaza acum datele din " + server + ".");
        };
        // Unlike an incomplete server, a restore in progress does not lead to a local run: the
        // error stops the start, and its text reaches the user unchanged.
        EXPECT_EQ(s.run(), StartOutcome::Stopped);
        EXPECT_FALSE(s.seen.ran);
        ASSERT_EQ(s.shown.size(), 1);
        EXPECT_EQ(s.shown[0].Text, "Pe alt calculator se restaureaza acum datele din " + server + ".");
    }
}

TEST(StartSequence, TablesThatHadRowsAndAreGoneAreSaidBeforeAnythingIsMadeEmpty)
{
    // The same start with both answers: Nu ends it with nothing made, Da goes on and makes the
    // missing tables empty.
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn ? "go on" : "stop");
        Start s;
        QDir().mkpath(s.path("prog/Data"));
        // Households and volumes were made here; their tables are gone.
        testsupport::writeFile(s.path("prog/Data/Halmex.set"), "[INDEX]\r\nIDVOL=3\r\nIDID=251\r\nIDLOG=1\r\n");
        const StartOutcome outcome = s.run({}, {goOn ? TErori::ResultDa : TErori::ResultNu});
        ASSERT_EQ(s.shown.size(), 1);
        EXPECT_EQ(s.shown[0].Title, "Verificare baza de date");
        // IDVOL=3 and IDID=251 show that numbers were given out, so the tables they belong to are
        // named as lost. IDLOG=1 is what a run without log rows leaves, so the absence of Log.dbf
        // means no loss and it is not named.
        EXPECT_TRUE(s.shown[0].Text.contains("Volume.dbf, Identificare.dbf, Cap1.dbf")) << s.shown[0].Text.toStdString();
        EXPECT_FALSE(s.shown[0].Text.contains("Log.dbf"));
        EXPECT_EQ(outcome, goOn ? StartOutcome::Finished : StartOutcome::Stopped);
        EXPECT_EQ(s.seen.ran, goOn);
        // After Nu there must be no empty Volume.dbf, since it would stand where the lost table
        // belongs and look like one that is present.
        EXPECT_EQ(QFileInfo::exists(s.path("prog/Data/Volume.dbf")), goOn);
    }
}
