/*
 * Runs the program from start to end: folders and database engine, installer hand-over, choice of
 * data, preparation of the tables, main window, clean-up. Three sources of data are possible, the
 * local folder, an archive unpacked into a working folder, or a server folder, and an archive
 * rules out the server. The choice is kept in the folders of the shared context, which the later
 * steps read, so the order in run() matters. Optional services are called only when they are set.
 */
#include "core/startup/StartSequence.h"

#include "core/desktop/ShellHelpers.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/CreateTables.h"
#include "core/settings/IdCounters.h"
#include "core/settings/MachineSettings.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/StandardError.h"
#include "core/startup/StartupFolders.h"
#include "core/startup/UserNames.h"
#include "core/helpers/Vocab.h"
#include "core/ui/ProductName.h"
#include "core/upgrade/UpgradeDatabase.h"
#include "core/upkeep/Upkeep.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/base/OwnTemp.h"
#include "platform/shell/FolderIdentity.h"
#include "platform/sql/Database.h"
#include "core/ui/WindowHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace startup {

namespace {

void pump()
{
    ui::PaintWindows();
}

void tell(const QString &title, const QString &text)
{
    ui::Mesaj(title, text, TErori::Error, TErori::OK);
}

} // namespace

StartSequence::StartSequence(reg::RegisterContext &context, StartWindow &window, StartOptions options,
                             StartServices services)
    : context_(context), window_(window), options_(std::move(options)), services_(std::move(services))
{
}

StartSequence::~StartSequence()
{
    // db_ is destroyed right after this body, so the context must not keep pointing at it. A
    // database someone else has put there is left alone.
    if (context_.Db == db_.get())
        context_.Db = nullptr;
}

bool StartSequence::archiveMode() const
{
    // The path doubles as the mode flag: clearing it, as readCommandLine and abandonArchive do,
    // ends archive mode.
    return !window_.OpenedArchive().isEmpty();
}

void StartSequence::status(const QString &text)
{
    // Painted at once, because the work that follows may keep the event loop from running.
    window_.ShowStartStatus(text);
    pump();
}

void StartSequence::setFormatsAndUser()
{
    context_.TempDeleteAllowed = true;
    // "." for decimals whatever the desktop's regional settings; dates are written dd.MM.yyyy.
    QLocale::setDefault(QLocale::c());
    context_.UserLabel = ComputerNameText() + QStringLiteral(" - ") + WindowsUserName();
    window_.SetLoggedIn(false);
    window_.SetStartProgressMaximum(100);
}

// Sets every folder to the local installation first; readCommandLine and connectServer redirect
// them later. The engine's folder is emptied before the database opens on it, so nothing of an
// earlier run is left there.
void StartSequence::prepareFolders()
{
    context_.WindowsFolder = shell::WithoutTrailingSeparator(options_.windowsFolder);
    context_.ProgramFolder = shell::WithoutTrailingSeparator(options_.programFolder);
    // Remembered because an opened archive moves ProgramFolder to a working folder, and
    // abandonArchive has to find the way back.
    localProgramFolder_ = context_.ProgramFolder;
    const QDir program(context_.ProgramFolder);
    context_.DataFolder = context_.LocalDataFolder = program.filePath(QStringLiteral("Data"));
    QDir().mkpath(context_.DataFolder);
    context_.TempFolder = program.filePath(QStringLiteral("Temp"));
    QDir().mkpath(context_.TempFolder);
    engineFolder_ = program.filePath(QStringLiteral("TmpSQL"));
    desktop::DeleteTree(engineFolder_);
    QDir().mkpath(engineFolder_);
    // Cleared before the reset, so the context does not point at a destroyed database, not even
    // while the new one is being made.
    context_.Db = nullptr;
    db_.reset();
    try {
        db_ = std::make_unique<sql::Database>(engineFolder_);
    } catch (const platform::Error &) {
        // The engine then keeps its working copy in the system's temp folder.
        db_ = std::make_unique<sql::Database>();
    }
    context_.Db = db_.get();
    // A restore left unfinished is dealt with before any step looks at the local tables.
    if (services_.finishPendingRestore)
        services_.finishPendingRestore(context_.ProgramFolder, context_.DataFolder);
}

// Has to run before readCommandLine: with an archive open, ProgramFolder is a working folder, and
// Cale would record that instead of the installation.
void StartSequence::writeVersionStamps()
{
    context_.WriteMachineSetting(settings::kvx::Cale, QDir::toNativeSeparators(context_.ProgramFolder));
    context_.WriteMachineSetting(settings::kvx::Ver, ProductVersionText());
    context_.WriteSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver,
                                Currency::fromUnits(Currency::kScale + kMinorVersion));
}

bool StartSequence::handOverToInstaller()
{
    return options_.installerKey.isEmpty() ? handover::RunWaitingInstaller(context_)
                                         : handover::RunWaitingInstaller(context_, options_.installerKey);
}

