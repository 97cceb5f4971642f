#include "platform/sql/FileProbe.h"

#include "platform/dbf/Locks.h"

namespace sql {

dbf::keyindex::TableState stateOf(const QuickStamp &s)
{
    dbf::keyindex::TableState state;
    if (!s.valid)
        return state;
    state.prefix = QByteArray(s.prefix.data(), qsizetype(s.prefix.size()));
    state.size = s.fileSize;
    state.mtimeNs = s.mtimeNs;
    return state;
}

FileProbe::FileProbe(const QString &path) : path_(path) {}

void FileProbe::reopen()
{
    entered_ = false;
    dbf::io::FileInfo info;
    file_ = dbf::io::File::open(path_, false, nullptr, &info);
    id_ = file_.isOpen() ? info.id : 0;
}

// Whether the descriptor is on the file the path names now (reopened when not).
bool FileProbe::current()
{
    dbf::io::FileInfo onDisk;
    if (!dbf::io::infoOfPath(path_, &onDisk))
        return false;
    if (!file_.isOpen() || onDisk.id != id_)
        reopen();
    return file_.isOpen() && onDisk.id == id_;
}

QuickStamp FileProbe::read(quint64 knownId, const dbf::io::FileInfo *looked)
{
    QuickStamp s;
    dbf::io::FileInfo info;
    // Right after enter() found the path on the descriptor's file, or after the holder of the
    // writer lock did, a second look adds nothing.
    const bool known = file_.isOpen() && ((justEntered_ && entered_) || (knownId != 0 && knownId == id_));
    justEntered_ = false;
    const bool lookedHere = known && looked && looked->id == id_;
    if (lookedHere)
        info = *looked;
    else if ((!known && !current()) || !file_.info(&info))
        return s;
    if (file_.readAt(0, s.prefix.data(), qint64(s.prefix.size())) != qint64(s.prefix.size()))
        return s;
    const auto *header = reinterpret_cast<const unsigned char *>(s.prefix.data());
    auto u32 = [&](int at) {
        return quint32(header[at]) | quint32(header[at + 1]) << 8 | quint32(header[at + 2]) << 16
               | quint32(header[at + 3]) << 24;
    };
    s.valid = true;
    s.recordCount = u32(4);
    s.counter = u32(16);
    s.fileSize = info.size;
    s.mtimeNs = info.mtimeNs;
    s.id = id_;
    return s;
}

bool FileProbe::enter(int waitMs)
{
    if (entered_)
        return true;
    justEntered_ = false;
    // The lock is taken on the descriptor held, then the path is looked at once: the file it
    // names now is the one locked, or the descriptor moves to it and the lock is taken again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!file_.isOpen() && !current())
            return true; // no file: the caller reports it
        const bool got = waitMs > 0 ? file_.lock(dbf::locks::kWriter, 1, false, waitMs)
                                    : file_.tryLock(dbf::locks::kWriter, 1, false);
        if (!got)
            return false;
        entered_ = true;
        dbf::io::FileInfo onDisk;
        if (!dbf::io::infoOfPath(path_, &onDisk)) {
            leave();
            return true; // gone: the caller reports it
        }
        if (onDisk.id == id_) {
            justEntered_ = true;
            return true;
        }
        leave(); // replaced: take the lock on the file the path names now
        reopen();
    }
    return true;
}

void FileProbe::leave()
{
    if (entered_ && file_.isOpen())
        file_.unlock(dbf::locks::kWriter, 1);
    entered_ = false;
    justEntered_ = false;
}

} // namespace sql
