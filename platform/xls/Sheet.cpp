/*
 * Reads and edits the cells of one worksheet and keeps formulas, merged ranges and column data in
 * step when rows or columns move. Public methods take 1-based positions, check them, and then work
 * 0-based on rows_, a vector in which a null entry is a row without data and the cells of a row
 * stay sorted by column. An insertion or deletion first moves the stored cells, then rewrites the
 * references of this sheet's formulas, then the merges, and last hands the shift to the workbook.
 * Copying a block starts with such an insertion and fills the gap afterwards.
 */
#include "platform/xls/Sheet.h"

#include "platform/base/Error.h"
#include "platform/xls/Formula.h"
#include "platform/xls/Messages.h"
#include "platform/xls/Workbook.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace xls {

using detail::Cell;
using detail::Kind;
using detail::Row;
using formula::Ref;

namespace detail {

// The formula is held by unique_ptr, so a copy gets a Formula of its own and can be rewritten
// without touching the source cell. The string is shared through its index in the workbook.
Cell::Cell(const Cell &o)
    : col(o.col), xf(o.xf), kind(o.kind), boolErr(o.boolErr), number(o.number), str(o.str),
      formula(o.formula ? std::make_unique<Formula>(*o.formula) : nullptr)
{
}

Cell &Cell::operator=(const Cell &o)
{
    if (this != &o) {
        // The copy is finished before this cell changes, so a failed allocation leaves the old
        // value in place.
        Cell t(o);
        *this = std::move(t);
    }
    return *this;
}

} // namespace detail

namespace {

QString numberText(double v)
{
    // The finite and size tests come before the cast, because converting an infinity, a NaN or a
    // huge value to qint64 is undefined. 12.0 gives "12"; other values get 15 significant digits,
    // so 0.1 + 0.2 shows as "0.3".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// Folds the letters A-Z and no others: "A" equals "a", but an accented capital differs from its
// small letter.
bool asciiEqual(QChar a, QChar b)
{
    if (a == b)
        return true;
    const char16_t x = a.unicode(), y = b.unicode();
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return x < 128 && y < 128 && lower(x) == lower(y);
}

// Returns the first match at or after `from`, or -1. An empty `find` would match at once without
// advancing, which is why replaceText turns it away beforehand.
qsizetype indexOfAscii(const QString &text, const QString &find, qsizetype from)
{
    for (qsizetype i = from; i + find.size() <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < find.size() && asciiEqual(text.at(i + k), find.at(k)))
            ++k;
        if (k == find.size())
            return i;
    }
    return -1;
}

// The result bytes of a formula: text, boolean, error or empty results are flagged in the
// last two bytes.
bool specialResult(const QByteArray &r) { return r.size() == 8 && quint8(r.at(6)) == 0xFF && quint8(r.at(7)) == 0xFF; }

} // namespace

Sheet::Sheet(Workbook &book, const QString &name) : book_(book), name_(name) {}

// Runs before positions are reduced by one and cast to size_t, so row 0 or a negative number
// cannot wrap round to a huge index.
void Sheet::check(int row, int col) const
{
    if (row < 1 || row > formula::MaxRow + 1 || col < 1 || col > formula::MaxColumn + 1)
        throw platform::Error(msgBadCell(name_, row, col));
}

// Takes 0-based positions and never creates anything; null means that the row or the cell is
// absent. The binary search relies on the cells being sorted by column.
const Cell *Sheet::find(int row, int col) const
{
    if (row < 0 || size_t(row) >= rows_.size() || !rows_[size_t(row)])
        return nullptr;
    const auto &cells = rows_[size_t(row)]->cells;
    auto it = std::lower_bound(cells.begin(), cells.end(), col, [](const Cell &c, int v) { return c.col < v; });
    return it != cells.end() && it->col == col ? &*it : nullptr;
}

// Creates the row when needed. Rows live behind unique_ptr, so the returned reference stays valid
// when rows_ grows later.
Row &Sheet::rowAt(int row)
{
    if (size_t(row) >= rows_.size())
        rows_.resize(size_t(row) + 1);
    auto &r = rows_[size_t(row)];
    if (!r)
        r = std::make_unique<Row>();
    return *r;
}

