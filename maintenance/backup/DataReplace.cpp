#include "maintenance/backup/DataReplace.h"

#include "maintenance/archive/HbkArchive.h"
#include "platform/shell/InUse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace backup {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

struct Placed {
    QString target;
    bool hadEmptyFile = false; // an empty file of that name stood there before
};

void undoPlaced(const QList<Placed> &placed)
{
    for (const Placed &p : placed) {
        QFile::remove(p.target);
        if (p.hadEmptyFile) {
            QFile empty(p.target);
            empty.open(QIODevice::WriteOnly);
        }
    }
}

void moveBack(const QStringList &moved, const QString &dataFolder, const QString &backupFolder)
{
    for (const QString &name : moved)
        MoveReplacing(QDir(backupFolder).filePath(name), QDir(dataFolder).filePath(name));
}

} // namespace

bool HoldsRegister(const QStringList &files)
{
    for (const QString &f : files) {
        const QString name = nameOf(f).toUpper();
        if (name == QLatin1String("VOLUME.DBF") || name == QLatin1String("IDENTIFICARE.DBF")
            || name == QLatin1String("CAP1.DBF"))
            return true;
    }
    return false;
}

bool MoveReplacing(const QString &source, const QString &dest)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::rename(fsPath(source), fsPath(dest), ec);
    if (!ec)
        return true;
    const QString part = dest + QStringLiteral(".part");
    fs::copy_file(fsPath(source), fsPath(part), fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::rename(fsPath(part), fsPath(dest), ec);
    if (ec) {
        QFile::remove(part);
        return false;
    }
    fs::remove(fsPath(source), ec);
    return true;
}

ReplaceOutcome ReplaceDataFiles(const QString &dataFolder, const QString &unpackedFolder,
                                const QString &backupFolder)
{
    QStringList current;
    hbk::ListFolderFiles(dataFolder, current);
    QStringList moved;
    for (const QString &file : current) {
        const QString name = nameOf(file);
        if (shell::isInUse(file) || !MoveReplacing(file, QDir(backupFolder).filePath(name))) {
            moveBack(moved, dataFolder, backupFolder);
            return {false, name};
        }
        moved.append(name);
    }

    const QFileInfoList unpacked = QDir(unpackedFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QList<Placed> placed;
    for (const QFileInfo &file : unpacked) {
        const QString target = QDir(dataFolder).filePath(file.fileName());
        const QFileInfo before(target);
        const bool hadFile = before.exists();
        if ((hadFile && shell::isInUse(target)) || !MoveReplacing(file.absoluteFilePath(), target)) {
            undoPlaced(placed);
            moveBack(moved, dataFolder, backupFolder);
            return {false, file.fileName()};
        }
        placed.append({target, hadFile});
    }
    return {};
}

} // namespace backup
