#pragma once

#include <QString>
#include <QStringList>

// The file work of a restore, apart from the window: the data folder's files go into the backup
// folder and the unpacked files take their place, all or nothing, also when the process dies
// on the way. The work lives in the data folder's restore area (RestoreArea.h), under its hold:
// the replacement is written down in the area's journal before the first file moves and each
// step is noted as it is done, so that whichever workstation next opens the folder either
// finishes it or, when it had failed and was being undone, undoes it, before any table is
// opened; while the restorer lives, the others are told that a restore runs.
namespace backup {

struct ReplaceOutcome {
    bool ok = true;
    QString failedFile; // the file name that could not be moved or replaced
};

// True when the unpacked files hold at least one of the register's tables Volume, Identificare
// and Cap1 (names compared without regard to case).
bool HoldsRegister(const QStringList &files);

// Moves every non-empty file of dataFolder out of it, then puts every file of unpackedFolder
// into dataFolder under its own name; the unpacked folder is taken over (moved into the restore
// area while the replacement runs). At the end the replaced files go to <programFolder>/DataBAK,
// in place of what it held. When a file is in use nothing is changed; when a file cannot be
// moved or written, everything done so far is undone. Either way the outcome names that file.
// A replacement left by an earlier run is finished first. platform::Error when that cannot be,
// or when another workstation's restore holds the folder.
ReplaceOutcome ReplaceDataFiles(const QString &programFolder, const QString &dataFolder,
                                const QString &unpackedFolder);

enum class PendingRestore {
    None,     // no replacement was left
    Finished, // a replacement killed on its way was completed
    Undone,   // a replacement that had failed was undone: the data are those from before it
};

// Completes or undoes what a killed restore left in dataFolder (the replaced files then go to
// <programFolder>/DataBAK), and removes the staged files of a restore killed before its first
// move. Raises platform::Error, naming the file, when it cannot, and RestoreRunsElsewhere's
// error while another workstation's restore holds the folder.
PendingRestore FinishPendingRestore(const QString &programFolder, const QString &dataFolder);

// Renames when both sides are on one file system, else copies (under a temp name beside the
// destination, renamed over it once whole) and deletes the source. The destination is
// replaced. False, with the source kept and the destination as it was, on failure.
bool MoveReplacing(const QString &source, const QString &dest);

} // namespace backup