// Inserts a missing cell at its sorted place. The reference holds until another cell is inserted
// into the same row, since that may move the row's cells.
Cell &Sheet::cellAt(int row, int col)
{
    Row &r = rowAt(row);
    auto it = std::lower_bound(r.cells.begin(), r.cells.end(), col, [](const Cell &c, int v) { return c.col < v; });
    if (it != r.cells.end() && it->col == col)
        return *it;
    Cell c;
    c.col = quint16(col);
    // A new cell takes the row's format if option bit 0x0080 is set on a recorded row, else the
    // column's format if one is set, else 15. formatIndex follows the same order and must stay in
    // step.
    c.xf = r.hasRecord && (r.options & 0x0080) ? r.xf : (columns_[size_t(col)].set ? columns_[size_t(col)].xf : 15);
    addCellCount(col, 1);
    return *r.cells.insert(it, std::move(c));
}

// Keeps the number of cells per column that lastColumn reads. Code that adds or drops cells has to
// report it here, or the used range goes wrong.
void Sheet::addCellCount(int col, int delta)
{
    columnCells_[size_t(col)] += delta;
}

int Sheet::lastRow() const
{
    // Searches from the end because rows_ can finish with rows that hold no cells, such as those
    // made by setRowHeight. With cells in rows 1 and 3 and a height set on row 9, the result is 3.
    for (size_t r = rows_.size(); r > 0; --r)
        if (rows_[r - 1] && !rows_[r - 1]->cells.empty())
            return int(r);
    return 0;
}

int Sheet::lastColumn() const
{
    for (int c = 255; c >= 0; --c)
        if (columnCells_[size_t(c)] > 0)
            return c + 1;
    return 0;
}

// Empty means that no cell exists; Blank means that a cell exists, for instance to carry a format,
// but has no value.
ValueType Sheet::valueType(int row, int col) const
{
    check(row, col);
    const Cell *c = find(row - 1, col - 1);
    if (!c)
        return ValueType::Empty;
    switch (c->kind) {
    case Kind::Blank: return ValueType::Blank;
    case Kind::Number: return ValueType::Number;
    case Kind::Text: return ValueType::Text;
    case Kind::Boolean: return ValueType::Boolean;
    case Kind::Error: return ValueType::Error;
    case Kind::Formula: {
        const QByteArray &r = c->formula->result;
        // An ordinary number cannot be mistaken for a flagged result: a double whose top two bytes
        // are 0xFF is a NaN. For flagged results the first byte tells the type.
        if (!specialResult(r))
            return ValueType::Number;
        switch (quint8(r.at(0))) {
        case 0: return ValueType::Text;
        case 1: return ValueType::Boolean;
        case 2: return ValueType::Error;
        default: return ValueType::Blank;
        }
    }
    }
    return ValueType::Empty;
}

QString Sheet::text(int row, int col) const
{
    check(row, col);
    const Cell *c = find(row - 1, col - 1);
    if (!c)
        return QString();
    switch (c->kind) {
    case Kind::Blank: return QString();
    case Kind::Number: return numberText(c->number);
    case Kind::Text: return book_.string(c->str).text;
    // boolErr serves two kinds of cell: the truth value of a boolean and the code of an error.
    case Kind::Boolean: return c->boolErr ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Kind::Error: return formula::errorText(c->boolErr);
    case Kind::Formula: {
        const QByteArray &r = c->formula->result;
        if (!specialResult(r))
            return numberText(qFromLittleEndian<double>(r.constData()));
        switch (quint8(r.at(0))) {
        case 0: return c->formula->cachedText;
        case 1: return r.at(2) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case 2: return formula::errorText(quint8(r.at(2)));
        default: return QString();
        }
    }
    }
    return QString();
}

// Never fails for a valid position: what has no numeric reading gives 0.
double Sheet::number(int row, int col) const
{
    check(row, col);
    const Cell *c = find(row - 1, col - 1);
    if (!c)
        return 0;
    switch (c->kind) {
    case Kind::Number: return c->number;
    case Kind::Boolean: return c->boolErr ? 1 : 0;
    case Kind::Text: {
        bool ok = false;
        // Surrounding spaces are dropped and the C locale applies, so " 12.5 " gives 12.5 while
        // "12,5" gives 0. The text result of a formula is not parsed this way and reads as 0.
        const double v = book_.string(c->str).text.trimmed().toDouble(&ok);
        return ok ? v : 0;
    }
    case Kind::Formula: {
        const QByteArray &r = c->formula->result;
        if (!specialResult(r))
            return qFromLittleEndian<double>(r.constData());
        return quint8(r.at(0)) == 1 && r.at(2) ? 1 : 0;
    }
    default: return 0;
    }
}

bool Sheet::hasFormula(int row, int col) const
{
    check(row, col);
    const Cell *c = find(row - 1, col - 1);
    return c && c->kind == Kind::Formula;
}

