#include "maintenance/backup/DataReplace.h"

#include "maintenance/archive/HbkArchive.h"
#include "maintenance/backup/RestoreArea.h"
#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/base/OwnTemp.h"
#include "platform/base/ReplacingFile.h"
#include "platform/shell/InUse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace backup {

namespace {

const QString kBackup = QStringLiteral("DataBAK");
// The journal names files only: its folders are those of the area it lies in, wherever the
// workstation that reads it has the data folder.
const QByteArray kMagic = "HLXRESTORE 2";

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// A step that could not be done; the replacement is then undone.
struct StepFailed {
    QString file;
};

[[noreturn]] void fail(const QString &file, const QString &why)
{
    throw platform::Error(QStringLiteral("Restaurarea datelor nu poate continua: fisierul %1 %2.")
                              .arg(QDir::toNativeSeparators(file), why));
}

// What the replacement is to do, and which of its steps are done.
struct Journal {
    QString path;
    QString data, backup, staging; // backup: where the replaced files wait until the end
    QStringList olds;    // non-empty data files, to go into the backup folder
    QStringList news;    // staged files, to go into the data folder
    QStringList empties; // new names that an empty data file had before
    QSet<QString> moved, placed, unplaced, restored;
    bool undoing = false;

    static Journal in(const RestoreArea &area)
    {
        Journal j;
        j.path = area.journal;
        j.data = area.data;
        j.backup = area.replaced;
        j.staging = area.staging;
        return j;
    }

    static std::optional<Journal> read(const RestoreArea &area)
    {
        const QString &path = area.journal;
        QFile file(path);
        if (!file.exists())
            return std::nullopt;
        if (!file.open(QIODevice::ReadOnly))
            fail(path, QStringLiteral("nu poate fi citit"));
        const QList<QByteArray> lines = file.readAll().split('\n');
        if (lines.isEmpty() || lines.first() != kMagic)
            fail(path, QStringLiteral("este deteriorat"));
        Journal j = in(area);
        for (const QByteArray &raw : lines.mid(1)) {
            const qsizetype blank = raw.indexOf(' ');
            const QByteArray key = blank < 0 ? raw : raw.left(blank);
            const QString value = blank < 0 ? QString() : QString::fromUtf8(raw.mid(blank + 1));
            if (key == "OLD") j.olds.append(value);
            else if (key == "NEW") j.news.append(value);
            else if (key == "EMPTY") j.empties.append(value);
            else if (key == "MOVED") j.moved.insert(value);
            else if (key == "PLACED") j.placed.insert(value);
            else if (key == "UNDO") j.undoing = true;
            else if (key == "UNPLACED") j.unplaced.insert(value);
            else if (key == "RESTORED") j.restored.insert(value);
        }
        return j;
    }

    // The plan, whole or not at all.
    void writePlan() const
    {
        QByteArray text = kMagic + '\n';
        for (const QString &f : olds)
            text += "OLD " + f.toUtf8() + '\n';
        for (const QString &f : news)
            text += "NEW " + f.toUtf8() + '\n';
        for (const QString &f : empties)
            text += "EMPTY " + f.toUtf8() + '\n';
        platform::ReplacingFile out(path);
        if (!out.begin() || out.write(text) != text.size() || !out.commit())
            fail(path, QStringLiteral("nu poate fi scris"));
    }

    // Notes one step as done, on disk before the next step starts.
    void note(const char *step, const QString &name = {}) const
    {
        QFile file(path);
        const QByteArray line = QByteArray(step) + (name.isEmpty() ? QByteArray() : ' ' + name.toUtf8()) + '\n';
        bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line) == line.size() && file.flush();
#ifdef Q_OS_UNIX
        ok = ok && ::fsync(file.handle()) == 0;
#endif
        if (!ok)
            fail(path, QStringLiteral("nu poate fi scris"));
    }

    QString inData(const QString &name) const { return QDir(data).filePath(name); }
    QString inBackup(const QString &name) const { return QDir(backup).filePath(name); }
    QString inStaging(const QString &name) const { return QDir(staging).filePath(name); }

    // Each step is skipped when noted, and harmless to repeat when done but not yet noted.
    void forward()
    {
        for (const QString &f : olds) {
            if (moved.contains(f))
                continue;
            if (QFileInfo::exists(inData(f)) && !MoveReplacing(inData(f), inBackup(f)))
                throw StepFailed{f};
            platform::killPoint("restore-moved", f);
            note("MOVED", f);
            moved.insert(f);
        }
        for (const QString &f : news) {
            if (placed.contains(f))
                continue;
            if (QFileInfo::exists(inStaging(f)) && !MoveReplacing(inStaging(f), inData(f)))
                throw StepFailed{f};
            platform::killPoint("restore-placed", f);
            note("PLACED", f);
            placed.insert(f);
        }
    }

    void undo()
    {
        if (!undoing) {
            note("UNDO");
            undoing = true;
        }
        for (auto it = news.crbegin(); it != news.crend(); ++it) {
            const QString &f = *it;
            if (!placed.contains(f) || unplaced.contains(f))
                continue;
            QFile::remove(inData(f));
            if (empties.contains(f)) {
                QFile empty(inData(f));
                empty.open(QIODevice::WriteOnly);
            }
            platform::killPoint("restore-unplaced", f);
            note("UNPLACED", f);
            unplaced.insert(f);
        }
        for (auto it = olds.crbegin(); it != olds.crend(); ++it) {
            const QString &f = *it;
            if (!moved.contains(f) || restored.contains(f))
                continue;
            if (QFileInfo::exists(inBackup(f)) && !MoveReplacing(inBackup(f), inData(f)))
                fail(inBackup(f), QStringLiteral("nu poate fi pus inapoi in folderul de date"));
            note("RESTORED", f);
            restored.insert(f);
        }
    }

