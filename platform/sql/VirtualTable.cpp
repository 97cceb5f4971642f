// The engine's view of a table file: a virtual table whose rows are read from the file while a
// statement runs, found by the key indexes where the statement names a key.
#include "platform/sql/Engine.h"
#include "platform/sql/Functions.h"
#include "platform/sql/SqlText.h"
#include "platform/sql/TableSource.h"

#include "platform/base/Error.h"
#include "platform/text/Cp1250.h"

#include <QDate>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace sql {

namespace {

struct VTab : sqlite3_vtab {
    TableSources *sources = nullptr;
    TableSource *table = nullptr;
    bool written = false; // the running statement writes the table (from xBegin to its end)
};

// How a cursor finds its rows (the plan's idxNum): the kind in the low bits, then for a key
// look-up the index, the number of leading key columns given and the order.
enum Plan { kScan = 0, kRowid = 1, kKeys = 2 };
constexpr int kKindBits = 2;
constexpr int kIndexShift = 2, kIndexBits = 0x3F;
constexpr int kCountShift = 8, kCountBits = 0x7;
constexpr int kDescending = 1 << 12;
// A scan's equality value is an IN list, taken whole (sqlite3_vtab_in).
constexpr int kScanList = 1 << 11;
// A scan that skips records failing an equality on a whole-number column: the column here.
constexpr int kScanFilterShift = 13;

constexpr qint64 kScanRecords = 512; // read at once by a scan
constexpr qint64 kReadAheadBytes = 64 * 1024;
constexpr qint64 kBytesPerRead = 8 * 1024; // copied in about the time of one more read

struct Cursor : sqlite3_vtab_cursor {
    TableSource *table = nullptr;
    bool scan = false;
    std::vector<qint64> records; // to visit, when not scanning
    size_t next = 0;
    qint64 recno = -1;
    bool eof = true;
    QByteArray block;            // the records read at once (a scan's block, a look-up's run)
    qint64 blockFirst = 0;
    qint64 blockCount = 0;
    const char *raw = nullptr;
    // A look-up in key order fetches a few records first (MAX and MIN stop at the first).
    int index = -1;
    qint64 keys[3] = {0, 0, 0};
    int keyCount = 0;
    bool descending = false;
    bool partial = false;
    qint64 keptForUpdate = -1; // the record whose bytes went to TableSource::readForUpdate
    // A scan's equality on a whole-number column, checked on the field's bytes (the engine
    // checks again the records kept).
    int equalColumn = -1;
    std::vector<qint64> equalValues;
};

constexpr size_t kFirstFew = 16;

QString engineType(const dbf::Column &c)
{
    switch (c.type) {
    case dbf::ColumnType::Character:
        return QStringLiteral("TEXT COLLATE ") + QLatin1String(kCollation);
    case dbf::ColumnType::Numeric:
        return c.decimals == 0 ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
    case dbf::ColumnType::Float:
        return QStringLiteral("REAL");
    case dbf::ColumnType::Date:
        return QStringLiteral("DATE");
    case dbf::ColumnType::Logical:
        return QStringLiteral("BOOLEAN");
    }
    return QStringLiteral("TEXT");
}

int fail(sqlite3_vtab *vtab, const QString &message, int code = SQLITE_ERROR)
{
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", message.toUtf8().constData());
    return code;
}

int connect(sqlite3 *db, void *aux, int argc, const char *const *argv, sqlite3_vtab **out, char **error)
{
    auto *sources = static_cast<TableSources *>(aux);
    TableSource *table = argc > 2 ? sources->findEngineName(argv[2]) : nullptr;
    if (!table) {
        *error = sqlite3_mprintf("no such table: %s", argc > 2 ? argv[2] : "");
        return SQLITE_ERROR;
    }
    QStringList defs;
    for (const dbf::Column &c : std::as_const(table->columns))
        defs.append(text::quoted(c.name) + QLatin1Char(' ') + engineType(c));
    if (defs.isEmpty())
        defs.append(QStringLiteral("\"_\" HIDDEN"));
    const QByteArray schema = QStringLiteral("CREATE TABLE x(%1)").arg(defs.join(QLatin1Char(','))).toUtf8();
    const int rc = sqlite3_declare_vtab(db, schema.constData());
    if (rc != SQLITE_OK)
        return rc;
    auto *vtab = new VTab;
    std::memset(static_cast<sqlite3_vtab *>(vtab), 0, sizeof(sqlite3_vtab));
    vtab->sources = sources;
    vtab->table = table;
    *out = vtab;
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab *vtab)
{
    sqlite3_free(vtab->zErrMsg);
    delete static_cast<VTab *>(vtab);
    return SQLITE_OK;
}

bool isWhole(const dbf::Column &c)
{
    return c.type == dbf::ColumnType::Numeric && c.decimals == 0;
}

// Whether an index can give rows in the order of a column: its keys are the column's whole numbers.
bool ordersBy(const TableSource &t, int column)
{
    const dbf::Column &c = t.columns[column];
    return isWhole(c) || c.type == dbf::ColumnType::Date;
}

// The share of rows a condition the cursor does not use lets through, as the engine guesses for
// its own tables: a little for any, a quarter at most for an equality.
double rowsLeft(const sqlite3_index_info *info, const std::vector<bool> &used)
{
    double share = 1, equal = 1;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &c = info->aConstraint[i];
        if (!c.usable || used[size_t(i)])
            continue;
        share *= 0.93;
        if (c.op == SQLITE_INDEX_CONSTRAINT_EQ || c.op == SQLITE_INDEX_CONSTRAINT_IS)
            equal = 0.25;
    }
    return qMin(share, equal);
}