QString Sheet::formulaText(int row, int col) const
{
    check(row, col);
    const Cell *c = find(row - 1, col - 1);
    if (!c || c->kind != Kind::Formula)
        return QString();
    // Turns a 3D index back into a name by asking the workbook about its sheets one after another.
    // If none matches, index 3 is written as "#3".
    return formula::decompile(c->formula->tokens, [&](int ixti) {
        for (int s = 1; s <= book_.sheetCount(); ++s)
            if (book_.externSheetIs(ixti, book_.sheetIndexOf(book_.sheet(s))))
                return book_.sheet(s).name();
        return QStringLiteral("#%1").arg(ixti);
    });
}

void Sheet::setText(int row, int col, const QString &text)
{
    check(row, col);
    Cell &c = cellAt(row - 1, col - 1);
    c.formula.reset();
    c.kind = Kind::Text;
    // Keeps the first 32767 UTF-16 units, the most an xls cell can hold.
    c.str = book_.addString(text.left(32767));
}

void Sheet::setNumber(int row, int col, double value)
{
    check(row, col);
    Cell &c = cellAt(row - 1, col - 1);
    c.formula.reset();
    c.kind = Kind::Number;
    c.number = value;
}

void Sheet::setDate(int row, int col, const QDate &date)
{
    check(row, col);
    Cell &c = cellAt(row - 1, col - 1);
    // The value is the number of days since the base, so the day after the base is 1. The same
    // date comes out 1462 lower in a workbook that uses the 1904 base.
    const QDate base = book_.date1904() ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    c.formula.reset();
    c.kind = Kind::Number;
    c.number = double(base.daysTo(date));
    // Unlike the other setters, this one also replaces the cell's format index, starting from the
    // present format.
    c.xf = quint16(book_.withNumberFormat(c.xf, QStringLiteral("dd.mm.yyyy")));
}

void Sheet::setBlank(int row, int col)
{
    check(row, col);
    Cell &c = cellAt(row - 1, col - 1);
    c.formula.reset();
    c.kind = Kind::Blank;
}

void Sheet::setFormula(int row, int col, const QString &text)
{
    check(row, col);
    Formula f;
    // Compiling comes before the cell is touched, so a text that cannot be read raises its error
    // and leaves the old content alone. Sheet names are matched without regard to case; -1 reports
    // an unknown sheet.
    f.tokens = formula::compile(text, [&](const QString &name) {
        for (int s = 1; s <= book_.sheetCount(); ++s)
            if (book_.sheet(s).name().compare(name, Qt::CaseInsensitive) == 0)
                return book_.externSheetFor(book_.sheetIndexOf(book_.sheet(s)));
        return -1;
    });
    // The result keeps its eight zero bytes, so the cell reads as the number 0 until a program
    // recalculates it.
    f.flags = 0x0003;
    setFormulaTokens(row - 1, col - 1, std::move(f));
}

// Takes 0-based positions, unlike setFormula. The row is noted last, because noteFormulaRow reads
// the formulas stored in it.
void Sheet::setFormulaTokens(int row, int col, Formula f)
{
    Cell &c = cellAt(row, col);
    c.kind = Kind::Formula;
    c.formula = std::make_unique<Formula>(std::move(f));
    noteFormulaRow(row);
}

int Sheet::replaceText(int row, int col, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return 0;
    const QString t = text(row, col);
    QString out;
    int count = 0;
    qsizetype pos = 0;
    while (true) {
        const qsizetype i = indexOfAscii(t, find, pos);
        if (i < 0)
            break;
        // Copies the untouched stretch and the new text, then goes on behind the match in the
        // source text. Replacing "a" by "aa" in "a-A" therefore ends with "aa-aa" and a count of
        // 2.
        out += t.mid(pos, i - pos) + with;
        pos = i + find.size();
        ++count;
    }
    // Without a match nothing is written, so a number or formula cell keeps its type.
    if (count) {
        out += t.mid(pos);
        setText(row, col, out);
    }
    return count;
}

// For a position without a cell, answers with the format a new cell would get there, but does not
// create it.
int Sheet::formatIndex(int row, int col) const
{
    check(row, col);
    const Cell *c = find(row - 1, col - 1);
    if (c)
        return c->xf;
    const Row *r = size_t(row - 1) < rows_.size() ? rows_[size_t(row - 1)].get() : nullptr;
    if (r && r->hasRecord && (r->options & 0x0080))
        return r->xf;
    return columns_[size_t(col - 1)].set ? columns_[size_t(col - 1)].xf : 15;
}

