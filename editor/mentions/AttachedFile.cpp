#include "editor/mentions/AttachedFile.h"

#include <QFileInfo>
#include <QSet>

namespace mentions {

bool IsProgramFile(const QString &path)
{
    static const QSet<QString> programs = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("pif"),
        QStringLiteral("scr"), QStringLiteral("msi"), QStringLiteral("msp"), QStringLiteral("lnk"), QStringLiteral("url"),
        QStringLiteral("vbs"), QStringLiteral("vbe"), QStringLiteral("js"),  QStringLiteral("jse"), QStringLiteral("wsf"),
        QStringLiteral("wsh"), QStringLiteral("ps1"), QStringLiteral("psm1"), QStringLiteral("hta"), QStringLiteral("cpl"),
        QStringLiteral("jar"), QStringLiteral("reg"), QStringLiteral("inf"), QStringLiteral("sh"),  QStringLiteral("bash"),
        QStringLiteral("py"),  QStringLiteral("pl"),  QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("run"),
    };
    const QFileInfo info(path);
    if (programs.contains(info.suffix().toLower()))
        return true;
    // An executable file named without an extension is a program as well.
    return info.isFile() && info.isExecutable() && info.suffix().isEmpty();
}

} // namespace mentions
