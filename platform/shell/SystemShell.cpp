/*
 * Carries out the Shell requests through Qt's desktop services, detached processes and the office
 * suite. Printing goes from print() through printCommand(), which finds the program and builds its
 * arguments, to a PrintQueue that runs the commands in turn. Registering an association first
 * settles the data folder, then writes the files, and starts the desktop's cache tools only when
 * something was written.
 */
#include "platform/shell/SystemShell.h"

#include "platform/shell/AssociationFiles.h"
#include "platform/shell/Folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

SystemShell::SystemShell() = default;

SystemShell::SystemShell(Options options)
    : options_(std::move(options))
{
}

bool SystemShell::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool SystemShell::openAddress(const QUrl &address)
{
    return address.isValid() && QDesktopServices::openUrl(address);
}

QString SystemShell::officeProgram() const
{
    // A configured program replaces both default names, so when it is not found the result is
    // empty and the defaults are not tried.
    const QStringList names = options_.officeProgram.isEmpty()
                                  ? QStringList{QStringLiteral("soffice"), QStringLiteral("libreoffice")}
                                  : QStringList{options_.officeProgram};
    for (const QString &name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
        if (QFileInfo(name).isAbsolute() && QFileInfo(name).isExecutable())
            return name;
    }
    return {};
}

QStringList SystemShell::printCommand(const QString &path) const
{
    const QString program = officeProgram();
    if (program.isEmpty())
        return {};
    QStringList command{program};
    if (!options_.officeProfileFolder.isEmpty())
        command << QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(options_.officeProfileFolder).toString();
    command << QStringLiteral("--headless") << QStringLiteral("--norestore");
    if (options_.printToFolder.isEmpty())
        command << QStringLiteral("-p");
    else
        command << QStringLiteral("--convert-to") << QStringLiteral("pdf") << QStringLiteral("--outdir") << options_.printToFolder;
    // The path is made absolute because the process runs in another working folder. With default
    // options /d/a.rtf gives the program found, then --headless --norestore -p /d/a.rtf.
    command << QFileInfo(path).absoluteFilePath();
    return command;
}

bool SystemShell::print(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QStringList command = printCommand(path);
    if (command.isEmpty())
        return false;
    // The first element is the program; what remains in the list are its arguments.
    const QString program = command.takeFirst();
    if (!prints_)
        prints_ = std::make_unique<PrintQueue>();
    // The job runs in the document's own folder. The true returned below means queued, not
    // printed: a later failure of the suite does not reach the caller.
    prints_->add({program, command, QFileInfo(path).absolutePath()});
    return true;
}

bool SystemShell::waitForPrints(int timeoutMs)
{
    // Before the first print there is no queue, which counts as idle.
    return !prints_ || prints_->waitIdle(timeoutMs);
}

bool SystemShell::startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

std::optional<QString> SystemShell::pickFolder(const QString &title, const QString &startFolder)
{
    // With no folder to start from, the user's home rather than the process's current folder.
    const QString chosen =
        QFileDialog::getExistingDirectory(nullptr, title, startFolder.isEmpty() ? QDir::homePath() : startFolder);
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(chosen);
}

bool SystemShell::deleteTree(const QString &path, bool toTrash)
{
    return removeTree(path, toTrash);
}

bool SystemShell::registerAssociation(const Association &association)
{
    const QString dataHome = options_.dataHome.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                 : options_.dataHome;
    if (dataHome.isEmpty())
        return false;
    // Unchanged returns early, so repeated registration does not start the cache tools again.
    switch (writeAssociationFiles(association, dataHome)) {
    case AssociationWrite::Unchanged:
        return true;
    case AssociationWrite::Failed:
        return false;
    case AssociationWrite::Written:
        break;
    }
    if (!options_.refreshDesktop)
        return true;
    // Tell the desktop that the file types changed (its caches are rebuilt from these folders).
    const QDir home(dataHome);
    // Both tools are optional: one that is not installed is skipped, and the result is still true
    // because the files are in place. They run detached, so the caches may be rebuilt only after
    // this returns.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty())
        QProcess::startDetached(mimeTool, {home.filePath(QStringLiteral("mime"))});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::startDetached(desktopTool, {home.filePath(QStringLiteral("applications"))});
    return true;
}

} // namespace shell
