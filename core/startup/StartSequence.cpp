#include "core/startup/StartSequence.h"

#include "core/Unit1.h"
#include "core/settings/IdCounters.h"
#include "core/settings/MachineSettings.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/StandardError.h"
#include "core/startup/StartupFolders.h"
#include "core/helpers/Vocab.h"
#include "core/upkeep/Upkeep.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/base/OwnTemp.h"
#include "platform/shell/FolderIdentity.h"
#include "platform/sql/Database.h"
#include "core/ui/WindowHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>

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

StartSequence::StartSequence(TForm1 &form, StartOptions options, StartServices services)
    : form_(form), options_(std::move(options)), services_(std::move(services))
{
}

StartSequence::~StartSequence()
{
    if (form_.Context.Db == db_.get())
        form_.Context.Db = nullptr;
}

bool StartSequence::archiveMode() const
{
    return !form_.OpenSaveFile.isEmpty();
}

void StartSequence::status(const QString &text)
{
    if (form_.Label5)
        form_.Label5->setText(text);
    pump();
}

void StartSequence::setFormatsAndUser()
{
    form_.Context.TempDeleteAllowed = true;
    // "." for decimals whatever the desktop's regional settings; dates are written dd.MM.yyyy.
    QLocale::setDefault(QLocale::c());
    form_.Context.UserLabel = form_.ComputerNameText() + QStringLiteral(" - ") + TForm1::WindowsUserName();
    form_.LoggedIn = false;
    if (form_.Bar1)
        form_.Bar1->setMaximum(100);
}

void StartSequence::prepareFolders()
{
    form_.Context.WindowsFolder = shell::WithoutTrailingSeparator(options_.windowsFolder);
    form_.Context.ProgramFolder = shell::WithoutTrailingSeparator(options_.programFolder);
    localProgramFolder_ = form_.Context.ProgramFolder;
    const QDir program(form_.Context.ProgramFolder);
    form_.Context.DataFolder = form_.Context.LocalDataFolder = program.filePath(QStringLiteral("Data"));
    QDir().mkpath(form_.Context.DataFolder);
    form_.Context.TempFolder = program.filePath(QStringLiteral("Temp"));
    QDir().mkpath(form_.Context.TempFolder);
    engineFolder_ = program.filePath(QStringLiteral("TmpSQL"));
    form_.DeleteTree(engineFolder_);
    QDir().mkpath(engineFolder_);
    form_.Context.Db = nullptr;
    db_.reset();
    try {
        db_ = std::make_unique<sql::Database>(engineFolder_);
    } catch (const platform::Error &) {
        // The engine then keeps its working copy in the system's temp folder.
        db_ = std::make_unique<sql::Database>();
    }
    form_.Context.Db = db_.get();
    if (services_.finishPendingRestore)
        services_.finishPendingRestore(form_.Context.ProgramFolder, form_.Context.DataFolder);
}

void StartSequence::writeVersionStamps()
{
    form_.WriteMachineSetting(settings::kvx::Cale, QDir::toNativeSeparators(form_.Context.ProgramFolder));
    form_.WriteMachineSetting(settings::kvx::Ver, TForm1::VersionText());
    form_.WriteSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver,
                             Currency::fromUnits(Currency::kScale + TForm1::MinorVersion));
}

bool StartSequence::handOverToInstaller()
{
    return options_.installerKey.isEmpty() ? form_.RunWaitingInstaller() : form_.RunWaitingInstaller(options_.installerKey);
}

void StartSequence::readCommandLine()
{
    form_.OpenSaveFile.clear();
    localOnly_ = false;
    const QString first = options_.arguments.value(0);
    if (!first.isEmpty() && QFileInfo(first).isFile()) {
        // Kept whole: the current folder changes to the working folder below.
        form_.OpenSaveFile = QFileInfo(first).absoluteFilePath();
    } else {
        form_.RegisterSaveExtension(QStringLiteral("hbk"), options_.programPath);
    }
    if (form_.OpenSaveFile.isEmpty())
        return;
    if (!isArchiveFile(form_.OpenSaveFile)) {
        form_.OpenSaveFile.clear();
        return;
    }

    localOnly_ = true;
    const QString archive = form_.OpenSaveFile;
    const QString tmpReg = QDir(form_.Context.ProgramFolder).filePath(QStringLiteral("TMPReg"));
    QDir().mkpath(tmpReg);
    const QString working = chooseWorkingFolder(tmpReg, [this](const QString &folder) { return form_.DeleteTree(folder); });
    if (working.isEmpty()) {
        form_.OpenSaveFile.clear();
        tell(QStringLiteral("Deschidere salvare"),
             QStringLiteral("\rNu pot pregati un folder de lucru pentru salvarea\r%1\rSe lucreaza cu datele locale.")
                 .arg(QDir::toNativeSeparators(archive)));
        return;
    }
    form_.Context.ProgramFolder = working;
    form_.Context.DataFolder = form_.Context.LocalDataFolder = QDir(working).filePath(QStringLiteral("Data"));
    QDir().mkpath(form_.Context.DataFolder);
    const bool whole = services_.openArchive && services_.openArchive(archive, form_.Context.DataFolder);
    if (!whole) {
        // A partial copy is never the register of the run, nor saved back into the archive.
        abandonArchive(working);
        return;
    }
    QDir::setCurrent(working);
}

