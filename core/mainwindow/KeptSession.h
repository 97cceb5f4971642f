#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The data of a session whose archive could not be written back, kept where no clean-up of the
// program reaches them (the archive's working folder under TMPReg goes at the end of the run).
namespace mainwindow {

// Moves (or, across file systems, copies) the data folder to KeptSessionFolder(root, ...) under
// the first root that takes it; the folder that now holds the data, empty when no root could.
QString KeepSessionData(const QString &dataFolder, const QStringList &roots, const QString &archiveFile,
                        const QDateTime &now);

} // namespace mainwindow
