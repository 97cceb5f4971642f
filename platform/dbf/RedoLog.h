#pragma once

#include "platform/dbf/FileIo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// The redo log of a data folder ("halmex.hxr"): every change our layer makes to the folder's
// tables goes there first, so that a transaction costs one flush to disk however many tables
// it changes.
//
// A commit appends one entry (the spans of every record it changed, with their bytes before and
// after, the records it added whole, and each table's record count) and flushes the log; that
// flush is the commit. Only then are the tables written, without a flush of their own. An entry is appended under the log's lock, held
// only that long; the flush comes after, so that one flush makes durable every entry appended
// before it, and a writer whose entry another's flush covered (the header's "durable up to"
// mark) skips its own. The log's header says how far entries were applied, in order: a writer
// that wrote its tables moves that mark past its entry once the entries before it are applied.
// From its append until then it holds a lock of its own entry, so that an entry past the mark
// whose lock is free was left by a writer that is gone (killed, its table locks gone too), and
// whoever next holds, enters or opens a table of the folder plays it back first.
// A checkpoint flushes every table the log names and empties it: when it grows past four
// megabytes, and when the last program closes it. A program that opens the log alone and finds
// entries left (the last one ended without emptying it: a kill, a crash, a power cut that may
// have taken table writes only the log holds) plays back all of them.
// A record is played back only when its spans are as the change found it: one already as the change
// left it is not written again (so a table that needs nothing keeps its stamp and index file),
// and one that was written since, under a rollback journal or by another program, is left as
// it is.
namespace dbf::redo {

// A record as a change found it and as it left it (before empty: a record it added; one byte
// each: only the deleted mark changed). The log keeps only the spans that differ.
struct RecordChange {
    QByteArray before;
    QByteArray after;
};

// One table's part of a change: each record changed or added, and the record count after.
struct TableChange {
    QString path;       // the table's real path, in the log's folder
    quint64 fileId = 0; // the file changed: one put in its place later is not played onto
    int headerLength = 0;
    int recordLength = 0;
    qint64 countAfter = 0;
    std::map<qint64, RecordChange> records;
};

QString logOf(const QString &folder);

class FolderLog {
public:
    // Opens the log of the folder (made when missing) and plays back what it must.
    explicit FolderLog(const QString &folder);
    ~FolderLog();
    FolderLog(const FolderLog &) = delete;
    FolderLog &operator=(const FolderLog &) = delete;

    const QString &folder() const { return folder_; }

    // Plays back what a writer that is gone left unapplied. Waits up to waitMs for the writer
    // applying now; false when it still applies (then a table it holds is not to be read).
    // *played is set when anything may have been written to a table.
    bool settle(int waitMs, bool *played = nullptr);

    // An entry in the log, its lock held until done() (or the end of the commit).
    class Commit {
    public:
        Commit() = default;
        ~Commit();
        Commit(Commit &&other) noexcept;
        Commit &operator=(Commit &&) = delete;
        // The tables hold the entry: the log says so, and checkpoints when it grew large.
        void done();
        // After the tables could not all be written: writes them from the log, then done();
        // an error when that fails too (the entry stays for the next opener to play back).
        void complete();

    private:
        friend class FolderLog;
        // Writes the tables from the entry itself (they are held: nobody else writes them).
        void playOwn();
        void release();
        FolderLog *log_ = nullptr;
        quint64 salt_ = 0;
        bool next_ = false; // the mark stood at the entry when it was appended
        qint64 start_ = 0;
        qint64 end_ = 0;
    };

    // Appends the changes (flushed to disk when durable) and returns with the entry's own lock
    // held; the caller then writes the tables. An error (disk full) leaves the log as it was.
    Commit append(const std::vector<TableChange> &changes, bool durable);

    // Every table the log names flushed, and the log emptied (waits for the log's lock).
    void checkpoint();
    // True when the log holds no entry.
    bool empty() const;

private:
    enum class HeadKind {
        Bad,     // no header of ours: nothing of the log can be used
        PastEnd, // its entries would end past the end of the file
        Sound,
    };
    struct Head {
        char bytes[64] = {};
        HeadKind kind = HeadKind::Bad;
        quint64 salt = 0;
        qint64 applied = 0;
        qint64 committed = 0;
    };
    class LogLock;
    Head readHead();
    // Keeps a copy of the damaged log beside it, flushes every table of the folder, empties the
    // log for everyone (the programs that have it open go on with it) and reports, naming both
    // files; lost: a commit may not have reached its tables.
    [[noreturn]] void setAside(bool lost, const QString &why);
    QStringList tablesOfFolder() const;
    void flushTables(const QStringList &tables);
    void lockLog(int waitMs);
    bool tryLockLog(int waitMs);
    void unlockLog();
    qint64 appliedEnd() const;
    void setAppliedEnd(qint64 end);
    bool setCommittedEnd(qint64 end);
    // Plays the entries from `from` to the end back; a damaged log is set aside once its whole
    // entries are played. Only for a log no writer is at work on.
    void playBack(qint64 from);
    // Under the log's lock: plays back the entries at the front whose writers are gone and moves
    // the applied mark past them, up to the first entry a writer still works on (returned: where
    // it begins, or the committed end).
    qint64 playGoneFront();
    // Whether an entry past `from` was left by a writer that is gone (it waits for the front).
    bool goneBehind(qint64 from);
    bool entryLive(qint64 at);
    // Makes the log durable up to `end` at least, by one flush for whatever was appended by then.
    bool flushUpTo(qint64 end);
    void checkpointLocked();

    QString folder_;
    QString path_;
    io::File file_;
    qint64 allocated_ = 0; // the file's length as last known: blocks to write into
    qint64 ownEntry_ = -1; // where this program's entry in work begins (its lock is ours)
};

// The logs of the folders one database writes, each opened once.
class FolderLogs {
public:
    FolderLogs();
    ~FolderLogs();
    FolderLogs(const FolderLogs &) = delete;
    FolderLogs &operator=(const FolderLogs &) = delete;

    FolderLog &of(const QString &tablePath);
    // Closes every log (the last user of one empties it), so that nothing of the folders stays open.
    void closeAll() { logs_.clear(); }
    // The log of the table's folder when one was opened or lies there, null otherwise (also
    // when it cannot be opened for writing: a folder on read-only media has no writer).
    FolderLog *existing(const QString &tablePath);

private:
    std::map<QString, std::unique_ptr<FolderLog>> logs_; // null: there but unusable
};

// For an opener of a table outside the SQL layer: plays back what the folder's log holds
// unapplied, when there is a log.
void settleFolderOf(const QString &tablePath, int waitMs);

} // namespace dbf::redo
