#include "platform/dbf/KeyIndex.h"

#include "platform/base/Error.h"
#include "platform/base/OwnTemp.h"
#include "platform/dbf/FieldCodec.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Messages.h"
#include "platform/dbf/Table.h"
#include "platform/text/Cp1250.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstring>

namespace dbf::keyindex {

namespace {

// The file: a header of kHeaderSize bytes, the sorted entries of each index (its keys, then the
// record number, as little-endian 64-bit values) followed by one checksum per block of
// kBlockEntries of them, then the changes appended by writers (the record number, its keys for
// every index in turn, and their checksum). The header's own checksum, in its last 8 bytes,
// covers all of it but the table state, which writers rewrite. Each block is checked as a reader
// first reads it, so that a damaged file is built again, never used.
constexpr char kMagic[8] = {'H', 'X', 'I', 'D', 'X', '0', '0', '2'};
constexpr int kHeaderSize = 1024;
constexpr int kMaxIndexes = 23;
constexpr int kStateAt = 16;   // prefix (32), size, modification time
constexpr int kEndAt = 64;     // where the changes end (a file cut short is seen)
constexpr int kWrittenSize = 56; // the state and the end: what writers rewrite
constexpr int kTailAt = 72;    // where the changes begin
constexpr int kIndexesAt = 80; // per index: width, three columns, pad, offset, count, sums, their sum
constexpr int kIndexEntry = 40;
// The table state (stateHash) in which a build or a pass found no record marked deleted; 0 when
// none is known. Writers leave it: any write moves the table to another state.
constexpr int kCleanAt = 1000;
constexpr int kHeaderSumAt = kHeaderSize - 8;
static_assert(kIndexesAt + kMaxIndexes * kIndexEntry <= kCleanAt && kCleanAt + 8 <= kHeaderSumAt);
constexpr qint64 kBlockEntries = 256;
// The changes are folded into a new build once there are this many (or an eighth of the table).
constexpr qint64 kMostChanges = 4096;

// A damaged block or change met while reading: the file is built again.
struct Damaged {};

// Columns the register looks records up by, each indexed alone; the household key goes first,
// as one index over (IDID, ANUL, RAND), so that a look-up by the position, year and row uses all.
const char *const kSingleKeys[] = {"IDVOL", "CNP", "CNP1", "ROL", "IDLOG", "ID12", "ID13", "ID14", "ID15A",
                                   "ID15B", "NRMENT", "IDADEV", "IDADEVEL", "IDID2", "IDFIL", "SLOC", "SUAT"};

int columnNamed(const Columns &columns, const char *name)
{
    const QLatin1String wanted(name);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.size() == wanted.size() && columns[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void putU32(char *at, quint32 v) { std::memcpy(at, &v, 4); }
void putI64(char *at, qint64 v) { std::memcpy(at, &v, 8); }
quint32 getU32(const char *at)
{
    quint32 v;
    std::memcpy(&v, at, 4);
    return v;
}
qint64 getI64(const char *at)
{
    qint64 v;
    std::memcpy(&v, at, 8);
    return v;
}

// FNV-1a over 64-bit values: the same in every process.
quint64 sumOf(const qint64 *values, qint64 count, quint64 h = 0xcbf29ce484222325ull)
{
    for (qint64 i = 0; i < count; ++i) {
        h ^= quint64(values[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

quint64 headerSum(const char *header)
{
    std::vector<qint64> words(size_t(kHeaderSumAt / 8));
    std::memcpy(words.data(), header, size_t(kHeaderSumAt));
    std::memset(reinterpret_cast<char *>(words.data()) + kStateAt, 0, kWrittenSize);
    return sumOf(words.data(), qint64(words.size()));
}

qint64 blocksOf(qint64 count) { return (count + kBlockEntries - 1) / kBlockEntries; }

qint64 hashBytes(const void *data, size_t length)
{
    quint64 h = 1469598103934665603ULL;
    const auto *p = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < length; ++i) {
        h ^= p[i];
        h *= 1099511628211ULL;
    }
    const auto key = qint64(h);
    return key == kNullKey ? key + 1 : key;
}

int totalWidth(const std::vector<Definition> &definitions)
{
    int total = 0;
    for (const Definition &d : definitions)
        total += int(d.columns.size());
    return total;
}

void writeState(char *header, const TableState &state)
{
    std::memset(header + kStateAt, 0, 32);
    std::memcpy(header + kStateAt, state.prefix.constData(), size_t(qMin<qsizetype>(state.prefix.size(), 32)));
    putI64(header + kStateAt + 32, state.size);
    putI64(header + kStateAt + 40, state.mtimeNs);
}

qint64 stateHash(const TableState &state)
{
    QByteArray bytes = state.prefix;
    bytes.append(reinterpret_cast<const char *>(&state.size), sizeof state.size);
    bytes.append(reinterpret_cast<const char *>(&state.mtimeNs), sizeof state.mtimeNs);
    const qint64 h = hashBytes(bytes.constData(), size_t(bytes.size()));
    return h == 0 ? 1 : h;
}

TableState readState(const char *header)
{
    TableState s;
    s.prefix = QByteArray(header + kStateAt, 32);
    s.size = getI64(header + kStateAt + 32);
    s.mtimeNs = getI64(header + kStateAt + 40);
    return s;
}

// Whether a header read from a file is one of ours for these indexes, whole.
bool headerFits(const char *header, const std::vector<Definition> &definitions)
{
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || getU32(header + 8) != definitions.size()
        || getU32(header + 12) != quint32(totalWidth(definitions))
        || quint64(getI64(header + kHeaderSumAt)) != headerSum(header))
        return false;
    for (size_t i = 0; i < definitions.size(); ++i) {
        const char *e = header + kIndexesAt + int(i) * kIndexEntry;
        const std::vector<int> &cols = definitions[i].columns;
        if (quint8(e[0]) != cols.size())
            return false;
        for (size_t c = 0; c < cols.size(); ++c)
            if (quint8(e[1 + c]) != cols[c])
                return false;
    }
    return true;
}

int compareKeys(const qint64 *a, const qint64 *b, int n)
{
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// A whole-number field's key straight from its bytes (blanks, an optional sign, digits, blanks),
// as keyOf(decode(...)) gives it; false for anything else, which goes the long way.
bool wholeKey(const char *p, int width, qint64 *key)
{
    int i = 0, end = width;
    while (i < end && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    while (end > i && (p[end - 1] == ' ' || p[end - 1] == '\0'))
        --end;
    const bool negative = i < end && p[i] == '-';
    if (negative)
        ++i;
    if (i == end || end - i > 18)
        return false;
    qint64 v = 0;
    for (; i < end; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + (p[i] - '0');
    }
    v = negative ? -v : v;
    *key = v == kNullKey ? v + 1 : v;
    return true;
}

// A text field's key straight from its bytes, as keyOf(decode(...)) gives it (the code page has
// no comma-below letters to turn into cedilla ones); false for a field too wide for the buffer.
bool textKey(const char *p, int width, qint64 *key)
{
    constexpr int kMost = 256;
    struct Chars {
        char16_t of[256];
        Chars()
        {
            for (int b = 0; b < 256; ++b) {
                const char byte = char(b);
                of[b] = b < 0x80 ? char16_t(b) : text::fromCp1250(QByteArrayView(&byte, 1)).at(0).unicode();
            }
        }
    };
    static const Chars kChars;
    if (width > kMost)
        return false;
    int end = width;
    while (end > 0 && (p[end - 1] == ' ' || p[end - 1] == '\0'))
        --end;
    char16_t chars[kMost];
    for (int i = 0; i < end; ++i)
        chars[i] = kChars.of[static_cast<unsigned char>(p[i])];
    *key = hashBytes(chars, size_t(end) * sizeof(char16_t));
    return true;
}

// Sorts rows of Stride values (the keys, then the record) in place.
template <int Stride>
void sortRows(qint64 *rows, qint64 count)
{
    using Row = std::array<qint64, Stride>;
    static_assert(sizeof(Row) == Stride * sizeof(qint64));
    Row *begin = reinterpret_cast<Row *>(rows);
    // A table written in key order (the usual case) is sorted already.
    if (!std::is_sorted(begin, begin + count))
        std::sort(begin, begin + count);
}

void sortEntries(std::vector<qint64> &entries, int stride)
{
    const qint64 count = qint64(entries.size()) / stride;
    switch (stride) {
    case 2: sortRows<2>(entries.data(), count); break;
    case 3: sortRows<3>(entries.data(), count); break;
    case 4: sortRows<4>(entries.data(), count); break;
    default: break;
    }
}

} // namespace

struct Builder::Impl {
    const Table &handle;
    std::vector<Definition> definitions;
    std::vector<std::vector<qint64>> entries;
    bool deletedSeen = false;
    struct Key {
        int column;
        int offset;
        int width;
        bool whole; // a whole-number field, read from its bytes
        bool text;  // a text field, likewise
    };
    std::vector<std::vector<Key>> keys;

    explicit Impl(const Table &table) : handle(table), definitions(definitionsFor(table.columns()))
    {
        const Columns &columns = table.columns();
        entries.resize(definitions.size());
        for (size_t i = 0; i < definitions.size(); ++i) {
            entries[i].reserve(size_t(table.recordCount()) * (definitions[i].columns.size() + 1));
            std::vector<Key> k;
            for (int c : definitions[i].columns)
                k.push_back({c, table.fieldOffset(c), columns[c].width,
                             columns[c].type == ColumnType::Numeric && columns[c].decimals == 0,
                             columns[c].type == ColumnType::Character});
            keys.push_back(std::move(k));
        }
    }

    void add(qint64 recno, const char *raw)
    {
        const Columns &columns = handle.columns();
        for (size_t i = 0; i < definitions.size(); ++i) {
            for (const Key &k : keys[i]) {
                qint64 key;
                const bool quick = k.whole ? wholeKey(raw + k.offset, k.width, &key)
                                           : k.text && textKey(raw + k.offset, k.width, &key);
                if (!quick)
                    key = keyOf(columns[k.column], handle.decode(raw, k.column));
                entries[i].push_back(key);
            }
            entries[i].push_back(recno);
        }
    }

    QByteArray file(const TableState &state)
    {
        qint64 total = kHeaderSize;
        for (size_t i = 0; i < definitions.size(); ++i) {
            const qint64 stride = qint64(definitions[i].columns.size()) + 1;
            total += (qint64(entries[i].size()) + blocksOf(qint64(entries[i].size()) / stride)) * 8;
        }
        QByteArray file(total, '\0');
        char *header = file.data();
        std::memcpy(header, kMagic, sizeof kMagic);
        putU32(header + 8, quint32(definitions.size()));
        putU32(header + 12, quint32(totalWidth(definitions)));
        writeState(header, state);
        putI64(header + kCleanAt, deletedSeen ? 0 : stateHash(state));
        putI64(header + kTailAt, total);
        putI64(header + kEndAt, total);
        qint64 at = kHeaderSize;
        for (size_t i = 0; i < definitions.size(); ++i) {
            const int stride = int(definitions[i].columns.size()) + 1;
            const qint64 count = qint64(entries[i].size()) / stride;
            sortEntries(entries[i], stride);
            auto *out = reinterpret_cast<qint64 *>(file.data() + at);
            if (count > 0) // an empty vector's data() may be null
                std::memcpy(out, entries[i].data(), size_t(count) * size_t(stride) * 8);
            std::vector<qint64>().swap(entries[i]);
            const qint64 sumsAt = at + count * stride * 8;
            auto *sums = reinterpret_cast<qint64 *>(file.data() + sumsAt);
            for (qint64 b = 0; b < blocksOf(count); ++b)
                sums[b] = qint64(sumOf(out + b * kBlockEntries * stride,
                                       qMin(kBlockEntries, count - b * kBlockEntries) * stride));
            char *e = header + kIndexesAt + int(i) * kIndexEntry;
            e[0] = char(definitions[i].columns.size());
            for (size_t c = 0; c < definitions[i].columns.size(); ++c)
                e[1 + c] = char(definitions[i].columns[c]);
            putI64(e + 8, at);
            putI64(e + 16, count);
            putI64(e + 24, sumsAt);
            putI64(e + 32, qint64(sumOf(sums, blocksOf(count))));
            at = sumsAt + blocksOf(count) * 8;
        }
        putI64(header + kHeaderSumAt, qint64(headerSum(header)));
        return file;
    }
};

Builder::Builder(const Table &handle) : d(std::make_unique<Impl>(handle)) {}
Builder::~Builder() = default;
void Builder::add(qint64 recno, const char *raw) { d->add(recno, raw); }
void Builder::passDeleted() { d->deletedSeen = true; }
QByteArray Builder::file(const TableState &state) { return d->file(state); }

namespace {

// The whole file for the table's records as they are now.
QByteArray buildFile(const Table &handle, const TableState &state)
{
    Builder keys(handle);
    handle.scan([&](qint64 recno, const char *raw) {
        if (!Table::isDeleted(raw))
            keys.add(recno, raw);
        else
            keys.passDeleted();
        return true;
    });
    return keys.file(state);
}

// Writes the file beside the table and renames it into place; false when the folder takes none.
// Neither waits for the disk: a file lost or cut by a power cut is found stale or damaged when
// next read, and built again.
bool storeFile(const QString &path, const QByteArray &bytes)
{
    const QString temp = platform::owntemp::nameBeside(path);
    QString error;
    {
        io::File out = io::File::createNew(temp, &error);
        if (!out.isOpen())
            return false;
        if (!out.writeAt(0, bytes.constData(), bytes.size())) {
            out.close();
            io::removeFile(temp);
            return false;
        }
    }
    if (!io::replaceCheckedFile(temp, path, &error)) {
        io::removeFile(temp);
        return false;
    }
    return true;
}

} // namespace

TableState stateOf(const io::File &table)
{
    TableState s;
    QByteArray prefix(header::kPrefixSize, '\0');
    io::FileInfo info;
    if (table.readAt(0, prefix.data(), prefix.size()) != prefix.size() || !table.info(&info))
        return s;
    s.prefix = prefix;
    s.size = info.size;
    s.mtimeNs = info.mtimeNs;
    return s;
}

std::vector<Definition> definitionsFor(const Columns &columns)
{
    std::vector<Definition> out;
    const int idid = columnNamed(columns, "IDID");
    if (idid >= 0) {
        Definition d;
        d.columns.push_back(idid);
        for (const char *more : {"ANUL", "RAND"}) {
            const int c = columnNamed(columns, more);
            if (c < 0)
                break;
            d.columns.push_back(c);
        }
        out.push_back(d);
    }
    for (const char *name : kSingleKeys)
        if (const int c = columnNamed(columns, name); c >= 0 && out.size() < size_t(kMaxIndexes))
            out.push_back(Definition{{c}});
    return out;
}

qint64 keyOf(const Column &column, const QVariant &value)
{
    Q_UNUSED(column);
    if (value.isNull())
        return kNullKey;
    switch (value.typeId()) {
    case QMetaType::QString: {
        QString s = value.toString();
        for (QChar &ch : s) {
            switch (ch.unicode()) {
            case u'ș': ch = u'ş'; break;
            case u'ț': ch = u'ţ'; break;
            case u'Ș': ch = u'Ş'; break;
            case u'Ț': ch = u'Ţ'; break;
            default: break;
            }
        }
        return hashBytes(s.constData(), size_t(s.size()) * sizeof(QChar));
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 4e18)
            return qint64(d) == kNullKey ? kNullKey + 1 : qint64(d);
        return hashBytes(&d, sizeof d);
    }
    case QMetaType::QDate:
        return value.toDate().toJulianDay();
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return hashBytes(b.constData(), size_t(b.size()));
    }
    default: {
        const qint64 v = value.toLongLong();
        return v == kNullKey ? v + 1 : v;
    }
    }
}

QString indexOf(const QString &tablePath) { return tablePath + QStringLiteral(".hxi"); }

void RebuildFrom(const Table &handle)
{
    const QString path = indexOf(handle.path());
    const std::vector<Definition> definitions = definitionsFor(handle.columns());
    if (definitions.empty()) {
        io::removeFile(path);
        return;
    }
    const io::File file = io::File::open(handle.path(), false, nullptr);
    if (!file.isOpen() || !storeFile(path, buildFile(handle, stateOf(file))))
        io::removeFile(path); // stale now: the next reader builds it
}

void StoreFrom(const Table &handle, Builder &keys)
{
    const QString path = indexOf(handle.path());
    if (definitionsFor(handle.columns()).empty()) {
        io::removeFile(path);
        return;
    }
    const io::File file = io::File::open(handle.path(), false, nullptr);
    if (!file.isOpen() || !storeFile(path, keys.file(stateOf(file))))
        io::removeFile(path); // stale now: the next reader builds it
}

namespace {

// The header of a table's index file that is one of ours for the table's indexes, whole, with
// the table's state now; false when there is none.
bool currentHeader(const Table &handle, bool writable, char *header, io::File *index, TableState *now)
{
    const std::vector<Definition> definitions = definitionsFor(handle.columns());
    if (definitions.empty())
        return false;
    const io::File table = io::File::open(handle.path(), false, nullptr);
    if (!table.isOpen())
        return false;
    *now = stateOf(table);
    *index = io::File::open(indexOf(handle.path()), writable, nullptr);
    return now->valid() && index->isOpen() && index->readAt(0, header, kHeaderSize) == kHeaderSize
           && headerFits(header, definitions);
}

} // namespace

bool KnownWithoutDeleted(const Table &handle)
{
    char header[kHeaderSize];
    io::File index;
    TableState now;
    return currentHeader(handle, false, header, &index, &now) && getI64(header + kCleanAt) == stateHash(now);
}

void NoteWithoutDeleted(const Table &handle)
{
    char header[kHeaderSize];
    io::File index;
    TableState now;
    if (!currentHeader(handle, true, header, &index, &now) || readState(header) != now)
        return;
    putI64(header + kCleanAt, stateHash(now));
    putI64(header + kHeaderSumAt, qint64(headerSum(header)));
    index.writeAt(0, header, kHeaderSize);
}

void Rebuild(const QString &tablePath)
{
    const Table handle = Table::open(tablePath, OpenMode::ReadOnly);
    const std::vector<Definition> definitions = definitionsFor(handle.columns());
    const QString path = indexOf(handle.path());
    if (definitions.empty()) {
        io::removeFile(path);
        return;
    }
    QString error;
    const io::File file = io::File::open(handle.path(), false, &error);
    if (!file.isOpen())
        throw platform::Error(msg::cannotOpen(handle.path(), error));
    if (!storeFile(path, buildFile(handle, stateOf(file))))
        throw platform::Error(msg::cannotWrite(path, io::lastErrorText()));
}

void Remove(const QString &tablePath)
{
    io::removeFile(indexOf(tablePath));
    io::removeFile(tablePath + QStringLiteral(".hxc")); // a change log of an older version
}

// Reader

void Reader::forget()
{
    tablePath_.clear();
    definitions_.clear();
    columns_.clear();
    state_ = {};
    fileId_ = 0;
    file_.close();
    built_.clear();
    sorted_.clear();
    inStep_ = false;
    tailRead_ = 0;
    changed_.clear();
    changedByKey_.clear();
}

void Reader::bringInStep(const QString &tablePath, const TableState &now, const Columns &columns)
{
    if (!now.valid() || columns != columns_)
        forget();
    if (!now.valid())
        return;
    if (columns_.isEmpty() && definitions_.empty()) {
        columns_ = columns;
        definitions_ = definitionsFor(columns);
    }
    tablePath_ = tablePath;
    if (definitions_.empty() || (now == state_ && inStep_))
        return;
    if (inMemory_) {
        build(tablePath, columns, now);
        return;
    }

    const QString path = indexOf(tablePath);
    // The descriptor the view reads through stands for the path while no file was put in its
    // place (a build elsewhere renames a new one over it): no need to open the path again.
    io::FileInfo info;
    io::File opened;
    const bool kept = inStep_ && file_.isOpen() && file_.info(&info) && !info.unlinked && info.id == fileId_;
    if (!kept)
        opened = io::File::open(path, false, nullptr);
    const io::File &index = kept ? file_ : opened;
    if (index.isOpen() && (kept || index.info(&info))) {
        if (inStep_ && info.id == fileId_) {
            char header[kHeaderSize];
            if (index.readAt(0, header, kHeaderSize) == kHeaderSize && headerFits(header, definitions_)
                && readState(header) == now && getI64(header + kEndAt) <= info.size
                && readTail(index, getI64(header + kEndAt))) {
                state_ = now;
                if (qint64(changed_.size()) <= qMax<qint64>(kMostChanges, sorted_.empty() ? 0 : sorted_[0].count / 8))
                    return;
            }
        } else if (load(path, now)) {
            return;
        }
    }
    build(tablePath, columns, now);
}

bool Reader::load(const QString &path, const TableState &state)
{
    const std::vector<Definition> definitions = definitions_;
    const Columns columns = columns_;
    const QString tablePath = tablePath_;
    forget();
    definitions_ = definitions;
    columns_ = columns;
    tablePath_ = tablePath;
    file_ = io::File::open(path, false, nullptr);
    io::FileInfo info;
    if (!file_.isOpen() || !file_.info(&info) || info.size < kHeaderSize)
        return false;
    char header[kHeaderSize];
    if (file_.readAt(0, header, kHeaderSize) != kHeaderSize || !headerFits(header, definitions_)
        || readState(header) != state)
        return false;
    const qint64 tail = getI64(header + kTailAt), end = getI64(header + kEndAt);
    if (tail < kHeaderSize || end < tail || end > info.size)
        return false;
    for (size_t i = 0; i < definitions_.size(); ++i) {
        const char *e = header + kIndexesAt + int(i) * kIndexEntry;
        const qint64 offset = getI64(e + 8), count = getI64(e + 16), sumsAt = getI64(e + 24);
        const int stride = width(int(i)) + 1;
        Sorted sorted;
        sorted.offset = offset;
        sorted.count = count;
        if (offset < kHeaderSize || count < 0 || count > tail / 8 || sumsAt != offset + count * stride * 8
            || sumsAt + blocksOf(count) * 8 > tail) {
            forget();
            return false;
        }
        sorted.sums.resize(size_t(blocksOf(count)));
        const qint64 bytes = qint64(sorted.sums.size()) * 8;
        if (file_.readAt(sumsAt, sorted.sums.data(), bytes) != bytes
            || sumOf(reinterpret_cast<const qint64 *>(sorted.sums.data()), qint64(sorted.sums.size()))
                   != quint64(getI64(e + 32))) {
            forget();
            return false;
        }
        sorted.blocks.resize(sorted.sums.size());
        sorted_.push_back(std::move(sorted));
    }
    changedByKey_.resize(definitions_.size());
    fileId_ = info.id;
    tailRead_ = tail;
    state_ = state;
    inStep_ = true;
    if (readTail(file_, end))
        return true;
    forget();
    return false;
}

void Reader::build(const QString &tablePath, const Columns &columns, const TableState &state)
{
    const std::vector<Definition> definitions = definitionsFor(columns);
    forget();
    tablePath_ = tablePath;
    columns_ = columns;
    definitions_ = definitions;
    const Table handle = Table::open(tablePath, OpenMode::ReadOnly);
    if (handle.columns() != columns)
        throw platform::Error(msg::busy(tablePath));
    built_ = buildFile(handle, state);
    const char *header = built_.constData();
    for (size_t i = 0; i < definitions_.size(); ++i) {
        const char *e = header + kIndexesAt + int(i) * kIndexEntry;
        Sorted sorted;
        sorted.offset = getI64(e + 8);
        sorted.count = getI64(e + 16);
        sorted_.push_back(std::move(sorted));
    }
    changedByKey_.resize(definitions_.size());
    tailRead_ = built_.size();
    state_ = state;
    inStep_ = true;
    // Kept in memory when the folder takes no file; then every process builds its own.
    const QString path = indexOf(tablePath);
    if (!inMemory_ && storeFile(path, built_)) {
        io::FileInfo info;
        if (io::infoOfPath(path, &info))
            fileId_ = info.id;
    }
}

bool Reader::readTail(const io::File &index, qint64 end)
{
    const int width = totalWidth(definitions_);
    const int stride = width + 2; // the record, its keys, their checksum
    if (end < tailRead_ || (end - tailRead_) % (stride * 8) != 0)
        return false;
    const qint64 count = (end - tailRead_) / (stride * 8);
    if (count == 0)
        return true;
    std::vector<qint64> values(size_t(count * stride));
    if (index.readAt(tailRead_, values.data(), count * stride * 8) != count * stride * 8)
        return false;
    for (qint64 k = 0; k < count; ++k) {
        const qint64 *change = values.data() + k * stride;
        if (quint64(change[width + 1]) != sumOf(change, width + 1))
            return false;
    }
    for (qint64 k = 0; k < count; ++k)
        takeChange(values[size_t(k * stride)], values.data() + k * stride + 1);
    tailRead_ += count * stride * 8;
    return true;
}

const qint64 *Reader::entry(int index, qint64 k)
{
    Sorted &s = sorted_[size_t(index)];
    const int stride = width(index) + 1;
    if (!built_.isEmpty())
        return reinterpret_cast<const qint64 *>(built_.constData() + s.offset) + k * stride;
    const qint64 b = k / kBlockEntries;
    std::unique_ptr<qint64[]> &block = s.blocks[size_t(b)];
    if (!block) {
        const qint64 values = qMin(kBlockEntries, s.count - b * kBlockEntries) * stride;
        auto read = std::make_unique<qint64[]>(size_t(values));
        // A file cut or changed since it was opened fails here, never as a fault of the program.
        if (file_.readAt(s.offset + b * kBlockEntries * stride * 8, read.get(), values * 8) != values * 8
            || sumOf(read.get(), values) != s.sums[size_t(b)])
            throw Damaged{};
        block = std::move(read);
    }
    return block.get() + (k - b * kBlockEntries) * stride;
}

void Reader::takeChange(qint64 recno, const qint64 *keys)
{
    const int total = totalWidth(definitions_);
    auto it = changed_.find(recno);
    if (it != changed_.end()) {
        // Its earlier keys no longer hold.
        int at = 0;
        for (size_t i = 0; i < definitions_.size(); ++i) {
            Key old{kNullKey, kNullKey, kNullKey};
            for (int c = 0; c < width(int(i)); ++c)
                old[size_t(c)] = it->second[size_t(at + c)];
            at += width(int(i));
            auto range = changedByKey_[i].equal_range(old);
            for (auto r = range.first; r != range.second; ++r)
                if (r->second == recno) {
                    changedByKey_[i].erase(r);
                    break;
                }
        }
    }
    std::vector<qint64> &now = changed_[recno];
    now.assign(keys, keys + total);
    int at = 0;
    for (size_t i = 0; i < definitions_.size(); ++i) {
        Key key{kNullKey, kNullKey, kNullKey};
        for (int c = 0; c < width(int(i)); ++c)
            key[size_t(c)] = keys[at + c];
        at += width(int(i));
        changedByKey_[i].emplace(key, recno);
    }
}

std::vector<qint64> Reader::find(int index, const qint64 *keys, int n, bool descending, size_t most)
{
    try {
        return search(index, keys, n, descending, most);
    } catch (const Damaged &) {
        // Built again from the table as it is now, and the file replaced, for every reader.
        const QString tablePath = tablePath_;
        const Columns columns = columns_;
        QString error;
        const io::File table = io::File::open(tablePath, false, &error);
        if (!table.isOpen())
            throw platform::Error(msg::cannotOpen(tablePath, error));
        build(tablePath, columns, stateOf(table));
        return search(index, keys, n, descending, most);
    }
}

double Reader::rowsPerKey(int index, int n)
{
    if (index < 0 || size_t(index) >= sorted_.size() || n <= 0)
        return 0;
    Sorted &s = sorted_[size_t(index)];
    n = qMin(n, width(index));
    double &known = s.rowsPerKey[n - 1];
    if (known > 0)
        return known;
    // A few blocks spread over the index: the entries of each, over the distinct keys among them.
    constexpr qint64 kSampledBlocks = 8;
    const qint64 blocks = blocksOf(s.count);
    const qint64 sampled = qMin(blocks, kSampledBlocks);
    qint64 entries = 0, distinct = 0;
    try {
        for (qint64 i = 0; i < sampled; ++i) {
            const qint64 first = i * blocks / sampled * kBlockEntries;
            const qint64 end = qMin(s.count, first + kBlockEntries);
            const qint64 *previous = nullptr;
            for (qint64 k = first; k < end; ++k) {
                const qint64 *e = entry(index, k);
                if (e[0] == kNullKey)
                    continue; // never looked up
                ++entries;
                if (!previous || compareKeys(e, previous, n) != 0)
                    ++distinct;
                previous = e;
            }
        }
    } catch (const Damaged &) {
        return 0; // built again at the next look-up
    }
    known = distinct == 0 ? 1.0 : double(entries) / double(distinct);
    return known;
}

std::vector<qint64> Reader::search(int index, const qint64 *keys, int n, bool descending, size_t most)
{
    std::vector<qint64> out;
    if (index < 0 || size_t(index) >= sorted_.size())
        return out;
    const Sorted &s = sorted_[size_t(index)];
    const int stride = width(index) + 1;
    n = qMin(n, width(index));
    auto at = [&](qint64 k) { return entry(index, k); };
    qint64 lo = 0, hi = s.count;
    while (lo < hi) { // first entry not below the keys
        const qint64 mid = (lo + hi) / 2;
        if (compareKeys(at(mid), keys, n) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    qint64 first = lo;
    hi = s.count;
    while (lo < hi) { // first entry above them
        const qint64 mid = (lo + hi) / 2;
        if (compareKeys(at(mid), keys, n) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const qint64 last = lo;
    const std::multimap<Key, qint64> &changes = changedByKey_[size_t(index)];
    Key from{kNullKey, kNullKey, kNullKey};
    for (int c = 0; c < n; ++c)
        from[size_t(c)] = keys[c];
    auto change = changes.lower_bound(from);
    auto changeMatches = [&](std::multimap<Key, qint64>::const_iterator it) {
        return it != changes.end() && compareKeys(it->first.data(), keys, n) == 0;
    };
    if (descending) {
        // From the end of both: the build's entries and the changes of the same keys.
        Key to{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
        for (int c = 0; c < n; ++c)
            to[size_t(c)] = keys[c];
        auto rchange = std::make_reverse_iterator(changes.upper_bound(to));
        auto rchangeMatches = [&](auto it) {
            return it != changes.rend() && compareKeys(it->first.data(), keys, n) == 0;
        };
        qint64 k = last - 1;
        while ((k >= first || rchangeMatches(rchange)) && out.size() < most) {
            bool takeChangeNext = false;
            if (k < first)
                takeChangeNext = true;
            else if (rchangeMatches(rchange)) {
                const int cmp = compareKeys(rchange->first.data(), at(k), stride - 1);
                takeChangeNext = cmp > 0 || (cmp == 0 && rchange->second > at(k)[stride - 1]);
            }
            if (takeChangeNext) {
                out.push_back(rchange->second);
                ++rchange;
            } else {
                const qint64 recno = at(k)[stride - 1];
                if (changed_.find(recno) == changed_.end())
                    out.push_back(recno);
                --k;
            }
        }
        return out;
    }
    // Merged in key order: the build's entries (less those changed since) and the changes.
    out.reserve(size_t(qMin<qint64>(last - first, qint64(qMin<size_t>(most, 1 << 20)))));
    qint64 k = first;
    while ((k < last || changeMatches(change)) && out.size() < most) {
        bool takeChangeNext = false;
        if (k >= last)
            takeChangeNext = true;
        else if (changeMatches(change)) {
            const int cmp = compareKeys(change->first.data(), at(k), stride - 1);
            takeChangeNext = cmp < 0 || (cmp == 0 && change->second < at(k)[stride - 1]);
        }
        if (takeChangeNext) {
            out.push_back(change->second);
            ++change;
        } else {
            const qint64 recno = at(k)[stride - 1];
            if (changed_.find(recno) == changed_.end())
                out.push_back(recno);
            ++k;
        }
    }
    return out;
}

// Upkeep

Upkeep::Upkeep(const QString &tablePath, const Columns &columns, const TableState &before, KeptIndex *kept,
               const std::vector<Definition> *definitions, bool stateOnly)
    : keptOpen_(kept), columns_(columns), definitions_(definitions ? *definitions : definitionsFor(columns)),
      recordWidth_(1 + totalWidth(definitions_))
{
    if (definitions_.empty() || !before.valid())
        return;
    io::FileInfo info;
    // The descriptor of our last write, while the path still names its file (a build elsewhere
    // puts a new one in its place).
    TableState keptState;
    const bool keptOpen = kept && kept->file.isOpen() && kept->file.writable();
    const bool keptCurrent = keptOpen && kept->state.valid() && kept->state == before && kept->tail >= kHeaderSize
                             && kept->end >= kept->tail;
    bool looked = false;
    if (keptOpen && ((stateOnly && keptCurrent) || ((looked = kept->file.info(&info)) && !info.unlinked))) {
        index_ = std::move(kept->file);
        keptState = kept->state;
    } else {
        index_ = io::File::open(indexOf(tablePath), true, nullptr, &info);
        looked = true;
    }
    if (kept)
        kept->state = {}; // until done() names the state this write leaves
    if (!index_.isOpen())
        return;
    if (keptCurrent && keptState == before && (!looked || kept->end <= info.size)) {
        tail_ = kept->tail;
        end_ = kept->end;
        kept_ = true;
        return;
    }
    if (!looked && !index_.info(&info)) {
        index_.close();
        return;
    }
    char header[kHeaderSize];
    if (index_.readAt(0, header, kHeaderSize) != kHeaderSize || !headerFits(header, definitions_)
        || readState(header) != before || getI64(header + kEndAt) < getI64(header + kTailAt)
        || getI64(header + kEndAt) > info.size) {
        index_.close();
        return;
    }
    tail_ = getI64(header + kTailAt); // moves only with a new build, which is a new file
    end_ = getI64(header + kEndAt);
    kept_ = true;
}

void Upkeep::note(const std::vector<std::pair<qint64, QByteArray>> &records, const QList<int> &offsets)
{
    if (definitions_.empty() || records.empty())
        return;
    std::vector<qint64> values;
    values.reserve(records.size() * size_t(recordWidth_));
    for (const auto &[recno, raw] : records) {
        values.push_back(recno);
        for (const Definition &d : definitions_)
            for (int c : d.columns)
                values.push_back(offsets.size() > c && raw.size() >= offsets[c] + columns_[c].width
                                     ? keyOf(columns_[c], codec::decode(raw.constData() + offsets[c], columns_[c]))
                                     : kNullKey);
    }
    const qint64 before = qint64(noted_.size()) / recordWidth_;
    noted_.insert(noted_.end(), values.begin(), values.end());
    if (!active())
        return;
    // In the file each change carries its checksum.
    const qint64 fileStride = qint64(recordWidth_) + 1;
    std::vector<qint64> written;
    written.reserve(records.size() * size_t(fileStride));
    for (size_t k = 0; k < values.size(); k += size_t(recordWidth_)) {
        written.insert(written.end(), values.begin() + qsizetype(k), values.begin() + qsizetype(k) + recordWidth_);
        written.push_back(qint64(sumOf(values.data() + k, recordWidth_)));
    }
    // After the changes the header counts: bytes past them are a killed writer's, never counted.
    if (writtenAt_ < 0)
        writtenAt_ = end_;
    if (tail_ < kHeaderSize || end_ != writtenAt_ + before * fileStride * 8
        || !index_.writeAt(end_, written.data(), qint64(written.size()) * 8)) {
        // Without its keys the file must not pass for current.
        char none[32] = {};
        index_.writeAt(kStateAt, none, sizeof none);
        index_.close();
        kept_ = false;
        return;
    }
    end_ += qint64(written.size()) * 8;
}

void Reader::advance(const TableState &before, const TableState &after, const Upkeep &upkeep)
{
    if (definitions_.empty() || !(state_ == before) || !inStep_ || !after.valid())
        return;
    const int stride = 1 + totalWidth(definitions_);
    if (upkeep.kept_ && !upkeep.noted_.empty() && upkeep.writtenAt_ != tailRead_) {
        state_ = {}; // look at the file at the next use
        return;
    }
    for (size_t k = 0; k + size_t(stride) <= upkeep.noted_.size(); k += size_t(stride))
        takeChange(upkeep.noted_[k], upkeep.noted_.data() + k + 1);
    if (upkeep.kept_)
        tailRead_ += qint64(upkeep.noted_.size()) / stride * (stride + 1) * 8; // each with its checksum
    state_ = after;
}

void Upkeep::done(const TableState &after)
{
    if (!active())
        return;
    char header[kHeaderSize];
    writeState(header, after);
    putI64(header + kEndAt, end_);
    const bool written = index_.writeAt(kStateAt, header + kStateAt, kWrittenSize);
    if (keptOpen_) {
        keptOpen_->file = std::move(index_);
        if (written) {
            keptOpen_->state = after;
            keptOpen_->tail = tail_;
            keptOpen_->end = end_;
        }
    } else {
        index_.close();
    }
}

} // namespace dbf::keyindex
