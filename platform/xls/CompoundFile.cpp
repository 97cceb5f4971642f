/*
 * Reads a compound file into a tree of CompoundEntry values and lays such a tree out again as
 * bytes. Reader loads the allocation table first, then the directory, the mini table and the mini
 * stream, because extracting each stream depends on them. Writer works the other way: it numbers
 * the directory slots, places the stream data, then the directory and mini table, and sizes the
 * allocation table last. In both, a chain is a start number followed through a table until
 * EndOfChain. The layout is built afresh on writing, so sector positions are not kept.
 */
#include "platform/xls/CompoundFile.h"

#include "platform/base/Error.h"
#include "platform/xls/Messages.h"

#include <QtEndian>
#include <algorithm>
#include <functional>

namespace xls {

namespace {

// These four values stand in table cells where a sector number would otherwise be. A chain ends
// properly only at EndOfChain.
constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
// Same value as FreeSect, but used for directory links: no sibling or no child.
constexpr quint32 NoStream = 0xFFFFFFFF;
// Reader and Writer must split at the same size: 4095 bytes go to the mini stream, 4096 to whole
// sectors.
constexpr int MiniCutoff = 4096;
constexpr int MiniSectorSize = 64;
const char Signature[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};

quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }

// Holds a reference to the bytes, which must outlive it. The tables fill up as read() runs, so one
// object serves one call.
class Reader {
public:
    Reader(const QByteArray &bytes, const QString &what) : bytes_(bytes), what_(what) {}

