// The merge of another register's backup into the data folder: the archive opened, unpacked
// and brought to our version in a temp folder of its own, then its positions added.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace reg {
class RegisterContext;
}

namespace maint {

// The tables taken from a backup, in the order they are copied: every register table but the
// log and the certificate kinds.
const QStringList &MergedTables();

struct OpenedBackup {
    QString folder;  // the unpack folder, tables at our version; empty when refused
    QString problem; // the message of the refusal
};

// Refuses a file whose extension is not exactly "hbk"; unpacks it into <Temp>/Kvx<n>; refuses
// a damaged archive and one without every merged table (the folder is then deleted); upgrades
// the unpacked tables, in their folder only, when the archive's VER is not ours. platform::Error
// when the archive cannot be read at all (the folder deleted as well).
OpenedBackup OpenBackup(const reg::RegisterContext &context, const QString &archiveFile);

struct BackupCounts {
    qint64 positions = 0; // the archive's positions in a volume
    qint64 common = 0;    // those at a place (locality, type, volume, position) the register has
};

// Counts the archive's positions and finds the common ones, kept in a work table of the unpack
// folder for MergeBackup.
BackupCounts CountBackup(const reg::RegisterContext &context, const QString &unpackFolder);

// Adds the archive's positions: the common ones replace ours (replace) or are left out; the
// archive's record ids are moved past the counters, its volumes that we have are joined. Every
// write to the data folder is one transaction: a table that fails leaves the register as it
// was, its statement and error go to HalmexError.txt in the program folder, and platform::Error
// names it. step is called with a new phase text, or empty after each table.
void MergeBackup(const reg::RegisterContext &context, const QString &unpackFolder, const BackupCounts &counts,
                 bool replace, const std::function<void(const QString &phase)> &step = {});

// Deletes the unpack folder, its tables first let go by the database.
void DropUnpackFolder(const reg::RegisterContext &context, const QString &unpackFolder);

} // namespace maint
