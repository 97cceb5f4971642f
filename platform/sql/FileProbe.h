#pragma once

#include "platform/dbf/FileIo.h"
#include "platform/dbf/KeyIndex.h"

#include <QString>

#include <array>

// A cheap look at whether a table file changed: its header's first 32 bytes (record count and
// change counter among them) with the file's size, modification time and identity, read through a descriptor kept open
// (no lock, so it never stands in anyone's way). Where this is not available the stamp is
// never valid and the caller takes the slower, locked look.
//
// The same descriptor shares the table's writer lock while the layer brings its copy in step
// (enter / leave), so that a transaction of another writer is seen whole or not at all.
namespace sql {

struct QuickStamp {
    bool valid = false;
    quint32 counter = 0;
    quint32 recordCount = 0;
    qint64 fileSize = -1;
    qint64 mtimeNs = 0;
    quint64 id = 0;
    std::array<char, 32> prefix{}; // the header's first bytes, count and counter among them
    friend bool operator==(const QuickStamp &, const QuickStamp &) = default;
};

// The table's state for its index file, as a look at the file gave it.
dbf::keyindex::TableState stateOf(const QuickStamp &s);

class FileProbe {
public:
    explicit FileProbe(const QString &path);
    FileProbe(const FileProbe &) = delete;
    FileProbe &operator=(const FileProbe &) = delete;

    // knownId: the file the path names now, when the caller just looked (0: look at the path);
    // known: that look's size and time, when it came under the writer lock held since.
    QuickStamp read(quint64 knownId = 0, const dbf::io::FileInfo *known = nullptr);

    // Shares the writer lock, waiting up to waitMs (0: not at all); false when a writer holds
    // the table that long.
    bool enter(int waitMs);
    void leave();
    bool entered() const { return entered_; }
    // The descriptor, on the file the path named at the last read() or enter().
    const dbf::io::File &file() const { return file_; }

private:
    bool current();
    void reopen();

    QString path_;
    dbf::io::File file_;
    quint64 id_ = 0;
    bool entered_ = false;
    bool justEntered_ = false; // the path was looked at when the lock was taken

};

} // namespace sql
