#include "platform/xls/Formula.h"

#include "platform/base/Error.h"
#include "platform/xls/Biff.h"
#include "platform/xls/Messages.h"

#include <QStringList>
#include <QtEndian>
#include <cmath>
#include <vector>

namespace xls::formula {

namespace {

using biff::get16;
using biff::put16;

struct Function {
    const char *name;
    int index;
    int minArgs;
    int maxArgs; // equal to minArgs: fixed count
    // Passed as `refs` to the expression of an argument. When true, a plain reference there gets
    // token 0x24 or 0x25, or 0x3A or 0x3B with a sheet prefix.
    bool refArgs;
};

// Searched from start to end, so the order of the entries does not matter, but a name or an index
// must not occur twice because the first match wins. Changing minArgs or maxArgs can switch a
// function between the fixed and the counted token form.
const Function Functions[] = {
    {"COUNT", 0, 0, 30, true},      {"IF", 1, 2, 3, false},        {"ISNA", 2, 1, 1, false},
    {"ISERROR", 3, 1, 1, false},    {"SUM", 4, 0, 30, true},       {"AVERAGE", 5, 1, 30, true},
    {"MIN", 6, 1, 30, true},        {"MAX", 7, 1, 30, true},       {"ROW", 8, 0, 1, true},
    {"COLUMN", 9, 0, 1, true},      {"NA", 10, 0, 0, false},       {"ABS", 24, 1, 1, false},
    {"INT", 25, 1, 1, false},       {"ROUND", 27, 2, 2, false},    {"LEN", 32, 1, 1, false},
    {"VALUE", 33, 1, 1, false},     {"AND", 36, 1, 30, false},     {"OR", 37, 1, 30, false},
    {"NOT", 38, 1, 1, false},       {"MOD", 39, 2, 2, false},      {"TEXT", 48, 2, 2, false},
    {"NOW", 74, 0, 0, false},       {"LOWER", 112, 1, 1, false},   {"UPPER", 113, 1, 1, false},
    {"TRIM", 118, 1, 1, false},     {"ISBLANK", 129, 1, 1, false}, {"COUNTA", 169, 0, 30, true},
    {"ROUNDUP", 212, 2, 2, false},  {"ROUNDDOWN", 213, 2, 2, false}, {"TODAY", 221, 0, 0, false},
    {"MATCH", 64, 2, 3, true},      {"VLOOKUP", 102, 3, 4, true},
    {"CONCATENATE", 336, 1, 30, false}, {"SUMIF", 345, 2, 3, true}, {"COUNTIF", 346, 2, 2, true},
};

// Ignores case, so "sum(" finds SUM. A null result makes the compiler reject the formula.
const Function *functionByName(const QString &name)
{
    for (const Function &f : Functions)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const Function *functionByIndex(int index)
{
    for (const Function &f : Functions)
        if (f.index == index)
            return &f;
    return nullptr;
}

// Size of the array constant that starts at `at` in the extra data, or -1.
qsizetype arraySize(const QByteArray &extra, qsizetype at)
{
    if (at + 3 > extra.size())
        return -1;
    // Both dimensions are stored less one: a byte for the columns, then 16 bits for the rows. An
    // array of 2 columns and 1 row of numbers takes 3 + 2 * 9 = 21 bytes.
    const int cols = quint8(extra.at(at)) + 1;
    const int rows = get16(extra, at + 1) + 1;
    qsizetype p = at + 3;
    for (qint64 i = 0; i < qint64(cols) * rows; ++i) {
        // Stops at the end of the data, so a large cell count in a damaged header does not keep
        // the loop running.
        if (p >= extra.size())
            return -1;
        const quint8 type = quint8(extra.at(p));
        if (type == 0x02) {
            if (p + 4 > extra.size())
                return -1;
            // A string entry has a type byte, a 16-bit character count and a flag byte, then one
            // or two bytes per character depending on the flag's low bit.
            const int n = get16(extra, p + 1);
            const bool wide = extra.at(p + 3) & 1;
            p += 4 + qsizetype(n) * (wide ? 2 : 1);
        } else if (type == 0x00 || type == 0x01 || type == 0x04 || type == 0x10) {
            // The other accepted types take a fixed 9 bytes: the type byte and 8 bytes of value.
            p += 9;
        } else {
            return -1;
        }
        if (p > extra.size())
            return -1;
    }
    return p - at;
}

// Reads 4 bytes: the row, then a word with the column in its low 8 bits, 0x4000 for a relative
// column and 0x8000 for a relative row. The word 0xC002 is column index 2 with both relative,
// shown as C without dollar signs. Both corners are set alike, so a single reference has equal
// ends.
void readRef(const char *p, Ref &r)
{
    const quint16 rw = qFromLittleEndian<quint16>(p);
    const quint16 col = qFromLittleEndian<quint16>(p + 2);
    r.row1 = r.row2 = rw;
    r.col1 = r.col2 = col & 0xFF;
    r.row1Rel = r.row2Rel = col & 0x8000;
    r.col1Rel = r.col2Rel = col & 0x4000;
}

// The inverse of readRef(). It stores the first corner only, so a caller that moves a single
// reference has to change row1 and col1.
void writeRef(char *p, const Ref &r)
{
    qToLittleEndian<quint16>(quint16(r.row1), p);
    qToLittleEndian<quint16>(quint16((r.col1 & 0xFF) | (r.col1Rel ? 0x4000 : 0) | (r.row1Rel ? 0x8000 : 0)), p + 2);
}

// Reads 8 bytes in the order first row, last row, first column, last column. The relative flags of
// each corner sit in that corner's column word, as in a single reference.
void readArea(const char *p, Ref &r)
{
    r.area = true;
    r.row1 = qFromLittleEndian<quint16>(p);
    r.row2 = qFromLittleEndian<quint16>(p + 2);
    const quint16 c1 = qFromLittleEndian<quint16>(p + 4);
    const quint16 c2 = qFromLittleEndian<quint16>(p + 6);
    r.col1 = c1 & 0xFF;
    r.col2 = c2 & 0xFF;
    r.row1Rel = c1 & 0x8000;
    r.col1Rel = c1 & 0x4000;
    r.row2Rel = c2 & 0x8000;
    r.col2Rel = c2 & 0x4000;
}

void writeArea(char *p, const Ref &r)
{
    qToLittleEndian<quint16>(quint16(r.row1), p);
    qToLittleEndian<quint16>(quint16(r.row2), p + 2);
    qToLittleEndian<quint16>(quint16((r.col1 & 0xFF) | (r.col1Rel ? 0x4000 : 0) | (r.row1Rel ? 0x8000 : 0)), p + 4);
    qToLittleEndian<quint16>(quint16((r.col2 & 0xFF) | (r.col2Rel ? 0x4000 : 0) | (r.row2Rel ? 0x8000 : 0)), p + 6);
}

// Size of the data after the token byte, or -1 when the token is not known. Tokens that read
// the extra data move `extraPos`.
qsizetype tokenSize(const QByteArray &t, qsizetype at, const QByteArray &extra, qsizetype &extraPos)
{
    // The caller guarantees that `at` lies inside the tokens; `left` counts the bytes after the
    // token byte.
    const quint8 ptg = quint8(t.at(at));
    const qsizetype left = t.size() - at - 1;
    // Gives the size only when that many bytes are really there, so truncated data yields -1 and
    // callers can read a measured token without another range check.
    auto fits = [&](qsizetype n) { return n <= left ? n : -1; };
    // Operators, parentheses and the missing argument carry no data.
    if (ptg >= 0x03 && ptg <= 0x16)
        return 0;
    switch (ptg) {
    case 0x01: case 0x02: return fits(4);
    case 0x17: {
        if (left < 2)
            return -1;
        // A string token holds a one-byte length and a flag byte before its characters. "AB" with
        // one byte per character gives 2 + 2 = 4.
        const int n = quint8(t.at(at + 1));
        const bool wide = t.at(at + 2) & 1;
        return fits(2 + qsizetype(n) * (wide ? 2 : 1));
    }
    case 0x19: {
        if (left < 3)
            return -1;
        const quint8 grbit = quint8(t.at(at + 1));
        // With this flag the word after the flag byte is a count, followed by a table of count + 1
        // words. A count of 2 gives 3 + 2 * 3 = 9 bytes.
        if (grbit & 0x04)
            return fits(3 + 2 * (qsizetype(get16(t, at + 2)) + 1));
        return 3;
    }
    case 0x1C: case 0x1D: return fits(1);
    case 0x1E: return fits(2);
    case 0x1F: return fits(8);
    default: break;
    }
    // From 0x20 on, a token exists in three classes that differ in bits 0x20 and 0x40 but have the
    // same layout. Folding them gives one case each: 0x24, 0x44 and 0x64 all become 0x24.
    const quint8 base = ptg >= 0x20 ? quint8((ptg & 0x1F) | 0x20) : ptg;
    switch (base) {
    case 0x20: {
        // The array constants follow each other in the extra data in token order. A walk must
        // therefore start at the first token with extraPos 0 and keep the same extraPos
        // throughout.
        const qsizetype n = arraySize(extra, extraPos);
        if (n < 0)
            return -1;
        extraPos += n;
        return fits(7);
    }
    case 0x21: return fits(2);
    case 0x22: return fits(3);
    case 0x23: return fits(4);
    case 0x24: case 0x2A: case 0x2C: return fits(4);
    case 0x25: case 0x2B: case 0x2D: return fits(8);
    case 0x26: case 0x27: case 0x28: {
        if (base == 0x26) {
            if (extraPos + 2 > extra.size())
                return -1;
            // The extra data of this token is a 16-bit count and 8 bytes per rectangle, so 3
            // rectangles move extraPos by 26.
            const qsizetype n = 2 + 8 * qsizetype(get16(extra, extraPos));
            if (extraPos + n > extra.size())
                return -1;
            extraPos += n;
        }
        return fits(6);
    }
    case 0x29: case 0x2E: case 0x2F: return fits(2);
    case 0x39: return fits(6);
    case 0x3A: case 0x3C: return fits(6);
    case 0x3B: case 0x3D: return fits(10);
    default: return -1;
    }
}

} // namespace

// Calls `fn` for the references in token order and writes its changes back in place. Shared
// formula tokens 0x2C and 0x2D pass without a call, since they hold offsets and not positions.
bool visitRefs(QByteArray &tokens, QByteArray &extra, const std::function<void(Ref &)> &fn)
{
    // Checks the whole formula before the first change, so a false result leaves both arrays
    // untouched and no size in the loop below can be negative.
    if (!parsable(tokens, extra))
        return false;
    qsizetype pos = 0, extraPos = 0;
    while (pos < tokens.size()) {
        const quint8 ptg = quint8(tokens.at(pos));
        // tokenSize() moves extraPos past the rectangles of a 0x26 token, so their start has to be
        // remembered first.
        const qsizetype memAreaExtra = extraPos;
        const qsizetype size = tokenSize(tokens, pos, extra, extraPos);
        const quint8 base = ptg >= 0x20 ? quint8((ptg & 0x1F) | 0x20) : ptg;
        char *p = tokens.data() + pos + 1;
        const quint8 cls = ptg & 0x60;
        Ref r;
        if (ptg == 0x01) {
            readRef(p, r);
            // Marks the reference as the position token 0x01, so that the callback can tell it
            // from an ordinary operand. Its words are plain row and column numbers without flag
            // bits.
            r.anchor = true;
            r.row1Rel = r.row2Rel = r.col1Rel = r.col2Rel = false;
            fn(r);
            qToLittleEndian<quint16>(quint16(r.row1), p);
            qToLittleEndian<quint16>(quint16(r.col1), p + 2);
        } else if (base == 0x24 || base == 0x3A) {
            const int off = base == 0x3A ? 2 : 0;
            if (off)
                r.sheetRef = get16(tokens, pos + 1);
            readRef(p + off, r);
            fn(r);
            // The error tokens have the same data length as the references they replace (4, 8, 6
            // and 10 bytes), so only the token byte changes and the positions of later tokens stay
            // valid.
            if (r.error)
                tokens[pos] = char((base == 0x24 ? 0x2A : 0x3C) | cls);
            else
                writeRef(p + off, r);
        } else if (base == 0x25 || base == 0x3B) {
            // The 3D forms put a 16-bit sheet index before the coordinates. The callback can read
            // it in sheetRef, but only the coordinates are written back.
            const int off = base == 0x3B ? 2 : 0;
            if (off)
                r.sheetRef = get16(tokens, pos + 1);
            readArea(p + off, r);
            fn(r);
            if (r.error)
                tokens[pos] = char((base == 0x25 ? 0x2B : 0x3D) | cls);
            else
                writeArea(p + off, r);
        } else if (base == 0x26) {
            const int n = get16(extra, memAreaExtra);
            // These rectangles lie in the extra data and have no relative flags, so the columns
            // are written back as bare numbers.
            for (int i = 0; i < n; ++i) {
                char *a = extra.data() + memAreaExtra + 2 + 8 * i;
                Ref m;
                m.area = true;
                m.row1 = qFromLittleEndian<quint16>(a);
                m.row2 = qFromLittleEndian<quint16>(a + 2);
                m.col1 = qFromLittleEndian<quint16>(a + 4) & 0xFF;
                m.col2 = qFromLittleEndian<quint16>(a + 6) & 0xFF;
                m.row1Rel = m.row2Rel = m.col1Rel = m.col2Rel = false;
                fn(m);
                if (!m.error) {
                    qToLittleEndian<quint16>(quint16(m.row1), a);
                    qToLittleEndian<quint16>(quint16(m.row2), a + 2);
                    qToLittleEndian<quint16>(quint16(m.col1), a + 4);
                    qToLittleEndian<quint16>(quint16(m.col2), a + 6);
                }
            }
        }
        pos += 1 + size;
    }
    return true;
}

// True when tokenSize() can step through every token to the end. It tests sizes only, not whether
// the operators find their operands; empty tokens pass.
bool parsable(const QByteArray &tokens, const QByteArray &extra)
{
    qsizetype pos = 0, extraPos = 0;
    while (pos < tokens.size()) {
        const qsizetype size = tokenSize(tokens, pos, extra, extraPos);
        if (size < 0)
            return false;
        pos += 1 + size;
    }
    return true;
}

namespace {

// One coordinate pair (a single reference has first == last).
bool shiftPair(int &a, int &b, bool area, int at, int count, int max)
{
    // A positive count inserts before index `at`; a negative one deletes that many from `at` on.
    // `max` is the last valid index. When the result is false, a and b are unchanged and the
    // reference is lost.
    if (count > 0) {
        if (!area) {
            if (a >= at) {
                if (a + count > max)
                    return false;
                a += count;
                b = a;
            }
            return true;
        }
        // An area over the full range, such as a whole column, stays as it is; otherwise an
        // insertion at 0 would move its start.
        const bool full = a == 0 && b == max;
        if (full)
            return true;
        // Inserting at or before the first index moves the area, and inserting inside it stretches
        // it. With 2 lines inserted at 3, the area 2 to 5 becomes 2 to 7 and the area 3 to 5
        // becomes 5 to 7. An end that would pass `max` is cut there, and an end already at `max`
        // stays.
        if (a >= at) {
            if (a + count > max)
                return false;
            a += count;
            b = b == max ? max : std::min(max, b + count);
        } else if (b >= at) {
            b = b == max ? max : std::min(max, b + count);
        }
        return true;
    }
    const int n = -count;
    const int last = at + n - 1;
    if (!area) {
        // A single cell inside the deleted lines has nowhere to go, while one behind them moves up
        // by n.
        if (a >= at && a <= last)
            return false;
        if (a > last)
            a -= n;
        b = a;
        return true;
    }
    // Ends inside the deleted lines move to the nearest surviving line. Deleting 5 to 8 turns 2 to
    // 9 into 2 to 5 and 3 to 6 into 3 to 4. An area of 6 to 7 would give 5 to 4, and that crossing
    // shows that nothing is left of it.
    const int na = a < at ? a : (a > last ? a - n : at);
    const int nb = b == max ? max : (b < at ? b : (b > last ? b - n : at - 1));
    if (na > nb)
        return false;
    a = na;
    b = nb;
    return true;
}

} // namespace

// Changes one axis only and has the signature a visitRefs() callback needs to forward to. A
// reference already in error stays so, and one that cannot be kept gets the error flag, which
// visitRefs() turns into an error token.
void shiftRef(Ref &r, bool rows, int at, int count)
{
    if (r.error || count == 0)
        return;
    const bool ok = rows ? shiftPair(r.row1, r.row2, r.area, at, count, MaxRow)
                         : shiftPair(r.col1, r.col2, r.area, at, count, MaxColumn);
    if (!ok)
        r.error = true;
}

// Makes the tokens of one cell from those of a shared formula by turning the offsets in 0x2C and
// 0x2D into positions relative to `row` and `col`. Works on a copy of the same length; a token
// that cannot be measured ends the conversion and the bytes from there on are copied as they are.
QByteArray materialize(const QByteArray &sharedTokens, int row, int col)
{
    QByteArray t = sharedTokens;
    QByteArray noExtra;
    qsizetype pos = 0, extraPos = 0;
    QByteArray extra; // array constants of shared formulas stay in the record's own extra data
    while (pos < t.size()) {
        const quint8 ptg = quint8(t.at(pos));
        const quint8 base = ptg >= 0x20 ? quint8((ptg & 0x1F) | 0x20) : ptg;
        qsizetype size;
        // tokenSize() would look for the constant in the empty extra data and give -1, so the 7
        // data bytes are stepped over here with their own length check.
        if (base == 0x20) {
            size = 7; // the constant itself lies in the extra data
            if (pos + 8 > t.size())
                break;
        } else {
            size = tokenSize(t, pos, noExtra, extraPos);
        }
        if (size < 0)
            break;
        char *p = t.data() + pos + 1;
        const quint8 cls = ptg & 0x60;
        auto fixRow = [&](quint16 rw, quint16 c) {
            // A relative row is a signed 16-bit offset: 0xFFFE means 2 up, so in row 10 it gives
            // 8. Without the flag the value already is the row.
            return c & 0x8000 ? quint16((row + qint16(rw)) & 0xFFFF) : rw;
        };
        auto fixCol = [&](quint16 c) {
            // A relative column is a signed 8-bit offset that wraps within 256 columns: 0xFF in
            // column 0 gives 255. The flag bits are kept, so the result still prints without
            // dollar signs.
            const int v = c & 0x4000 ? ((col + qint8(quint8(c & 0xFF))) & 0xFF) : (c & 0xFF);
            return quint16(v | (c & 0xC000));
        };
        if (base == 0x2C) {
            const quint16 rw = qFromLittleEndian<quint16>(p), c = qFromLittleEndian<quint16>(p + 2);
            qToLittleEndian<quint16>(fixRow(rw, c), p);
            qToLittleEndian<quint16>(fixCol(c), p + 2);
            t[pos] = char(0x24 | cls);
        } else if (base == 0x2D) {
            const quint16 r1 = qFromLittleEndian<quint16>(p), r2 = qFromLittleEndian<quint16>(p + 2);
            const quint16 c1 = qFromLittleEndian<quint16>(p + 4), c2 = qFromLittleEndian<quint16>(p + 6);
            qToLittleEndian<quint16>(fixRow(r1, c1), p);
            qToLittleEndian<quint16>(fixRow(r2, c2), p + 2);
            qToLittleEndian<quint16>(fixCol(c1), p + 4);
            qToLittleEndian<quint16>(fixCol(c2), p + 6);
            t[pos] = char(0x25 | cls);
        }
        pos += 1 + size;
    }
    return t;
}

QString columnName(int col)
{
    QString s;
    int c = col + 1;
    while (c > 0) {
        // Column letters count from 1 and have no zero, hence the c - 1 in both steps. Index 25
        // gives Z, and index 26 starts with c = 27, yields A, continues with c = 1 and yields A
        // again: AA.
        const int rem = (c - 1) % 26;
        s.prepend(QChar('A' + rem));
        c = (c - 1) / 26;
    }
    return s;
}

QString cellName(int row, int col)
{
    return columnName(col) + QString::number(row + 1);
}

namespace {

// Reads [$]letters[$]digits at `pos`; moves pos past it.
bool readCellRef(const QString &s, int &pos, int &row, int &col, bool &rowRel, bool &colRel)
{
    // Works on a copy, so that after a failure pos, row and col are unchanged and the caller can
    // try another reading of the same text. The two relative flags may have been set all the same.
    int p = pos;
    colRel = true;
    rowRel = true;
    if (p < s.size() && s.at(p) == u'$') {
        colRel = false;
        ++p;
    }
    int c = 0, letters = 0;
    // Only ASCII letters count, because the value comes from the distance to 'A'. "AB" gives 1 *
    // 26 + 2 = 28, which is index 27.
    while (p < s.size() && s.at(p).isLetter() && s.at(p).unicode() < 128 && letters < 3) {
        c = c * 26 + (s.at(p).toUpper().unicode() - 'A' + 1);
        ++p;
        ++letters;
    }
    if (letters == 0)
        return false;
    if (p < s.size() && s.at(p) == u'$') {
        rowRel = false;
        ++p;
    }
    int r = 0, digits = 0;
    while (p < s.size() && s.at(p).isDigit() && digits < 6) {
        r = r * 10 + s.at(p).digitValue();
        ++p;
        ++digits;
    }
    if (digits == 0 || r < 1 || r > MaxRow + 1 || c < 1 || c > MaxColumn + 1)
        return false;
    // Rejects text that merely starts like a reference: A1B, A1_x, or a function name ending in
    // digits before its parenthesis. It also catches a seventh digit left over by the limit above.
    if (p < s.size() && (s.at(p).isLetterOrNumber() || s.at(p) == u'_' || s.at(p) == u'('))
        return false;
    row = r - 1;
    col = c - 1;
    pos = p;
    return true;
}

bool plainSheetName(const QString &name)
{
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != u'_' && c != u'.')
            return false;
    return true;
}

// Recursive descent parser with one method per precedence level, from comparison (loosest) to
// primary. Each level compiles its operands first and then appends the operator, so 1+2*3 becomes
// 1, 2, 3, 0x05, 0x03. Position and output are not reset, so an object serves one formula.
class Compiler {
public:
    Compiler(const QString &text, const std::function<int(const QString &)> &sheetRef)
        : text_(text), s_(text.trimmed()), sheetRef_(sheetRef)
    {
        if (s_.startsWith(u'='))
            s_ = s_.mid(1);
    }

