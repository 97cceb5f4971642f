// TForm1, the start-up window "Pornire...", owner of the shared folder fields and services.
#pragma once

#include "core/desktop/ShellHelpers.h"
#include "core/handover/HandOver.h"
#include "core/helpers/Checks.h"
#include "core/helpers/ChoiceLists.h"
#include "core/helpers/Numbers.h"
#include "core/helpers/Texts.h"
#include "core/hints/Hints.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/CreateTables.h"
#include "core/startup/StartWindow.h"
#include "core/startup/UserNames.h"
#include "core/ui/ProductName.h"
#include "core/upgrade/UpgradeDatabase.h"
#include "core/upkeep/Upkeep.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace sql {
class Database;
}

class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;
class TBalloonHint;
namespace sql {
class Dataset;
class Query;
}

// The start-up window and the owner of the run's register context, which it hands on to the
// windows. One instance is created at start and reached through Form1. The services the register's
// documents place on it forward to the context or to the plain function of their concern, which
// the comment of a group names. It is what the start sequence shows its progress on.
class TForm1 : public QWidget, public startup::StartWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Product identity and shared fields (Unit1.cpp) ----
    static constexpr int ProductCode = kProductCode;
    static constexpr int MinorVersion = kMinorVersion;
    static constexpr double Version = 1.0 + MinorVersion / 10000.0;
    static QString VersionText() { return ProductVersionText(); } // "1.0183"
    static QString DisplayName() { return ProductName(); }        // "Halmex"
    static QString UpdatePackage() { return UpdatePackageName(); } // "UpHalmex.exe"

    // The register of the run: database, folders, year, settings files, counters, log, temp names.
    reg::RegisterContext Context;
    bool LoggedIn = false;
    QString OpenSaveFile;    // the archive opened from the command line, else empty

    // The start-up window's components: the status text, the version label ("ver. 1.0183"),
    // the progress bar and the one-shot timer that the first show starts; its timeout runs the
    // start sequence (core/startup), connected where the program makes its windows.
    QLabel *Label5 = nullptr;
    QLabel *Ver1 = nullptr;
    QProgressBar *Bar1 = nullptr;
    QTimer *Timer1 = nullptr;
    static QString VersionLabel(); // "ver. 1.0183"

    // ---- Start-up and shutdown (core/startup/) ----
    QString ComputerNameText() const { return startup::ComputerNameText(); }
    static QString WindowsUserName() { return startup::WindowsUserName(); } // "Unknown" when it cannot be read
    // Deletes <WindowsFolder>/Temp/Kvx0 to Kvx100, each one that exists.
    void DeleteMachineTempFolders() const { startup::DeleteMachineTempFolders(Context.WindowsFolder); }
    // What the start sequence shows and sets on this window (Unit1.cpp).
    void ShowStartStatus(const QString &text) override;
    void SetStartProgressMaximum(int maximum) override;
    void SetStartProgress(int value) override;
    void StepStartProgress() override;
    void StopStartTimer() override;
    void EndStartShowing() override;
    QString &OpenedArchive() override { return OpenSaveFile; }
    void SetLoggedIn(bool loggedIn) override { LoggedIn = loggedIn; }

    // ---- Settings files, id counters and log: the context's (core/register/) ----
    QString MachineSettingsFile() const { return Context.MachineSettingsFile(); }
    QString SettingsFile() const { return Context.SettingsFile(); }
    QString LocalSettingsFile() const { return Context.LocalSettingsFile(); }
    QString ReadMachineSetting(const QString &key) const { return Context.ReadMachineSetting(key); }
    void WriteMachineSetting(const QString &key, const QString &value) const { Context.WriteMachineSetting(key, value); }
    QString ReadSetting(const QString &section, const QString &key) const { return Context.ReadSetting(section, key); }
    Currency ReadSettingNumber(const QString &section, const QString &key) const
    {
        return Context.ReadSettingNumber(section, key);
    }
    void WriteSetting(const QString &section, const QString &key, const QString &value) const
    {
        Context.WriteSetting(section, key, value);
    }
    void WriteSettingNumber(const QString &section, const QString &key, Currency value) const
    {
        Context.WriteSettingNumber(section, key, value);
    }
    QString ReadLocalSetting(const QString &section, const QString &key) const
    {
        return Context.ReadLocalSetting(section, key);
    }
    void WriteLocalSetting(const QString &section, const QString &key, const QString &value) const
    {
        Context.WriteLocalSetting(section, key, value);
    }
    Currency NextId(const QString &name) const { return Context.NextId(name); }
    QString NextIdText(const QString &name) const { return Context.NextIdText(name); }
    Currency CurrentId(const QString &name) const { return Context.CurrentId(name); }
    QString CurrentIdText(const QString &name) const { return Context.CurrentIdText(name); }
    void SetId(const QString &name, Currency value) const { Context.SetId(name, value); }
    void WriteIndexText(const QString &name, const QString &value) const { Context.WriteIndexText(name, value); }
    void ResetIdCounters() const { Context.ResetIdCounters(); }
    QString LogTableFile() const { return Context.LogTableFile(); }
    void WriteLog(const QString &rol, const QString &action) const { Context.WriteLog(rol, action); }
    void TrimLog() const { Context.TrimLog(); }

    // ---- Formatting, validation and choice-list helpers (core/helpers/) ----
    // Texts, numbers and checks (core/helpers/Texts.h, Numbers.h, Checks.h).
    static QString SqlSafe(const QString &text) { return helpers::SqlSafe(text); }
    static QString CapitalizeFirst(const QString &text) { return helpers::CapitalizeFirst(text); }
    static QString CapitalizeWords(const QString &text) { return helpers::CapitalizeWords(text); }
    static QString ReplaceAll(const QString &text, const QString &find, const QString &replacement)
    {
        return helpers::ReplaceAll(text, find, replacement);
    }
    static QString JoinFilters(const QString &filter) { return helpers::JoinFilters(filter); }
    static QString NumberInWords(int n) { return helpers::NumberInWords(n); }
    static QString NonZeroText(const QString &text) { return helpers::NonZeroText(text); }
    static QString FormatNonZero(const QString &defaultText, const QString &format, double x)
    {
        return helpers::FormatNonZero(defaultText, format, x);
    }
    static QString AreaText(qint64 squareMetres, const QString &defaultText)
    {
        return helpers::AreaText(squareMetres, defaultText);
    }
    static QString MassText(qint64 grams, const QString &defaultText) { return helpers::MassText(grams, defaultText); }
    static QString SexCode(const QString &cnp) { return helpers::SexCode(cnp); }
    static bool IsPhone(const QString &text) { return helpers::IsPhone(text); }
    static bool IsEmail(const QString &text) { return helpers::IsEmail(text); }
    static bool IsCUI(QString &code) { return helpers::IsCUI(code); }
    // Choice lists (core/helpers/ChoiceLists.h), on the Db.
    static void SelectComboText(QComboBox *combo, const QString &text) { helpers::SelectComboText(combo, text); }
    void FillComboDistinct(QComboBox *combo, const QString &tableFile, const QString &field,
                           const QString &where = {}, const QVariantList &params = {}) const
    {
        helpers::FillComboDistinct(Context.Db, combo, tableFile, field, where, params);
    }
    static void ResetQuery(sql::Query &query, sql::Dataset &rows) { helpers::ResetQuery(query, rows); }

    // ---- Balloon hints (core/hints/) ----
    TBalloonHint *Hint1 = nullptr; // made with this window, a child of it; the run's balloon
    void ShowProblem(const QString &text, QWidget *control) { hints::ShowProblem(*Hint1, text, control); } // "Problema !", error icon
    void ShowWarningHint(const QString &text, QWidget *control) { hints::ShowWarning(*Hint1, text, control); } // "Atentie!", warning icon

    // ---- Shell helpers: open, print, folders, files (core/desktop/ShellHelpers.h) ----
    bool DeleteTree(const QString &Path, bool Undo = false) const { return desktop::DeleteTree(Path, Undo); }
    bool MoveFile(const QString &Source, const QString &Dest) const { return desktop::MoveFile(Source, Dest); }
    bool SelectFolder(QString &Folder) const { return desktop::SelectFolder(Folder); }
    bool OpenOrPrint(const QString &FileName, bool Print) const { return desktop::OpenOrPrint(FileName, Print); }
    bool RegisterSaveExtension(const QString &Extension, const QString &ProgramPath) const
    {
        return desktop::RegisterSaveExtension(Extension, ProgramPath, Context.ProgramFolder);
    }
    bool StartProgram(const QString &Program, const QStringList &Arguments, const QString &WorkingFolder) const
    {
        return desktop::StartProgram(Program, Arguments, WorkingFolder);
    }

    // ---- Register tables (core/schema/CreateTables.h) ----
    static void CreateCap2ATable(const QString &fileName) { schema::CreateCap2ATable(fileName); }
    static void CreateCap2BTable(const QString &fileName) { schema::CreateCap2BTable(fileName); }
    static void CreateCap15ATable(const QString &fileName) { schema::CreateCap15ATable(fileName); }
    static void CreateCap15BTable(const QString &fileName) { schema::CreateCap15BTable(fileName); }
    static void CreateCap16Table(const QString &fileName) { schema::CreateCap16Table(fileName); }
    static void CreateLogTable(const QString &fileName) { schema::CreateLogTable(fileName); }
    // step is called after each table and during a long one, so that a window can paint.
    void CreateTables(const std::function<void()> &step = {}) const { schema::CreateTables(Context.DataFolder, step); }
    static void ClearMdxFlag(const QString &TableFile) { schema::ClearMdxFlag(TableFile); }

    // ---- Schema upgrade and upkeep (core/upgrade/UpgradeDatabase.h, core/upkeep/Upkeep.h) ----
    void UpgradeDatabase(const std::function<void()> &step = {}) { upgrade::UpgradeDatabase(Context, step); }
    void DropIndexes() const { upkeep::DropIndexes(Context.DataFolder); }
    void RebuildIndexes() const { upkeep::RebuildIndexes(Context.DataFolder); }
    void PackTable(const QString &TableFile) const { upkeep::PackTable(Context.Db, TableFile); }

    // ---- Resources and temp names (core/resources/, the context's) ----
    static bool ExtractResource(const QString &resType, const QString &resName, const QString &fileName)
    {
        return resources::ExtractResource(resType, resName, fileName);
    }
    void ExtractResources() const { resources::ExtractResources(Context.ProgramFolder, Context.DataFolder); }
    QString TempFileName(const QString &prefix, const QString &extension) const
    {
        return Context.TempFileName(prefix, extension);
    }
    QString NewTempFolder(const QString &name) const { return Context.NewTempFolder(name); }
    void ClearTempFiles() const { Context.ClearTempFiles(); }

    // ---- Updater hand-over (core/handover/HandOver.h) ----
    static QString UpdaterFileName() { return handover::UpdaterFileName(); } // "UpGrade.exe"
    static QStringList UpdaterArguments(const QString &county, const QString &commune)
    {
        return handover::UpdaterArguments(county, commune);
    }
    bool StartUpdater() const { return handover::StartUpdater(Context); }
    static bool HasUpdateServer() { return handover::HasUpdateServer(); }
    bool RunWaitingInstaller() const { return handover::RunWaitingInstaller(Context); }
    bool RunWaitingInstaller(const QByteArray &publicKey) const { return handover::RunWaitingInstaller(Context, publicKey); }
};

// The one start-up window of the run (set by its constructor, cleared by its destructor).
extern TForm1 *Form1;
