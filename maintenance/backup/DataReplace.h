#pragma once

#include <QString>
#include <QStringList>

// The file work of a restore, apart from the window: the data folder's files go into the backup
// folder and the unpacked files take their place, all or nothing.
namespace backup {

struct ReplaceOutcome {
    bool ok = true;
    QString failedFile; // the file name that could not be moved or replaced
};

// True when the unpacked files hold at least one of the register's tables Volume, Identificare
// and Cap1 (names compared without regard to case).
bool HoldsRegister(const QStringList &files);

// Moves every non-empty file of dataFolder into backupFolder (which the caller has emptied),
// then puts every file of unpackedFolder into dataFolder under its own name. When a file is in
// use or cannot be moved or written, everything done so far is undone: the data folder is
// again as it was and the outcome names that file.
ReplaceOutcome ReplaceDataFiles(const QString &dataFolder, const QString &unpackedFolder,
                                const QString &backupFolder);

// Renames when both sides are on one file system, else copies and deletes the source. The
// destination is replaced. False, with the source kept and no destination left, on failure.
bool MoveReplacing(const QString &source, const QString &dest);

} // namespace backup