void Sheet::setFormatIndex(int row, int col, int xf)
{
    check(row, col);
    // Tested before cellAt, so a refused index does not leave a new blank cell behind.
    if (xf < 0 || xf >= book_.formatCount())
        throw platform::Error(QStringLiteral("Formatul de celula %1 nu exista.").arg(xf));
    cellAt(row - 1, col - 1).xf = quint16(xf);
}

CellFormat Sheet::format(int row, int col) const
{
    return book_.format(formatIndex(row, col));
}

int Sheet::rowHeight(int row) const
{
    check(row, 1);
    const Row *r = size_t(row - 1) < rows_.size() ? rows_[size_t(row - 1)].get() : nullptr;
    return r && r->hasRecord ? r->height : defaultRowHeight_;
}

void Sheet::setRowHeight(int row, int twips)
{
    check(row, 1);
    Row &r = rowAt(row - 1);
    r.hasRecord = true;
    // Clamped before narrowing to 16 bits: -5 becomes 0 instead of wrapping to a large height.
    r.height = quint16(std::clamp(twips, 0, 8191));
    r.options |= 0x0140; // custom height
}

int Sheet::columnWidth(int col) const
{
    check(1, col);
    const auto &c = columns_[size_t(col - 1)];
    // A column without its own setting takes the sheet default; a default of 8 gives 8 * 256 + 182
    // = 2230.
    return c.set ? c.width : defaultColWidth_ * 256 + 182;
}

void Sheet::setColumnWidth(int col, int width)
{
    check(1, col);
    auto &c = columns_[size_t(col - 1)];
    c.set = true;
    c.width = quint16(std::clamp(width, 0, 65535));
}

bool Sheet::columnHidden(int col) const
{
    check(1, col);
    const auto &c = columns_[size_t(col - 1)];
    return c.set && (c.options & 0x01);
}

QList<CellRange> Sheet::mergedRanges() const
{
    QList<CellRange> out;
    for (const CellRange &m : allMerges())
        out.append({m.firstRow + 1, m.lastRow + 1, m.firstColumn + 1, m.lastColumn + 1});
    return out;
}

void Sheet::merge(const CellRange &r)
{
    check(r.firstRow, r.firstColumn);
    check(r.lastRow, r.lastColumn);
    // The corners may come in either order; they are sorted here because the shifting code expects
    // first <= last.
    addMerge({std::min(r.firstRow, r.lastRow) - 1, std::max(r.firstRow, r.lastRow) - 1,
              std::min(r.firstColumn, r.lastColumn) - 1, std::max(r.firstColumn, r.lastColumn) - 1});
}

// ---- moving rows and columns ----

bool Sheet::refersToThisSheet(int sheetRef) const
{
    // A reference that names this sheet explicitly counts as its own, so "Sheet1!A1" inside Sheet1
    // moves together with a plain A1.
    return sheetRef < 0 || book_.externSheetIs(sheetRef, index_);
}

// Looks through the formulas of a 0-based row and records it in forwardRows_ if one refers to a
// later row of this sheet. shiftRowsBy depends on this list to find formulas above a change, so a
// row has to be noted whenever it receives a formula.
void Sheet::noteFormulaRow(int row)
{
    Row &r = rowAt(row);
    bool forward = false;
    for (Cell &c : r.cells) {
        if (c.kind != Kind::Formula)
            continue;
        // visitRefs writes into what it is given, so the scan runs on copies.
        QByteArray t = c.formula->tokens, e = c.formula->extra;
        formula::visitRefs(t, e, [&](Ref &ref) {
            if (ref.sheetRef >= 0)
                has3d_ = true;
            // A formula in row 4 that covers rows 4 to 8 counts as forward, since 8 > 4.
            if (refersToThisSheet(ref.sheetRef) && std::max(ref.row1, ref.row2) > row)
                forward = true;
        });
    }
    // The flag keeps a row from being listed twice, and lower_bound keeps the list sorted.
    // Overwriting a formula does not clear the mark; a stale entry costs a needless visit and
    // changes nothing.
    if (forward && !r.forward) {
        r.forward = true;
        forwardRows_.insert(std::lower_bound(forwardRows_.begin(), forwardRows_.end(), row), row);
    }
}