int bestIndex(sqlite3_vtab *base, sqlite3_index_info *info)
{
    TableSource &t = *static_cast<VTab *>(base)->table;
    const double records = double(qMax<qint64>(1, t.recordCount));
    // Equality constraints usable now, by column.
    std::vector<int> equalOn(size_t(t.columns.size()), -1);
    std::vector<bool> used(size_t(info->nConstraint), false);
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &c = info->aConstraint[i];
        if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        if (c.iColumn < 0) {
            info->aConstraintUsage[i].argvIndex = 1;
            info->aConstraintUsage[i].omit = 1;
            info->idxNum = kRowid;
            info->estimatedCost = 1;
            info->estimatedRows = 1;
            info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
            return SQLITE_OK;
        }
        if (c.iColumn < int(equalOn.size()) && equalOn[size_t(c.iColumn)] < 0)
            equalOn[size_t(c.iColumn)] = i;
    }
    // The index whose leading columns the constraints give most of.
    const std::vector<dbf::keyindex::Definition> &defs = t.keys;
    int best = -1, bestCount = 0;
    for (size_t d = 0; d < defs.size(); ++d) {
        int n = 0;
        while (n < int(defs[d].columns.size()) && equalOn[size_t(defs[d].columns[size_t(n)])] >= 0)
            ++n;
        if (n > bestCount) {
            best = int(d);
            bestCount = n;
        }
    }
    // A single ORDER BY on the next column of an index is given in its order (MAX, MIN).
    bool ordered = false, descending = false;
    if (info->nOrderBy == 1 && info->aOrderBy[0].iColumn >= 0) {
        const int column = info->aOrderBy[0].iColumn;
        auto next = [&](size_t d, int n) {
            return n < int(defs[d].columns.size()) && defs[d].columns[size_t(n)] == column && ordersBy(t, column);
        };
        if (best >= 0 && next(size_t(best), bestCount))
            ordered = true;
        else if (best < 0)
            for (size_t d = 0; d < defs.size() && !ordered; ++d)
                if (next(d, 0)) {
                    best = int(d);
                    ordered = true;
                }
        descending = ordered && info->aOrderBy[0].desc;
    }
    if (best < 0) {
        info->idxNum = kScan;
        // A scan skips records failing an equality on a whole number; one against a list (IN)
        // takes the whole list at once, so that the table is scanned once, not once a value.
        int filter = -1;
        for (size_t column = 0; column < equalOn.size(); ++column) {
            const int at = equalOn[column];
            if (at >= 0 && isWhole(t.columns[int(column)]) && (filter < 0 || !sqlite3_vtab_in(info, at, -1))) {
                filter = at;
                if (!sqlite3_vtab_in(info, at, -1))
                    break;
            }
        }
        if (filter >= 0) {
            const bool list = sqlite3_vtab_in(info, filter, 1) != 0;
            info->aConstraintUsage[filter].argvIndex = 1;
            info->idxNum = kScan | (list ? kScanList : 0) | (info->aConstraint[filter].iColumn + 1) << kScanFilterShift;
        }
        info->estimatedCost = records * 4;
        info->estimatedRows = qMax<qint64>(1, qint64(records * rowsLeft(info, used)));
        return SQLITE_OK;
    }
    for (int n = 0; n < bestCount; ++n) {
        const int at = equalOn[size_t(defs[size_t(best)].columns[size_t(n)])];
        info->aConstraintUsage[at].argvIndex = n + 1;
        info->aConstraintUsage[at].omit = 0; // the engine checks each row: a text key is a hash
        used[size_t(at)] = true;
    }
    info->idxNum = kKeys | best << kIndexShift | bestCount << kCountShift | (descending ? kDescending : 0);
    info->orderByConsumed = ordered ? 1 : 0;
    // The records of one key, as the index shows them; a guess where it cannot tell.
    double rows = bestCount > 0 ? t.index.rowsPerKey(best, bestCount) : records;
    if (rows <= 0) {
        rows = records;
        for (int n = 0; n < bestCount; ++n)
            rows = qMax(1.0, rows / (n == 0 ? 1000.0 : 10.0));
    }
    rows = qMin(rows, records);
    info->estimatedCost = 10 + rows * 2;
    info->estimatedRows = qMax<qint64>(1, qint64(rows * rowsLeft(info, used)));
    return SQLITE_OK;
}

