#include "platform/dbf/Files.h"

#include "platform/dbf/FileIo.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"
#include "platform/dbf/Stamp.h"

#include "platform/base/Error.h"

#include <QDirIterator>
#include <QFileInfo>

namespace dbf {

QString findFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isFile())
        return path;
    const QString name = info.fileName();
    if (name.isEmpty() || !info.dir().exists())
        return {};
    QDirIterator it(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return it.filePath();
    }
    return {};
}

bool tableExists(const QString &path) { return !findFile(path).isEmpty(); }

bool clearMdxFlag(const QString &tableFile)
{
    if (!tableFile.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive))
        return false;
    const QString real = findFile(tableFile);
    if (real.isEmpty())
        return false;
    io::File file = io::File::open(real, true, nullptr);
    if (!file.isOpen() || file.size() < header::kPrefixSize)
        return false;
    {
        if (!file.lock(locks::kHeader, 1, true, locks::kWaitMs))
            return false;
        io::RangeLock held(file, locks::kHeader, 1);
        const char zero = 0;
        if (!file.writeAt(header::kMdxFlagAt, &zero, 1))
            return false;
    }
    file.close();
    const QString mdx = findFile(real.left(real.size() - 4) + QStringLiteral(".mdx"));
    if (!mdx.isEmpty())
        io::removeFile(mdx);
    return true;
}

void packTable(const QString &tableFile)
{
    Table table = Table::open(tableFile, OpenMode::Exclusive);
    table.pack();
}

bool isUnreadable(const QString &tableFile)
{
    const QString real = findFile(tableFile);
    if (real.isEmpty())
        return false;
    try {
        Table::open(real, OpenMode::ReadOnly);
        return false;
    } catch (const platform::Error &e) {
        return e.message() != msg::busy(real) && e.message() != msg::heldExclusively(real);
    }
}

ChangeStamp readStamp(const QString &tableFile)
{
    const QString real = findFile(tableFile);
    if (real.isEmpty())
        return {};
    io::File file = io::File::open(real, false, nullptr);
    if (!file.isOpen())
        return {};
    QByteArray bytes(header::kPrefixSize, '\0');
    {
        const bool locked = file.lock(locks::kHeader, 1, false, locks::kWaitMs);
        const qint64 got = file.readAt(0, bytes.data(), bytes.size());
        if (locked)
            file.unlock(locks::kHeader, 1);
        if (got != bytes.size())
            return {};
    }
    io::FileInfo info;
    if (!file.info(&info))
        return {};
    return stampOf(header::readPrefix(bytes.constData()), info);
}

} // namespace dbf
