#pragma once

#include "platform/dbf/Column.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// dBase tables: one .dbf file per table.
//
// Values are QVariant:
//   Character -> QString, trailing blanks trimmed (a blank field is an empty, non-null string)
//   Numeric   -> qint64 when the field has no decimals, else double (a fraction that another
//                program left in a field without decimals reads as double); blank -> null QVariant
//                (so do the overflow marks "****" and other text that is no number)
//   Float     -> double; blank -> null
//   Date      -> QDate; blank -> null
//   Logical   -> bool; blank or '?' -> null
// On write, a null QVariant blanks the field; text is stored in Windows-1250 and cut to the
// width; a number is written right-aligned with the field's decimals, and a number that does not
// fit the width is an error (platform::Error naming the file and the field), never a wrong value.
//
// Every failure is a platform::Error whose message names the file (and the field concerned).
//
// Locking, between processes and workstations on one shared folder (advisory byte-range locks
// placed past the end of the data, one byte per record, so that they never stop a plain reader):
//   - every open table holds a shared "in use" lock; an exclusive open takes it for writing and
//     fails at once, with a clear message, while any other handle (of this or another process)
//     has the table open, and a shared open fails while another handle has it exclusively;
//   - an append takes the header lock, re-reads the header, writes the record and the end
//     marker, then the header (so a crash loses at most the record being appended);
//   - an update or delete mark takes the record's lock (and the header lock for the moment it
//     bumps the change counter and the last-update date);
//   - a reader takes a shared lock over the records it reads, so it never sees half a record.
// Lock waits are bounded (a few seconds); a table kept busy longer gives an error.
//
// Change detection: the header keeps a change counter (bytes 16-19, reserved for multi-user
// use by dBase and ignored by other readers) that every append, update, delete mark, pack and
// restructure made through this layer increases. A ChangeStamp joins that counter with the
// record count, the last-update date, the file's size, modification time and identity (so a
// file replaced by another one, or changed by another dBase program, is seen as changed too).
namespace dbf {

namespace io {
struct FileInfo;
}

enum class OpenMode {
    ReadOnly,  // read; the table stays usable by everyone
    ReadWrite, // read and write; shared with other handles
    Exclusive, // read and write; no other handle may have the table open
};

// What a cached copy compares to learn whether a table changed on disk.
struct ChangeStamp {
    quint32 counter = 0;      // header change counter
    qint64 recordCount = 0;   // header record count
    int updateDate = 0;       // last-update date bytes as YYMMDD (year since 1900)
    qint64 fileSize = -1;
    qint64 mtimeNs = 0;
    quint64 fileId = 0;       // device and inode of the file
    bool valid() const { return fileSize >= 0; }
    friend bool operator==(const ChangeStamp &, const ChangeStamp &) = default;
};

// One record as read: its values in field order and its deleted mark.
struct Record {
    QVariantList values;
    bool deleted = false;
};

// A header's field list as one handle parsed it (Table::shape), for opening the table again.
struct ParsedHeader;
using HeaderShape = std::shared_ptr<const ParsedHeader>;

class Table {
public:
    // Opens an existing table. The file name is matched without regard to case
    // ("VOLUME.dbf" finds Volume.dbf). Foreign files open: a set production-index flag is
    // ignored for reading (and cleared, with the .mdx beside removed, at the first write, since
    // the index would no longer match), bytes after the end marker or a missing marker are
    // harmless, and a header record count larger than the file can hold is cut to what it holds.
    static Table open(const QString &path, OpenMode mode = OpenMode::ReadWrite);
    // The same for the holder of the table's writer lock, who played back what a writer that
    // is gone left before it took the lock (real: the file's path as it is on disk), taking the field list of `known` (the shape of an
    // earlier handle of the file) as it stands when the header's field descriptors are byte for
    // byte those it was read from.
    static Table openHeld(const QString &real, OpenMode mode, const HeaderShape &known);
    HeaderShape shape() const;

    // Creates a new table (dBase IV style: version 0x03, language driver 0xC8 for
    // Windows-1250, no production index) and opens it for reading and writing. Fails when the
    // file already exists, when a column is invalid or when there are more than 255 fields.
    // A work table (flushed false: a temp table of this run that nobody keeps) skips the flush.
    static Table create(const QString &path, const Columns &columns, bool flushed = true);

    Table(Table &&) noexcept;
    Table &operator=(Table &&) noexcept;
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
    ~Table();

    void close();
    bool isOpen() const;

    QString path() const;          // the file's real path (its case as found on disk)
    OpenMode mode() const;
    const Columns &columns() const;
    int columnIndex(const QString &name) const; // without regard to case; -1 when absent
    int recordLength() const;      // bytes per record, the deleted mark included
    int headerLength() const;
    int version() const;           // version byte 0 of the header
    int languageDriver() const;    // byte 29
    bool productionIndexFlag() const; // byte 28 as read
    QDate lastUpdate() const;      // the header's last-update date (null when invalid)

    // Number of records (deleted ones included) as of the last refresh or own write.
    qint64 recordCount() const;

