// The names in the user label, and the machine temp folders removed at the end of a run.
#include "core/Unit1.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

QString TForm1::ComputerNameText() const
{
    return QSysInfo::machineHostName();
}

QString TForm1::WindowsUserName()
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

void TForm1::DeleteMachineTempFolders() const
{
    if (Context.WindowsFolder.isEmpty())
        return;
    const QDir temp(QDir(Context.WindowsFolder).filePath(QStringLiteral("Temp")));
    for (int n = 0; n <= 100; ++n) {
        const QString folder = temp.filePath(QStringLiteral("Kvx%1").arg(n));
        if (QFileInfo::exists(folder))
            DeleteTree(folder);
    }
}