// Opens the archive named by the first argument, if there is one. Without a file there the hbk
// extension is registered instead, and a file that is no archive is ignored. Each failure clears
// OpenedArchive, so the run goes on with the local data.
void StartSequence::readCommandLine()
{
    window_.OpenedArchive().clear();
    localOnly_ = false;
    const QString first = options_.arguments.value(0);
    if (!first.isEmpty() && QFileInfo(first).isFile()) {
        // Kept whole: the current folder changes to the working folder below.
        window_.OpenedArchive() = QFileInfo(first).absoluteFilePath();
    } else {
        desktop::RegisterSaveExtension(QStringLiteral("hbk"), options_.programPath, context_.ProgramFolder);
    }
    if (window_.OpenedArchive().isEmpty())
        return;
    if (!isArchiveFile(window_.OpenedArchive())) {
        window_.OpenedArchive().clear();
        return;
    }

    // Stays set even when the archive cannot be opened: the run then uses the local data and does
    // not turn to the server.
    localOnly_ = true;
    const QString archive = window_.OpenedArchive();
    const QString tmpReg = QDir(context_.ProgramFolder).filePath(QStringLiteral("TMPReg"));
    QDir().mkpath(tmpReg);
    const QString working = chooseWorkingFolder(tmpReg, [](const QString &folder) { return desktop::DeleteTree(folder); });
    if (working.isEmpty()) {
        window_.OpenedArchive().clear();
        tell(QStringLiteral("Deschidere salvare"),
             QStringLiteral("\rNu pot pregati un folder de lucru pentru salvarea\r%1\rSe lucreaza cu datele locale.")
                 .arg(QDir::toNativeSeparators(archive)));
        return;
    }
    // The folders are switched before unpacking, since the archive goes into the new DataFolder;
    // abandonArchive undoes this on failure.
    context_.ProgramFolder = working;
    context_.DataFolder = context_.LocalDataFolder = QDir(working).filePath(QStringLiteral("Data"));
    QDir().mkpath(context_.DataFolder);
    // With no openArchive service the archive counts as not opened.
    const bool whole = services_.openArchive && services_.openArchive(archive, context_.DataFolder);
    if (!whole) {
        // A partial copy is never the register of the run, nor saved back into the archive.
        abandonArchive(working);
        return;
    }
    // Done last, once the archive is whole, so that abandonArchive never has to delete the current
    // folder.
    QDir::setCurrent(working);
}

// Points the context back at the local folders before deleting the working folder, so no path in
// it leads to a deleted place.
void StartSequence::abandonArchive(const QString &workingFolder)
{
    window_.OpenedArchive().clear();
    context_.ProgramFolder = localProgramFolder_;
    context_.DataFolder = context_.LocalDataFolder = QDir(localProgramFolder_).filePath(QStringLiteral("Data"));
    desktop::DeleteTree(workingFolder);
}

// Redirects only DataFolder. LocalDataFolder keeps the local path, and showWorkMode tells a
// network run by the difference between the two.
void StartSequence::connectServer()
{
    if (localOnly_)
        return;
    const QString server = settings::kvx::ReadServerFolder(context_.MachineSettingsFile());
    if (server.isEmpty())
        return;
    // A restore there moves the tables out for a while: it is settled (or said) before they are looked for.
    if (services_.finishPendingRestore && QFileInfo(server).isDir())
        services_.finishPendingRestore(context_.ProgramFolder, shell::WithoutTrailingSeparator(server));
    // If the folder is not usable, the user is told and the run continues on the local data.
    if (isUsableServerFolder(server)) {
        context_.DataFolder = shell::WithoutTrailingSeparator(server);
        return;
    }
    tell(QStringLiteral("Conectare server"),
         QStringLiteral("Baza de date ") + server
             + QStringLiteral("\rNU este accesibila sau este incompleta!\rVerificati conexiunea si baza si reporniti programul!"));
}

// Temp files of killed runs (table rebuilds, settings writes, archive saves) in the folders the
// program writes beside files in.
void StartSequence::removeLeftoverTemps()
{
    // Several entries can name the same folder, as ProgramFolder and localProgramFolder_ do
    // without an archive; a second pass then finds the work done. The folder for saves may not be
    // set, hence the test for empty.
    const QStringList folders{context_.WindowsFolder, localProgramFolder_, context_.ProgramFolder, context_.LocalDataFolder,
                              context_.DataFolder, context_.ReadMachineSetting(settings::kvx::CaleSalvari)};
    for (const QString &folder : folders) {
        if (!folder.isEmpty())
            platform::owntemp::removeAbandoned(folder);
    }
}

