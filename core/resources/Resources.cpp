/*
 * Looks up the program's built-in resources and writes them out as files. Lookups share
 * resourcePath, so exists and ExtractResource agree on spelling. ExtractResource checks source and
 * target before it opens the target, then writes either in place or through QSaveFile;
 * TemplateCopy takes the in-place way.
 */
#include "core/resources/Resources.h"

#include "platform/shell/InUse.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace resources {

QString resourcePath(const QString &type, const QString &name)
{
    // Type "ico " with name "poza" gives ":/res/ICO/POZA".
    return QStringLiteral(":/res/") + type.trimmed().toUpper() + QLatin1Char('/') + name.trimmed().toUpper();
}

bool exists(const QString &type, const QString &name)
{
    return QFileInfo(resourcePath(type, name)).isFile();
}

QString TemplateCopy(const QString &type, const QString &file)
{
    return ExtractResource(type, QStringLiteral("MODEL"), file, false) ? file : QString();
}

bool ExtractResource(const QString &resType, const QString &resName, const QString &fileName, bool flushed)
{
    QFile source(resources::resourcePath(resType, resName));
    if (fileName.isEmpty() || !source.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo target(fileName);
    // A file that another program holds or that is marked read-only cannot be written.
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (target.exists() && (shell::isInUse(fileName) || !(target.permissions() & writeBits)))
        return false;
    const QByteArray data = source.readAll();
    if (!flushed) {
        QFile out(fileName);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // A short write counts as failure, and flush brings out errors still hidden in the buffer.
        if (out.write(data) == data.size() && out.flush())
            return true;
        out.remove(); // no half copy left to be filled
        return false;
    }
    // QSaveFile replaces the target only at commit, so a failure on this path leaves the old file
    // whole.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace resources
