#pragma once

#include "core/settings/Currency.h"

#include <QString>
#include <QWidget>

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
    Currency NextId(const QString &name) const; // takes the id under the settings file's lock
    QString NextIdText(const QString &name) const;
    Currency CurrentId(const QString &name) const;
    QString CurrentIdText(const QString &name) const;
    void SetId(const QString &name, Currency value) const;
    void WriteIndexText(const QString &name, const QString &value) const;
    void ResetIdCounters() const; // each counter := the largest id in use + 1

    // ---- Formatting, validation and choice-list helpers (core/helpers/) ----

    // ---- Balloon hints (core/hints/) ----

    // ---- Shell helpers: open, print, folders, files (core/desktop/) ----

    // ---- Register tables (core/schema/) ----

    // ---- Modification log (core/log/) ----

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
};

// The one start-up window of the run (set by its constructor, cleared by its destructor).
extern TForm1 *Form1;