// With ownRefs the formula follows a change of this sheet. Without it, the change happened on
// foreignSheet, and plain references are skipped because they mean the sheet that holds the
// formula.
void Sheet::shiftFormula(Formula &f, bool rows, int at, int count, bool ownRefs, int foreignSheet)
{
    auto fn = [&](Ref &r) {
        const bool mine = ownRefs ? refersToThisSheet(r.sheetRef)
                                  : r.sheetRef >= 0 && book_.externSheetIs(r.sheetRef, foreignSheet);
        if (mine)
            formula::shiftRef(r, rows, at, count);
    };
    formula::visitRefs(f.tokens, f.extra, fn);
    // The array record starts with its range: first and last row as 16-bit values, then the two
    // columns as bytes. The range moves by the same rule as an area reference, and stays as it was
    // if the shift removes it entirely.
    if (ownRefs && f.array.size() >= 14) {
        Ref range;
        range.area = true;
        range.row1 = biff::get16(f.array, 0);
        range.row2 = biff::get16(f.array, 2);
        range.col1 = quint8(f.array.at(4));
        range.col2 = quint8(f.array.at(5));
        formula::shiftRef(range, rows, at, count);
        if (!range.error) {
            biff::put16(f.array, 0, quint16(range.row1));
            biff::put16(f.array, 2, quint16(range.row2));
            f.array[4] = char(range.col1);
            f.array[5] = char(range.col2);
        }
        const int cce = biff::get16(f.array, 12);
        if (14 + cce <= f.array.size()) {
            // Byte 12 holds the token length. With a length of 7, the tokens are bytes 14 to 20
            // and the extra data starts at 21. The record is rebuilt only if all its tokens were
            // understood.
            QByteArray t = f.array.mid(14, cce), e = f.array.mid(14 + cce);
            if (formula::visitRefs(t, e, fn))
                f.array = f.array.left(14) + t + e;
        }
    }
}

// Visits every formula, because forwardRows_ covers references to this sheet and says nothing
// about those to another one.
void Sheet::shiftForeignRefs(int sheetIndex, bool rows, int at, int count)
{
    for (auto &r : rows_)
        if (r)
            for (Cell &c : r->cells)
                if (c.kind == Kind::Formula)
                    shiftFormula(*c.formula, rows, at, count, false, sheetIndex);
}

void Sheet::addMerge(const CellRange &m)
{
    // Ranges over several rows are appended unsorted; one-row ranges go in by row, which the
    // binary searches on flatMerges_ need.
    if (m.firstRow != m.lastRow) {
        tallMerges_.push_back(m);
        return;
    }
    auto it = std::upper_bound(flatMerges_.begin(), flatMerges_.end(), m.firstRow,
                               [](int row, const CellRange &x) { return row < x.firstRow; });
    flatMerges_.insert(it, m);
}

// Returns a separate vector, so a caller may add merges while walking through it.
std::vector<CellRange> Sheet::allMerges() const
{
    std::vector<CellRange> all = flatMerges_;
    all.insert(all.end(), tallMerges_.begin(), tallMerges_.end());
    std::stable_sort(all.begin(), all.end(), [](const CellRange &a, const CellRange &b) {
        return std::tie(a.firstRow, a.firstColumn) < std::tie(b.firstRow, b.firstColumn);
    });
    return all;
}

void Sheet::shiftMerges(bool rows, int at, int count)
{
    auto shifted = [&](const CellRange &m, CellRange &out) {
        Ref r;
        r.area = true;
        r.row1 = m.firstRow;
        r.row2 = m.lastRow;
        r.col1 = m.firstColumn;
        r.col2 = m.lastColumn;
        formula::shiftRef(r, rows, at, count);
        out = {r.row1, r.row2, r.col1, r.col2};
        // A merge is dropped when its cells are all deleted or when one cell remains: A1:B1
        // becomes A1:A1 after column B is deleted.
        return !r.error && !(r.row1 == r.row2 && r.col1 == r.col2);
    };
    std::vector<CellRange> tall;
    // The list is emptied first because addMerge sorts the survivors anew: a two-row merge that
    // loses a row belongs in flatMerges_ afterwards.
    tall.swap(tallMerges_);
    if (!rows) {
        // Columns: every merge may move.
        std::vector<CellRange> flat;
        flat.swap(flatMerges_);
        tall.insert(tall.end(), flat.begin(), flat.end());
    } else {
        // Rows: only the one-row merges from `at` down move, all alike.
        auto it = std::lower_bound(flatMerges_.begin(), flatMerges_.end(), at,
                                   [](const CellRange &x, int row) { return x.firstRow < row; });
        // Closes the gaps of dropped merges in place. The survivors all move by the same count, so
        // their row order holds.
        auto out = it;
        for (; it != flatMerges_.end(); ++it) {
            CellRange m;
            if (shifted(*it, m))
                *out++ = m;
        }
        flatMerges_.erase(out, flatMerges_.end());
    }
    for (const CellRange &m : tall) {
        CellRange moved;
        if (shifted(m, moved))
            addMerge(moved);
    }
}

