/*
 * Finds, makes and tests folders on disk for the administration window; nothing is kept between
 * calls, so each answer holds for the moment of asking.
 */
#include "core/admin/AdminFolders.h"

#include "core/helpers/Vocab.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace admin {

bool IsFolderSet(const QString &caption)
{
    return caption.trimmed().size() >= 2;
}

QStringList DefaultFolderRoots()
{
    // The documents folder, else the home folder when a desktop keeps none.
    QStringList roots;
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty())
            roots.append(folder);
    }
    return roots;
}

QString CreateDefaultFolder(const QStringList &roots, const QString &name)
{
    for (const QString &root : roots) {
        // The root itself must exist, because mkpath would otherwise create the missing parents
        // too.
        if (root.isEmpty() || !QFileInfo(root).isDir())
            continue;
        const QString folder = QDir(root).filePath(name);
        if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
            return QDir::toNativeSeparators(folder);
    }
    return {};
}

bool CanWriteIn(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // Making a real file tests the write itself rather than permission flags; the X's are replaced
    // to give a name not yet in use.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("test_XXXXXX.txt")));
    return probe.open(); // removed when probe goes
}

QStringList MissingTables(const QString &folder)
{
    QSet<QString> present;
    // A folder that does not exist lists no files, so every table is then reported missing.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files)
        present.insert(file.toUpper());
    QStringList missing;
    for (const QString &table : TableNames()) {
        if (!present.contains(table.toUpper() + QStringLiteral(".DBF")))
            missing.append(table);
    }
    return missing;
}

} // namespace admin
