// TForm1, the start-up window "Pornire...", owner of the shared folder fields and services.
#pragma once

#include "core/helpers/Checks.h"
#include "core/helpers/Numbers.h"
#include "core/helpers/Texts.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/CreateTables.h"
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
// documents place on it forward to the context or to the plain function of their concern; the
// others are defined in the file of their concern, which the comment of a group names.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Product identity and shared fields (core/Unit1.cpp) ----
    static constexpr int ProductCode = kProductCode;
    static constexpr int MinorVersion = kMinorVersion;
    static constexpr double Version = 1.0 + MinorVersion / 10000.0;
    static QString VersionText();      // "1.0183"
    static QString DisplayName();      // "Halmex"
    static QString UpdatePackage();    // "UpHalmex.exe"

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
    QString ComputerNameText() const;
    static QString WindowsUserName(); // "Unknown" when it cannot be read
    // Deletes <WindowsFolder>/Temp/Kvx0 to Kvx100, each one that exists.
    void DeleteMachineTempFolders() const;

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
    // Choice lists (core/helpers/ChoiceLists.cpp).
    static void SelectComboText(QComboBox *combo, const QString &text);
    // Appends the distinct non-blank values of field (ordered by it) to the combo, on the Db; where
    // is a condition with '?' for the bound params. Engine errors reach the caller.
    void FillComboDistinct(QComboBox *combo, const QString &tableFile, const QString &field,
                           const QString &where = {}, const QVariantList &params = {}) const;
    static void ResetQuery(sql::Query &query, sql::Dataset &rows);

    // ---- Balloon hints (core/hints/) ----
    TBalloonHint *Hint1 = nullptr; // made on first use, a child of this window
    void ShowProblem(const QString &text, QWidget *control);     // "Problema !", error icon
    void ShowWarningHint(const QString &text, QWidget *control); // "Atentie!", warning icon

    // ---- Shell helpers: open, print, folders, files (core/desktop/) ----
    // Deletes the folder (or file) Path with all it holds, without asking; with Undo into the
    // desktop's trash. False, and nothing deleted, when a file in it is in use. Messages are
    // pumped afterwards.
    bool DeleteTree(const QString &Path, bool Undo = false) const;
    // Copies Source to Dest (created or replaced) in blocks, then deletes Source. False, with
    // nothing deleted, when Source cannot be read or Dest cannot be created; a failure while
    // copying raises platform::Error and keeps Source.
    bool MoveFile(const QString &Source, const QString &Dest) const;
    // The folder picker "Indicati baza de date": true and Folder := the folder picked; false
    // and Folder unchanged when the user gives up.
    bool SelectFolder(QString &Folder) const;
    // Print: the document goes to the printer through the office suite; else the file (or
    // folder) opens with the desktop's handler. When the desktop cannot take it, the message
    // box says so and the result is false.
    bool OpenOrPrint(const QString &FileName, bool Print) const;
    // Makes files of the extension open with the program (icon <ProgramFolder>/ico1.ico);
    // written again when the entry names another program path.
    bool RegisterSaveExtension(const QString &Extension, const QString &ProgramPath) const;
    // Starts a program with its own arguments (never through a command line) and does not wait.
    bool StartProgram(const QString &Program, const QStringList &Arguments, const QString &WorkingFolder) const;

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

    // ---- Updater hand-over (core/handover/) ----
    static QString UpdaterFileName(); // "UpGrade.exe"
    // The updater's command line, one element each, so an empty county or a name with blanks or
    // quotes arrives whole: product code, version, county index, the commune ("nespecificata"
    // when empty), "Anexa_2".
    static QStringList UpdaterArguments(const QString &county, const QString &commune);
    // Writes the carried updater as <ProgramFolder>/UpGrade.exe and starts it there with the
    // county and commune of Halmex.set; nothing when an earlier one still runs. True when started.
    bool StartUpdater() const;
    // Whether the build names an update server; without one the updater is never started.
    static bool HasUpdateServer();
    // The waiting installer package <ProgramFolder>/UpHalmex.exe, guarded by the machine key
    // UPGRADE: a package that passes the signature check by the key (the maker's by default)
    // runs as a private copy of the checked bytes with the program's path as its one argument,
    // and true says the program must end now. A package that fails the check is deleted; one
    // that ran at the previous start ("DA") is deleted and the key becomes "NU".
    bool RunWaitingInstaller() const;
    bool RunWaitingInstaller(const QByteArray &publicKey) const;
};

// The one start-up window of the run (set by its constructor, cleared by its destructor).
extern TForm1 *Form1;