// Tables that held rows and are gone are said, not quietly made again empty.
bool StartSequence::acceptLostTables()
{
    const QStringList lost = settings::tablesLostFromTheirCounters(context_.SettingsFile(), context_.DataFolder);
    // With no message window there is no one to ask, and the start goes on as if the user had
    // agreed.
    if (lost.isEmpty() || !Erori)
        return true;
    return Erori->Mesaj(QStringLiteral("Verificare baza de date"),
                        QStringLiteral("\rIn baza de date %1 lipsesc tabelele:\r%2\rEle aveau date, care pot fi luate "
                                       "dintr-o salvare (Salvare / Incarcare baza de date).\rContinuam cu aceste tabele "
                                       "goale?")
                            .arg(QDir::toNativeSeparators(context_.DataFolder), lost.join(QStringLiteral(", "))),
                        TErori::Warning, TErori::Da | TErori::Nu)
           == TErori::ResultDa;
}

// Works on the folders chosen before, so it must follow readCommandLine and connectServer. The
// pump calls between the steps keep the windows painted.
bool StartSequence::prepareDatabase()
{
    removeLeftoverTemps();
    if (services_.loadAdministration)
        services_.loadAdministration();
    status(QStringLiteral("Verific baza de date ..."));
    window_.SetStartProgress(0);
    // Asked before CreateTables, after which a lost table could no longer be told from a new one.
    // A refusal ends the start with nothing created.
    if (!acceptLostTables())
        return false;
    schema::CreateTables(context_.DataFolder, pump);
    pump();
    upkeep::LogRecordsPastCount(context_);
    resources::ExtractResources(context_.ProgramFolder, context_.DataFolder);
    pump();
    upkeep::DailyIndexRebuild(context_, settings::halmexset::ReadConst(context_.SettingsFile()).indexare, QDate::currentDate());
    pump();
    upgrade::UpgradeDatabase(context_, pump);
    pump();
    context_.TrimLog();
    pump();
    weeklyPack();
    pump();
    context_.ResetIdCounters();
    pump();
    return true;
}

void StartSequence::weeklyPack()
{
    // Replaces the maximum of 100 set at the start, so that progress is counted in tables.
    window_.SetStartProgressMaximum(TableCount);
    upkeep::WeeklyPack(
        context_, QDateTime::currentDateTime(), [this] { status(QStringLiteral("Impachetare saptamanala ...")); },
        [this] {
            window_.StepStartProgress();
            pump();
        });
}

void StartSequence::showWorkMode()
{
    // In archive mode both folders were set to the same path, so an archive never shows as a
    // network run.
    const bool network = context_.DataFolder != context_.LocalDataFolder;
    if (services_.showWorkMode)
        services_.showWorkMode(workModeText(context_.DataFolder, context_.LocalDataFolder, window_.OpenedArchive()),
                               network ? QDir::toNativeSeparators(context_.DataFolder) : QString());
    if (services_.setMainCaption)
        services_.setMainCaption(ProductName() + QStringLiteral("  ver.") + ProductVersionText());
    window_.EndStartShowing();
    pump();
}

void StartSequence::startUpdater()
{
    if (options_.startUpdater)
        handover::StartUpdater(context_);
}

// The database is closed first, because its working files lie in the folders deleted below.
void StartSequence::cleanUp()
{
    context_.Db = nullptr;
    db_.reset();
    DeleteMachineTempFolders(context_.WindowsFolder);
    const QDir program(context_.ProgramFolder);
    desktop::DeleteTree(program.filePath(QStringLiteral("Temp")));
    desktop::DeleteTree(program.filePath(QStringLiteral("TMPReg")));
    pump();
    desktop::DeleteTree(program.filePath(QStringLiteral("TmpSQL")));
    // In archive mode the engine's folder is the program's own, not the working folder's.
    if (!engineFolder_.isEmpty())
        desktop::DeleteTree(engineFolder_);
}

StartOutcome StartSequence::run()
{
    // The start timer is stopped before anything else, so it cannot fire while the steps below
    // paint the windows.
    window_.StopStartTimer();
    setFormatsAndUser();
    try {
        prepareFolders();
        writeVersionStamps();
        // Comes before the archive, the server and the tables, so a waiting installer takes over
        // before the register is prepared.
        if (handOverToInstaller())
            return StartOutcome::HandedOver;
        readCommandLine();
        connectServer();
        if (!prepareDatabase()) {
            // On the normal way showWorkMode ends the start display; a refused start never gets
            // there, so it is ended here.
            window_.EndStartShowing();
            cleanUp();
            return StartOutcome::Stopped;
        }
        showWorkMode();
        startUpdater();
        // The database is closed as soon as this returns, so the service must not return while the
        // main window still needs it.
        if (services_.runMainWindow)
            services_.runMainWindow();
    } catch (const platform::Error &error) {
        // An error from the main window also lands here, after showWorkMode has already ended the
        // display, so this call can be the second one in a run.
        window_.EndStartShowing();
        ShowStandardError(error);
        cleanUp();
        return StartOutcome::Stopped;
    }
    cleanUp();
    return StartOutcome::Finished;
}

} // namespace startup