int open(sqlite3_vtab *base, sqlite3_vtab_cursor **out)
{
    auto *cursor = new Cursor;
    std::memset(static_cast<sqlite3_vtab_cursor *>(cursor), 0, sizeof(sqlite3_vtab_cursor));
    cursor->table = static_cast<VTab *>(base)->table;
    *out = cursor;
    return SQLITE_OK;
}

int close(sqlite3_vtab_cursor *cursor)
{
    delete static_cast<Cursor *>(cursor);
    return SQLITE_OK;
}

bool isBlankByte(char c) { return c == ' ' || c == '\0'; }

// A number field straight from its bytes, as the store decodes it (dbf/FieldCodec.cpp): whole
// numbers, and decimals of at most 15 digits (the quotient of two exact doubles is the correctly
// rounded value, as the decimal's own reading). Other for the rest, which goes the long way.
struct Number {
    enum Kind { Null, Whole, Real, Other } kind = Other;
    qint64 whole = 0;
    double real = 0;
};

Number numberOf(const dbf::Column &c, const char *p)
{
    int begin = 0, end = c.width;
    while (begin < end && isBlankByte(p[begin]))
        ++begin;
    while (end > begin && isBlankByte(p[end - 1]))
        --end;
    if (begin == end)
        return {Number::Null};
    int i = begin;
    const bool negative = p[i] == '-';
    if (p[i] == '-' || p[i] == '+')
        ++i;
    qint64 v = 0;
    int digits = 0, fraction = 0;
    while (i < end && p[i] >= '0' && p[i] <= '9' && digits < 15) {
        v = v * 10 + (p[i++] - '0');
        ++digits;
    }
    const bool whole = c.type == dbf::ColumnType::Numeric && c.decimals == 0;
    if (i < end && p[i] == '.' && !whole) {
        ++i;
        while (i < end && p[i] >= '0' && p[i] <= '9' && digits < 15) {
            v = v * 10 + (p[i++] - '0');
            ++digits;
            ++fraction;
        }
        if (fraction == 0)
            return {};
    }
    if (i != end || digits == 0)
        return {};
    if (whole)
        return {Number::Whole, negative ? -v : v};
    static const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double d = double(v) / kPowers[fraction];
    return {Number::Real, 0, negative ? -d : d};
}

// False only for a record whose field surely fails the scan's equality: a null, or another
// whole number.
bool mayMatch(const Cursor &c)
{
    if (c.equalColumn < 0)
        return true;
    const TableSource &t = *c.table;
    const Number n = numberOf(t.columns[c.equalColumn], c.raw + t.offsets[c.equalColumn]);
    return n.kind == Number::Other
           || (n.kind == Number::Whole && std::find(c.equalValues.begin(), c.equalValues.end(), n.whole) != c.equalValues.end());
}

