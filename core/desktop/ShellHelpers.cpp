// The start-up window's shell helpers: they hand documents, folders and programs to the desktop.
#include "core/Unit1.h"

#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool TForm1::DeleteTree(const QString &Path, bool Undo) const
{
    return shell::desktop().deleteTree(Path, Undo);
}

bool TForm1::MoveFile(const QString &Source, const QString &Dest) const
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

bool TForm1::SelectFolder(QString &Folder) const
{
    const std::optional<QString> picked = shell::desktop().pickFolder(QStringLiteral("Indicati baza de date"), QString());
    if (!picked)
        return false;
    Folder = *picked;
    return true;
}

bool TForm1::OpenOrPrint(const QString &FileName, bool Print) const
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

bool TForm1::RegisterSaveExtension(const QString &Extension, const QString &ProgramPath) const
{
    return shell::desktop().registerAssociation(
        {Extension, ProgramPath, QDir(Context.ProgramFolder).filePath(QStringLiteral("ico1.ico"))});
}

bool TForm1::StartProgram(const QString &Program, const QStringList &Arguments, const QString &WorkingFolder) const
{
    return shell::desktop().startProgram(Program, Arguments, WorkingFolder);
}