void Sheet::shiftElsewhere(bool rows, int at, int count)
{
    shiftMerges(rows, at, count);
    book_.shiftRefsToSheet(*this, rows, at, count);
}

// Expects rows_ to be rearranged already; `at` and count describe the change in the old numbering.
// Inserting 2 rows at index 5 starts the first loop at 7, past the new empty rows; a deletion
// starts at `at`.
void Sheet::shiftRowsBy(int at, int count)
{
    // Only formulas in the moved rows and formulas that refer to later rows can change.
    const size_t from = size_t(count > 0 ? at + count : at);
    for (size_t r = from; r < rows_.size(); ++r)
        if (rows_[r])
            for (Cell &c : rows_[r]->cells)
                if (c.kind == Kind::Formula)
                    shiftFormula(*c.formula, true, at, count, true, -1);
    for (int fr : forwardRows_) {
        // Rows from `at` on were handled by the first loop, and a second pass would shift their
        // references twice. The sorted list allows stopping here.
        if (fr >= at)
            break;
        if (size_t(fr) < rows_.size() && rows_[size_t(fr)])
            for (Cell &c : rows_[size_t(fr)]->cells)
                if (c.kind == Kind::Formula)
                    shiftFormula(*c.formula, true, at, count, true, -1);
    }
    shiftElsewhere(true, at, count);
}

void Sheet::insertRows(int row, int count)
{
    check(row, 1);
    if (count <= 0)
        return;
    const int at = row - 1;
    const int last = lastRow();
    // Both limits are tested before anything moves. With the last used row at 65530, inserting 10
    // rows above it would need 65540 rows and is refused; without cells at or below `at`, only the
    // new rows must fit.
    if (at + count > formula::MaxRow + 1 || (last > at && last + count > formula::MaxRow + 1))
        throw platform::Error(msgTooManyRows(name_));
    if (size_t(at) < rows_.size()) {
        const size_t old = rows_.size();
        rows_.resize(old + size_t(count));
        // The ranges overlap, so the move runs from the end. Moved-from pointers are null, which
        // leaves the inserted rows empty.
        std::move_backward(rows_.begin() + at, rows_.begin() + qsizetype(old), rows_.end());
        while (!rows_.empty() && !rows_.back())
            rows_.pop_back();
    }
    // Adding the same count to all entries from `at` on keeps the list sorted.
    for (auto it = std::lower_bound(forwardRows_.begin(), forwardRows_.end(), at); it != forwardRows_.end(); ++it)
        *it += count;
    shiftRowsBy(at, count);
}

void Sheet::deleteRows(int row, int count)
{
    check(row, 1);
    if (count <= 0)
        return;
    const int at = row - 1;
    // Limits the deletion to the sheet's end: 100 rows from row 65530 become 7.
    count = std::min(count, formula::MaxRow + 1 - at);
    if (size_t(at) < rows_.size()) {
        const size_t end = std::min(rows_.size(), size_t(at + count));
        // The cells are taken off the column counts while they still exist; erasing the rows
        // destroys them.
        for (size_t r = size_t(at); r < end; ++r)
            if (rows_[r])
                for (const Cell &c : rows_[r]->cells)
                    addCellCount(c.col, -1);
        rows_.erase(rows_.begin() + at, rows_.begin() + qsizetype(end));
    }
    // Entries above the deletion stay, those inside vanish, and those below move up with their
    // rows.
    std::vector<int> kept;
    for (int fr : forwardRows_) {
        if (fr < at)
            kept.push_back(fr);
        else if (fr >= at + count)
            kept.push_back(fr - count);
    }
    forwardRows_.swap(kept);
    shiftRowsBy(at, -count);
}