    QByteArray run()
    {
        // Text left behind a complete expression, as in "1 2", is an error and not ignored.
        comparison(false);
        skipBlanks();
        if (pos_ != s_.size())
            fail();
        return out_.b;
    }

private:
    // Reports the text as it was passed in, before trimming and before the leading equals sign was
    // dropped.
    [[noreturn]] void fail() { throw platform::Error(msgBadFormula(text_)); }
    void skipBlanks()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace())
            ++pos_;
    }
    bool eat(const QString &op)
    {
        skipBlanks();
        if (s_.mid(pos_, op.size()) == op) {
            pos_ += int(op.size());
            return true;
        }
        return false;
    }

    void comparison(bool refs)
    {
        concat(refs);
        while (true) {
            quint8 op;
            // The two-character operators have to be tried first; otherwise "<" would match the
            // start of "<=" and leave "=" as a broken operand.
            if (eat(QStringLiteral("<>"))) op = 0x0E;
            else if (eat(QStringLiteral("<="))) op = 0x0A;
            else if (eat(QStringLiteral(">="))) op = 0x0C;
            else if (eat(QStringLiteral("<"))) op = 0x09;
            else if (eat(QStringLiteral(">"))) op = 0x0D;
            else if (eat(QStringLiteral("="))) op = 0x0B;
            else return;
            concat(false);
            out_.u8(op);
        }
    }
    void concat(bool refs)
    {
        additive(refs);
        while (eat(QStringLiteral("&"))) {
            additive(false);
            out_.u8(0x08);
        }
    }
    void additive(bool refs)
    {
        term(refs);
        while (true) {
            if (eat(QStringLiteral("+"))) { term(false); out_.u8(0x03); }
            else if (eat(QStringLiteral("-"))) { term(false); out_.u8(0x04); }
            else return;
        }
    }
    void term(bool refs)
    {
        power(refs);
        while (true) {
            if (eat(QStringLiteral("*"))) { power(false); out_.u8(0x05); }
            else if (eat(QStringLiteral("/"))) { power(false); out_.u8(0x06); }
            else return;
        }
    }
    void power(bool refs)
    {
        unary(refs);
        // The loop makes powers group from the left: 2^3^2 is (2^3)^2 = 64. The sign belongs to
        // the operand, so -2^2 is (-2)^2 = 4.
        while (eat(QStringLiteral("^"))) {
            unary(false);
            out_.u8(0x07);
        }
    }
    void unary(bool refs)
    {
        if (eat(QStringLiteral("-"))) { unary(false); out_.u8(0x13); return; }
        if (eat(QStringLiteral("+"))) { unary(false); out_.u8(0x12); return; }
        primary(refs);
        if (eat(QStringLiteral("%")))
            out_.u8(0x14);
    }
    void primary(bool refs)
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail();
        const QChar c = s_.at(pos_);
        if (c == u'(') {
            ++pos_;
            comparison(refs);
            if (!eat(QStringLiteral(")")))
                fail();
            out_.u8(0x15);
            return;
        }
        if (c == u'"') {
            QString str;
            ++pos_;
            while (true) {
                if (pos_ >= s_.size())
                    fail();
                if (s_.at(pos_) == u'"') {
                    // A doubled quote stands for one quote inside the string; a single one ends
                    // it.
                    if (pos_ + 1 < s_.size() && s_.at(pos_ + 1) == u'"') {
                        str.append(u'"');
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                str.append(s_.at(pos_++));
            }
            // The length field of a string token is one byte.
            if (str.size() > 255)
                fail();
            out_.u8(0x17).string8(str);
            return;
        }
        if (c.isDigit() || c == u'.') {
            int end = pos_;
            while (end < s_.size() && (s_.at(end).isDigit() || s_.at(end) == u'.'))
                ++end;
            if (end < s_.size() && (s_.at(end) == u'E' || s_.at(end) == u'e')) {
                int e = end + 1;
                if (e < s_.size() && (s_.at(e) == u'+' || s_.at(e) == u'-'))
                    ++e;
                // The exponent is taken only if a digit follows; otherwise the number ends before
                // the E and the rest is left to the caller.
                if (e < s_.size() && s_.at(e).isDigit()) {
                    end = e;
                    while (end < s_.size() && s_.at(end).isDigit())
                        ++end;
                }
            }
            bool ok = false;
            const double v = s_.mid(pos_, end - pos_).toDouble(&ok);
            if (!ok)
                fail();
            pos_ = end;
            // Whole numbers from 0 to 65535 fit the short integer token, so 65535 takes 3 bytes
            // while 65536 or 1.5 takes the 9 bytes of a double. A negative number arrives here
            // without its sign.
            if (v >= 0 && v <= 65535 && v == std::floor(v))
                out_.u8(0x1E).u16(quint16(v));
            else
                out_.u8(0x1F).f64(v);
            return;
        }
        // The sheet prefix has to be tried before a plain reference, since a sheet name can look
        // like one, as in A1!B2. After a prefix only a reference may follow.
        const int ixti = sheetPrefix();
        int p = pos_;
        int r1, c1;
        bool rr1, cr1;
        if (ixti >= 0 && !readCellRef(s_, p, r1, c1, rr1, cr1))
            fail();
        if (ixti >= 0 || readCellRef(s_, p, r1, c1, rr1, cr1)) {
            pos_ = p;
            const quint8 cls = refs ? 0x20 : 0x40;
            QByteArray sheet;
            if (ixti >= 0)
                sheet = biff::Out().u16(quint16(ixti)).b;
            if (pos_ < s_.size() && s_.at(pos_) == u':') {
                int q = pos_ + 1;
                int r2, c2;
                bool rr2, cr2;
                if (!readCellRef(s_, q, r2, c2, rr2, cr2))
                    fail();
                pos_ = q;
                Ref r;
                r.area = true;
                // The corners may be given in any order, but the area is stored with the smaller
                // row and column first. Each dollar sign travels with its own coordinate: $B5:A$1
                // is stored as A$1:$B5.
                r.row1 = std::min(r1, r2); r.row2 = std::max(r1, r2);
                r.col1 = std::min(c1, c2); r.col2 = std::max(c1, c2);
                r.row1Rel = r1 <= r2 ? rr1 : rr2; r.row2Rel = r1 <= r2 ? rr2 : rr1;
                r.col1Rel = c1 <= c2 ? cr1 : cr2; r.col2Rel = c1 <= c2 ? cr2 : cr1;
                QByteArray b(8, '\0');
                writeArea(b.data(), r);
                out_.u8((ixti >= 0 ? 0x1B : 0x05) | 0x20 | cls).raw(sheet + b);
            } else {
                Ref r;
                r.row1 = r1; r.col1 = c1; r.row1Rel = rr1; r.col1Rel = cr1;
                QByteArray b(4, '\0');
                writeRef(b.data(), r);
                out_.u8((ixti >= 0 ? 0x1A : 0x04) | 0x20 | cls).raw(sheet + b);
            }
            return;
        }
        int end = pos_;
        while (end < s_.size() && (s_.at(end).isLetterOrNumber() || s_.at(end) == u'.'))
            ++end;
        const QString name = s_.mid(pos_, end - pos_);
        if (name.isEmpty())
            fail();
        // Blanks between a function name and its parenthesis are accepted.
        pos_ = end;
        skipBlanks();
        if (pos_ < s_.size() && s_.at(pos_) == u'(') {
            const Function *f = functionByName(name);
            if (!f)
                fail();
            ++pos_;
            int args = 0;
            skipBlanks();
            if (!eat(QStringLiteral(")"))) {
                do {
                    comparison(f->refArgs);
                    // Both comma and semicolon separate arguments, whatever the locale.
                    ++args;
                } while (eat(QStringLiteral(",")) || eat(QStringLiteral(";")));
                if (!eat(QStringLiteral(")")))
                    fail();
            }
            if (args < f->minArgs || args > f->maxArgs)
                fail();
            if (f->minArgs == f->maxArgs)
                out_.u8(0x41).u16(quint16(f->index));
            else
                out_.u8(0x42).u8(quint8(args)).u16(quint16(f->index));
            return;
        }
        if (name.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
            out_.u8(0x1D).u8(1);
            return;
        }
        if (name.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
            out_.u8(0x1D).u8(0);
            return;
        }
        // Any other bare word fails, including a defined name.
        fail();
    }

    // "Sheet1!" or "'Sheet 1'!" before a reference: the 3D index of that sheet, else -1 with
    // nothing read. A sheet the workbook does not have makes the formula unreadable.
    int sheetPrefix()
    {
        QString name;
        int p = pos_;
        if (p < s_.size() && s_.at(p) == u'\'') {
            ++p;
            while (true) {
                if (p >= s_.size())
                    return -1;
                if (s_.at(p) == u'\'') {
                    if (p + 1 < s_.size() && s_.at(p + 1) == u'\'') {
                        name.append(u'\'');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                name.append(s_.at(p++));
            }
        } else {
            while (p < s_.size() && (s_.at(p).isLetterOrNumber() || s_.at(p) == u'_' || s_.at(p) == u'.'))
                name.append(s_.at(p++));
        }
        // pos_ has not moved yet, so the same text can still be read as a cell, a function or a
        // constant.
        if (name.isEmpty() || p >= s_.size() || s_.at(p) != u'!')
            return -1;
        const int ixti = sheetRef_ ? sheetRef_(name) : -1;
        // The index must fit the 16-bit field of a 3D token. Without a lookup function every sheet
        // prefix fails.
        if (ixti < 0 || ixti > 0xFFFF)
            fail();
        pos_ = p + 1;
        return ixti;
    }

    QString text_;
    QString s_;
    std::function<int(const QString &)> sheetRef_;
    int pos_ = 0;
    biff::Out out_;
};

QString refText(const Ref &r)
{
    auto one = [](int row, int col, bool rowRel, bool colRel) {
        return (colRel ? QString() : QStringLiteral("$")) + columnName(col) + (rowRel ? QString() : QStringLiteral("$"))
            + QString::number(row + 1);
    };
    QString s = one(r.row1, r.col1, r.row1Rel, r.col1Rel);
    if (r.area)
        s += u':' + one(r.row2, r.col2, r.row2Rel, r.col2Rel);
    return s;
}

} // namespace

QString errorText(quint8 code)
{
    // A code without its own case reads as #N/A.
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

// Throws platform::Error when the text cannot be compiled. `sheetRef` maps a sheet name to its 3D
// index, negative if there is none, and may be empty when no sheet prefixes occur.
QByteArray compile(const QString &text, const std::function<int(const QString &)> &sheetRef)
{
    return Compiler(text, sheetRef).run();
}

// The whole text must be one reference, apart from blanks around it: "$B$3" gives row 2 and column
// 1, while "A1:B2" is refused. Use row and col only after a true result, because they may be set
// before the length test fails.
bool parseCellName(const QString &text, int &row, int &col)
{
    int pos = 0;
    bool rr, cr;
    const QString t = text.trimmed();
    return readCellRef(t, pos, row, col, rr, cr) && pos == t.size();
}

// Gives an empty string when the tokens cannot be shown as one expression. `sheetName` may be
// empty; 3D references then show their index, as in #2!A1.
QString decompile(const QByteArray &tokens, const std::function<QString(int)> &sheetName)
{
    std::vector<QString> st;
    const QByteArray noExtra;
    qsizetype pos = 0, extraPos = 0;
    auto pop = [&]() -> QString {
        if (st.empty())
            return QString();
        QString v = st.back();
        st.pop_back();
        return v;
    };
    // Indexed by token - 0x03, so the order must follow the token values 0x03 to 0x11.
    static const char *ops[] = {"+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>", " ", ",", ":"};
    while (pos < tokens.size()) {
        const quint8 ptg = quint8(tokens.at(pos));
        const quint8 base = ptg >= 0x20 ? quint8((ptg & 0x1F) | 0x20) : ptg;
        qsizetype size = base == 0x20 ? 7 : tokenSize(tokens, pos, noExtra, extraPos);
        // An array token gets its fixed size without a look at the tokens, so its end is checked
        // here.
        if (size < 0 || pos + 1 + size > tokens.size())
            return QString();
        const char *p = tokens.constData() + pos + 1;
        if (ptg >= 0x03 && ptg <= 0x11) {
            // The right operand was pushed last and comes off first, so these two pops must stay
            // in this order.
            const QString b = pop(), a = pop();
            st.push_back(a + QLatin1String(ops[ptg - 0x03]) + b);
        } else if (ptg == 0x12) {
            st.push_back(u'+' + pop());
        } else if (ptg == 0x13) {
            st.push_back(u'-' + pop());
        } else if (ptg == 0x14) {
            st.push_back(pop() + u'%');
        } else if (ptg == 0x15) {
            st.push_back(u'(' + pop() + u')');
        } else if (ptg == 0x16) {
            st.push_back(QString());
        } else if (ptg == 0x17) {
            QByteArray d = tokens.mid(pos + 1, size);
            biff::Cursor c(d, QString());
            st.push_back(u'"' + c.string8().replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"');
        } else if (ptg == 0x19) {
            // This flag marks a sum of one argument stored without a function token. The other
            // forms of the token add no text.
            if (quint8(p[0]) & 0x10)
                st.push_back(QStringLiteral("SUM(") + pop() + u')');
        } else if (ptg == 0x1C) {
            st.push_back(errorText(quint8(p[0])));
        } else if (ptg == 0x1D) {
            st.push_back(p[0] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        } else if (ptg == 0x1E) {
            st.push_back(QString::number(qFromLittleEndian<quint16>(p)));
        } else if (ptg == 0x1F) {
            st.push_back(QString::number(qFromLittleEndian<double>(p), 'g', 15));
        } else if (base == 0x21 || base == 0x22) {
            // The counted form has the argument count before the function index, with the top bit
            // masked off in both. An unknown function in the fixed form has no known count and
            // takes no arguments.
            const int idx = base == 0x21 ? qFromLittleEndian<quint16>(p) : qFromLittleEndian<quint16>(p + 1) & 0x7FFF;
            const Function *f = functionByIndex(idx);
            const int argc = base == 0x22 ? quint8(p[0]) & 0x7F : (f ? f->minArgs : 0);
            QStringList args;
            for (int i = 0; i < argc; ++i)
                args.prepend(pop());
            st.push_back((f ? QLatin1String(f->name) : QStringLiteral("FUNC%1").arg(idx)) + u'(' + args.join(u',') + u')');
        } else if (base == 0x24 || base == 0x25 || base == 0x3A || base == 0x3B) {
            Ref r;
            const bool is3d = base == 0x3A || base == 0x3B;
            if (base == 0x24 || base == 0x3A)
                readRef(p + (is3d ? 2 : 0), r);
            else
                readArea(p + (is3d ? 2 : 0), r);
            QString prefix;
            if (is3d) {
                const int ixti = qFromLittleEndian<quint16>(p);
                // Quoting is applied only to names from the lookup, not to the #n substitute.
                QString name = sheetName ? sheetName(ixti) : QStringLiteral("#%1").arg(ixti);
                if (sheetName && !plainSheetName(name))
                    name = u'\'' + name.replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
                prefix = name + u'!';
            }
            st.push_back(prefix + refText(r));
        } else if (base == 0x2A || base == 0x2B || base == 0x3C || base == 0x3D) {
            st.push_back(QStringLiteral("#REF!"));
        } else if (ptg == 0x01) {
            st.push_back(QStringLiteral("{") + cellName(qFromLittleEndian<quint16>(p), qFromLittleEndian<quint16>(p + 2)) + u'}');
        } else if (base == 0x20) {
            st.push_back(QStringLiteral("{array}"));
        } else if (base == 0x23 || base == 0x39) {
            st.push_back(QStringLiteral("NAME"));
        } else if (base >= 0x26 && base <= 0x29) {
            // memory tokens only wrap the expression that follows
        } else {
            return QString();
        }
        pos += 1 + size;
    }
    // A well-formed expression leaves exactly one text; more or none means that operands and
    // operators did not match.
    return st.size() == 1 ? st.back() : QString();
}

} // namespace xls::formula
