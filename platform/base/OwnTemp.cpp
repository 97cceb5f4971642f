/*
 * Names temp files, marks them as being written and clears away leftovers. On Unix the mark is a
 * lock on one byte of the file: hold takes it for the writer, and removeAbandoned deletes a file
 * only after getting the same lock itself. The system drops the lock when its holder dies, so a
 * killed writer's file becomes removable.
 */
#include "platform/base/OwnTemp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::owntemp {

namespace {

const QString kEnding = QStringLiteral(".hlxtmp");

#ifdef Q_OS_UNIX
// One byte far past any data, the byte the table store also takes for a table in use.
constexpr off_t kHeldAt = off_t(1) << 40;

// Does not wait: a byte locked elsewhere gives false at once. EINVAL means the system lacks
// open-file-description locks, and only then is the classic process lock tried. Locking past the
// end does not lengthen the file.
bool lockHeld(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kHeldAt;
    fl.l_len = 1;
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return true;
    if (errno != EINVAL)
        return false;
#endif
    return ::fcntl(fd, F_SETLK, &fl) == 0;
}
#endif

} // namespace

// Staying in the target's folder keeps the later rename within one file system.
QString nameBeside(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/~") + info.fileName() + QLatin1Char('.')
           + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.')
           + QString::number(QRandomGenerator::global()->generate(), 16) + kEnding;
}

bool isOwnTemp(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('~')) && fileName.endsWith(kEnding, Qt::CaseInsensitive);
}

bool hold(int fd)
{
#ifdef Q_OS_UNIX
    return lockHeld(fd);
#else
    (void)fd;
    return true;
#endif
}

QStringList removeAbandoned(const QString &folder)
{
    QStringList removed;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("~*") + kEnding}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (!isOwnTemp(file.fileName()))
            continue;
#ifdef Q_OS_UNIX
        const QByteArray path = QFile::encodeName(file.absoluteFilePath());
        // Opened for writing too, because a write lock needs a writable descriptor.
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Removed while we hold it, so that no writer can take it up in between.
        const bool abandoned = lockHeld(fd) && ::unlink(path.constData()) == 0;
        ::close(fd);
#else
        const bool abandoned = QFile::remove(file.absoluteFilePath());
#endif
        if (abandoned)
            removed.append(file.fileName());
    }
    return removed;
}

} // namespace platform::owntemp
