/*
 * Finds the old data folder and copies its files into a working folder. A folder counts as old
 * data when it holds the first four tables of TableNames; configured folders and one picked by the
 * user go through the same test in OldDataFolderIn.
 */
#include "maintenance/import/OldGeneration.h"

#include "core/helpers/Vocab.h"
#include "core/settings/MachineSettings.h"
#include "maintenance/archive/HbkArchive.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace importgen {

namespace {

bool holdsTables(const QString &folder)
{
    for (const QString &table : RequiredTables())
        if (!dbf::tableExists(QDir(folder).filePath(table + QStringLiteral(".dbf"))))
            return false;
    return true;
}

} // namespace

const QStringList &RequiredTables()
{
    static const QStringList tables = TableNames().mid(0, 4);
    return tables;
}

std::optional<QString> OldDataFolderIn(const QString &folder)
{
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    const QDir dir(folder);
    // A "Data" sub-folder without the required tables does not end the search: the folder itself
    // is tried next.
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (sub.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0 && holdsTables(dir.filePath(sub)))
            return dir.filePath(sub);
    if (holdsTables(folder))
        return dir.absolutePath();
    return std::nullopt;
}

std::optional<QString> FindOldDataFolder(const QString &machineSettingsFile)
{
    // The order of the configured folders decides: the first that passes is taken, and one that no
    // longer exists is passed over.
    for (const QString &cale : settings::kvx::ReadPreviousGenerationFolders(machineSettingsFile))
        if (const std::optional<QString> data = OldDataFolderIn(cale))
            return data;
    return std::nullopt;
}

void CopyOldData(const QString &oldData, const QString &target, const std::function<void(const QString &)> &copying)
{
    const QDir to(target);
    // The data files: the table store's own files of that folder belong to no copy.
    QStringList files;
    hbk::ListFolderFiles(oldData, files);
    for (const QString &path : files) {
        const QFileInfo file(path);
        const QString name = file.fileName();
        if (copying)
            copying(name);
        const QString as = name == QLatin1String("Tirnak.set") ? QStringLiteral("Halmex.set") : name;
        // QFile::copy refuses to overwrite, so a file left in the target under that name has to go
        // first.
        QFile::remove(to.filePath(as));
        if (!QFile::copy(file.absoluteFilePath(), to.filePath(as)))
            throw platform::Error(QStringLiteral("Nu pot copia fisierul %1 in %2!")
                                      .arg(QDir::toNativeSeparators(file.absoluteFilePath()),
                                           QDir::toNativeSeparators(target)));
        // A copy keeps the old file's rights, and the conversion writes to it.
        QFile copy(to.filePath(as));
        // Owner rights are added to those the file has; without them a file copied from read-only
        // media would stay read-only.
        copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

} // namespace importgen
