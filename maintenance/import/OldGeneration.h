#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where the previous program generation keeps its data and how they are taken into a folder of
// ours. Its file names may be in any case: they are found without regard to it.
namespace importgen {

// The tables without which a folder holds no register of the previous generation.
const QStringList &RequiredTables();

// The data folder under a previous generation's program folder: its sub-folder "Data" (any
// case) when that holds the required tables, else the folder itself when it does; nothing
// otherwise.
std::optional<QString> OldDataFolderIn(const QString &folder);

// The data folder of the first previous-generation section of Kvx.dII ("68", then "67") whose
// CALE names a folder holding the tables.
std::optional<QString> FindOldDataFolder(const QString &machineSettingsFile);

// Copies every data file of the old data folder into target (folders, empty files and the table
// store's own files skipped): the settings file
// "Tirnak.set" (name compared with case) as "Halmex.set", every other file under its own name.
// copying is told each file name before it is copied. platform::Error naming the file when one
// cannot be copied.
void CopyOldData(const QString &oldData, const QString &target, const std::function<void(const QString &)> &copying);

} // namespace importgen
