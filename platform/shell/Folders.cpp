/*
 * Removes a file or a folder tree after a chain of checks that return before anything is deleted.
 */
#include "platform/shell/Folders.h"

#include "platform/shell/InUse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

bool removeTree(const QString &path, bool toTrash)
{
    // QDir takes an empty path for the current folder.
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone is recognised only by isSymLink().
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link is removed itself; what it points at is left alone.
    const bool isFolder = info.isDir() && !info.isSymLink();
    if (isFolder && QDir(info.absoluteFilePath()).isRoot())
        return false;
    if (isFolder ? isTreeInUse(path) : isInUse(path))
        return false;
    if (toTrash)
        return QFile::moveToTrash(path);
    if (isFolder)
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace shell
