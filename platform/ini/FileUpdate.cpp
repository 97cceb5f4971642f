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
#include <map>
#include <mutex>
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
    void release() { fd_ = -1; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// classic: set when the lock taken is a classic record lock (let go the same way).
bool tryLock(int fd, bool *classic = nullptr)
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
    if (classic)
        *classic = true;
    return ::fcntl(fd, F_SETLK, &fl) == 0;
}

void unlock(int fd, bool classic)
{
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    if (!classic) {
        ::fcntl(fd, F_OFD_SETLK, &fl);
        return;
    }
#endif
    ::fcntl(fd, F_SETLK, &fl);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Waits for the lock on fd, up to the deadline.
bool lockBy(int fd, const QString &path, const QDeadlineTimer &deadline)
{
    bool classic = false;
    while (!tryLock(fd, &classic)) {
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            failErrno(path, errno);
        if (deadline.hasExpired())
            fail(path, lockedByOthers());
        QThread::msleep(2);
    }
    return classic;
}

// Opens the file for writing and locks it. A peer may have renamed a new file over the path
// while we waited for the lock; then the lock is on the old file and we start again.
void openLocked(const QByteArray &nativePath, const QString &path, Fd &fd, struct stat &st, bool &classic)
{
    const QDeadlineTimer deadline(kLockTimeoutMs);
    for (;;) {
        fd.reset(::open(nativePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (fd.get() < 0)
            failErrno(path, errno);
        classic = lockBy(fd.get(), path, deadline);
        struct stat onPath {};
        if (::fstat(fd.get(), &st) != 0)
            failErrno(path, errno);
        if (::stat(nativePath.constData(), &onPath) == 0 && sameFile(onPath, st))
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

// Writes next to a file beside, flushed, and renames it over the path (the caller holds the lock).
void replaceWhole(const QString &path, const QByteArray &nativePath, const QByteArray &next, mode_t mode)
{
    const QByteArray tmpPath = QFile::encodeName(platform::owntemp::nameBeside(path));
    Fd tmp(::open(tmpPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (tmp.get() < 0)
        failErrno(path, errno);
    platform::owntemp::hold(tmp.get());
    try {
        writeAll(tmp.get(), next, path);
        ::fchmod(tmp.get(), mode & 07777);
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
    syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
}

// A file changed in place many times (the id counters: several takes an action) stays open for
// the process, so that a change is a lock, a look at the path, a read, a write and an unlock.
// The look at the path notices a file put in its place or marked read-only since: then the
// descriptor is dropped and the change goes the whole way.
struct KeptFile {
    Fd fd;
    struct stat st {};
};

std::mutex &keptMutex()
{
    static std::mutex m;
    return m;
}

std::map<QByteArray, std::unique_ptr<KeptFile>> &keptFiles()
{
    static std::map<QByteArray, std::unique_ptr<KeptFile>> files;
    return files;
}

// Lets the lock of fd go when it leaves scope.
struct Unlock {
    Unlock(int fd, bool classic) : fd(fd), classic(classic) {}
    ~Unlock() { unlock(fd, classic); }
    Unlock(const Unlock &) = delete;
    Unlock &operator=(const Unlock &) = delete;
    int fd;
    bool classic;
};

// With the kept descriptor of the file: false when there is none or it no longer is the file
// on the path (nothing done then).
bool rewriteKept(const QByteArray &nativePath, const QString &path,
                 const std::function<std::optional<QByteArray>(const QByteArray &)> &edit)
{
    auto &files = keptFiles();
    const auto it = files.find(nativePath);
    if (it == files.end())
        return false;
    KeptFile &kept = *it->second;
    const bool classic = lockBy(kept.fd.get(), path, QDeadlineTimer(kLockTimeoutMs));
    std::optional<Unlock> locked;
    locked.emplace(kept.fd.get(), classic);
    struct stat onPath {};
    if (::stat(nativePath.constData(), &onPath) != 0 || !sameFile(onPath, kept.st) || (onPath.st_mode & 0222) == 0) {
        locked.reset();
        files.erase(it);
        return false;
    }
    const QByteArray current = readAll(kept.fd.get(), path, onPath.st_size);
    const std::optional<QByteArray> next = edit(current);
    if (!next)
        return true;
    if (!current.isEmpty() && next->size() == current.size() && writeInPlace(kept.fd.get(), current, *next))
        return true;
    replaceWhole(path, nativePath, *next, onPath.st_mode);
    locked.reset();
    files.erase(it); // the file on the path is another one now
    return true;
}

} // namespace

void lockedRewrite(const QString &path,
                   const std::function<std::optional<QByteArray>(const QByteArray &)> &edit, SameLength sameLength)
{
    const QByteArray nativePath = QFile::encodeName(path);
    std::unique_lock<std::mutex> keptLock(keptMutex(), std::defer_lock);
    if (sameLength == SameLength::InPlace) {
        keptLock.lock();
        if (rewriteKept(nativePath, path, edit))
            return;
    }

    // A file marked read-only is refused also for a user whom the system would let write.
    struct stat before {};
    const bool existed = ::stat(nativePath.constData(), &before) == 0;
    if (existed && (before.st_mode & 0222) == 0)
        fail(path, readOnlyFile());

    Fd fd;
    struct stat st {};
    bool classic = false;
    openLocked(nativePath, path, fd, st, classic);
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
        && writeInPlace(fd.get(), current, *next)) {
        // Kept for the next change: the lock goes, the descriptor stays.
        unlock(fd.get(), classic);
        auto kept = std::make_unique<KeptFile>();
        kept->st = st;
        kept->fd.reset(fd.get());
        fd.release();
        keptFiles()[nativePath] = std::move(kept);
        return;
    }
    replaceWhole(path, nativePath, *next, st.st_mode);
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
