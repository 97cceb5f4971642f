/*
 * Turns dates and flags handed in by the caller into the main window's decisions, showing nothing
 * itself. The year checks and the close question depend on their arguments alone, while the day's
 * archive name also depends on which files exist.
 */
#include "core/mainwindow/MainWindowRules.h"

#include "core/ui/ErrorUnit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace mainwindow {

// The checks run in order and the first that applies returns, so the list holds one warning at
// most. In 2022, year 2024 gives the error with the hint (2022 < 2023); in 2023 it passes
// silently.
QList<Warning> RegisterWarnings(const QDate &today, int yearInWork, int lastRegisterYear)
{
    if (today < QDate(2019, 12, 10))
        return {{QStringLiteral("Data Windows"),
                 QStringLiteral("\rData calculatorului dvs. este INCORECTA!\rAstazi NU este ")
                     + today.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" !!"),
                 TErori::Error}};
    const int year = today.year();
    if (year < yearInWork - 1)
        return {{QStringLiteral("ANUL in lucru"),
                 QStringLiteral("\rANUL in lucru ales de dvs. este INCORECT!\rVerificati pe ce an lucrati !"),
                 TErori::Error, true}};
    if (yearInWork < year && lastRegisterYear >= year)
        return {{QStringLiteral("ANUL in lucru"), QStringLiteral("\rATENTIE !!\rLucrati pe un an anterior !"),
                 TErori::Warning}};
    return {};
}

std::optional<QString> RefusedYearText(const QDate &today, int picked)
{
    const int year = today.year();
    if (year <= 2019 || year >= picked)
        return std::nullopt;
    // The count is negative, the picked year lying ahead, hence the abs. From 1 September 2023 to
    // 2024 it is -122 days, 122 / 30.4375 = 4.008, cut to "4 luni!".
    const qint64 days = QDate(picked, 1, 1).daysTo(today);
    const int months = int(std::abs(double(days)) / 30.4375);
    return QStringLiteral("\rAnul ales este incorect!\rMai aveti rabdare ")
           + (months < 2 ? QStringLiteral("o luna!") : QString::number(months) + QStringLiteral(" luni!"));
}

CloseQuestion QuestionAtClose(const CloseState &state)
{
    if (!state.registerButtonShown)
        return CloseQuestion::None;
    // An open archive outranks the daily copy, even when localData is also set.
    if (state.archiveOpen)
        return CloseQuestion::KeepChanges;
    if (state.localData && state.saveFolderExists)
        return CloseQuestion::DailyCopy;
    return CloseQuestion::CloseProgram;
}

QString DailyArchiveName(const QString &folder, const QDate &today)
{
    const QDir dir(folder);
    const QString date = today.toString(QStringLiteral("ddMMyyyy"));
    // On 5 March 2024, with 05032024_0.hbk present, the second pass returns 05032024_1.hbk.
    for (int n = 0;; ++n) {
        const QString candidate = dir.filePath(QStringLiteral("%1_%2.hbk").arg(date).arg(n));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString KeptSessionFolder(const QString &programFolder, const QString &archiveFile, const QDateTime &now)
{
    return QDir(programFolder)
        .filePath(QStringLiteral("Nesalvate/%1_%2")
                      .arg(QFileInfo(archiveFile).completeBaseName(), now.toString(QStringLiteral("yyyyMMdd_HHmmss"))));
}

} // namespace mainwindow
