#pragma once

#include <QString>
#include <QStringList>

// The build order of the root CMakeLists.txt and what breaks it: a source file that includes a
// header of a folder built after its own or of one only app/ reaches, or a library that links one.
namespace buildorder {

// The folders of HALMEX_FOLDERS, in their order.
QStringList Folders(const QString &sourceRoot);
// The folders of HALMEX_APP_ONLY, which only app/ (and the folder itself) may include or link.
QStringList AppOnlyFolders(const QString &sourceRoot);

// One line per include or link against the order or into a folder only app/ reaches
// ("core/mainwindow/Unit3.cpp includes maintenance/backup/Unit6.h"); none when the tree keeps it.
QStringList Violations(const QString &sourceRoot);

} // namespace buildorder
