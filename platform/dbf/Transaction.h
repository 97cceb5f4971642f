#pragma once

#include "platform/base/Error.h"
#include "platform/dbf/FileIo.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/RedoLog.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// A transaction over any number of table files (see Journal.h for how it survives a crash).
//
// hold() takes a table's writer lock for the rest of the transaction: another writer waits
// for it (up to the store's lock time-out, then an error naming the table), and the layer's
// readers wait for the moment it takes, so that they never see a transaction half done.
// Tables are ordered by path. A transaction that gives way (setGivesWay) waits only for a table
// after every one it holds; one before them that is held now ends it with GiveWay at once, since
// its holder may be waiting for one of ours. So no two such transactions wait each other out. Before a
// table or a record is first changed, save() journals its old bytes. commit() flushes the tables
// and removes the journals; rollback() puts every held table back as it was, byte for byte.
// A transaction that ends neither way (destroyed, or an exception) rolls back.
namespace dbf {

// A table a transaction that gives way did not wait for (the message names it, as a wait that
// timed out would); tables: those it held and that one, to take first when it runs again.
class GiveWay : public platform::Error {
public:
    GiveWay(const QString &table, QStringList tables);
    const QStringList &tables() const { return tables_; }

private:
    QStringList tables_;
};

// The descriptors a connection's transactions held tables through, kept open (their lock let
// go) for its next transaction, which looks at the path once to know the file is the same.
class HoldFiles {
public:
    struct Kept {
        io::File file;
        quint64 id = 0; // device and inode
    };
    Kept take(const QString &tablePath);
    void give(const QString &tablePath, io::File file, quint64 id);
    void forget(const QString &tablePath) { kept_.erase(tablePath); }
    void forgetAll() { kept_.clear(); }

private:
    std::map<QString, Kept> kept_;
};

class Transaction {
public:
    // journaled: false for a change that needs no journal (one record written at once).
    // logs: the redo logs of the folders (RedoLog.h), played back before a table is held.
    // kept: where the descriptors of held tables come from and go back to (none: opened anew).
    explicit Transaction(bool journaled = true, redo::FolderLogs *logs = nullptr, HoldFiles *kept = nullptr);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Takes the table for writing (once; a hot journal left beside it is played back first).
    void hold(const QString &tablePath);
    // The same for each in the order given; the redo logs are settled once, after the last
    // (settleLogs false: the caller settles them before anything of the tables is read).
    void hold(const QStringList &tablePaths, bool settleLogs = true);
    bool holds(const QString &tablePath) const;
    // Device and inode of the file a held table's path named when it was taken (0: not held).
    quint64 heldFileId(const QString &tablePath) const;
    // The look at the path that took the table, once (false after that, or when a journal was
    // played back after it): a caller that reads the table right after the hold needs no look
    // of its own at the file's size and time. forgetLooks() drops those not taken.
    bool takeLook(const QString &tablePath, io::FileInfo *info);
    void forgetLooks();
    QStringList tables() const;

    void setGivesWay(bool givesWay) { givesWay_ = givesWay; }
    bool givesWay() const { return givesWay_; }
    // Whether a wait for the table may close a cycle: it gives way and comes before a table held.
    bool mustNotWaitFor(const QString &tablePath) const;
    // Ends the transaction's wait for a table it must not wait for.
    [[noreturn]] void giveWay(const QString &tablePath) const;

    bool journaled() const { return journaled_; }
    void setJournaled() { journaled_ = true; }

    // Journals the header and size at the first call for a table, then each record not saved yet
    // that existed when the transaction began (oldBytes: record number -> its bytes now).
    // flushNow false: written, flushed by flushJournals() (before the table is written).
    void save(const QString &tablePath, const std::map<qint64, QByteArray> &oldBytes, bool flushNow = true);
    // Flushes every journal saved to since, with the master and their folders, at once.
    void flushJournals();
    // Whether a record's old bytes must still be read for save().
    bool needsRecord(const QString &tablePath, qint64 recno) const;
    // True while no table was written under a rollback journal.
    bool nothingJournaled() const;

    void commit();
    void rollback();

private:
    struct Held {
        QString path;
        io::File file;            // holds the writer lock
        quint64 fileId = 0;
        io::FileInfo look;        // of the path when taken (size -1: none to hand on)
        journal::Writer journal;
        bool started = false;     // header and size journaled
        bool unflushed = false;   // saved to since the last flush
        bool fresh = false;       // started since the last flush
        qint64 countAtStart = 0;
        int headerLength = 0;
        int recordLength = 0;
        QSet<qint64> saved;
    };
    Held &held(const QString &tablePath);
    // Takes the writer lock of a table not held yet (its hot journal played back).
    void take(const QString &tablePath);
    void releaseAll();

    bool journaled_;
    bool givesWay_ = false;
    redo::FolderLogs *logs_;
    HoldFiles *kept_;
    QString master_;
    std::map<QString, std::unique_ptr<Held>> held_;
};

} // namespace dbf
