#include "platform/shell/FolderIdentity.h"

#include <QDir>

namespace shell {

QString WithoutTrailingSeparator(const QString &folder)
{
    // Cleaning drops every trailing separator but a root's own.
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

bool SameFolder(const QString &a, const QString &b)
{
    return WithoutTrailingSeparator(a).compare(WithoutTrailingSeparator(b), Qt::CaseInsensitive) == 0;
}

} // namespace shell
