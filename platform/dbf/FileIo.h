#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>


// The operating-system side of the table store: one open file, positioned reads and writes,
// and advisory byte-range locks owned by the open file (not by the process), so that two
// handles of one process exclude each other like two processes do.
namespace dbf::io {

// What the table store needs to know of a file.
struct FileInfo {
    qint64 size = -1;
    qint64 mtimeNs = 0;
    quint64 id = 0; // device and inode: the same path may come to name another file
    bool unlinked = false; // of an open file: no folder names it any more (replaced or removed)
};

class File {
public:
    File() = default;
    ~File();
    File(File &&other) noexcept;
    File &operator=(File &&other) noexcept;
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    // Both return an unopened File and set errorText on failure. open() gives what it learned
    // of the file in opened, when asked.
    static File open(const QString &path, bool writable, QString *errorText, FileInfo *opened = nullptr);
    static File createNew(const QString &path, QString *errorText);

    bool isOpen() const { return fd_ >= 0; }
    bool writable() const { return writable_; }
    void close();

    // Reads up to len bytes at offset; returns the bytes read (short at the end of the file),
    // -1 on error.
    qint64 readAt(qint64 offset, void *buffer, qint64 len) const;
    bool writeAt(qint64 offset, const void *data, qint64 len);
    bool sync();
    // Flushes the data (and the size, when it grew) but not the times.
    bool syncData();
    // Has the system begin writing a range to disk without waiting for it, so that a sync after
    // a long sequential write waits only for its last part (nothing where the system has no such call).
    void startWriteBack(qint64 offset, qint64 len);
    bool truncate(qint64 size);
    bool info(FileInfo *info) const;
    qint64 size() const;

    // Locks [start, start+len). tryLock does not wait; lock waits up to timeoutMs.
    bool tryLock(qint64 start, qint64 len, bool exclusive);
    bool lock(qint64 start, qint64 len, bool exclusive, int timeoutMs);
    void unlock(qint64 start, qint64 len);

private:
    int fd_ = -1;
    bool writable_ = false;
};

// Holds a lock for its lifetime.
class RangeLock {
public:
    RangeLock(File &file, qint64 start, qint64 len) : file_(&file), start_(start), len_(len) {}
    ~RangeLock() { release(); }
    RangeLock(const RangeLock &) = delete;
    RangeLock &operator=(const RangeLock &) = delete;
    void release()
    {
        if (file_)
            file_->unlock(start_, len_);
        file_ = nullptr;
    }

private:
    File *file_;
    qint64 start_;
    qint64 len_;
};

bool infoOfPath(const QString &path, FileInfo *info);

// Makes the creation or removal of a file in the folder of path durable.
void syncFolderOf(const QString &path);

// Runs the flushes at once, so the file system joins them into fewer writes to the disk; the
// index of the first that failed, -1 when none did.
int flushAtOnce(const std::vector<std::function<bool()>> &flushes);

// Renames over an existing file and makes the rename durable.
bool replaceFile(const QString &from, const QString &to, QString *errorText);
// Renames over an existing file without waiting for the rename to reach the disk: for a file
// that is checked whenever it is read and made again when lost or damaged.
bool replaceCheckedFile(const QString &from, const QString &to, QString *errorText);
// Gives the file a second name that must not exist yet (atomic); false when it exists.
bool linkNew(const QString &from, const QString &to, QString *errorText, bool syncFolder = true);
bool removeFile(const QString &path);
QString lastErrorText();

} // namespace dbf::io
