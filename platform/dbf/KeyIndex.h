#pragma once

#include "platform/dbf/Column.h"
#include "platform/dbf/FileIo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// The key indexes of a table, kept in a file of the store's own beside it ("<table>.hxi"), so
// that a look-up by a key needs no pass over the records.
//
// The indexed keys are those the register looks records up by: (IDID, ANUL, RAND) as far as
// the table has them, and single key columns (IDVOL, CNP, ...). A key is one 64-bit value per
// column: whole numbers as themselves, dates as their day number, texts as a hash of the text
// (comma-below letters as cedilla), so a look-up may name records that do not match (the engine
// checks each record it is given) but never misses one.
//
// The file holds the entries sorted as of its last build, then the records our writers changed
// since (their new keys, appended before the records are written), and the state of the table
// (header prefix, size, modification time) it describes. Our writers bring it to the table's new
// state under the table's writer lock; a file whose state is not the table's (another program
// wrote, a transaction was rolled back, a pack) is stale and is built again by one pass over the
// table. It is no table and never goes into a backup (journal::isLayerFile).
namespace dbf {
class Table;
}

namespace dbf::keyindex {

// What a table's index file is checked against.
struct TableState {
    QByteArray prefix; // the header's first 32 bytes
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool valid() const { return size >= 0; }
    friend bool operator==(const TableState &, const TableState &) = default;
};
TableState stateOf(const io::File &table);

// One index: up to three columns, the leading ones usable alone.
struct Definition {
    std::vector<int> columns;
};
std::vector<Definition> definitionsFor(const Columns &columns);

constexpr qint64 kNullKey = std::numeric_limits<qint64>::min();
// The key of a value as the store decodes it (see Table.h) in a column.
qint64 keyOf(const Column &column, const QVariant &value);

QString indexOf(const QString &tablePath);

// Builds the index file of a table anew from its records (nothing for a table without keys).
// Errors name the table. For the program's own index rebuild.
void Rebuild(const QString &tablePath);
// The same from an open handle (an exclusive one, after a pack or restructure); a folder that
// takes no file is no error (each reader then builds its own).
void RebuildFrom(const Table &handle);
// Removes a table's index file (and an older version's change log); the next use builds it again.
void Remove(const QString &tablePath);

// The keys of a table's records gathered as a pass over them meets them, so that a pass that
// rewrites the table (the pack) builds its index file on the way, with no pass of its own.
class Builder {
public:
    explicit Builder(const Table &handle);
    ~Builder();
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;
    // A record that stands at recno in the table the file is for (raw: its bytes).
    void add(qint64 recno, const char *raw);
    // A record marked deleted that the pass met in the table the file is for.
    void passDeleted();
    // The whole index file, for the table in that state.
    QByteArray file(const TableState &state);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
// Stores the index file of a handle's table from the keys a pass gathered, as RebuildFrom.
void StoreFrom(const Table &handle, Builder &keys);

// Whether the table's index file says that the table, in the state it is in now, has no record
// marked deleted (a build or a pass found none in that very state: any write since, ours or
// another program's, moves the table to another state).
bool KnownWithoutDeleted(const Table &handle);
// Notes in the table's index file, when it is current, that a pass over the table as it is now
// (held for itself) found no record marked deleted.
void NoteWithoutDeleted(const Table &handle);

// A process's view of a table's index file.
class Upkeep;

class Reader {
public:
    using Key = std::array<qint64, 3>;

    Reader() = default;
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Brings the view to the table's state: reads what writers appended, or builds the file anew
    // when it is stale (the caller holds the table's writer lock, shared or exclusive, and read
    // the state `now` under it).
    void bringInStep(const QString &tablePath, const TableState &now, const Columns &columns);
    // For a table of this process alone (a work table): built in memory, never read or stored
    // as a file.
    void keepInMemory() { inMemory_ = true; }
    void forget();
    // After our own write under the writer lock moved the table from `before` to `after`: takes
    // the keys the upkeep noted (so the next statement need not read the file again).
    void advance(const TableState &before, const TableState &after, const class Upkeep &upkeep);

