// The hand-off to an installer package that the updater left in the program folder.
#include "core/handover/HandOver.h"

#include "core/register/RegisterContext.h"
#include "core/settings/MachineSettings.h"
#include "core/ui/ProductName.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"
#include "platform/signature/PackageSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace handover {

namespace {

struct PrivateCopy {
    QString file;         // the copy, cut to the verified program; empty when none was made
    bool refused = false; // the package failed the check
};

// Copies the package in blocks into a new folder of the user's own, then checks the copy
// (mapped, never read whole) and cuts it to the program bytes: what runs is exactly what was
// checked, whatever happens to the package file meanwhile.
PrivateCopy privateCopy(const QString &tempFolder, QFile &package, const QByteArray &publicKey)
{
    QDir().mkpath(tempFolder);
    QTemporaryDir folder(tempFolder + QStringLiteral("/Installer-XXXXXX"));
    if (!folder.isValid())
        return {};
    QFile copy(folder.filePath(UpdatePackageName()));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    qint64 copied = 0;
    for (QByteArray block; !(block = package.read(1 << 20)).isEmpty();) {
        copied += block.size();
        // Past the largest package it cannot be one.
        if (copied > signature::MaxPackageBytes)
            return {QString(), true};
        if (copy.write(block) != block.size())
            return {};
    }
    if (package.error() != QFileDevice::NoError || !copy.flush())
        return {};
    copy.close();
    const std::optional<qint64> program = signature::verifiedFile(copy.fileName(), publicKey);
    if (!program)
        return {QString(), true};
    if (!copy.resize(*program))
        return {};
    copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.setAutoRemove(false);
    return {copy.fileName(), false};
}

} // namespace

bool RunWaitingInstaller(const reg::RegisterContext &context)
{
    return RunWaitingInstaller(context, signature::makerPublicKey());
}

bool RunWaitingInstaller(const reg::RegisterContext &context, const QByteArray &publicKey)
{
    const QString package = context.ProgramFolder + QLatin1Char('/') + UpdatePackageName();
    const QString flag = context.ReadMachineSetting(settings::kvx::Upgrade);
    if (flag == QLatin1StringView("DA")) {
        // The package ran at the previous start.
        QFile::remove(package);
        try {
            context.WriteMachineSetting(settings::kvx::Upgrade, QStringLiteral("NU"));
        } catch (const platform::Error &) {
        }
        return false;
    }

    QFile file(package);
    if (!file.exists() || shell::isInUse(package) || !file.open(QIODevice::ReadOnly))
        return false; // absent, or still held: left alone
    const QString tempFolder = context.TempFolder.isEmpty() ? context.ProgramFolder + QStringLiteral("/Temp") : context.TempFolder;
    const bool tooLarge = file.size() > signature::MaxPackageBytes;
    const PrivateCopy made = tooLarge ? PrivateCopy{QString(), true} : privateCopy(tempFolder, file, publicKey);
    file.close();
    if (made.file.isEmpty()) {
        // A package that fails the check is deleted; one that could not be copied waits.
        if (made.refused)
            QFile::remove(package);
        return false;
    }
    const QString copy = made.file;
    try {
        context.WriteMachineSetting(settings::kvx::Upgrade, QStringLiteral("DA"));
    } catch (const platform::Error &) {
        // Without the mark the package would run again at every start.
        QDir(QFileInfo(copy).absolutePath()).removeRecursively();
        return false;
    }
    const QString running = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    if (!shell::desktop().startProgram(copy, {running}, context.ProgramFolder)) {
        try {
            context.WriteMachineSetting(settings::kvx::Upgrade, flag);
        } catch (const platform::Error &) {
        }
        QDir(QFileInfo(copy).absolutePath()).removeRecursively();
        return false;
    }
    return true;
}

} // namespace handover
