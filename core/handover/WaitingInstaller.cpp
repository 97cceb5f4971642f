// The hand-off to an installer package that the updater left in the program folder.
#include "core/Unit1.h"

#include "core/settings/MachineSettings.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"
#include "platform/signature/PackageSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A copy of exactly the verified bytes in a new folder of the user's own, so that what runs is
// what was checked, whatever happens to the package file meanwhile. Empty when it cannot be made.
QString privateCopy(const QString &tempFolder, const QByteArray &program)
{
    QDir().mkpath(tempFolder);
    QTemporaryDir folder(tempFolder + QStringLiteral("/Installer-XXXXXX"));
    if (!folder.isValid())
        return QString();
    folder.setAutoRemove(false);
    QFile copy(folder.filePath(TForm1::UpdatePackage()));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) || copy.write(program) != program.size()
        || !copy.flush()) {
        copy.close();
        folder.remove();
        return QString();
    }
    copy.close();
    copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return copy.fileName();
}

} // namespace

bool TForm1::RunWaitingInstaller() const
{
    return RunWaitingInstaller(signature::makerPublicKey());
}

bool TForm1::RunWaitingInstaller(const QByteArray &publicKey) const
{
    const QString package = ProgramFolder + QLatin1Char('/') + UpdatePackage();
    const QString flag = ReadMachineSetting(settings::kvx::Upgrade);
    if (flag == QLatin1StringView("DA")) {
        // The package ran at the previous start.
        QFile::remove(package);
        try {
            WriteMachineSetting(settings::kvx::Upgrade, QStringLiteral("NU"));
        } catch (const platform::Error &) {
        }
        return false;
    }

    QFile file(package);
    if (!file.exists() || shell::isInUse(package) || !file.open(QIODevice::ReadOnly))
        return false; // absent, or still held: left alone
    const QByteArray signedPackage = file.readAll();
    file.close();
    const std::optional<QByteArray> program = signature::verifiedPayload(signedPackage, publicKey);
    if (!program) {
        QFile::remove(package);
        return false;
    }
    const QString copy = privateCopy(TempFolder.isEmpty() ? ProgramFolder + QStringLiteral("/Temp") : TempFolder, *program);
    if (copy.isEmpty())
        return false;
    try {
        WriteMachineSetting(settings::kvx::Upgrade, QStringLiteral("DA"));
    } catch (const platform::Error &) {
        // Without the mark the package would run again at every start.
        QDir(QFileInfo(copy).absolutePath()).removeRecursively();
        return false;
    }
    const QString running = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    if (!shell::desktop().startProgram(copy, {running}, ProgramFolder)) {
        try {
            WriteMachineSetting(settings::kvx::Upgrade, flag);
        } catch (const platform::Error &) {
        }
        QDir(QFileInfo(copy).absolutePath()).removeRecursively();
        return false;
    }
    return true;
}
