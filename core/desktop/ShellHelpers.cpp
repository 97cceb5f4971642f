#include "core/desktop/ShellHelpers.h"

#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace desktop {

bool DeleteTree(const QString &Path, bool Undo)
{
    return shell::desktop().deleteTree(Path, Undo);
}

bool MoveFile(const QString &Source, const QString &Dest)
{
    const QFileInfo source(Source);
    const QFileInfo dest(Dest);
    // Copying a file onto itself would empty it before it is read.
    if (source.exists() && dest.exists() && source.canonicalFilePath() == dest.canonicalFilePath())
        return true;
    QFile in(Source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(Dest);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char block[1000];
    bool copied = true;
    for (;;) {
        const qint64 n = in.read(block, sizeof block);
        if (n == 0)
            break;
        if (n < 0 || out.write(block, n) != n) {
            copied = false;
            break;
        }
    }
    copied = out.flush() && copied;
    out.close();
    in.close();
    if (!copied) {
        QFile::remove(Dest);
        throw platform::Error(QStringLiteral("Nu pot muta fisierul %1 in %2")
                                  .arg(QDir::toNativeSeparators(Source), QDir::toNativeSeparators(Dest)));
    }
    QFile::remove(Source);
    return true;
}

bool SelectFolder(QString &Folder)
{
    const std::optional<QString> picked = shell::desktop().pickFolder(QStringLiteral("Indicati baza de date"), QString());
    if (!picked)
        return false;
    Folder = *picked;
    return true;
}

bool OpenOrPrint(const QString &FileName, bool Print)
{
    const bool done = Print ? shell::desktop().print(FileName) : shell::desktop().open(FileName);
    if (!done && Erori) {
        const QString name = QDir::toNativeSeparators(FileName);
        if (Print)
            Erori->Mesaj(QStringLiteral("Listare"),
                         QStringLiteral("\rNu pot lista documentul %1!\rVerificati ca LibreOffice este instalat.").arg(name),
                         TErori::Error, TErori::OK);
        else
            Erori->Mesaj(QStringLiteral("Deschidere"),
                         QStringLiteral("\rNu pot deschide %1!").arg(name), TErori::Error, TErori::OK);
    }
    return done;
}

bool RegisterSaveExtension(const QString &Extension, const QString &ProgramPath, const QString &ProgramFolder)
{
    return shell::desktop().registerAssociation(
        {Extension, ProgramPath, QDir(ProgramFolder).filePath(QStringLiteral("ico1.ico"))});
}

bool StartProgram(const QString &Program, const QStringList &Arguments, const QString &WorkingFolder)
{
    return shell::desktop().startProgram(Program, Arguments, WorkingFolder);
}

} // namespace desktop
