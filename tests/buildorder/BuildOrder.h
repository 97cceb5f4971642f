#pragma once

#include <QString>
#include <QStringList>

// The build order of the root CMakeLists.txt, with the order inside core, editor and records
// (CORE_FOLDERS, EDITOR_FOLDERS, RECORDS_FOLDERS), and what breaks it: a source file that includes
// a header of a folder ranked after its own or of one only app/ reaches, or a library that links one.
namespace buildorder {

// The folders of HALMEX_FOLDERS, in their order.
QStringList Folders(const QString &sourceRoot);
// Those folders in their order, each followed by the list of its CMakeLists.txt (<FOLDER>_FOLDERS),
// in its order: a folder's own files rank before its listed folders.
QStringList RankedFolders(const QString &sourceRoot);
// The folders of HALMEX_APP_ONLY, which only app/ (and the folder itself) may include or link.
QStringList AppOnlyFolders(const QString &sourceRoot);

// One line per include or link against the order or into a folder only app/ reaches
// ("core/mainwindow/Unit3.cpp includes maintenance/backup/Unit6.h", "core/ui/X.cpp includes
// core/admin/Unit4.h"); none when the tree keeps it.
QStringList Violations(const QString &sourceRoot);

} // namespace buildorder
