/*
 * Wraps the POSIX file calls for a table store. A File owns one descriptor, and its reads, writes
 * and locks name their own offsets, so no file position is shared. The free functions work on
 * paths: they swap in, link or remove whole files and flush folders so that new names last.
 * Failures come back as return values with the cause left in errno, so its text has to be taken
 * before another system call. Reads, writes, truncation and locking start again after a signal.
 */
#include "platform/dbf/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <thread>

namespace dbf::io {
namespace {

FileInfo infoOf(const struct ::stat &st)
{
    FileInfo i;
    i.size = st.st_size;
    i.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // The device starts at bit 40, above the usual inode numbers: device 2 with inode 7 gives
    // 0x20000000007.
    i.id = (quint64(st.st_dev) << 40) ^ quint64(st.st_ino);
    i.unlinked = st.st_nlink == 0;
    return i;
}

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

bool setLockWith(int fd, int command, short type, qint64 start, qint64 len)
{
    // Locks of the open file require l_pid to be 0, which the empty braces ensure.
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    for (;;) {
        if (::fcntl(fd, command, &fl) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Locks owned by the open file. A file system without them (some network shares) still has the
// classic record locks, owned by the process: there two handles of one process do not exclude
// each other, which the layers above never rely on across workstations.
bool setLock(int fd, short type, qint64 start, qint64 len)
{
#if defined(F_OFD_SETLK)
    if (setLockWith(fd, F_OFD_SETLK, type, start, len))
        return true;
    // Only errors that can mean this kind of lock is not supported lead on to the classic locks. A
    // conflict returns here with errno intact, because lock() decides by it whether to wait.
    if (errno != EINVAL && errno != ENOLCK && errno != EOPNOTSUPP)
        return false;
#endif
    return setLockWith(fd, F_SETLK, type, start, len);
}

} // namespace

// A name lives in its folder, not in the file, so the folder itself is flushed. A folder that
// cannot be opened or flushed is not reported.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = nativePath(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The first flush runs on the calling thread. The result is the lowest failing index, not the
// earliest failure in time: when flushes 1 and 2 fail it is 1.
int flushAtOnce(const std::vector<std::function<bool()>> &flushes)
{
    // One char per flush, since vector<bool> packs its bits and threads setting neighbouring
    // results would race.
    std::vector<char> done(flushes.size(), 0);
    std::vector<std::thread> others;
    for (size_t i = 1; i < flushes.size(); ++i) {
        try {
            // i is copied because the loop moves on; the rest can be referenced because the
            // threads are joined before the function returns.
            others.emplace_back([&, i] { done[i] = flushes[i]() ? 1 : 0; });
        } catch (const std::system_error &) {
            done[i] = flushes[i]() ? 1 : 0; // no thread to be had: in turn
        }
    }
    if (!flushes.empty())
        done[0] = flushes[0]() ? 1 : 0;
    for (std::thread &t : others)
        t.join();
    for (size_t i = 0; i < done.size(); ++i)
        if (!done[i])
            return int(i);
    return -1;
}

QString lastErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

File::~File() { close(); }

// The source gives up its descriptor, or its destructor would close the one just handed over.
File::File(File &&other) noexcept : fd_(other.fd_), writable_(other.writable_) { other.fd_ = -1; }

File &File::operator=(File &&other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.fd_;
        writable_ = other.writable_;
        other.fd_ = -1;
    }
    return *this;
}

File File::open(const QString &path, bool writable, QString *errorText, FileInfo *opened)
{
    // f owns the descriptor once it is set, so the early returns below close it.
    File f;
    const QByteArray name = nativePath(path);
    for (;;) {
        f.fd_ = ::open(name.constData(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (f.fd_ >= 0 || errno != EINTR)
            break;
    }
    if (f.fd_ < 0) {
        if (errorText)
            *errorText = lastErrorText();
        return File();
    }
    // A folder is refused by the open for writing itself; for reading, or when asked what
    // was opened, the file is looked at.
    if (!writable || opened) {
        struct ::stat info {};
        if (::fstat(f.fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            if (errorText)
                *errorText = QStringLiteral("nu este un fisier");
            return File();
        }
        if (opened)
            *opened = infoOf(info);
    }
    f.writable_ = writable;
    return f;
}

// O_EXCL makes the existence check and the creation one step, so of two callers only one gets the
// file.
File File::createNew(const QString &path, QString *errorText)
{
    File f;
    f.fd_ = ::open(nativePath(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd_ < 0) {
        if (errorText)
            *errorText = lastErrorText();
        return File();
    }
    f.writable_ = true;
    return f;
}

void File::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // With -1 stored, a second close does nothing; the old number may by then belong to another
    // file.
    fd_ = -1;
}

// pread may give less than asked, so the loop goes on to len bytes or the end of the file. Asking
// for 20 bytes at offset 90 of a 100-byte file returns 10.
qint64 File::readAt(qint64 offset, void *buffer, qint64 len) const
{
    char *out = static_cast<char *>(buffer);
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pread(fd_, out + done, size_t(len - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// A partial write is continued where it stopped. After a false, part of the data may already be in
// the file.
bool File::writeAt(qint64 offset, const void *data, qint64 len)
{
    const char *in = static_cast<const char *>(data);
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pwrite(fd_, in + done, size_t(len - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

bool File::sync() { return ::fsync(fd_) == 0; }

bool File::syncData()
{
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
    return ::fdatasync(fd_) == 0;
#else
    return ::fsync(fd_) == 0;
#endif
}

void File::startWriteBack(qint64 offset, qint64 len)
{
#if defined(__linux__)
    ::sync_file_range(fd_, offset, len, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(offset);
    Q_UNUSED(len);
#endif
}

bool File::truncate(qint64 size)
{
    for (;;) {
        if (::ftruncate(fd_, off_t(size)) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool File::info(FileInfo *info) const
{
    struct ::stat st {};
    if (::fstat(fd_, &st) != 0)
        return false;
    *info = infoOf(st);
    return true;
}

qint64 File::size() const
{
    FileInfo i;
    return info(&i) ? i.size : -1;
}

// The system wants write access for an exclusive lock, so a File opened for reading can take
// shared ones only.
bool File::tryLock(qint64 start, qint64 len, bool exclusive)
{
    return setLock(fd_, exclusive ? F_WRLCK : F_RDLCK, start, len);
}

bool File::lock(qint64 start, qint64 len, bool exclusive, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // The first try comes before the deadline check, so a timeout of 0 still tries once.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The pauses run 50, 100, 200, 400, 800 and then 1000 microseconds.
    int pauseUs = 50;
    for (;;) {
        if (tryLock(start, len, exclusive))
            return true;
        // These two mean another holder is in the way; waiting would not cure a different error.
        if (errno != EAGAIN && errno != EACCES)
            return false;
        if (Clock::now() >= deadline)
            return false;
        QThread::usleep(pauseUs);
        // At most 1 ms between looks: a longer one leaves a lock free while its waiters sleep,
        // and puts the longest waiter behind ones that came after it.
        pauseUs = qMin(pauseUs * 2, 1000);
    }
}

void File::unlock(qint64 start, qint64 len) { setLock(fd_, F_UNLCK, start, len); }

bool infoOfPath(const QString &path, FileInfo *info)
{
    struct ::stat st {};
    if (::stat(nativePath(path).constData(), &st) != 0)
        return false;
    *info = infoOf(st);
    return true;
}

// The rename is one step, so whoever opens the target finds the old file or the new one. Both
// paths must be on one file system.
bool replaceCheckedFile(const QString &from, const QString &to, QString *errorText)
{
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0) {
        if (errorText)
            *errorText = lastErrorText();
        return false;
    }
    return true;
}

bool replaceFile(const QString &from, const QString &to, QString *errorText)
{
    if (!replaceCheckedFile(from, to, errorText))
        return false;
    syncFolderOf(to);
    return true;
}

// After a successful link the file keeps its old name too; after the rename at the end the old
// name is gone.
bool linkNew(const QString &from, const QString &to, QString *errorText, bool syncFolder)
{
    if (::link(nativePath(from).constData(), nativePath(to).constData()) == 0) {
        if (syncFolder)
            syncFolderOf(to);
        return true;
    }
    if (errno == EEXIST) {
        if (errorText)
            *errorText = QStringLiteral("fisierul exista deja");
        return false;
    }
    // File systems without hard links (network shares): check, then rename.
    if (QFileInfo::exists(to)) {
        if (errorText)
            *errorText = QStringLiteral("fisierul exista deja");
        return false;
    }
    return replaceFile(from, to, errorText);
}

// Only the name goes: open handles keep the contents, and info() on them reports unlinked once no
// other name is left.
bool removeFile(const QString &path) { return ::unlink(nativePath(path).constData()) == 0; }

} // namespace dbf::io
