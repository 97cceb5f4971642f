/*
 * Rescues a session's data folder by trying each root in turn until one accepts it. A rename is
 * tried first, and a file-by-file copy follows when it fails. After a copy the original folder is
 * still in place; after a rename it is gone.
 */
#include "core/mainwindow/KeptSession.h"

#include "core/mainwindow/MainWindowRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace mainwindow {

namespace {

bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    // Hidden and system files are included so that the copy is complete; folders without files are
    // not recreated.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace

QString KeepSessionData(const QString &dataFolder, const QStringList &roots, const QString &archiveFile,
                        const QDateTime &now)
{
    for (const QString &root : roots) {
        if (root.isEmpty())
            continue;
        const QString kept = KeptSessionFolder(root, archiveFile, now);
        // Only the parent is created, because the rename needs the target folder itself not to
        // exist yet.
        if (!QDir().mkpath(QFileInfo(kept).absolutePath()))
            continue;
        if (QDir().rename(dataFolder, kept))
            return kept;
        if (copyTree(dataFolder, kept))
            return kept;
        QDir(kept).removeRecursively(); // a part copy helps no one
    }
    return {};
}

} // namespace mainwindow