void StartSequence::abandonArchive(const QString &workingFolder)
{
    form_.OpenSaveFile.clear();
    form_.Context.ProgramFolder = localProgramFolder_;
    form_.Context.DataFolder = form_.Context.LocalDataFolder = QDir(localProgramFolder_).filePath(QStringLiteral("Data"));
    form_.DeleteTree(workingFolder);
}

void StartSequence::connectServer()
{
    if (localOnly_)
        return;
    const QString server = settings::kvx::ReadServerFolder(form_.MachineSettingsFile());
    if (server.isEmpty())
        return;
    // A restore there moves the tables out for a while: it is settled (or said) before they are looked for.
    if (services_.finishPendingRestore && QFileInfo(server).isDir())
        services_.finishPendingRestore(form_.Context.ProgramFolder, shell::WithoutTrailingSeparator(server));
    if (isUsableServerFolder(server)) {
        form_.Context.DataFolder = shell::WithoutTrailingSeparator(server);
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
    const QStringList folders{form_.Context.WindowsFolder, localProgramFolder_, form_.Context.ProgramFolder, form_.Context.LocalDataFolder,
                              form_.Context.DataFolder, form_.ReadMachineSetting(settings::kvx::CaleSalvari)};
    for (const QString &folder : folders) {
        if (!folder.isEmpty())
            platform::owntemp::removeAbandoned(folder);
    }
}

// Tables that held rows and are gone are said, not quietly made again empty.
bool StartSequence::acceptLostTables()
{
    const QStringList lost = settings::tablesLostFromTheirCounters(form_.SettingsFile(), form_.Context.DataFolder);
    if (lost.isEmpty() || !Erori)
        return true;
    return Erori->Mesaj(QStringLiteral("Verificare baza de date"),
                        QStringLiteral("\rIn baza de date %1 lipsesc tabelele:\r%2\rEle aveau date, care pot fi luate "
                                       "dintr-o salvare (Salvare / Incarcare baza de date).\rContinuam cu aceste tabele "
                                       "goale?")
                            .arg(QDir::toNativeSeparators(form_.Context.DataFolder), lost.join(QStringLiteral(", "))),
                        TErori::Warning, TErori::Da | TErori::Nu)
           == TErori::ResultDa;
}

bool StartSequence::prepareDatabase()
{
    removeLeftoverTemps();
    if (services_.loadAdministration)
        services_.loadAdministration();
    status(QStringLiteral("Verific baza de date ..."));
    if (form_.Bar1)
        form_.Bar1->setValue(0);
    if (!acceptLostTables())
        return false;
    form_.CreateTables(pump);
    pump();
    upkeep::LogRecordsPastCount(form_.Context);
    form_.ExtractResources();
    pump();
    upkeep::DailyIndexRebuild(form_.Context, settings::halmexset::ReadConst(form_.SettingsFile()).indexare, QDate::currentDate());
    pump();
    form_.UpgradeDatabase(pump);
    pump();
    form_.TrimLog();
    pump();
    weeklyPack();
    pump();
    form_.ResetIdCounters();
    pump();
    return true;
}

void StartSequence::weeklyPack()
{
    if (form_.Bar1)
        form_.Bar1->setMaximum(TableCount);
    upkeep::WeeklyPack(
        form_.Context, QDateTime::currentDateTime(), [this] { status(QStringLiteral("Impachetare saptamanala ...")); },
        [this] {
            if (form_.Bar1)
                form_.Bar1->setValue(form_.Bar1->value() + 1);
            pump();
        });
}

void StartSequence::showWorkMode()
{
    const bool network = form_.Context.DataFolder != form_.Context.LocalDataFolder;
    if (services_.showWorkMode)
        services_.showWorkMode(workModeText(form_.Context.DataFolder, form_.Context.LocalDataFolder, form_.OpenSaveFile),
                               network ? QDir::toNativeSeparators(form_.Context.DataFolder) : QString());
    if (services_.setMainCaption)
        services_.setMainCaption(TForm1::DisplayName() + QStringLiteral("  ver.") + TForm1::VersionText());
    form_.unsetCursor();
    form_.hide();
    pump();
}

void StartSequence::startUpdater()
{
    if (options_.startUpdater)
        form_.StartUpdater();
}

void StartSequence::cleanUp()
{
    form_.Context.Db = nullptr;
    db_.reset();
    form_.DeleteMachineTempFolders();
    const QDir program(form_.Context.ProgramFolder);
    form_.DeleteTree(program.filePath(QStringLiteral("Temp")));
    form_.DeleteTree(program.filePath(QStringLiteral("TMPReg")));
    pump();
    form_.DeleteTree(program.filePath(QStringLiteral("TmpSQL")));
    // In archive mode the engine's folder is the program's own, not the working folder's.
    if (!engineFolder_.isEmpty())
        form_.DeleteTree(engineFolder_);
}

StartOutcome StartSequence::run()
{
    if (form_.Timer1)
        form_.Timer1->stop();
    setFormatsAndUser();
    try {
        prepareFolders();
        writeVersionStamps();
        if (handOverToInstaller())
            return StartOutcome::HandedOver;
        readCommandLine();
        connectServer();
        if (!prepareDatabase()) {
            form_.unsetCursor();
            form_.hide();
            cleanUp();
            return StartOutcome::Stopped;
        }
        showWorkMode();
        startUpdater();
        if (services_.runMainWindow)
            services_.runMainWindow();
    } catch (const platform::Error &error) {
        form_.unsetCursor();
        form_.hide();
        ShowStandardError(error);
        cleanUp();
        return StartOutcome::Stopped;
    }
    cleanUp();
    return StartOutcome::Finished;
}

} // namespace startup