// Moves to the next record that is there and not deleted.
void advance(Cursor &c)
{
    TableSource &t = *c.table;
    for (;;) {
        if (c.scan) {
            ++c.recno;
            if (c.recno >= t.recordCount) {
                c.eof = true;
                return;
            }
            if (c.recno >= c.blockFirst + c.blockCount) {
                c.blockFirst = c.recno;
                c.blockCount = t.readRecords(c.recno, kScanRecords, c.block);
                if (c.blockCount == 0) {
                    c.eof = true;
                    return;
                }
            }
            c.raw = c.block.constData() + (c.recno - c.blockFirst) * t.recordLength;
            if (c.raw[0] != '*' && !mayMatch(c))
                continue;
        } else {
            if (c.next >= c.records.size() && c.partial) {
                const size_t seen = c.records.size();
                c.records = t.index.find(c.index, c.keys, c.keyCount, c.descending);
                c.partial = false;
                c.next = qMin(seen, c.records.size());
            }
            if (c.next >= c.records.size()) {
                c.eof = true;
                return;
            }
            c.recno = c.records[c.next++];
            if (c.recno < 0)
                continue;
            if (c.recno < c.blockFirst || c.recno >= c.blockFirst + c.blockCount) {
                // The records asked for that lie after this one are read with it while each of
                // them saves more than the bytes read for it would cost (a read of its own costs
                // about as much as copying kBytesPerRead).
                const qint64 most = qMax<qint64>(1, kReadAheadBytes / qMax(1, t.recordLength));
                qint64 run = 1, wanted = 1;
                size_t k = c.next;
                for (; k < c.records.size(); ++k) {
                    const qint64 r = c.records[k];
                    if (r < c.recno + run) {
                        if (r >= c.recno)
                            continue;
                        break;
                    }
                    if (r - c.recno >= most || (r - c.recno + 1) * t.recordLength > (wanted + 1) * kBytesPerRead)
                        break;
                    run = r - c.recno + 1;
                    ++wanted;
                }
                // Look-ups walking the table forward (a join in the other table's key order), with
                // none asked for elsewhere, or one into a small table, read ahead: the next ones
                // then need no read of their own.
                const qint64 end = c.blockFirst + c.blockCount;
                const bool forward = k == c.records.size() && !c.partial && c.blockCount > 0 && c.recno >= end
                                     && (c.recno - end) * t.recordLength <= kBytesPerRead;
                if (forward || t.recordCount * t.recordLength <= kReadAheadBytes)
                    run = qMax(run, most);
                c.blockFirst = c.recno;
                c.blockCount = t.readRecords(c.recno, run, c.block);
                if (c.blockCount == 0)
                    continue;
            }
            c.raw = c.block.constData() + (c.recno - c.blockFirst) * t.recordLength;
        }
        if (c.raw[0] != '*')
            return;
    }
}

// The key of a value the statement compares a column with, as the index keeps it; false when
// no record can match (a null, a text where a number is kept).
bool keyOfArgument(const dbf::Column &column, sqlite3_value *v, qint64 *key)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return false;
    QVariant value;
    switch (column.type) {
    case dbf::ColumnType::Character:
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        break;
    case dbf::ColumnType::Numeric:
    case dbf::ColumnType::Float:
    case dbf::ColumnType::Logical: {
        const int numeric = sqlite3_value_numeric_type(v);
        if (numeric == SQLITE_INTEGER)
            value = qlonglong(sqlite3_value_int64(v));
        else if (numeric == SQLITE_FLOAT)
            value = sqlite3_value_double(v);
        else
            return false;
        break;
    }
    case dbf::ColumnType::Date: {
        const QDate d = QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)), Qt::ISODate);
        if (!d.isValid())
            return false;
        value = d;
        break;
    }
    }
    *key = dbf::keyindex::keyOf(column, value);
    return true;
}

int next(sqlite3_vtab_cursor *base);

