#pragma once

#include <QString>
#include <QStringList>

// The folders of the administration window: the automatic-save and certificates folders and the
// network data folder, with the checks made before one is taken.
namespace admin {

// The caption of a folder label when no folder is set.
inline QString NoFolderCaption() { return QStringLiteral("-"); }
// A caption whose trimmed length is below 2 means no folder.
bool IsFolderSet(const QString &caption);

// Where the default folders are made when none is stored, first root first: the user's
// documents folder, then the home folder.
QStringList DefaultFolderRoots();
// <root>/<name> for the first root where that folder exists or can be made; empty when none.
QString CreateDefaultFolder(const QStringList &roots, const QString &name);

// True when a new file can be made in the folder; the probe file is removed again and no file
// of the user's is touched.
bool CanWriteIn(const QString &folder);

// The register tables of which no <name>.dbf lies in the folder (names compared case-blind).
QStringList MissingTables(const QString &folder);

} // namespace admin
