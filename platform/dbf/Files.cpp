/*
 * Handles a table as a file in a folder: finds it whatever the case of its name, clears its index
 * flag, packs it, tells whether it can be read and collects records beyond its count. Work on raw
 * bytes opens its own io::File and asks for the header lock before touching the header. Work that
 * needs the columns or the whole table goes through Table, whose errors pass to the caller except
 * in isUnreadable, which turns them into its answer.
 */
#include "platform/dbf/Files.h"

#include "platform/dbf/FileIo.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"
#include "platform/dbf/Stamp.h"

#include "platform/base/Error.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QVariant>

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
    // The listing has no promised order, so of two names differing only in case the first one met
    // wins.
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
        // RangeLock only releases, so it is built after the lock was won. The block ends before
        // close(), while the unlock still has a descriptor.
        io::RangeLock held(file, locks::kHeader, 1);
        const char zero = 0;
        if (!file.writeAt(header::kMdxFlagAt, &zero, 1))
            return false;
    }
    file.close();
    // The flag is cleared first, so a stop in between leaves a stray index file, not a header
    // announcing a missing one. Dropping four characters turns Clienti.DBF into Clienti.mdx.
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
        // A table that is merely held is recognised by the message text, so both messages must be
        // built from the same path that was given to open.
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
        // The read goes ahead even when the shared lock is not won in time; there is then nothing
        // to unlock.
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

QList<QByteArray> RecordsPastCount(const QString &tableFile)
{
    const Table table = Table::open(tableFile, OpenMode::ReadOnly);
    QString error;
    const io::File file = io::File::open(table.path(), false, &error);
    if (!file.isOpen())
        throw platform::Error(msg::cannotOpen(table.path(), error));
    // With a header of 97 bytes, 3 counted records of 20 and a file of 200 bytes, the extra part
    // starts at 157. Its 43 bytes hold two whole records, and the last 3 bytes are left out.
    const qint64 from = table.headerLength() + table.recordCount() * table.recordLength();
    const qint64 size = file.size();
    QList<QByteArray> records;
    if (size < from + table.recordLength())
        return records;
    QByteArray bytes(size - from, '\0');
    if (file.readAt(from, bytes.data(), bytes.size()) != bytes.size())
        throw platform::Error(msg::cannotRead(table.path(), io::lastErrorText()));
    // A record starts with its deleted mark; the end marker (or bytes of another kind) ends them.
    for (qsizetype at = 0; at + table.recordLength() <= bytes.size(); at += table.recordLength()) {
        if (bytes[at] != ' ' && bytes[at] != '*')
            break;
        records.append(bytes.mid(at, table.recordLength()));
    }
    return records;
}

qint64 LargestPastCount(const QString &tableFile, const QString &column)
{
    const QList<QByteArray> records = RecordsPastCount(tableFile);
    if (records.isEmpty())
        return 0;
    // The table is opened again for its columns only when there are records to look at.
    const Table table = Table::open(tableFile, OpenMode::ReadOnly);
    const int c = table.columnIndex(column);
    // Starting from 0 keeps negative values from ever being returned; fractions are cut off below,
    // so 17.9 counts as 17.
    qint64 largest = 0;
    if (c < 0)
        return largest;
    for (const QByteArray &raw : records) {
        const QVariant value = table.decode(raw.constData(), c);
        if (value.isValid())
            largest = qMax(largest, static_cast<qint64>(value.toDouble()));
    }
    return largest;
}

} // namespace dbf