int filter(sqlite3_vtab_cursor *base, int idxNum, const char *, int argc, sqlite3_value **argv)
{
    auto &c = *static_cast<Cursor *>(base);
    TableSource &t = *c.table;
    c.records.clear();
    c.partial = false;
    c.next = 0;
    c.eof = false;
    c.recno = -1;
    c.equalColumn = -1;
    // A look-up keeps the records read by the one before: a join mostly asks for the same
    // record again (the household of each member). Nothing changes them while the statement runs.
    const int kind = idxNum & ((1 << kKindBits) - 1);
    if (kind == kScan) {
        c.blockFirst = 0;
        c.blockCount = 0;
    }
    switch (kind) {
    case kRowid:
        if (argc > 0 && sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER)
            c.records.push_back(sqlite3_value_int64(argv[0]) - 1);
        c.scan = false;
        break;
    case kKeys: {
        const int index = (idxNum >> kIndexShift) & kIndexBits;
        const int count = qMin((idxNum >> kCountShift) & kCountBits, argc);
        const std::vector<dbf::keyindex::Definition> &defs = t.index.definitions();
        c.scan = false;
        if (index >= int(defs.size()))
            return fail(base->pVtab, QStringLiteral("Indexul tabelei \"%1\" nu mai este cel asteptat.").arg(t.file));
        qint64 keys[3] = {0, 0, 0};
        bool possible = true;
        for (int n = 0; n < count && n < 3; ++n)
            possible = possible
                       && keyOfArgument(t.columns.at(defs[size_t(index)].columns[size_t(n)]), argv[n], &keys[n]);
        if (possible) {
            c.index = index;
            std::copy(keys, keys + 3, c.keys);
            c.keyCount = count;
            c.descending = (idxNum & kDescending) != 0;
            try {
                c.records = t.index.find(index, keys, count, c.descending, kFirstFew);
            } catch (const platform::Error &e) {
                return fail(base->pVtab, e.message());
            }
            c.partial = c.records.size() == kFirstFew;
        }
        break;
    }
    default: {
        c.scan = true;
        const int column = (idxNum >> kScanFilterShift) - 1;
        if (column < 0 || column >= t.columns.size() || argc == 0)
            break;
        c.equalValues.clear();
        bool whole = true;
        if (idxNum & kScanList) {
            sqlite3_value *v = nullptr;
            int rc = sqlite3_vtab_in_first(argv[0], &v);
            for (; rc == SQLITE_OK && v && whole; rc = sqlite3_vtab_in_next(argv[0], &v)) {
                whole = sqlite3_value_numeric_type(v) == SQLITE_INTEGER;
                c.equalValues.push_back(sqlite3_value_int64(v));
            }
            whole = whole && (rc == SQLITE_OK || rc == SQLITE_DONE);
        } else {
            whole = sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER;
            c.equalValues.push_back(sqlite3_value_int64(argv[0]));
        }
        // A value other than a whole number: every record goes to the engine.
        if (whole)
            c.equalColumn = column;
        break;
    }
    }
    return next(base);
}

// A damaged index file is built again on the way; an error only when the table cannot be read.
int next(sqlite3_vtab_cursor *base)
{
    try {
        advance(*static_cast<Cursor *>(base));
    } catch (const platform::Error &e) {
        return fail(base->pVtab, e.message());
    }
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor *base)
{
    return static_cast<Cursor *>(base)->eof ? 1 : 0;
}

void resultOf(sqlite3_context *context, const QVariant &v)
{
    if (v.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Double:
        sqlite3_result_double(context, v.toDouble());
        break;
    default:
        sqlite3_result_int64(context, v.toLongLong());
        break;
    }
}

// The UTF-8 form of each byte of the upper half of the code page, as the store decodes it.
struct HighHalf {
    char bytes[128][4];
    int lengths[128];
    HighHalf()
    {
        for (int b = 0; b < 128; ++b) {
            const char byte = char(0x80 + b);
            const QByteArray utf8 = ::text::fromCp1250(QByteArrayView(&byte, 1)).toUtf8();
            lengths[b] = int(utf8.size());
            std::memcpy(bytes[b], utf8.constData(), size_t(utf8.size()));
        }
    }
};

