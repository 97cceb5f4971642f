#include "maintenance/archive/HbkArchive.h"

#include <QDir>
#include <QFileInfo>

namespace hbk {

namespace {

QFileInfoList filesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System,
                                      QDir::Name | QDir::IgnoreCase);
}

} // namespace

bool ListFolderFiles(const QString &folder, QStringList &files)
{
    files.clear();
    for (const QFileInfo &info : filesOf(folder)) {
        if (info.isFile() && info.size() > 0)
            files.append(info.absoluteFilePath());
    }
    return !files.isEmpty();
}

bool EmptyFolder(const QString &folder)
{
    bool all = true;
    QDir dir(folder);
    for (const QFileInfo &info : filesOf(folder)) {
        if (!dir.remove(info.fileName()))
            all = false;
    }
    return all;
}

} // namespace hbk
