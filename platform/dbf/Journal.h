#pragma once

#include "platform/dbf/FileIo.h"

#include <QByteArray>
#include <QString>

// Rollback journals of the table store's transactions.
//
// Before a transaction first changes a table, the table's header and size go to a journal beside
// it ("<table>.hxj"), and before it first changes a record, the record's old bytes; each addition
// is flushed to disk before the table is written. A journal names its transaction's master file
// ("*.hxm", in the folder of the transaction's first table): the master is made before any table
// changes and removing it is the commit. A journal whose master exists and whose writer is gone
// (nobody holds the table's writer lock) is hot: it is played back, restoring every record,
// header and the file's length, before anything reads the table. A journal whose master is gone
// belongs to a transaction that ended, and one made for another file than the one the path names
// now (a table restored from a backup), are only removed. A journal that its master names and
// that is missing or damaged cannot put its table back: a mark takes its place, and every use
// of the table is refused with a message naming it until the table is restored (its header or
// size differ from the marked ones); the other tables of the transaction go back.
//
// Journals, masters, the folders' redo logs (RedoLog.h), index files and the change logs of
// older versions are never tables: they are not saved into
// backups (isLayerFile).
namespace dbf::journal {

// True for the store's own files beside the tables, told by their extension.
bool isLayerFile(const QString &path);

QString journalOf(const QString &tablePath);
QString newMasterBeside(const QString &tablePath);

// One table's journal being written.
class Writer {
public:
    Writer() = default;
    // Creates the journal with the table's old header, size and the bytes after its records (from
    // tailAt to the end); errors name the table. Nothing is flushed yet: the
    // transaction flushes it with its master and folder before the table is written.
    Writer(const QString &tablePath, const QString &masterPath, const QByteArray &header, qint64 fileSize,
           int recordLength, quint64 fileId, qint64 tailAt, const QByteArray &tail);
    Writer(Writer &&) noexcept = default;
    Writer &operator=(Writer &&) noexcept = default;

    // Adds old records (record number, bytes) and flushes them to disk (unless told not to).
    void add(const QList<QPair<qint64, QByteArray>> &records, bool flushNow = true);
    bool sync();
    bool isOpen() const { return file_.isOpen(); }
    void close() { file_.close(); }

private:
    QString table_;
    io::File file_;
    qint64 end_ = 0;
};

// The master of a transaction: the list of its journals; removing it commits. Not flushed.
void addToMaster(const QString &masterPath, const QString &journalPath, const QString &tablePath);

// Puts the table back as its journal says, when the journal is hot, and removes the journal (and
// the master once no journal of it is left). The caller holds the table's writer lock
// exclusively through `table`, open for writing. wholeTransaction: the other tables of a hot
// journal's transaction go back too (for a transaction that is gone; its own rollback puts back
// each table itself), each waited for up to othersWaitMs. True when the table was put back.
bool settle(io::File &table, const QString &tablePath, bool wholeTransaction, int othersWaitMs = 2000);

bool exists(const QString &tablePath);

// For the first opener of a folder: each table whose journal a transaction's master names, whose
// writer is gone and whose journal is missing is marked (a read of it then says it is damaged,
// until it is restored); an error naming the first such table.
void markTablesOfLostJournals(const QString &folder);

// For an opener of a table: when a journal lies beside it and no writer holds the table (waiting
// up to waitMs for one), settles it. Returns at once when there is no journal.
void recoverIfLeft(const QString &tablePath, int waitMs = 0);

} // namespace dbf::journal
