#include "core/startup/StartupFolders.h"

#include "core/helpers/Vocab.h"
#include "core/settings/SettingsFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace startup {

QString defaultProgramFolder()
{
    const QString chosen = qEnvironmentVariable("HALMEX_PROGRAM_FOLDER");
    if (!chosen.isEmpty())
        return QDir::cleanPath(QDir(chosen).absolutePath());
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Halmex"));
}

QString chooseWorkingFolder(const QString &tmpReg, const std::function<bool(const QString &)> &remove)
{
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = QDir(tmpReg).filePath(QStringLiteral("DIR%1").arg(n));
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink())
            return candidate;
        if (remove(candidate))
            return candidate;
    }
    return {};
}

bool isUsableServerFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    for (int i = 0; i < 3; ++i) {
        const QString file = settings::fileInFolder(folder, TableNames().at(i) + QStringLiteral(".dbf"));
        if (!QFileInfo(file).isFile())
            return false;
    }
    return true;
}

QString workModeText(const QString &dataFolder, const QString &localDataFolder, const QString &openSaveFile)
{
    if (dataFolder != localDataFolder)
        return QStringLiteral("Lucru in retea: ") + QDir::toNativeSeparators(dataFolder);
    if (!openSaveFile.isEmpty())
        return QStringLiteral("Lucru in salvarea: ") + QFileInfo(openSaveFile).fileName().toUpper() + QLatin1Char('.');
    return QStringLiteral("Lucru local.");
}

bool isArchiveFile(const QString &file)
{
    return QFileInfo(file).fileName().endsWith(QLatin1String(".hbk"), Qt::CaseInsensitive);
}

} // namespace startup
