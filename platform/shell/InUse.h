#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// "In use": Linux lets a program delete a file that another one holds open, so the rule that a
// numbered output or temp name is reused only when its old file "can be deleted" is decided
// here, the same way for every caller. A file is in use when
//   - an office program's lock file lies beside it (".~lock.<name>#", "~$<name>"), or
//   - a process holds an advisory lock on it (see InUseLock; the table layer's record locks
//     count as well, since any lock on any byte of the file is seen).
namespace shell {

// True when the file exists and a program holds it.
bool isInUse(const QString &path);

// True when a file under the folder (at any depth) is in use.
bool isTreeInUse(const QString &folder);

// Deletes the file unless it is in use. True when no file is left at the path (it was absent
// or has been deleted); false when it is in use or could not be deleted.
bool removeUnlessInUse(const QString &path);

// An advisory lock held on a file for as long as the object lives, so that other processes of
// the system (and other parts of this one) see the file as in use. It never blocks: a lock
// that cannot be taken leaves the object not held.
class InUseLock {
public:
    enum class Mode {
        Shared,    // several holders at once (readers); the file stays in use while any holds it
        Exclusive, // one holder only
    };

    explicit InUseLock(const QString &path, Mode mode = Mode::Shared);
    ~InUseLock();

    InUseLock(InUseLock &&other) noexcept;
    InUseLock &operator=(InUseLock &&other) noexcept;
    InUseLock(const InUseLock &) = delete;
    InUseLock &operator=(const InUseLock &) = delete;

    bool isHeld() const { return handle_ != kNoHandle; }
    const QString &path() const { return path_; }

    // Releases the lock early.
    void release();

private:
    // A file descriptor, or a Windows file handle.
    static constexpr qintptr kNoHandle = -1;
    QString path_;
    qintptr handle_ = kNoHandle;
};

// The names of the lock files that office programs leave beside a file they hold open.
QStringList officeLockFileNames(const QString &fileName);

} // namespace shell
