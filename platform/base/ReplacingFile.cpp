/*
 * Writes a new version of a file under a temp name and swaps it in by rename. The caller
 * constructs it with the target, calls begin(), writes through the inherited QFile and ends with
 * commit(). Without a successful commit() committed_ stays false and the destructor removes the
 * temp file.
 */
#include "platform/base/ReplacingFile.h"

#include "platform/base/KillPoint.h"
#include "platform/base/OwnTemp.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Makes the rename itself durable, since the new name is an entry of the folder and not part of
// the file's own data.
void syncFolderOf(const QString &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)file;
#endif
}

} // namespace

ReplacingFile::ReplacingFile(const QString &target) : QFile(owntemp::nameBeside(target)), target_(target) {}

ReplacingFile::~ReplacingFile()
{
    if (!committed_) {
        close();
        remove();
    }
}

bool ReplacingFile::begin()
{
    if (!open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return false;
    owntemp::hold(handle());
    return true;
}

bool ReplacingFile::commit()
{
    bool ok = isOpen() && flush();
#ifdef Q_OS_UNIX
    // Must come before the rename, or a power cut could leave the target's name on data that never
    // reached the disk.
    ok = ok && ::fsync(handle()) == 0;
#endif
    killPoint("replace-before-rename");
    // Renamed while still open, so that it stays held until it has its final name; QFile::rename
    // refuses to replace, the system's rename replaces in one step.
#ifdef Q_OS_UNIX
    ok = ok && ::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(target_).constData()) == 0;
    close();
#else
    close();
    ok = ok && (!QFile::exists(target_) || QFile::remove(target_)) && QFile::rename(fileName(), target_);
#endif
    if (!ok) {
        remove();
        return false;
    }
    committed_ = true;
    syncFolderOf(target_);
    return true;
}

} // namespace platform
