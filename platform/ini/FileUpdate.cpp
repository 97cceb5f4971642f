#include "platform/ini/FileUpdate.h"

#include "platform/base/Error.h"
#include "platform/base/KillPoint.h"
#include "platform/base/OwnTemp.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#include <QSaveFile>
#endif

namespace ini {
namespace {

constexpr int kLockTimeoutMs = 20000;

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw platform::Error(QStringLiteral("Fisierul de setari %1 nu poate fi scris!\r%2").arg(path, reason));
}

QString lockedByOthers()
{
    return QStringLiteral("Fisierul este blocat de alt program. Incercati din nou!");
}

QString readOnlyFile()
{
    return QStringLiteral("Fisierul este protejat la scriere.");
}

} // namespace

#ifdef Q_OS_UNIX
namespace {

QString reasonText(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Fisierul sau folderul este protejat la scriere.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Folderul nu exista sau nu este accesibil.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Nu mai este spatiu pe disc.");
    default:
        return QStringLiteral("Eroare de sistem: %1.").arg(QString::fromLocal8Bit(std::strerror(err)));
    }
}

[[noreturn]] void failErrno(const QString &path, int err)
{
    fail(path, reasonText(err));
}

// An open descriptor, closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

bool tryLock(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    // Open-file-description locks: not dropped when another descriptor of the file closes.
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return true;
    // A file system without them (some network shares) still has the classic record locks.
    if (errno != EINVAL && errno != ENOLCK)
        return false;
#endif
    return ::fcntl(fd, F_SETLK, &fl) == 0;
}

// Opens the file for writing and locks it. A peer may have renamed a new file over the path
// while we waited for the lock; then the lock is on the old file and we start again.
void openLocked(const QByteArray &nativePath, const QString &path, Fd &fd, struct stat &st)
{
    const QDeadlineTimer deadline(kLockTimeoutMs);
    for (;;) {
        fd.reset(::open(nativePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (fd.get() < 0)
            failErrno(path, errno);
        while (!tryLock(fd.get())) {
            if (errno != EAGAIN && errno != EACCES && errno != EINTR)
                failErrno(path, errno);
            if (deadline.hasExpired())
                fail(path, lockedByOthers());
            QThread::msleep(2);
        }
        struct stat onPath {};
        if (::fstat(fd.get(), &st) != 0)
            failErrno(path, errno);
        if (::stat(nativePath.constData(), &onPath) == 0 && onPath.st_dev == st.st_dev
            && onPath.st_ino == st.st_ino)
            return;
        if (deadline.hasExpired())
            fail(path, lockedByOthers());
    }
}

QByteArray readAll(int fd, const QString &path, qint64 size)
{
    if (size > kMaxFileSize)
        fail(path, QStringLiteral("Fisierul este prea mare pentru un fisier de setari."));
    QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::pread(fd, data.data() + got, static_cast<size_t>(data.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failErrno(path, errno);
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    return data;
}

void writeAll(int fd, const QByteArray &data, const QString &path)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failErrno(path, errno);
        done += n;
    }
}

// The smallest unit a disk writes whole; a change inside one is never torn by a power cut.
constexpr qsizetype kSectorSize = 512;

// Writes the bytes where next differs from current over the file, when they lie in one sector.
// False when they do not, or the write failed: then the file is replaced as a whole.
bool writeInPlace(int fd, const QByteArray &current, const QByteArray &next)
{
    qsizetype first = 0;
    while (first < next.size() && next[first] == current[first])
        ++first;
    if (first == next.size())
        return true;
    qsizetype last = next.size() - 1;
    while (next[last] == current[last])
        --last;
    if (first / kSectorSize != last / kSectorSize)
        return false;
    const qsizetype length = last - first + 1;
    ssize_t n;
    do
        n = ::pwrite(fd, next.constData() + first, static_cast<size_t>(length), first);
    while (n < 0 && errno == EINTR);
    return n == length;
}

void syncFolder(const QByteArray &folder)
{
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get()); // best effort: some file systems refuse to sync a folder
}

} // namespace

void lockedRewrite(const QString &path,
                   const std::function<std::optional<QByteArray>(const QByteArray &)> &edit, SameLength sameLength)
{
    const QByteArray nativePath = QFile::encodeName(path);
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());

    // A file marked read-only is refused also for a user whom the system would let write.
    struct stat before {};
    const bool existed = ::stat(nativePath.constData(), &before) == 0;
    if (existed && (before.st_mode & 0222) == 0)
        fail(path, readOnlyFile());

    Fd fd;
    struct stat st {};
    openLocked(nativePath, path, fd, st);
    if ((st.st_mode & 0222) == 0)
        fail(path, readOnlyFile());

    const QByteArray current = readAll(fd.get(), path, st.st_size);
    // We created the file only to lock it: unless something is written, it goes again.
    const auto dropIfOnlyLocked = [&] {
        if (st.st_size == 0 && !existed)
            ::unlink(nativePath.constData());
    };
    std::optional<QByteArray> next;
    try {
        next = edit(current);
    } catch (...) {
        dropIfOnlyLocked();
        throw;
    }
    if (!next) {
        dropIfOnlyLocked();
        return;
    }
    if (sameLength == SameLength::InPlace && !current.isEmpty() && next->size() == current.size()
        && writeInPlace(fd.get(), current, *next))
        return;

    const QByteArray tmpPath = QFile::encodeName(platform::owntemp::nameBeside(path));
    Fd tmp(::open(tmpPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (tmp.get() < 0)
        failErrno(path, errno);
    platform::owntemp::hold(tmp.get());
    try {
        writeAll(tmp.get(), *next, path);
        ::fchmod(tmp.get(), st.st_mode & 07777);
        if (::fsync(tmp.get()) != 0)
            failErrno(path, errno);
        // Renamed while still open, so that it stays held until it has its final name.
        platform::killPoint("settings-before-rename");
        if (::rename(tmpPath.constData(), nativePath.constData()) != 0)
            failErrno(path, errno);
        tmp.reset();
    } catch (...) {
        tmp.reset();
        ::unlink(tmpPath.constData());
        throw;
    }
    syncFolder(folder);
}

#else

// Elsewhere: a lock file beside for the read-modify-write, and the system's atomic replace, for
// every change.
void lockedRewrite(const QString &path,
                   const std::function<std::optional<QByteArray>(const QByteArray &)> &edit, SameLength)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        fail(path, QStringLiteral("Folderul nu exista sau nu este accesibil."));
    if (info.exists() && !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
        fail(path, readOnlyFile());
    QLockFile lock(path + QStringLiteral(".lck"));
    if (!lock.tryLock(kLockTimeoutMs))
        fail(path, lockedByOthers());
    QByteArray current;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        if (in.size() > kMaxFileSize)
            fail(path, QStringLiteral("Fisierul este prea mare pentru un fisier de setari."));
        current = in.readAll();
        in.close();
    }
    const std::optional<QByteArray> next = edit(current);
    if (!next)
        return;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(*next) != next->size() || !out.commit())
        fail(path, out.errorString());
}

#endif

} // namespace ini