// Adjusts a formula that was already copied from the source block srcFirst..srcLast to a place
// delta further on. Relative coordinates inside the block follow the copy; absolute ones and those
// outside stay. With block 5 to 6 and delta 4, a relative 5 becomes 9 and a 2 stays 2.
void Sheet::copyFormula(Formula &f, bool rows, int srcFirst, int srcLast, int delta)
{
    const int max = rows ? formula::MaxRow : formula::MaxColumn;
    formula::visitRefs(f.tokens, f.extra, [&](Ref &r) {
        if (!refersToThisSheet(r.sheetRef))
            return;
        int &a = rows ? r.row1 : r.col1;
        int &b = rows ? r.row2 : r.col2;
        // An anchor moves whatever its flags say, so that a copied array cell points at the anchor
        // in the copy.
        const bool relA = r.anchor || (rows ? r.row1Rel : r.col1Rel);
        const bool relB = r.anchor || (rows ? r.row2Rel : r.col2Rel);
        auto move = [&](int &v, bool rel) {
            if (rel && v >= srcFirst && v <= srcLast)
                v += delta;
        };
        move(a, relA);
        if (r.area)
            move(b, relB);
        else
            b = a;
        // A reference pushed off the sheet becomes an error; its coordinates are still clamped so
        // that they remain valid indices.
        if (a < 0 || a > max || b < 0 || b > max) {
            r.error = true;
            a = std::clamp(a, 0, max);
            b = std::clamp(b, 0, max);
            return;
        }
        // One end may pass the other. With block 5 to 6 and delta -5, the area 4 to 6 turns into 4
        // to 1 and is put back as 1 to 4; the relative flags go with their coordinates.
        if (a > b) {
            std::swap(a, b);
            if (rows)
                std::swap(r.row1Rel, r.row2Rel);
            else
                std::swap(r.col1Rel, r.col2Rel);
        }
    });
    if (f.array.size() >= 6) {
        if (rows) {
            const int r1 = biff::get16(f.array, 0), r2 = biff::get16(f.array, 2);
            // The array's range moves if it lies wholly inside the copied block and the target
            // fits the sheet.
            if (r1 >= srcFirst && r2 <= srcLast && r2 + delta <= max && r1 + delta >= 0) {
                biff::put16(f.array, 0, quint16(r1 + delta));
                biff::put16(f.array, 2, quint16(r2 + delta));
            }
        } else {
            const int c1 = quint8(f.array.at(4)), c2 = quint8(f.array.at(5));
            if (c1 >= srcFirst && c2 <= srcLast && c2 + delta <= max && c1 + delta >= 0) {
                f.array[4] = char(c1 + delta);
                f.array[5] = char(c2 + delta);
            }
        }
    }
}

void Sheet::insertRowCopies(int firstRow, int lastRow, int destRow, int count)
{
    check(firstRow, 1);
    check(lastRow, 1);
    check(destRow, 1);
    if (count <= 0)
        return;
    if (lastRow < firstRow)
        std::swap(firstRow, lastRow);
    int s0 = firstRow - 1, s1 = lastRow - 1;
    const int d = destRow - 1;
    // Inserting in the middle would tear the source block apart; its first row is allowed, because
    // the whole block then moves down.
    if (d > s0 && d <= s1)
        throw platform::Error(QStringLiteral("Randurile %1-%2 nu pot fi copiate in interiorul lor (foaia \"%3\").")
                                  .arg(firstRow).arg(lastRow).arg(name_));
    const int h = s1 - s0 + 1;
    // Multiplied in 64 bits so that a large count cannot overflow before the test.
    if (qint64(h) * count > formula::MaxRow + 1)
        throw platform::Error(msgTooManyRows(name_));
    const int n = h * count;
    insertRows(destRow, n);
    // The insertion pushed the source down too. Copying rows 5-6 twice to row 5 gives n = 4, so s0
    // goes from 4 to 8 and the copies fill indices 4 to 7.
    if (d <= s0) {
        s0 += n;
        s1 += n;
    }
    for (int j = 0; j < count; ++j) {
        for (int k = 0; k < h; ++k) {
            const int src = s0 + k;
            const int dst = d + j * h + k;
            if (size_t(src) >= rows_.size() || !rows_[size_t(src)])
                continue;
            auto copy = std::make_unique<Row>(*rows_[size_t(src)]);
            // With the source's flag still set, noteFormulaRow would take the new row as already
            // listed and leave it out of forwardRows_.
            copy->forward = false;
            for (Cell &c : copy->cells) {
                addCellCount(c.col, 1);
                if (c.kind == Kind::Formula)
                    copyFormula(*c.formula, true, s0, s1, dst - src);
            }
            // insertRows trims null rows at the end, so the target can lie beyond rows_.
            if (size_t(dst) >= rows_.size())
                rows_.resize(size_t(dst) + 1);
            const bool hasFormula = std::any_of(copy->cells.begin(), copy->cells.end(),
                                                [](const Cell &c) { return c.kind == Kind::Formula; });
            rows_[size_t(dst)] = std::move(copy);
            if (hasFormula)
                noteFormulaRow(dst);
        }
    }
    // Merges wholly inside the block are collected first, since addMerge changes the very vectors
    // being searched.
    std::vector<CellRange> inBlock;
    auto lo = std::lower_bound(flatMerges_.begin(), flatMerges_.end(), s0,
                               [](const CellRange &x, int row) { return x.firstRow < row; });
    for (; lo != flatMerges_.end() && lo->firstRow <= s1; ++lo)
        inBlock.push_back(*lo);
    for (const CellRange &r : tallMerges_)
        if (r.firstRow >= s0 && r.lastRow <= s1)
            inBlock.push_back(r);
    for (const CellRange &r : inBlock)
        for (int j = 0; j < count; ++j) {
            // With s0 = 8, d = 4 and h = 2, the second copy gets 4 + 2 - 8 = -2, so a merge in row
            // 8 is repeated in row 6.
            const int delta = d + j * h - s0;
            addMerge({r.firstRow + delta, r.lastRow + delta, r.firstColumn, r.lastColumn});
        }
}