// The fields straight from their bytes, as the store decodes them: texts (without a zero byte
// inside), the numbers numberOf reads, dates and logicals. False for the rest, which goes the
// long way.
bool fastResult(sqlite3_context *context, const dbf::Column &c, const char *p)
{
    switch (c.type) {
    case dbf::ColumnType::Character: {
        int end = c.width;
        while (end > 0 && isBlankByte(p[end - 1]))
            --end;
        if (end == 0) {
            sqlite3_result_null(context);
            return true;
        }
        int high = 0;
        for (int i = 0; i < end; ++i) {
            if (p[i] == '\0')
                return false;
            high += static_cast<unsigned char>(p[i]) >= 0x80 ? 1 : 0;
        }
        if (high == 0) {
            sqlite3_result_text(context, p, end, SQLITE_TRANSIENT);
            return true;
        }
        constexpr int kMost = 256;
        if (end > kMost)
            return false;
        static const HighHalf kHigh;
        char utf8[kMost * 3 + 4];
        int n = 0;
        for (int i = 0; i < end; ++i) {
            const auto b = static_cast<unsigned char>(p[i]);
            if (b < 0x80) {
                utf8[n++] = char(b);
            } else {
                std::memcpy(utf8 + n, kHigh.bytes[b - 0x80], 4);
                n += kHigh.lengths[b - 0x80];
            }
        }
        sqlite3_result_text(context, utf8, n, SQLITE_TRANSIENT);
        return true;
    }
    case dbf::ColumnType::Numeric:
    case dbf::ColumnType::Float: {
        const Number n = numberOf(c, p);
        switch (n.kind) {
        case Number::Null: sqlite3_result_null(context); return true;
        case Number::Whole: sqlite3_result_int64(context, n.whole); return true;
        case Number::Real: sqlite3_result_double(context, n.real); return true;
        case Number::Other: return false;
        }
        return false;
    }
    case dbf::ColumnType::Date: {
        if (c.width < 8)
            return false;
        // Blank or all zeros, or anything but eight digits of a real day, is no date.
        bool blank = true, digits = true;
        for (int i = 0; i < 8; ++i) {
            blank = blank && (isBlankByte(p[i]) || p[i] == '0');
            digits = digits && p[i] >= '0' && p[i] <= '9';
        }
        const auto number = [p](int at, int len) {
            int v = 0;
            for (int i = 0; i < len; ++i)
                v = v * 10 + (p[at + i] - '0');
            return v;
        };
        if (blank || !digits || !QDate::isValid(number(0, 4), number(4, 2), number(6, 2))) {
            sqlite3_result_null(context);
            return true;
        }
        const char iso[10] = {p[0], p[1], p[2], p[3], '-', p[4], p[5], '-', p[6], p[7]};
        sqlite3_result_text(context, iso, 10, SQLITE_TRANSIENT);
        return true;
    }
    case dbf::ColumnType::Logical:
        switch (p[0]) {
        case 'T': case 't': case 'Y': case 'y': sqlite3_result_int64(context, 1); return true;
        case 'F': case 'f': case 'N': case 'n': sqlite3_result_int64(context, 0); return true;
        default: sqlite3_result_null(context); return true;
        }
    }
    return false;
}

int column(sqlite3_vtab_cursor *base, sqlite3_context *context, int i)
{
    auto &c = *static_cast<Cursor *>(base);
    if (sqlite3_vtab_nochange(context)) {
        // An update that leaves the column as it is: the record as read is its before.
        if (c.raw && c.keptForUpdate != c.recno) {
            c.keptForUpdate = c.recno;
            c.table->readForUpdate.try_emplace(c.recno, c.raw, c.table->recordLength);
        }
        return SQLITE_OK;
    }
    if (i < 0 || i >= c.table->columns.size() || !c.raw) {
        sqlite3_result_null(context);
        return SQLITE_OK;
    }
    if (!fastResult(context, c.table->columns.at(i), c.raw + c.table->offsets.at(i)))
        resultOf(context, c.table->engineValue(c.raw, i));
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor *base, sqlite3_int64 *out)
{
    auto &c = *static_cast<Cursor *>(base);
    // A statement that writes the table asks the rowid of each record it changes: the record as
    // read is its before, so that the write-back reads none again. The statement holds the table
    // while it runs, so the bytes stay as read.
    if (c.raw && static_cast<VTab *>(base->pVtab)->written)
        c.table->readForUpdate.try_emplace(c.recno, c.raw, c.table->recordLength);
    *out = c.recno + 1;
    return SQLITE_OK;
}