    const std::vector<Definition> &definitions() const { return definitions_; }
    // The records whose key in index `index` starts with the n values given (n may be 0), in
    // key order (then record order), descending when asked; at most `most` of them (the first).
    // A damaged part of the file met on the way is built again from the table first; an error
    // (naming the table) when the table cannot be read for that.
    std::vector<qint64> find(int index, const qint64 *keys, int n, bool descending,
                             size_t most = std::numeric_limits<size_t>::max());
    // About how many records share one value of the first n columns of an index (blank keys left
    // out), from a few of its blocks, for the engine's choice of join order; 0 when not known.
    double rowsPerKey(int index, int n);

private:
    // One index's sorted entries: in built_, or read from the file a block at a time, each block
    // checked against its checksum as it is first read.
    struct Sorted {
        qint64 offset = 0; // of the first entry, in the file or in built_
        qint64 count = 0;
        std::vector<quint64> sums; // per block, for a file
        std::vector<std::unique_ptr<qint64[]>> blocks;
        double rowsPerKey[3] = {0, 0, 0}; // by the number of leading columns, once sampled
    };
    void build(const QString &tablePath, const Columns &columns, const TableState &state);
    bool load(const QString &path, const TableState &state);
    bool readTail(const io::File &index, qint64 end);
    void takeChange(qint64 recno, const qint64 *keys);
    int width(int index) const { return int(definitions_[size_t(index)].columns.size()); }
    // Entry k of index `index` (width + 1 values: the keys, then the record); throws Damaged.
    const qint64 *entry(int index, qint64 k);
    std::vector<qint64> search(int index, const qint64 *keys, int n, bool descending, size_t most);

    QString tablePath_;
    std::vector<Definition> definitions_;
    Columns columns_;
    TableState state_;
    quint64 fileId_ = 0;
    io::File file_; // the index file the sorted entries are read from
    QByteArray built_;
    std::vector<Sorted> sorted_;
    bool inStep_ = false; // sorted_ holds a build or a file
    bool inMemory_ = false;
    qint64 tailRead_ = 0;
    // Records changed since the build: their keys now, and per index key -> records.
    std::unordered_map<qint64, std::vector<qint64>> changed_;
    std::vector<std::multimap<Key, qint64>> changedByKey_;
};

// A writer's index file kept open between its writes, with what its last write left in it: while
// the table is still in the state that write named, the file is too (every writer brings both
// on together), so its header need not be read again.
struct KeptIndex {
    io::File file;
    TableState state;
    qint64 tail = -1;
    qint64 end = -1;
};

// A writer's upkeep of the index file while it holds the table's writer lock exclusively.
class Upkeep {
public:
    // before: the table's state before the write. Nothing is kept when the file is stale or absent.
    // kept: the index file to write through and to leave open after done() for the next write
    // (one that names another file than the path now only makes the path's file stale, so it is
    // built again). definitions: the table's, when the caller has them (definitionsFor).
    // stateOnly: no key will be noted, only the new state written; the kept file is then written
    // without a look at it (one put in its place meanwhile is left naming an older state, so it
    // is built again).
    Upkeep(const QString &tablePath, const Columns &columns, const TableState &before, KeptIndex *kept = nullptr,
           const std::vector<Definition> *definitions = nullptr, bool stateOnly = false);
    bool active() const { return index_.isOpen(); }
    // Records about to be written with their new bytes (whole records); only those whose keys
    // changed need naming, but more do no harm.
    void note(const std::vector<std::pair<qint64, QByteArray>> &records, const QList<int> &offsets);
    // After the write: the file describes the table's new state.
    void done(const TableState &after);

private:
    friend class Reader;
    io::File index_;
    KeptIndex *keptOpen_ = nullptr;
    bool kept_ = false;          // the file was current and took the keys
    qint64 writtenAt_ = -1;      // where the noted keys went in the file
    qint64 tail_ = -1;           // where the file's changes begin
    qint64 end_ = -1;            // and where they end
    std::vector<qint64> noted_;  // each record's number, then its keys
    Columns columns_;
    std::vector<Definition> definitions_;
    int recordWidth_ = 0;
};

} // namespace dbf::keyindex
