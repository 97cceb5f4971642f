// The register context: where the register is and the services plain logic reads it through.
#pragma once

#include "core/settings/Currency.h"

#include <QHash>
#include <QString>

namespace sql {
class Database;
}

namespace reg {

// The database, the folders, the year in work, the three settings files, the id counters, the
// log writer and the temp names of one register. The start-up window owns the run's one and the
// windows hand it on; a test makes its own over a temporary data folder. Settings reads give the
// default (empty, 0) for a missing file, section or key; a refused write, a counter that cannot
// be taken and a log row that cannot be written raise platform::Error to the caller.
class RegisterContext {
public:
    // ---- Where the register is (RegisterContext.cpp) ----
    sql::Database *Db = nullptr; // the database of the run, not owned; set at start
    QString ProgramFolder;       // without a trailing separator; in archive mode the archive's working folder
    QString DataFolder;          // register tables and Halmex.set
    QString WindowsFolder;       // home of Kvx.dII
    QString LocalDataFolder;     // <ProgramFolder>/Data; a DataFolder that differs means network mode
    QString TempFolder;          // <ProgramFolder>/Temp as set before an archive's working folder is taken
    int YearInWork = 0;          // 2020 to 2024 once the main window has a year; 0 before
    int ReadOnlyUser = 0;        // 1 = logged in without the administrator password
    QString UserLabel;           // computer name + " - " + user name, written in each log row
    bool TempDeleteAllowed = true;

    // The database, or platform::Error with what when it is not open.
    sql::Database &Database(const QString &what) const;

    // ---- Settings files by path (RegisterContext.cpp); paths follow the folders at each call ----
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

    // ---- Id counters of Halmex.set (RegisterCounters.cpp) ----
    Currency NextId(const QString &name) const; // takes the id under the settings file's lock
    QString NextIdText(const QString &name) const;
    Currency CurrentId(const QString &name) const;
    QString CurrentIdText(const QString &name) const;
    void SetId(const QString &name, Currency value) const;
    void WriteIndexText(const QString &name, const QString &value) const;
    void ResetIdCounters() const; // each counter raised to the largest id in use + 1, never lowered

    // ---- Modification log (RegisterLog.cpp) ----
    QString LogTableFile() const; // <DataFolder>/Log.dbf
    // Appends one Log row: a new IDLOG, today, the time, the role number (empty for actions on
    // no position), the action and the user label. A missing table or ROL column is repaired
    // and the row written once more; a second failure reaches the caller.
    void WriteLog(const QString &rol, const QString &action) const;
    // At start: keeps the rows whose id lies within 10000 of the last row's.
    void TrimLog() const;

    // ---- Temp names (TempNames.cpp) ----
    // <ProgramFolder>/Temp/TmpRA/<prefix><n><extension> for the first free n from 0 to 9999
    // (an old file is deleted first while TempDeleteAllowed; while it is off, looked for from
    // the n this context last gave for that name, round to 0); empty when none is free.
    QString TempFileName(const QString &prefix, const QString &extension) const;
    // <ProgramFolder>/Temp/<name><n>, made new and empty, for the first n from 0 to 49 that can
    // be made; empty when none can.
    QString NewTempFolder(const QString &name) const;
    void ClearTempFiles() const; // deletes <ProgramFolder>/Temp/TmpRA

private:
    // A run that keeps its temp files (a batch of pages) looks for the next name from here, not
    // through every file it made before: by folder, prefix and extension.
    mutable QHash<QString, int> tempNumbers_;
};

} // namespace reg