    CompoundFile read()
    {
        // The size test comes first, so the signature and the header fields read below lie inside
        // the buffer.
        if (bytes_.size() < 512 || memcmp(bytes_.constData(), Signature, 8) != 0)
            throw platform::Error(msgNotWorkbook(what_));
        const char *h = bytes_.constData();
        // The shift is a power of two: 9 gives 512-byte sectors, 12 gives 4096. Other values are
        // refused.
        const int shift = u16(h + 30);
        if (shift != 9 && shift != 12)
            damaged();
        // 1 << 6 is 64, the MiniSectorSize that the mini chains are read with.
        if (u16(h + 32) != 6)
            damaged();
        sectorSize_ = 1 << shift;
        if (bytes_.size() < qsizetype(sectorSize_))
            damaged();
        // Counts the sectors after the header, rounding up so that a short last one is included.
        // With 512-byte sectors, 1124 bytes leave 612 and give 2.
        sectorCount_ = quint32((bytes_.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_);
        const quint32 fatCount = u32(h + 44);
        const quint32 firstDir = u32(h + 48);
        const quint32 firstMiniFat = u32(h + 60);
        const quint32 firstDifat = u32(h + 68);
        // The table cannot have more sectors than the file. This also bounds the lists and the
        // reserve below.
        if (fatCount > sectorCount_)
            damaged();

        std::vector<quint32> fatSectors;
        // The header has room for the first 109 table sector numbers; larger files continue in the
        // chain starting at firstDifat.
        for (int i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32(h + 76 + 4 * i));
        quint32 dif = firstDifat;
        quint32 guard = 0;
        // The last cell of each extra sector links to the next one, leaving 127 numbers in a
        // 512-byte sector.
        const int perDif = sectorSize_ / 4 - 1;
        while (fatSectors.size() < fatCount) {
            // The guard ends a chain that loops back, since it can never visit more sectors than
            // exist.
            if (dif >= sectorCount_ || ++guard > sectorCount_)
                damaged();
            const char *s = sector(dif);
            for (int i = 0; i < perDif && fatSectors.size() < fatCount; ++i)
                fatSectors.push_back(u32(s + 4 * i));
            dif = u32(s + 4 * perDif);
        }
        // The table sectors are joined in list order, so fat_[n] is the sector that follows sector
        // n. A wrong order would misdirect the chains.
        fat_.reserve(size_t(fatCount) * (sectorSize_ / 4));
        for (quint32 fs : fatSectors) {
            if (fs >= sectorCount_)
                damaged();
            const char *s = sector(fs);
            for (int i = 0; i < sectorSize_ / 4; ++i)
                fat_.push_back(u32(s + 4 * i));
        }

        const QByteArray dir = chainData(firstDir, fat_, sectorSize_, nullptr);
        // Directory entries are 128 bytes each, and an entry's position in the directory is the id
        // that links refer to.
        const int entryCount = int(dir.size() / 128);
        if (entryCount < 1)
            damaged();
        dir_ = dir;
        entries_ = entryCount;
        const char *rootEntry = dir_.constData();
        if (rootEntry[66] != CompoundEntry::Root)
            damaged();
        if (firstMiniFat != EndOfChain && firstMiniFat != FreeSect) {
            const QByteArray mf = chainData(firstMiniFat, fat_, sectorSize_, nullptr);
            for (qsizetype i = 0; i + 4 <= mf.size(); i += 4)
                miniFat_.push_back(u32(mf.constData() + i));
        }
        // The root entry's start and size describe the mini stream. It must be loaded before
        // entry() runs, because small streams are cut from it.
        const quint64 rootSize = entrySize(rootEntry);
        const quint32 rootStart = u32(rootEntry + 116);
        if (rootSize > 0 && rootStart != EndOfChain) {
            miniStream_ = chainData(rootStart, fat_, sectorSize_, nullptr);
            if (quint64(miniStream_.size()) < rootSize)
                damaged();
            miniStream_.truncate(qsizetype(rootSize));
        }

        CompoundFile file;
        // One flag per directory entry, shared by all levels of readChildren. The root is marked
        // at once, so a link back to it counts as damage.
        visited_.assign(size_t(entryCount), false);
        visited_[0] = true;
        file.root = entry(0);
        file.root.type = CompoundEntry::Root;
        readChildren(file.root, u32(rootEntry + 76), 0);
        return file;
    }

private:
    [[noreturn]] void damaged() const { throw platform::Error(msgDamaged(what_)); }

    const char *sector(quint32 id) const
    {
        // The header takes the place of one sector, so sector 0 starts at sectorSize_. Callers
        // check id against sectorCount_ first.
        const qsizetype off = qsizetype(id + 1) * sectorSize_;
        if (off + sectorSize_ > bytes_.size()) {
            // The last sector may be cut short by some writers: read it padded with zeros.
            if (off >= bytes_.size())
                damaged();
            // The result points into padded_ here, and the next short read overwrites it. Callers
            // use the bytes before calling sector() again.
            padded_ = bytes_.mid(off);
            padded_.resize(sectorSize_, '\0');
            return padded_.constData();
        }
        return bytes_.constData() + off;
    }

    // The bytes of a chain; each sector at most once, every link inside the table.
    QByteArray chainData(quint32 start, const std::vector<quint32> &table, int unit, const QByteArray *mini) const
    {
        QByteArray out;
        // With mini set, numbers count units inside the mini stream; otherwise they count file
        // sectors. A partial unit at the end of the mini stream is not counted.
        const quint32 limit = mini ? quint32(mini->size() / unit) : sectorCount_;
        std::vector<bool> seen(limit, false);
        quint32 s = start;
        while (s != EndOfChain) {
            // A number seen before means a loop. Free or reserved markers are far above the limit,
            // so they end up here too.
            if (s >= limit || s >= table.size() || seen[s])
                damaged();
            seen[s] = true;
            if (mini)
                out.append(mini->constData() + qsizetype(s) * unit, unit);
            else
                out.append(sector(s), unit);
            s = table[s];
        }
        return out;
    }

    quint64 entrySize(const char *e) const
    {
        // The upper half of the size is used only with 4096-byte sectors; with 512-byte ones it is
        // ignored.
        quint64 size = u32(e + 120);
        if (sectorSize_ == 4096)
            size |= quint64(u32(e + 124)) << 32;
        return size;
    }

    CompoundEntry entry(int index) const
    {
        const char *e = dir_.constData() + 128 * index;
        CompoundEntry out;
        // The name length is in bytes and is held to the 64-byte field, so a wrong value cannot
        // run into the fields after it. A zero character ends the name earlier.
        const int nameBytes = std::min<int>(u16(e + 64), 64);
        QString name;
        for (int i = 0; i + 1 < nameBytes; i += 2) {
            const char16_t c = u16(e + i);
            if (c == 0)
                break;
            name.append(QChar(c));
        }
        out.name = name;
        out.type = quint8(e[66]);
        out.clsid = QByteArray(e + 80, 16);
        out.stateBits = u32(e + 96);
        out.times = QByteArray(e + 100, 16);
        if (out.type == CompoundEntry::Stream) {
            const quint64 size = entrySize(e);
            const quint32 start = u32(e + 116);
            // Refuses a size larger than everything loaded before any chain is followed.
            if (size > quint64(bytes_.size()) + quint64(miniStream_.size()))
                damaged();
            // An empty stream has no chain, so its start number is not looked at.
            if (size > 0) {
                const QByteArray data = size < MiniCutoff ? chainData(start, miniFat_, MiniSectorSize, &miniStream_)
                                                          : chainData(start, fat_, sectorSize_, nullptr);
                if (quint64(data.size()) < size)
                    throw platform::Error(msgDamaged(what_));
                // Chains yield whole units, so the tail is padding. A 100-byte stream comes back
                // as 128 bytes and is cut to 100.
                out.data = data.left(qsizetype(size));
            }
        }
        return out;
    }

    // The children of a storage form a binary tree through the left and right links.
    void readChildren(CompoundEntry &parent, quint32 first, int depth)
    {
        // Depth counts storages inside storages and so bounds the recursion. Siblings do not add
        // to it, as they go through the pending list.
        if (depth > 64)
            damaged();
        std::vector<quint32> pending;
        if (first != NoStream)
            pending.push_back(first);
        while (!pending.empty()) {
            const quint32 id = pending.back();
            pending.pop_back();
            // The link must name an existing entry not reached before. This stops cycles and keeps
            // an entry from having two parents.
            if (id >= quint32(entries_) || visited_[id])
                damaged();
            visited_[id] = true;
            const char *e = dir_.constData() + 128 * id;
            const int type = quint8(e[66]);
            // Sibling links are queued before the type test, so an entry of another type is left
            // out without losing those behind it.
            if (u32(e + 68) != NoStream)
                pending.push_back(u32(e + 68));
            if (u32(e + 72) != NoStream)
                pending.push_back(u32(e + 72));
            if (type != CompoundEntry::Storage && type != CompoundEntry::Stream)
                continue;
            CompoundEntry child = entry(int(id));
            if (type == CompoundEntry::Storage)
                readChildren(child, u32(e + 76), depth + 1);
            // The child is complete before it is moved in. Children arrive in link order, not
            // sorted; Writer sorts them itself.
            parent.children.push_back(std::move(child));
        }
    }

    const QByteArray &bytes_;
    QString what_;
    int sectorSize_ = 512;
    quint32 sectorCount_ = 0;
    std::vector<quint32> fat_;
    std::vector<quint32> miniFat_;
    QByteArray miniStream_;
    QByteArray dir_;
    int entries_ = 0;
    std::vector<bool> visited_;
    // Mutable because sector() is const yet fills this buffer.
    mutable QByteArray padded_;
};

// Directory order: shorter names first, then by upper-case code units.
bool nameLess(const QString &a, const QString &b)
{
    // Length outranks spelling: "Zoo" comes before "Data" because 3 is less than 4.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

// One directory entry in the making. It points into the caller's tree, which must stay unchanged
// while write() runs. The three links are positions in slots_, which become the directory ids.
struct DirSlot {
    const CompoundEntry *entry;
    quint32 left = NoStream, right = NoStream, child = NoStream;
    quint32 start = EndOfChain;
    quint64 size = 0;
    bool red = false;
};

// Meant for one write() per object, since slots_, fat_ and body_ start empty and only grow.
class Writer {
public:
    QByteArray write(const CompoundEntry &root)
    {
        // The root has to be slot 0; Reader expects it as the first entry, and the mini stream is
        // recorded there.
        slots_.push_back(DirSlot{&root});
        addChildren(0);

        // Small streams go into the mini stream, the others into whole sectors.
        QByteArray mini;
        std::vector<quint32> miniFat;
        for (DirSlot &s : slots_) {
            if (s.entry->type != CompoundEntry::Stream)
                continue;
            const QByteArray &d = s.entry->data;
            s.size = quint64(d.size());
            if (d.isEmpty())
                continue;
            if (d.size() < MiniCutoff) {
                // Mini chains are consecutive. If miniFat is empty, a 130-byte stream gets the
                // cells 1, 2 and EndOfChain, and 62 zeros fill its 192 bytes.
                const quint32 first = quint32(miniFat.size());
                const int n = int((d.size() + MiniSectorSize - 1) / MiniSectorSize);
                for (int i = 0; i < n; ++i)
                    miniFat.push_back(i + 1 < n ? first + i + 1 : EndOfChain);
                s.start = first;
                mini.append(d);
                mini.append(QByteArray(n * MiniSectorSize - d.size(), '\0'));
            } else {
                s.start = place(d);
            }
        }
        if (!mini.isEmpty()) {
            // Must be set before the directory bytes are made below, since entryBytes copies start
            // and size from the slot.
            slots_[0].start = place(mini);
            slots_[0].size = quint64(mini.size());
        }
        QByteArray dir;
        for (const DirSlot &s : slots_)
            dir.append(entryBytes(s));
        // Four entries fill a 512-byte sector; the rest is made up with unused entries, whose
        // links are NoStream.
        while (dir.size() % 512)
            dir.append(entryBytes(DirSlot{nullptr}));
        const quint32 firstDir = place(dir);
        quint32 firstMiniFat = EndOfChain;
        // A mini table sector holds 128 cells, and a part-filled one counts as whole.
        const quint32 miniFatSectors = quint32((miniFat.size() * 4 + 511) / 512);
        if (!miniFat.empty()) {
            QByteArray mf;
            for (quint32 v : miniFat)
                appendU32(mf, v);
            while (mf.size() % 512)
                appendU32(mf, FreeSect);
            firstMiniFat = place(mf);
        }

        // The allocation table covers itself and the extra table sectors.
        const quint32 dataSectors = quint32(fat_.size());
        quint32 fatCount = 0, difCount = 0;
        // Table sectors need cells of their own, so the counts are repeated until they settle. For
        // 128 data sectors, the first pass asks for 1 table sector, the second sees 129 and asks
        // for 2, and the third sees 130 and still needs 2.
        while (true) {
            const quint32 total = dataSectors + fatCount + difCount;
            const quint32 needFat = (total + 127) / 128;
            const quint32 needDif = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
            if (needFat == fatCount && needDif == difCount)
                break;
            fatCount = needFat;
            difCount = needDif;
        }
        // This numbering must match the order in which the output is joined below: body, table
        // sectors, extra table sectors.
        const quint32 firstFat = dataSectors;
        for (quint32 i = 0; i < fatCount; ++i)
            fat_.push_back(FatSect);
        const quint32 firstDif = quint32(fat_.size());
        for (quint32 i = 0; i < difCount; ++i)
            fat_.push_back(DifSect);
        // Fills the last table sector, so that fat_ takes up exactly fatCount sectors.
        while (fat_.size() % 128)
            fat_.push_back(FreeSect);

        QByteArray header(512, '\0');
        char *h = header.data();
        memcpy(h, Signature, 8);
        qToLittleEndian<quint16>(0x3E, h + 24);
        qToLittleEndian<quint16>(3, h + 26);
        qToLittleEndian<quint16>(0xFFFE, h + 28);
        // The shifts 9 and 6 are those Reader checks. Output has 512-byte sectors even if the file
        // read had 4096-byte ones.
        qToLittleEndian<quint16>(9, h + 30);
        qToLittleEndian<quint16>(6, h + 32);
        qToLittleEndian<quint32>(fatCount, h + 44);
        qToLittleEndian<quint32>(firstDir, h + 48);
        qToLittleEndian<quint32>(MiniCutoff, h + 56);
        qToLittleEndian<quint32>(firstMiniFat, h + 60);
        qToLittleEndian<quint32>(miniFatSectors, h + 64);
        qToLittleEndian<quint32>(difCount ? firstDif : EndOfChain, h + 68);
        qToLittleEndian<quint32>(difCount, h + 72);
        for (int i = 0; i < 109; ++i)
            qToLittleEndian<quint32>(quint32(i) < fatCount ? firstFat + i : FreeSect, h + 76 + 4 * i);

        QByteArray out = header;
        out.append(body_);
        QByteArray fatBytes;
        for (quint32 v : fat_)
            appendU32(fatBytes, v);
        out.append(fatBytes);
        for (quint32 d = 0; d < difCount; ++d) {
            QByteArray s;
            for (quint32 i = 0; i < 127; ++i) {
                // Continues after the 109 numbers in the header: extra sector 0 starts at table
                // sector 109, extra sector 1 at 236.
                const quint32 idx = 109 + d * 127 + i;
                appendU32(s, idx < fatCount ? firstFat + idx : FreeSect);
            }
            appendU32(s, d + 1 < difCount ? firstDif + d + 1 : EndOfChain);
            out.append(s);
        }
        return out;
    }

private:
    static void appendU32(QByteArray &b, quint32 v)
    {
        char t[4];
        qToLittleEndian(v, t);
        b.append(t, 4);
    }

    // Appends data as a run of consecutive sectors and returns the first number. fat_ and body_
    // must grow together, or the sector numbers no longer match the bytes: 1000 bytes add 2 cells
    // and, with 24 zeros of padding, 1024 bytes.
    quint32 place(const QByteArray &data)
    {
        const quint32 first = quint32(fat_.size());
        const int n = int((data.size() + 511) / 512);
        for (int i = 0; i < n; ++i)
            fat_.push_back(i + 1 < n ? first + i + 1 : EndOfChain);
        body_.append(data);
        body_.append(QByteArray(n * 512 - data.size(), '\0'));
        return first;
    }

    // Children become a balanced search tree; nodes of an incomplete last level are red so
    // that every path holds the same number of black nodes.
    void addChildren(size_t parentSlot)
    {
        // Keeps the entry pointer, not a reference to the slot, because the push_back calls below
        // may move the slots.
        const CompoundEntry *parent = slots_[parentSlot].entry;
        std::vector<const CompoundEntry *> kids;
        for (const CompoundEntry &c : parent->children)
            kids.push_back(&c);
        std::sort(kids.begin(), kids.end(), [](auto *a, auto *b) { return nameLess(a->name, b->name); });
        // All children of one parent sit side by side, so child i is slot base + i. The recursion
        // waits until they are all in place.
        const size_t base = slots_.size();
        for (auto *k : kids)
            slots_.push_back(DirSlot{k});
        int maxDepth = 0;
        std::function<quint32(int, int, int)> build = [&](int lo, int hi, int depth) -> quint32 {
            if (lo > hi)
                return NoStream;
            // The middle of an even range is the upper one. Four children give 2 as the top, 1 and
            // 3 below it, and 0 under 1; only 0 is red.
            const int mid = (lo + hi + 1) / 2;
            maxDepth = std::max(maxDepth, depth);
            const quint32 l = build(lo, mid - 1, depth + 1);
            const quint32 r = build(mid + 1, hi, depth + 1);
            slots_[base + mid].left = l;
            slots_[base + mid].right = r;
            return quint32(base + mid);
        };
        std::vector<int> depths(kids.size(), 0);
        std::function<void(int, int, int)> depthOf = [&](int lo, int hi, int depth) {
            if (lo > hi)
                return;
            const int mid = (lo + hi + 1) / 2;
            depths[mid] = depth;
            depthOf(lo, mid - 1, depth + 1);
            depthOf(mid + 1, hi, depth + 1);
        };
        slots_[parentSlot].child = build(0, int(kids.size()) - 1, 0);
        depthOf(0, int(kids.size()) - 1, 0);
        // True when the count is one less than a power of two, such as 3 or 7. Then the last level
        // is full and every node stays black.
        const bool perfect = ((kids.size() + 1) & kids.size()) == 0;
        for (size_t i = 0; i < kids.size(); ++i)
            slots_[base + i].red = !perfect && depths[i] == maxDepth && maxDepth > 0;
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i]->type != CompoundEntry::Stream)
                addChildren(base + i);
    }

