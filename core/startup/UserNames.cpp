#include "core/startup/UserNames.h"

#include "core/desktop/ShellHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace startup {

QString ComputerNameText()
{
    return QSysInfo::machineHostName();
}

QString WindowsUserName()
{
#ifdef Q_OS_UNIX
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString fromEnvironment = qEnvironmentVariable("USER");
#else
    const QString fromEnvironment = qEnvironmentVariable("USERNAME");
#endif
    return fromEnvironment.isEmpty() ? QStringLiteral("Unknown") : fromEnvironment;
}

void DeleteMachineTempFolders(const QString &windowsFolder)
{
    if (windowsFolder.isEmpty())
        return;
    const QDir temp(QDir(windowsFolder).filePath(QStringLiteral("Temp")));
    for (int n = 0; n <= 100; ++n) {
        const QString folder = temp.filePath(QStringLiteral("Kvx%1").arg(n));
        if (QFileInfo::exists(folder))
            desktop::DeleteTree(folder);
    }
}

} // namespace startup
