#pragma once

#include "platform/base/Error.h"
#include "platform/dbf/FileIo.h"

#include <QString>

#include <optional>

// Where a restore keeps its work: "<data folder>/DataRST", inside the shared data folder, so
// that every workstation that opens the folder sees a restore in progress. It holds the lock
// file "Restaurare.lck", the journal "Restaurare.jnl", the unpacked files waiting to go in
// ("Noi") and the replaced files until the restore ends ("Vechi"); it goes once nothing of a
// restore is left in it.
namespace backup {

struct RestoreArea {
    explicit RestoreArea(const QString &dataFolder);

    QString data;     // the data folder
    QString folder;   // <data>/DataRST
    QString lockFile; // the file whose lock the restoring workstation holds
    QString journal;
    QString staging;  // the unpacked files
    QString replaced; // the data files the restore took out
};

// The restore's hold on a data folder: an exclusive advisory lock on the area's lock file, kept
// for the object's life. The restoring workstation holds it from before the first file is staged
// to the end; one that finds a journal but takes the hold knows that its restorer died. Let go
// with no journal left, it removes the area.
class RestoreHold {
public:
    // Nothing when another workstation (or another handle) holds it; platform::Error when the
    // area or its lock file cannot be made.
    static std::optional<RestoreHold> TryTake(const RestoreArea &area);

    ~RestoreHold();
    RestoreHold(RestoreHold &&) = default;
    RestoreHold &operator=(RestoreHold &&) = delete;
    RestoreHold(const RestoreHold &) = delete;
    RestoreHold &operator=(const RestoreHold &) = delete;

private:
    RestoreHold(const RestoreArea &area, dbf::io::File file) : area_(area), file_(std::move(file)) {}
    RestoreArea area_;
    dbf::io::File file_;
};

// "Pe alt calculator se restaureaza acum datele din ...": the error of a workstation that finds
// the hold taken.
platform::Error RestoreRunsElsewhere(const QString &dataFolder);

} // namespace backup
