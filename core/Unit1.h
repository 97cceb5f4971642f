// TForm1, the start-up window "Pornire...", owner of the shared folder fields and services.
#pragma once

#include "core/settings/Currency.h"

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

// The start-up window and the owner of the shared folder fields and services. One instance is
// created at start and reached through Form1. Each group of services below is defined in the
// file of its concern; the comment of a group names that file.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Product identity and shared fields (core/Unit1.cpp) ----
    static constexpr int ProductCode = 86;
    static constexpr int MinorVersion = 183;
    static constexpr double Version = 1.0 + MinorVersion / 10000.0;
    static QString VersionText();      // "1.0183"
    static QString DisplayName();      // "Halmex"
    static QString UpdatePackage();    // "UpHalmex.exe"

    QString ProgramFolder;   // without a trailing separator; in archive mode the archive's working folder
    QString DataFolder;      // register tables and Halmex.set
    QString WindowsFolder;   // home of Kvx.dII
    QString LocalDataFolder; // <ProgramFolder>/Data; a DataFolder that differs means network mode
    QString TempFolder;      // <ProgramFolder>/Temp as set before an archive's working folder is taken
    bool LoggedIn = false;
    QString OpenSaveFile;    // the archive opened from the command line, else empty
    int ReadOnlyUser = 0;    // 1 = logged in without the administrator password
    QString UserLabel;       // computer name + " - " + user name
    bool TempDeleteAllowed = true;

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

    // ---- Settings files (core/settings/Settings.cpp) ----
    // Reads give the default (empty, 0) for a missing file, section or key; a refused write
    // raises platform::Error to the caller.
    QString MachineSettingsFile() const; // <WindowsFolder>/Kvx.dII
    QString SettingsFile() const;        // <DataFolder>/Halmex.set
    QString LocalSettingsFile() const;   // <ProgramFolder>/Local.set
    QString ReadMachineSetting(const QString &key) const;
    void WriteMachineSetting(const QString &key, const QString &value) const;
    QString ReadSetting(const QString &section, const QString &key) const;
    Currency ReadSettingNumber(const QString &section, const QString &key) const;
    void WriteSetting(const QString &section, const QString &key, const QString &value) const;
    void WriteSettingNumber(const QString &section, const QString &key, Currency value) const;
    QString ReadLocalSetting(const QString &section, const QString &key) const;
    void WriteLocalSetting(const QString &section, const QString &key, const QString &value) const;

    // ---- Id counters (core/settings/IdCounters.cpp) ----
    // The database of the run (not owned; set at start), on which the counters' reset and the
    // log writer run their statements, as the start-up window's queries.
    sql::Database *Db = nullptr;
    Currency NextId(const QString &name) const; // takes the id under the settings file's lock
    QString NextIdText(const QString &name) const;
    Currency CurrentId(const QString &name) const;
    QString CurrentIdText(const QString &name) const;
    void SetId(const QString &name, Currency value) const;
    void WriteIndexText(const QString &name, const QString &value) const;
    void ResetIdCounters() const; // each counter raised to the largest id in use + 1, never lowered

    // ---- Formatting, validation and choice-list helpers (core/helpers/) ----
    // Texts (core/helpers/Texts.cpp); only a-z and A-Z change case.
    static QString SqlSafe(const QString &text);
    static QString CapitalizeFirst(const QString &text);
    static QString CapitalizeWords(const QString &text);
    static QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);
    static QString JoinFilters(const QString &filter); // (A)(B) -> (A) AND (B)
    // Numbers (core/helpers/Numbers.cpp).
    static QString NumberInWords(int n); // 0 to 99 in Romanian words, else "peste o suta"
    static QString NonZeroText(const QString &text);
    static QString FormatNonZero(const QString &defaultText, const QString &format, double x);
    static QString AreaText(qint64 squareMetres, const QString &defaultText); // "1 ha 23.45 ari"
    static QString MassText(qint64 grams, const QString &defaultText);        // "1 Kg 500 gr."
    // Checks (core/helpers/Checks.cpp).
    static QString SexCode(const QString &cnp); // "1" male, "2" female
    static bool IsPhone(const QString &text);
    static bool IsEmail(const QString &text);
    static bool IsCUI(QString &code); // cleans code in place whatever the result
    // Choice lists (core/helpers/ChoiceLists.cpp).
    static void SelectComboText(QComboBox *combo, const QString &text);
    // Appends the distinct non-blank values of field (ordered by it) to the combo, on Db; where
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

    // ---- Register tables (core/schema/) ----
    // Each creator makes its table at fileName only when no file of that name exists (compared
    // without regard to case), also for temp tables of the same shape; an existing file is left
    // as it is. A table that cannot be made raises platform::Error. Messages are pumped after.
    static void CreateCap2ATable(const QString &fileName);
    static void CreateCap2BTable(const QString &fileName);
    static void CreateCap15ATable(const QString &fileName);
    static void CreateCap15BTable(const QString &fileName);
    static void CreateCap16Table(const QString &fileName);
    static void CreateLogTable(const QString &fileName);
    // Every missing table of DataFolder, in creation order; Siruta from the code list;
    // Declaratii, when it is made, gets a row for each Cap2A row.
    // step is called after each table and during a long one, so that a window can paint.
    void CreateTables(const std::function<void()> &step = {}) const;
    // A table usable without its index file: production-index flag cleared, .mdx deleted; other
    // names and files that cannot be opened are left alone.
    static void ClearMdxFlag(const QString &TableFile);

    // ---- Schema upgrade (core/upgrade/) ----
    // Brings the tables of DataFolder to the current shapes, keeping their data: the steps of the
    // older versions (by Versiune20 of Halmex.set, written once they all ran through) and the
    // steps that probe the tables. A table that another workstation holds is widened at a later
    // start. Errors are platform::Error. step is called during a long step, so that a window can
    // paint.
    void UpgradeDatabase(const std::function<void()> &step = {});

    // ---- Index rebuild and pack (core/upkeep/) ----
    // The production-index flag and .mdx of every indexed table dropped.
    void DropIndexes() const;
    // Behind the progress window: every indexed table's foreign index dropped and the IDID index
    // built; a table that cannot be indexed is passed over.
    void RebuildIndexes() const;
    // Removes the records marked deleted; the table is taken for itself. An error (another
    // workstation holding the table among them) is a platform::Error to the caller.
    void PackTable(const QString &TableFile) const;

    // ---- Modification log (core/log/) ----
    QString LogTableFile() const; // <DataFolder>/Log.dbf
    // Appends one Log row: a new IDLOG, today, the time, the role number (empty for actions on
    // no position), the action and the user label. A missing table or ROL column is repaired
    // and the row written once more; a second failure reaches the caller.
    void WriteLog(const QString &rol, const QString &action);
    // At start: keeps the rows whose id lies within 10000 of the last row's.
    void TrimLog();

    // ---- Resources and temp names (core/resources/) ----
    // Writes the resource of that type and name (without regard to case) to the file, created
    // or replaced; false on any error (no such resource, a file that cannot be written).
    static bool ExtractResource(const QString &resType, const QString &resName, const QString &fileName);
    void ExtractResources() const; // the icon and the models of the data folder, at every start
    // <ProgramFolder>/Temp/TmpRA/<prefix><n><extension> for the first free n from 0 to 9999
    // (an old file is deleted first while TempDeleteAllowed); empty when none is free.
    QString TempFileName(const QString &prefix, const QString &extension) const;
    // <ProgramFolder>/Temp/<name><n>, made new and empty, for the first n from 0 to 49 that can
    // be made; empty when none can.
    QString NewTempFolder(const QString &name) const;
    void ClearTempFiles() const; // deletes <ProgramFolder>/Temp/TmpRA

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
