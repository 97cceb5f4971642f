#pragma once

#include <QString>

namespace mentions {

// True for a file that the desktop would run rather than show: a program, a script or a
// shortcut to one (by its extension, or an executable file without a document's extension).
// The mentions page opens attached documents only.
bool IsProgramFile(const QString &path);

} // namespace mentions