    // The replaced files go to dataBak (empty after an undo: they are back in the data folder).
    void finish(const QString &dataBak) const
    {
        QDir(staging).removeRecursively();
        if (!dataBak.isEmpty())
            keepReplaced(dataBak);
        QDir(backup).removeRecursively();
        platform::killPoint("restore-before-end");
        QFile::remove(path);
    }

    // Harmless to repeat: what an earlier restore left there goes, and this one's files, moved
    // or still waiting, take their names. Once none waits, the backup folder is left as it is.
    void keepReplaced(const QString &dataBak) const
    {
        const auto waits = [this](const QString &f) { return QFileInfo::exists(inBackup(f)); };
        if (!olds.isEmpty() && std::none_of(olds.cbegin(), olds.cend(), waits))
            return;
        QDir().mkpath(dataBak);
        for (const QFileInfo &f : QDir(dataBak).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (!olds.contains(f.fileName()))
                QFile::remove(f.absoluteFilePath());
        for (const QString &f : olds)
            if (QFileInfo::exists(inBackup(f)) && !MoveReplacing(inBackup(f), QDir(dataBak).filePath(f)))
                fail(inBackup(f), QStringLiteral("nu poate fi mutat in %1").arg(QDir::toNativeSeparators(dataBak)));
    }
};

QString dataBakOf(const QString &programFolder)
{
    return QDir(programFolder).filePath(kBackup);
}

// What a killed restore left in the area, settled by the one that holds it now.
PendingRestore settle(const RestoreArea &area, const QString &programFolder)
{
    std::optional<Journal> j = Journal::read(area);
    if (!j) {
        // Killed before anything moved: the staged copy is all there is to drop.
        QDir(area.staging).removeRecursively();
        QDir(area.replaced).removeRecursively();
        platform::owntemp::removeAbandoned(area.folder);
        return PendingRestore::None;
    }
    if (!j->undoing) {
        try {
            j->forward();
            j->finish(dataBakOf(programFolder));
            return PendingRestore::Finished;
        } catch (const StepFailed &) {
            // undone below
        }
    }
    j->undo();
    j->finish({});
    return PendingRestore::Undone;
}

RestoreHold holdOrRefuse(const RestoreArea &area)
{
    std::optional<RestoreHold> hold = RestoreHold::TryTake(area);
    if (!hold)
        throw RestoreRunsElsewhere(area.data);
    return std::move(*hold);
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
    std::error_code ec;
    std::filesystem::rename(fsPath(source), fsPath(dest), ec);
    if (!ec)
        return true;
    QFile in(source);
    platform::ReplacingFile out(dest);
    if (!in.open(QIODevice::ReadOnly) || !out.begin())
        return false;
    QByteArray block;
    do {
        block = in.read(1 << 20);
        if (out.write(block) != block.size())
            return false;
    } while (!block.isEmpty());
    if (in.error() != QFileDevice::NoError || !out.commit())
        return false;
    in.close();
    QFile::remove(source);
    return true;
}

PendingRestore FinishPendingRestore(const QString &programFolder, const QString &dataFolder)
{
    const RestoreArea area(dataFolder);
    // A folder where no restore ever ran: nothing is made in it.
    if (!QFileInfo(area.folder).isDir())
        return PendingRestore::None;
    const RestoreHold hold = holdOrRefuse(area);
    return settle(area, programFolder);
}

ReplaceOutcome ReplaceDataFiles(const QString &programFolder, const QString &dataFolder, const QString &unpackedFolder)
{
    const RestoreArea area(dataFolder);
    // Held to the end: meanwhile every other workstation that opens the folder is told.
    const RestoreHold hold = holdOrRefuse(area);
    settle(area, programFolder);

    Journal j = Journal::in(area);
    QStringList current;
    hbk::ListFolderFiles(dataFolder, current);
    for (const QString &file : current) {
        if (shell::isInUse(file))
            return {false, nameOf(file)};
        j.olds.append(nameOf(file));
    }
    const QFileInfoList unpacked = QDir(unpackedFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &file : unpacked) {
        const QFileInfo target(j.inData(file.fileName()));
        if (target.exists() && shell::isInUse(target.absoluteFilePath()))
            return {false, file.fileName()};
        if (target.exists() && target.size() == 0)
            j.empties.append(file.fileName());
        j.news.append(file.fileName());
    }

    // No restore is pending now: the area holds no staged or replaced files.
    QDir().mkpath(j.backup);
    if (!QDir().rename(unpackedFolder, j.staging)) {
        QDir().mkpath(j.staging);
        for (const QString &f : j.news) {
            if (!MoveReplacing(QDir(unpackedFolder).filePath(f), j.inStaging(f))) {
                QDir(j.staging).removeRecursively();
                QDir(j.backup).removeRecursively();
                return {false, f};
            }
        }
    }
    j.writePlan();
    platform::killPoint("restore-recorded");
    try {
        j.forward();
    } catch (const StepFailed &failed) {
        j.undo();
        j.finish({});
        return {false, failed.file};
    }
    j.finish(dataBakOf(programFolder));
    return {};
}

} // namespace backup
