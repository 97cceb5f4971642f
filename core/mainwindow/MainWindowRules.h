#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the main window decides without a window: the warnings before the register opens, the
// years that may be picked, the question asked at close and the name of the day's archive.
namespace mainwindow {

inline constexpr int FirstRegisterYear = 2020;
inline constexpr int LastRegisterYear = 2024;

struct Warning {
    QString title;
    QString text;
    int kind = 0;              // TErori kind
    bool hintAtYear = false;   // followed by the balloon hint at the year list
};

// The warnings shown before the register opens; they never keep it closed.
QList<Warning> RegisterWarnings(const QDate &today, int yearInWork, int lastRegisterYear = LastRegisterYear);

// The message text when the year picked still lies ahead ("\rAnul ales este incorect! ..."),
// nothing when it may be worked on.
std::optional<QString> RefusedYearText(const QDate &today, int picked);

enum class CloseQuestion {
    None,              // before the log-in: closes at once
    KeepChanges,       // an archive is open: "Doriti sa pastrati modificarile facute?"
    DailyCopy,         // local data with a save folder: "Doriti sa facem o copie la datele de azi?"
    CloseProgram,      // "Doriti sa inchideti programul?", no save
};

struct CloseState {
    bool registerButtonShown = false; // false before the log-in and after a restore
    bool archiveOpen = false;
    bool localData = false;
    bool saveFolderExists = false;
};

CloseQuestion QuestionAtClose(const CloseState &state);

// <folder>/<ddMMyyyy>_<n>.hbk for the first n from 0 whose file does not exist.
QString DailyArchiveName(const QString &folder, const QDate &today);

// Where the data of a session whose archive could not be written back are kept, under the
// program's own folder: <programFolder>/Nesalvate/<archive name>_<yyyyMMdd_HHmmss>.
QString KeptSessionFolder(const QString &programFolder, const QString &archiveFile, const QDateTime &now);

} // namespace mainwindow