void Sheet::insertColumnCopies(int firstCol, int lastCol, int destCol, int count)
{
    check(1, firstCol);
    check(1, lastCol);
    check(1, destCol);
    if (count <= 0)
        return;
    if (lastCol < firstCol)
        std::swap(firstCol, lastCol);
    int c0 = firstCol - 1, c1 = lastCol - 1;
    const int d = destCol - 1;
    if (d > c0 && d <= c1)
        throw platform::Error(QStringLiteral("Coloanele %1-%2 nu pot fi copiate in interiorul lor (foaia \"%3\").")
                                  .arg(firstCol).arg(lastCol).arg(name_));
    const int w = c1 - c0 + 1;
    const qint64 n64 = qint64(w) * count;
    const int last = lastColumn();
    // Tested in 64 bits and before any change, so a refused insertion leaves the sheet as it was.
    if (d + n64 > formula::MaxColumn + 1 || (last > d && last + n64 > formula::MaxColumn + 1))
        throw platform::Error(msgTooManyColumns(name_));
    const int n = int(n64);

    // Move what lies at the destination and to its right.
    for (auto &r : rows_) {
        if (!r)
            continue;
        for (Cell &c : r->cells)
            if (c.col >= d)
                c.col = quint16(c.col + n);
    }
    // Runs from right to left so that each entry is read before it is overwritten. With d = 2 and
    // n = 3, column 7 takes over from 4, and columns 2 to 4 are cleared for the copies.
    for (int c = formula::MaxColumn; c >= d; --c) {
        const int from = c - n;
        columnCells_[size_t(c)] = from >= d ? columnCells_[size_t(from)] : 0;
        columns_[size_t(c)] = from >= d ? columns_[size_t(from)] : detail::ColumnInfo{};
    }
    // Columns have no counterpart to forwardRows_, so the formulas of every row are visited.
    for (auto &r : rows_)
        if (r)
            for (Cell &c : r->cells)
                if (c.kind == Kind::Formula)
                    shiftFormula(*c.formula, false, d, n, true, -1);
    shiftElsewhere(false, d, n);
    // The source block has moved as well when the new columns were put at or before it.
    if (d <= c0) {
        c0 += n;
        c1 += n;
    }

    for (size_t ri = 0; ri < rows_.size(); ++ri) {
        auto &r = rows_[ri];
        if (!r)
            continue;
        // Copies are gathered apart, because appending to the row's cells during the loop could
        // move them in memory.
        std::vector<Cell> added;
        for (const Cell &c : r->cells) {
            if (c.col < c0 || c.col > c1)
                continue;
            for (int j = 0; j < count; ++j) {
                Cell copy(c);
                const int delta = d + j * w - c0;
                copy.col = quint16(c.col + delta);
                if (copy.kind == Kind::Formula)
                    copyFormula(*copy.formula, false, c0, c1, delta);
                added.push_back(std::move(copy));
            }
        }
        if (added.empty())
            continue;
        for (Cell &c : added) {
            addCellCount(c.col, 1);
            r->cells.push_back(std::move(c));
        }
        // Brings back the column order that find and cellAt search by; the copies were appended at
        // the end.
        std::sort(r->cells.begin(), r->cells.end(), [](const Cell &a, const Cell &b) { return a.col < b.col; });
        noteFormulaRow(int(ri));
    }
    // Column settings are copied after the shift, with c0 already pointing at the moved source.
    for (int j = 0; j < count; ++j)
        for (int k = 0; k < w; ++k)
            columns_[size_t(d + j * w + k)] = columns_[size_t(c0 + k)];
    for (const CellRange &r : allMerges()) {
        // A merge that reaches outside the copied columns is not repeated.
        if (r.firstColumn < c0 || r.lastColumn > c1)
            continue;
        for (int j = 0; j < count; ++j) {
            const int delta = d + j * w - c0;
            addMerge({r.firstRow, r.lastRow, r.firstColumn + delta, r.lastColumn + delta});
        }
    }
}

} // namespace xls
