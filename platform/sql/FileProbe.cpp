#include "platform/sql/FileProbe.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sql {

FileProbe::FileProbe(const QString &path) : path_(QFile::encodeName(path)) {}

FileProbe::~FileProbe()
{
#ifdef Q_OS_UNIX
    if (fd_ >= 0)
        ::close(fd_);
#endif
}

void FileProbe::reopen()
{
#ifdef Q_OS_UNIX
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
    struct ::stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0) {
        device_ = quint64(info.st_dev);
        inode_ = quint64(info.st_ino);
    }
#endif
}

QuickStamp FileProbe::read()
{
    QuickStamp s;
#ifdef Q_OS_UNIX
    struct ::stat info {};
    if (::stat(path_.constData(), &info) != 0)
        return s;
    if (fd_ < 0 || quint64(info.st_dev) != device_ || quint64(info.st_ino) != inode_)
        reopen();
    if (fd_ < 0 || quint64(info.st_dev) != device_ || quint64(info.st_ino) != inode_)
        return s;
    unsigned char header[20];
    if (::pread(fd_, header, sizeof header, 0) != ssize_t(sizeof header))
        return s;
    auto u32 = [&](int at) {
        return quint32(header[at]) | quint32(header[at + 1]) << 8 | quint32(header[at + 2]) << 16
               | quint32(header[at + 3]) << 24;
    };
    s.valid = true;
    s.recordCount = u32(4);
    s.counter = u32(16);
    s.fileSize = qint64(info.st_size);
    s.mtimeNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    s.device = device_;
    s.inode = inode_;
#endif
    return s;
}

} // namespace sql