// The engine begins a "transaction" on each table a statement writes, and ends it with the
// statement (each runs alone in the engine).
int beginWrite(sqlite3_vtab *base)
{
    static_cast<VTab *>(base)->written = true;
    return SQLITE_OK;
}

int endWrite(sqlite3_vtab *base)
{
    static_cast<VTab *>(base)->written = false;
    return SQLITE_OK;
}

int syncWrite(sqlite3_vtab *)
{
    return SQLITE_OK;
}

QVariant valueOf(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return {};
    }
}

// The statement's changes are gathered here and written when it ends (WriteBack.cpp).
int update(sqlite3_vtab *base, int argc, sqlite3_value **argv, sqlite3_int64 *newRowid)
{
    TableSource &t = *static_cast<VTab *>(base)->table;
    const int columnCount = int(t.columns.size());
    if (argc == 1) {
        const qint64 rowid = sqlite3_value_int64(argv[0]);
        auto it = t.pending.find(rowid);
        if (it != t.pending.end() && it->second.op == PendingChange::Op::Insert)
            t.pending.erase(it); // never written
        else
            t.pending[rowid] = {PendingChange::Op::Delete, {}, {}, {}};
        return SQLITE_OK;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        PendingChange change{PendingChange::Op::Insert, {}, {}, {}};
        for (int i = 0; i < columnCount; ++i)
            change.values.append(i + 2 < argc ? valueOf(argv[i + 2]) : QVariant());
        try {
            change.record = t.newRecord(change.values);
            change.values.clear();
        } catch (const platform::Error &) {
            // Kept as values: the write back raises the error before anything is written.
        }
        const qint64 rowid = t.recordCount + (++t.appended);
        t.pending[rowid] = std::move(change);
        *newRowid = rowid;
        return SQLITE_OK;
    }
    const qint64 rowid = sqlite3_value_int64(argv[0]);
    if (sqlite3_value_type(argv[1]) != SQLITE_INTEGER || sqlite3_value_int64(argv[1]) != rowid)
        return fail(base, QStringLiteral("Numarul inregistrarii din tabela \"%1\" nu se poate schimba.").arg(t.file),
                    SQLITE_CONSTRAINT);
    PendingChange &change = t.pending[rowid];
    const bool inserted = change.op == PendingChange::Op::Insert;
    if (change.op == PendingChange::Op::Delete)
        return SQLITE_OK;
    if (inserted && !change.record.isEmpty()) {
        change.values.clear();
        for (int i = 0; i < columnCount; ++i)
            change.values.append(t.engineValue(change.record.constData(), i));
        change.record.clear();
    }
    if (change.values.size() != columnCount)
        change.values = QVariantList(columnCount);
    const bool firstUpdate = change.columns.isEmpty();
    for (int i = 0; i < columnCount && i + 2 < argc; ++i) {
        if (sqlite3_value_nochange(argv[i + 2]))
            continue;
        change.values[i] = valueOf(argv[i + 2]);
        // Only a second update of the record in the statement may name a column again.
        if (!inserted && (firstUpdate || !change.columns.contains(i)))
            change.columns.append(i);
    }
    return SQLITE_OK;
}

sqlite3_module makeModule()
{
    sqlite3_module m;
    std::memset(&m, 0, sizeof m);
    m.iVersion = 1;
    m.xCreate = connect;
    m.xConnect = connect;
    m.xBestIndex = bestIndex;
    m.xDisconnect = disconnect;
    m.xDestroy = disconnect;
    m.xOpen = open;
    m.xClose = close;
    m.xFilter = filter;
    m.xNext = next;
    m.xEof = eof;
    m.xColumn = column;
    m.xRowid = rowid;
    m.xUpdate = update;
    m.xBegin = beginWrite;
    m.xSync = syncWrite;
    m.xCommit = endWrite;
    m.xRollback = endWrite;
    return m;
}

} // namespace

void registerFileTables(sqlite3 *db, TableSources *sources)
{
    static const sqlite3_module module = makeModule();
    if (sqlite3_create_module_v2(db, "halmex_dbf", &module, sources, nullptr) != SQLITE_OK)
        throw platform::Error(QStringLiteral("Baza de date nu poate fi pornita: %1").arg(engine::lastError(db)));
}

} // namespace sql