    // Re-reads the header so that records appended by others become visible. Returns true when
    // the table changed since this handle last read or wrote it.
    bool refresh();
    // The same from a look at the file its caller just took while no one else could write it
    // (the header's first bytes and the file's size, time and identity): nothing is read.
    bool refreshFrom(const QByteArray &prefix, const io::FileInfo &info);

    // The stamp as of the last refresh or own write, and the stamp the file has now.
    ChangeStamp stamp() const;
    ChangeStamp currentStamp() const;

    // Reading. Record numbers count from 0 up to recordCount() - 1.
    Record read(qint64 recno) const;
    // The raw bytes of one record (recordLength() bytes, byte 0 the deleted mark).
    QByteArray readRaw(qint64 recno) const;
    // Visits records first..recordCount()-1 in order, reading in large blocks; the pointer is
    // valid during the call only. The visitor returns false to stop. Records appended after the
    // scan started are not visited.
    void scan(const std::function<bool(qint64 recno, const char *raw)> &visit, qint64 first = 0) const;
    // Decoding of raw record bytes (as passed to scan or returned by readRaw).
    QVariant decode(const char *raw, int column) const;
    int fieldOffset(int column) const; // of the field inside a record
    static bool isDeleted(const char *raw) { return raw[0] == '*'; }

    // Encoding without writing: the record bytes for the values (missing trailing values blank).
    QByteArray encode(const QVariantList &values, bool deleted = false) const;

    // Writing (not on a read-only handle). A write through a handle whose file was replaced or
    // deleted since it was opened fails (refresh() opens the new file).
    qint64 append(const QVariantList &values);            // returns the new record number
    qint64 appendMany(const QList<QVariantList> &rows);    // one header lock; returns the first
    // The same for records already encoded (encode()), whole records one after another.
    qint64 appendEncoded(const QByteArray &records);
    void update(qint64 recno, const QVariantList &values); // the whole record, mark kept
    // Changes some fields of a record; the record is read and written under its lock, so two
    // processes changing different fields of one record at once lose neither change.
    void updateFields(qint64 recno, const QList<int> &columns, const QVariantList &values);
    // For the holder of the writer lock, who read the record's bytes (before) under it: writes
    // the bytes of after that differ from them, as one span under the record's lock. With held
    // header bumps the span waits too and goes with the header, under one lock. Quiet (held
    // handles only): the caller knows the span moves no key anyone keeps of the table, so the
    // header is left as it is (its date moving on once a day) and only the file's modification
    // time tells the change; the bytes themselves are read anew by every reader.
    void rewriteRecord(qint64 recno, const QByteArray &before, const QByteArray &after, bool quiet = false);
    void setDeleted(qint64 recno, bool deleted = true);
    // The same for records of ascending numbers: each run of neighbours under one lock, read and
    // written whole (the counter still moves on by one for each record).
    void setDeleted(const std::vector<qint64> &recnos, bool deleted = true);
    // From now on the header bumps of update/updateFields/setDeleted wait and are written
    // together (the counter moving on by one for each) at flushHeader(), stamp() or
    // currentStamp(), before an append, a pack or a restructure: for a writer that holds the
    // table's writer lock, so that nobody of the layer reads in between, and takes the stamp
    // after its writes. Bumps still waiting at refresh() or when the handle closes belong to a
    // write that failed before its stamp was taken, whose transaction puts the header back:
    // they are dropped.
    // A held handle also writes the header from its own copy (as of its last refresh or write)
    // instead of reading it again, and the spans of rewriteRecord wait with the bumps (dropped
    // with them).
    void holdHeaderBumps();
    void flushHeader();
    // The header's first 32 bytes and the file's size and modification time, as this handle's
    // last write left them (nothing when a write came after its last look, or when another
    // wrote in between).
    struct OwnState {
        QByteArray prefix;
        qint64 size = -1;
        qint64 mtimeNs = 0;
    };
    std::optional<OwnState> ownState() const;

    // A handle kept between statements: set aside, it lets go of its "in use" lock (a pack or a
    // restructure elsewhere is not refused for it) and keeps its descriptor; taken up again, it
    // takes the lock back (waiting as an open does). A file put in its place meanwhile fails the
    // next write (see above; fileId() tells it first), and what others wrote meanwhile is read by
    // refresh(). An exclusive handle keeps its lock.
    void setAside();
    void takeUp();
    // The caller looked at the path after takeUp() and found this handle's file: until the
    // handle is set aside (a pack needs the "in use" lock to replace the file), writes need no
    // look of their own.
    void confirmPath();
    quint64 fileId() const; // device and inode of the file the handle has open

    // Exclusive handles only. Both build the new file beside the table, flush it and rename it
    // over the old one, so that a crash leaves either the old or the new table whole; the handle
    // stays open (exclusively) on the new file.
    // pack: removes the records marked deleted.
    void pack();
    // restructure: the new field list; fields are matched by name (without regard to case)
    // and their values carried over (a CHAR widened or narrowed, a number re-formatted); new
    // fields start blank, fields left out are dropped. A value that no longer fits is an error
    // and the table is left as it was.
    void restructure(const Columns &newColumns);

private:
    struct Impl;
    explicit Table(std::unique_ptr<Impl> impl);
    bool takeHeader(const io::FileInfo &info); // of the prefix just read or given

    std::unique_ptr<Impl> d;
};

} // namespace dbf
