#pragma once

#include <QString>

// One folder named in different ways (a trailing separator, another letter case, native
// separators) is still that folder. Every folder comparison of the program goes through here.
namespace shell {

// The folder with "/" for the platform's separators, cleaned, without a trailing separator; a
// root stays a root ("/", and "C:/" on Windows).
QString WithoutTrailingSeparator(const QString &folder);

// True when both name the same folder: compared after WithoutTrailingSeparator and without
// regard to case, as folders copied from Windows keep their names in any case.
bool SameFolder(const QString &a, const QString &b);

} // namespace shell