    static QByteArray entryBytes(const DirSlot &s)
    {
        QByteArray e(128, '\0');
        char *p = e.data();
        qToLittleEndian<quint32>(NoStream, p + 68);
        qToLittleEndian<quint32>(NoStream, p + 72);
        qToLittleEndian<quint32>(NoStream, p + 76);
        if (!s.entry)
            return e;
        // 31 characters and the closing zero fill the 64-byte name field. The stored length is in
        // bytes and includes that zero, so "Book" gives 10.
        const QString name = s.entry->name.left(31);
        for (int i = 0; i < name.size(); ++i)
            qToLittleEndian<quint16>(name.at(i).unicode(), p + 2 * i);
        qToLittleEndian<quint16>(quint16((name.size() + 1) * 2), p + 64);
        p[66] = char(s.entry->type);
        p[67] = s.red ? 0 : 1;
        qToLittleEndian<quint32>(s.left, p + 68);
        qToLittleEndian<quint32>(s.right, p + 72);
        qToLittleEndian<quint32>(s.child, p + 76);
        if (s.entry->clsid.size() == 16)
            memcpy(p + 80, s.entry->clsid.constData(), 16);
        qToLittleEndian<quint32>(s.entry->stateBits, p + 96);
        // The root's times are left as zero, whatever was read.
        if (s.entry->times.size() == 16 && s.entry->type != CompoundEntry::Root)
            memcpy(p + 100, s.entry->times.constData(), 16);
        const bool hasData = s.entry->type == CompoundEntry::Stream || s.entry->type == CompoundEntry::Root;
        // A stream without data, or a root without a mini stream, gets EndOfChain; a storage gets
        // 0.
        qToLittleEndian<quint32>(hasData && s.size ? s.start : (hasData ? EndOfChain : 0), p + 116);
        qToLittleEndian<quint32>(quint32(s.size), p + 120);
        return e;
    }

    std::vector<DirSlot> slots_;
    std::vector<quint32> fat_;
    QByteArray body_;
};

} // namespace

CompoundFile::CompoundFile()
{
    root.name = QStringLiteral("Root Entry");
    root.type = CompoundEntry::Root;
}

CompoundFile CompoundFile::parse(const QByteArray &bytes, const QString &what)
{
    return Reader(bytes, what).read();
}

QByteArray CompoundFile::serialize() const
{
    return Writer().write(root);
}

const CompoundEntry *CompoundFile::stream(const QString &name) const
{
    for (const CompoundEntry &c : root.children)
        if (c.type == CompoundEntry::Stream && c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void CompoundFile::setStream(const QString &name, const QByteArray &data)
{
    // Replacing touches only the data, so class id, state bits and times stay. Adding may move the
    // children, which makes pointers returned earlier by stream() invalid.
    for (CompoundEntry &c : root.children)
        if (c.type == CompoundEntry::Stream && c.name.compare(name, Qt::CaseInsensitive) == 0) {
            c.data = data;
            return;
        }
    CompoundEntry e;
    e.name = name;
    e.type = CompoundEntry::Stream;
    e.data = data;
    root.children.push_back(std::move(e));
}

} // namespace xls
