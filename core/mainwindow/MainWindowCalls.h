#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The source and target years the year-copy window confirmed.
struct YearCopyChoice {
    QString fromYear;
    QString toYear;
};

// What the main window's own work calls in folders built after core: the editor, records and
// maintenance. An entry whose whole work is in a later folder is a row of its command table
// instead (core/mainwindow/CommandTable.h). app/ sets each call; one left empty is a part of the
// program not in this build, and its entry says so in one message. Unless told otherwise, a call
// shows its own windows and messages and reports its own failures.
struct TMainWindowCalls {
    // ---- Maintenance and backup ----
    // "Salvare / Incarcare baza de date" shown modally; true when the data were replaced and the
    // program must end.
    std::function<bool()> saveOrLoadDatabase;
    // The archive of the data folder at the file; true when it was written. Raises
    // platform::Error when writing fails.
    std::function<bool(const QString &archive)> saveArchive;
    // The remote backup with the archive to send (empty for none).
    std::function<void(const QString &archive)> openRemoteBackup;
    // A backup chosen by the user unpacked, checked and merged into the data folder; true when
    // both steps succeeded.
    std::function<bool()> mergeBackup;
    // The year-copy window; the years confirmed there, nothing when the user gave up.
    std::function<std::optional<YearCopyChoice>()> chooseYearCopy;
    // Copies the chapters chosen in the year-copy window.
    std::function<void()> copyYear;
    // Chapter 2a of the year: row 5 := row 4 - row 6 (vines), row 8 := row 7 (orchards),
    // row 12 := row 11 (woods); each shows its own result.
    std::function<void(const QString &year)> vineToYield;
    std::function<void(const QString &year)> orchardToYield;
    std::function<void(const QString &year)> woodsToForest;
    // Chapter 7 of the year in work, every household: semester I copied onto semester II, or
    // semester II moved onto semester I.
    std::function<void()> copySem1ToSem2;
    std::function<void()> moveSem2ToSem1;

    // ---- Register editor and records ----
    // The register editor, modally for the year in work, with no position chosen.
    std::function<void()> openRegisterEditor;
    // The role number of the editor's current household; empty when its list is closed.
    std::function<QString()> currentHouseholdRol;
    // The two mirrored rows of a lease (true) or concession contract of which the household is a
    // party, deleted in one statement that joins the caller's transaction; the rows deleted.
    std::function<int(bool lease, qint64 id, qint64 household)> deleteContractRows;
};
