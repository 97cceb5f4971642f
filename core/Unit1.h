#pragma once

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

    // ---- Id counters (core/settings/IdCounters.cpp) ----

    // ---- Formatting, validation and choice-list helpers (core/helpers/) ----

    // ---- Balloon hints (core/hints/) ----

    // ---- Shell helpers: open, print, folders, files (core/desktop/) ----

    // ---- Register tables (core/schema/) ----

    // ---- Modification log (core/log/) ----

    // ---- Resources and temp names (core/resources/) ----

    // ---- Updater hand-over (core/handover/) ----
};

// The one start-up window of the run (set by its constructor, cleared by its destructor).
extern TForm1 *Form1;
