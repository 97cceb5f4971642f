#include "platform/shell/InUse.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace shell {
namespace {

bool officeLockBeside(const QFileInfo &file)
{
    const QDir dir = file.absoluteDir();
    for (const QString &lockName : officeLockFileNames(file.fileName()))
        if (QFileInfo::exists(dir.filePath(lockName)))
            return true;
    return false;
}

#ifdef Q_OS_WIN

bool heldByAProcess(const QString &path)
{
    // A file that another handle holds (or locks) cannot be opened without sharing.
    const HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                                 GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(h);
    return false;
}

#else

int openForLock(const QString &path, bool forWriting)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        // Non-blocking, so that a named pipe in the way does not hang the caller.
        fd = ::open(native.constData(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    return fd;
}

struct flock wholeFile(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end of the file and beyond: any locked byte counts
    return lock;
}

#if defined(F_OFD_GETLK)
// Locks of the open file description: they conflict with every other open of the file, in this
// process too, and a close of some other descriptor of the file does not drop them.
constexpr int kGetLock = F_OFD_GETLK;
constexpr int kSetLock = F_OFD_SETLK;
#else
constexpr int kGetLock = F_GETLK;
constexpr int kSetLock = F_SETLK;
#endif

bool heldByAProcess(const QString &path)
{
    const int fd = openForLock(path, false);
    if (fd < 0)
        return false;
    struct flock probe = wholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, kGetLock, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

#endif

} // namespace

QStringList officeLockFileNames(const QString &fileName)
{
    QStringList names{QStringLiteral(".~lock.") + fileName + QLatin1Char('#'),
                      QStringLiteral("~$") + fileName};
    // The word processor shortens long names: its lock takes the place of the first two letters.
    if (fileName.size() > 2)
        names << QStringLiteral("~$") + fileName.mid(2);
    return names;
}

bool isInUse(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    return officeLockBeside(info) || heldByAProcess(info.absoluteFilePath());
}

bool isTreeInUse(const QString &folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // An office lock file is itself a sign of use, of the file it names.
        const QString name = it.fileName();
        if (name.startsWith(QLatin1String(".~lock.")) || name.startsWith(QLatin1String("~$")))
            return true;
        if (heldByAProcess(file))
            return true;
    }
    return false;
}

bool removeUnlessInUse(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() || isInUse(path))
        return false;
    return QFile::remove(path);
}

InUseLock::InUseLock(const QString &path, Mode mode)
    : path_(path)
{
#ifdef Q_OS_WIN
    const DWORD share = mode == Mode::Shared ? FILE_SHARE_READ : 0;
    const HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                                 GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE)
        handle_ = reinterpret_cast<qintptr>(h);
#else
    const bool exclusive = mode == Mode::Exclusive;
    const int fd = openForLock(path, exclusive);
    if (fd < 0)
        return;
    struct flock lock = wholeFile(exclusive ? F_WRLCK : F_RDLCK);
    if (::fcntl(fd, kSetLock, &lock) == 0)
        handle_ = fd;
    else
        ::close(fd);
#endif
}

InUseLock::~InUseLock()
{
    release();
}

InUseLock::InUseLock(InUseLock &&other) noexcept
    : path_(std::move(other.path_)), handle_(other.handle_)
{
    other.handle_ = kNoHandle;
}

InUseLock &InUseLock::operator=(InUseLock &&other) noexcept
{
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        handle_ = other.handle_;
        other.handle_ = kNoHandle;
    }
    return *this;
}

void InUseLock::release()
{
    if (handle_ == kNoHandle)
        return;
#ifdef Q_OS_WIN
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
#else
    // Closing the only descriptor of the open file description drops its lock.
    ::close(static_cast<int>(handle_));
#endif
    handle_ = kNoHandle;
}

} // namespace shell
