#pragma once

#include <QString>

namespace shell {

// Deletes a folder with everything in it, or a single file. It refuses (and deletes nothing)
// when the path is empty or a file system root, or when a file in it is in use, so a folder
// that another process works in is never taken from under it. With toTrash the items go to
// the desktop's trash instead. True when nothing is left at the path (an absent path included).
bool removeTree(const QString &path, bool toTrash);

} // namespace shell
