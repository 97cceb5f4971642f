// Reading and writing the records of one worksheet.
#include "platform/base/Error.h"
#include "platform/xls/Messages.h"
#include "platform/xls/Sheet.h"
#include "platform/xls/Workbook.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace xls {

using namespace biff;
using detail::Cell;
using detail::Kind;
using RowData = detail::Row;

namespace {

// Unpacks the 4-byte number of an Rk or MulRk record. Bit 0x02 means a signed integer in the upper
// 30 bits, otherwise they are the top of a double; bit 0x01 asks for a division by 100. For 0x134B
// both bits are set: 0x134B >> 2 is 1234, so the result is 12.34.
double rk(quint32 v)
{
    double d;
    if (v & 0x02) {
        d = double(qint32(v) >> 2);
    } else {
        // The two flag bits are masked off, or they would end up in the fraction of the double.
        const quint64 bits = quint64(v & 0xFFFFFFFC) << 32;
        std::memcpy(&d, &bits, 8);
    }
    return v & 0x01 ? d / 100 : d;
}

// A shared formula as its ShrFmla record gives it, held until all cells are read, because formulas
// that refer to it can come before it.
struct Shared {
    QByteArray tokens;
    QByteArray extra;
    int row1, row2, col1, col2;
};

} // namespace

// Fills a new sheet with the kind of records load() keeps from a file. Columns and merges are not
// stored as records; colInfoSlot_ and mergeSlot_ say where write() puts them, so each slot is
// taken right after the record it has to follow.
void Sheet::makeDefault(bool first)
{
    bof_ = Out().u16(0x0600).u16(0x0010).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06).b;
    pre_.clear();
    post_.clear();
    auto add = [](std::vector<Record> &v, quint16 type, const QByteArray &d) {
        Record r;
        r.type = type;
        r.data = d;
        v.push_back(r);
    };
    add(pre_, CalcMode, Out().u16(1).b);
    add(pre_, CalcCount, Out().u16(100).b);
    add(pre_, RefMode, Out().u16(1).b);
    add(pre_, Iteration, Out().u16(0).b);
    add(pre_, Delta, Out().f64(0.001).b);
    add(pre_, SaveRecalc, Out().u16(1).b);
    add(pre_, PrintHeaders, Out().u16(0).b);
    add(pre_, PrintGridlines, Out().u16(0).b);
    add(pre_, GridSet, Out().u16(1).b);
    add(pre_, Guts, Out().u16(0).u16(0).u16(0).u16(0).b);
    add(pre_, DefaultRowHeight, Out().u16(0).u16(255).b);
    add(pre_, WsBool, Out().u16(0x04C1).b);
    add(pre_, Header, {});
    add(pre_, Footer, {});
    add(pre_, HCenter, Out().u16(0).b);
    add(pre_, VCenter, Out().u16(0).b);
    add(pre_, Setup, Out().u16(9).u16(100).u16(1).u16(1).u16(1).u16(0x0083).u16(600).u16(600).f64(0.5).f64(0.5).u16(1).b);
    add(pre_, DefColWidth, Out().u16(8).b);
    // pre_ holds 18 records here, so the slot is 18, one past DefColWidth. A slot equal to the
    // size is valid, because the loop in write() makes one turn more than there are records.
    colInfoSlot_ = pre_.size();
    add(post_, Window2, Out().u16(first ? 0x06B6 : 0x00B6).u16(0).u16(0).u32(64).u16(0).u16(0).u32(0).b);
    add(post_, Selection, Out().u8(3).u16(0).u16(0).u16(0).u16(1).u16(0).u16(0).u8(0).u8(0).b);
    mergeSlot_ = post_.size();
}

QString Sheet::footer() const
{
    for (const Record &r : pre_) {
        if (r.type == Footer) {
            if (r.data.isEmpty())
                return {};
            Cursor c(r.data, name_);
            return c.string16();
        }
    }
    return {};
}

// Changes the first Footer record in place, so its position among the page records stays. The text
// is cut to 255 characters, and an empty code leaves a record without data, which footer() reads
// back as an empty string.
void Sheet::setFooter(const QString &code)
{
    const QByteArray data = code.isEmpty() ? QByteArray() : Out().string16(code.left(255)).b;
    for (Record &r : pre_) {
        if (r.type == Footer) {
            r.data = data;
            return;
        }
    }
    // A sheet read without a footer gets one before its column settings.
    Record r;
    r.type = Footer;
    r.data = data;
    pre_.insert(pre_.begin() + qsizetype(colInfoSlot_), r);
    // Without this step write() would put the columns in front of the new footer.
    ++colInfoSlot_;
}

// Reads the records between recs[first], the sheet's Bof, and recs[end], its Eof. What is not
// understood is kept raw in pre_ or post_, so that write() can give it back. Pointers to shared
// formulas are resolved last. The workbook's strings must be loaded before, as LabelSst indexes
// are checked against them.
void Sheet::load(const std::vector<Record> &recs, size_t first, size_t end, const QString &what)
{
    bof_ = recs[first].data;
    // Becomes true at Dimensions or the first row or cell record; from then on raw records go to
    // post_ instead of pre_.
    bool tableStarted = false;
    bool colInfoSeen = false, mergeSeen = false;
    bool lastParsed = false;
    // Points at the latest formula cell, for the records that belong to it. It is cleared before
    // another cell can be added, so that it is not used after the cells have changed.
    Cell *lastFormula = nullptr;
    int lastFormulaRow = -1;
    QHash<quint32, Shared> shared;
    std::vector<std::pair<int, int>> sharedUsers;
    // Packs a cell position into one number: row 5, column 3 gives 5 * 256 + 3 = 1283.
    auto key = [](int r, int c) { return quint32(r) << 8 | quint32(c & 0xFF); };
    // Gives the cell for a record, and throws if it lies outside the sheet. The old formula is
    // dropped so that a cell named by two records does not keep it; the caller sets the kind and
    // value.
    auto place = [&](int row, int col, quint16 xf) -> Cell & {
        if (row > formula::MaxRow || col > formula::MaxColumn)
            throw platform::Error(msgDamaged(what));
        Cell &c = cellAt(row, col);
        c.formula.reset();
        c.xf = xf;
        return c;
    };

    for (size_t i = first + 1; i < end; ++i) {
        const Record &r = recs[i];
        Cursor c(r.data, what);
        bool parsed = true;
        if (r.type == Bof) {
            // An embedded chart: kept whole where it stood.
            int depth = 1;
            auto &target = tableStarted ? post_ : pre_;
            target.push_back(r);
            // Nested Bof records raise the depth, so the copy ends at the Eof that matches the
            // first one. i then stands on that Eof and the outer loop goes on behind it.
            while (++i < end) {
                target.push_back(recs[i]);
                if (recs[i].type == Bof)
                    ++depth;
                else if (recs[i].type == Eof && --depth == 0)
                    break;
            }
            lastParsed = false;
            continue;
        }
        if (r.type != StringRec && r.type != Array && r.type != ShrFmla && r.type != Table && r.type != Continue)
            lastFormula = nullptr;
        switch (r.type) {
        // Both hold positions in the old stream, which no longer fit once the sheet is written
        // again, so they are dropped.
        case Index:
        case DbCell:
            break;
        case Dimensions:
            tableStarted = true;
            break;
        case ColInfo: {
            if (!colInfoSeen) {
                colInfoSlot_ = pre_.size();
                colInfoSeen = true;
            }
            const int c1 = c.u16(), c2 = c.u16();
            const quint16 width = c.u16(), xf = c.u16(), options = c.u16();
            // A last column past the sheet's end is clipped, and a first column greater than the
            // last sets nothing.
            for (int k = c1; k <= std::min(c2, formula::MaxColumn); ++k)
                columns_[size_t(k)] = {true, width, xf, options};
            break;
        }
        case DefaultRowHeight:
            c.u16();
            defaultRowHeight_ = c.u16();
            parsed = false;
            break;
        case DefColWidth:
            defaultColWidth_ = c.u16();
            parsed = false;
            break;
        case biff::Row: {
            tableStarted = true;
            const int row = c.u16();
            c.skip(4);
            const quint16 height = c.u16();
            c.skip(4);
            const quint16 options = c.u16();
            const quint16 xf = c.u16();
            RowData &rw = rowAt(row);
            rw.hasRecord = true;
            rw.height = height & 0x7FFF;
            rw.options = options;
            rw.xf = xf & 0x0FFF;
            break;
        }
        case Blank: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            place(row, col, c.u16()).kind = Kind::Blank;
            break;
        }
        case MulBlank: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            // Row, first and last column take 6 bytes and each format index 2, so a record of 14
            // bytes holds (14 - 6) / 2 = 4 cells. The last column itself is not read.
            const int n = int((r.data.size() - 6) / 2);
            for (int k = 0; k < n; ++k)
                place(row, col + k, c.u16()).kind = Kind::Blank;
            break;
        }
        case Number: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            Cell &cell = place(row, col, c.u16());
            cell.kind = Kind::Number;
            cell.number = c.f64();
            break;
        }
        case Rk: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            Cell &cell = place(row, col, c.u16());
            cell.kind = Kind::Number;
            cell.number = rk(c.u32());
            break;
        }
        case MulRk: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            const int n = int((r.data.size() - 6) / 6);
            for (int k = 0; k < n; ++k) {
                Cell &cell = place(row, col + k, c.u16());
                cell.kind = Kind::Number;
                cell.number = rk(c.u32());
            }
            break;
        }
        case LabelSst: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            const quint16 xf = c.u16();
            const quint32 sst = c.u32();
            Cell &cell = place(row, col, xf);
            cell.kind = Kind::Text;
            // An index past the string table becomes an empty text, so the cell does not point at
            // a missing entry.
            cell.str = sst < quint32(book_.stringCount()) ? int(sst) : book_.addString(QString());
            break;
        }
        case Label:
        case RString: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            const quint16 xf = c.u16();
            const QString text = c.string16();
            Cell &cell = place(row, col, xf);
            cell.kind = Kind::Text;
            cell.str = book_.addString(text);
            break;
        }
        case BoolErr: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            Cell &cell = place(row, col, c.u16());
            cell.boolErr = c.u8();
            cell.kind = c.u8() ? Kind::Error : Kind::Boolean;
            break;
        }
        case biff::Formula: {
            tableStarted = true;
            const int row = c.u16(), col = c.u16();
            const quint16 xf = c.u16();
            auto f = std::make_unique<xls::Formula>();
            f->result = c.bytes(8);
            f->flags = c.u16();
            c.u32();
            const int cce = c.u16();
            f->tokens = c.bytes(cce);
            f->extra = c.bytes(c.left());
            Cell &cell = place(row, col, xf);
            cell.kind = Kind::Formula;
            // Five bytes starting with 0x01 are a pointer to the cell where a shared or array
            // formula is stored. The position is noted and looked up after the last record.
            if (f->tokens.size() == 5 && f->tokens.at(0) == 0x01)
                sharedUsers.push_back({row, col});
            cell.formula = std::move(f);
            lastFormula = &cell;
            lastFormulaRow = row;
            break;
        }
        case StringRec:
            if (lastFormula) {
                Cursor s(r.data, what);
                lastFormula->formula->cachedText = s.string16();
            }
            break;
        case Array:
            if (lastFormula)
                lastFormula->formula->array = r.data;
            break;
        case Table:
            if (lastFormula)
                lastFormula->formula->table = r.data;
            break;
        case ShrFmla: {
            Shared s;
            s.row1 = c.u16();
            s.row2 = c.u16();
            s.col1 = c.u8();
            s.col2 = c.u8();
            c.skip(2);
            const int cce = c.u16();
            s.tokens = c.bytes(cce);
            s.extra = c.bytes(c.left());
            shared.insert(key(s.row1, s.col1), s);
            // The pointer in a formula may name the cell that the ShrFmla record follows rather
            // than the corner of the range, so the formula is filed under both.
            if (lastFormula)
                shared.insert(key(lastFormulaRow, lastFormula->col), s);
            break;
        }
        case MergedCells: {
            if (!mergeSeen) {
                mergeSlot_ = post_.size();
                mergeSeen = true;
            }
            const int n = c.u16();
            for (int k = 0; k < n; ++k) {
                CellRange m;
                m.firstRow = c.u16();
                m.lastRow = c.u16();
                m.firstColumn = c.u16();
                m.lastColumn = c.u16();
                // The test comes after all four fields are read, so a skipped range leaves the
                // cursor at the start of the next one.
                if (m.lastRow > formula::MaxRow || m.lastColumn > formula::MaxColumn || m.firstRow > m.lastRow
                    || m.firstColumn > m.lastColumn)
                    continue;
                addMerge(m);
            }
            break;
        }
        case Continue:
            // A Continue shares the fate of the record it extends: dropped with a parsed one, kept
            // with a raw one.
            parsed = lastParsed;
            break;
        default:
            parsed = false;
            break;
        }
        if (!parsed)
            (tableStarted ? post_ : pre_).push_back(r);
        lastParsed = parsed;
    }
    if (!colInfoSeen) {
        colInfoSlot_ = pre_.size();
        // Without a ColInfo in the file the columns go behind the last DefColWidth, or to the end
        // of pre_ if there is none.
        for (size_t k = 0; k < pre_.size(); ++k)
            if (pre_[k].type == DefColWidth)
                colInfoSlot_ = k + 1;
    }
    if (!mergeSeen) {
        mergeSlot_ = post_.size();
        // Without merges in the file the slot goes behind the last of these view records, so that
        // merges added later come out after them.
        for (size_t k = 0; k < post_.size(); ++k) {
            const quint16 t = post_[k].type;
            if (t == Window2 || t == 0x00A0 || t == Pane || t == Selection)
                mergeSlot_ = k + 1;
        }
    }
    for (const auto &[row, col] : sharedUsers) {
        Cell *cell = const_cast<Cell *>(find(row, col));
        if (!cell || !cell->formula)
            continue;
        const QByteArray &t = cell->formula->tokens;
        // Bytes 1 to 4 hold the row and column pointed to: 01 05 00 03 00 means row 5, column 3.
        // If nothing is filed there, as for an array formula, the tokens stay as they are.
        const int r0 = get16(t, 1), c0 = get16(t, 3);
        auto it = shared.find(key(r0, c0));
        if (it == shared.end())
            continue;
        cell->formula->tokens = formula::materialize(it->tokens, row, col);
        cell->formula->extra = it->extra;
        // The cell now has a formula of its own, so the bit that marks it as shared must go.
        cell->formula->flags &= quint16(~0x0008);
    }
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r] && std::any_of(rows_[r]->cells.begin(), rows_[r]->cells.end(),
                                    [](const Cell &c) { return c.kind == Kind::Formula; }))
            noteFormulaRow(int(r));
}

// Writes the raw records in the order load() kept them, with rows, columns and merges made anew.
// stringMap turns a cell's string index into its place in the table that Workbook::toBytes()
// writes.
void Sheet::write(QByteArray &s, const std::vector<int> &stringMap) const
{
    writeRecord(s, Bof, bof_);
    auto colInfos = [&]() {
        int c = 0;
        while (c <= formula::MaxColumn) {
            const auto &info = columns_[size_t(c)];
            int e = c;
            // Neighbouring columns with equal settings share one record: if 2 to 4 match, c is 2
            // and e is 4.
            while (e + 1 <= formula::MaxColumn && columns_[size_t(e + 1)] == info)
                ++e;
            if (info.set)
                writeRecord(s, ColInfo, Out().u16(quint16(c)).u16(quint16(e)).u16(info.width).u16(info.xf)
                                            .u16(info.options).u16(0).b);
            c = e + 1;
        }
    };
    for (size_t i = 0; i <= pre_.size(); ++i) {
        if (i == colInfoSlot_)
            colInfos();
        if (i < pre_.size())
            writeRecord(s, pre_[i].type, pre_[i].data);
    }
    const int lastR = lastRow();
    const int lastC = lastColumn();
    int firstR = 0;
    while (firstR < lastR && (!rows_[size_t(firstR)] || rows_[size_t(firstR)]->cells.empty()))
        ++firstR;
    int firstC = 0;
    while (firstC < lastC && columnCells_[size_t(firstC)] == 0)
        ++firstC;
    writeRecord(s, Dimensions, Out().u32(quint32(lastR ? firstR : 0)).u32(quint32(lastR)).u16(quint16(lastC ? firstC : 0))
                                   .u16(quint16(lastC)).u16(0).b);

    // Rows in blocks of 32: the row records, then their cells.
    for (size_t block = 0; block < rows_.size(); block += 32) {
        const size_t stop = std::min(rows_.size(), block + 32);
        for (size_t r = block; r < stop; ++r) {
            const RowData *row = rows_[r].get();
            if (!row || (!row->hasRecord && row->cells.empty()))
                continue;
            const int c1 = row->cells.empty() ? 0 : row->cells.front().col;
            // The end column is one past the last cell: cells in columns 2 to 5 give 2 and 6. This
            // needs the cells sorted by column.
            const int c2 = row->cells.empty() ? 0 : row->cells.back().col + 1;
            const quint16 height = row->hasRecord ? row->height : defaultRowHeight_;
            const quint16 options = row->hasRecord ? quint16(row->options | 0x0100) : quint16(0x0100);
            writeRecord(s, biff::Row, Out().u16(quint16(r)).u16(quint16(c1)).u16(quint16(c2)).u16(height).u16(0).u16(0)
                                          .u16(options).u16(row->hasRecord ? row->xf : 15).b);
        }
        for (size_t r = block; r < stop; ++r) {
            const RowData *row = rows_[r].get();
            if (!row)
                continue;
            for (const Cell &c : row->cells) {
                Out o;
                o.u16(quint16(r)).u16(c.col).u16(c.xf);
                switch (c.kind) {
                case Kind::Blank:
                    writeRecord(s, Blank, o.b);
                    break;
                case Kind::Number:
                    writeRecord(s, Number, o.f64(c.number).b);
                    break;
                case Kind::Text: {
                    const int mapped = c.str >= 0 && size_t(c.str) < stringMap.size() ? stringMap[size_t(c.str)] : -1;
                    writeRecord(s, LabelSst, o.u32(quint32(std::max(mapped, 0))).b);
                    break;
                }
                case Kind::Boolean:
                case Kind::Error:
                    writeRecord(s, BoolErr, o.u8(c.boolErr).u8(c.kind == Kind::Error ? 1 : 0).b);
                    break;
                case Kind::Formula: {
                    const xls::Formula &f = *c.formula;
                    // Bit 0x0008 goes, since no shared formulas are written, and 0x0002 is set:
                    // flags of 0x0009 come out as 0x0003. The zero fills the 4 bytes that load()
                    // passes over.
                    o.raw(f.result).u16(quint16((f.flags & ~0x0008) | 0x0002)).u32(0)
                        .u16(quint16(f.tokens.size())).raw(f.tokens).raw(f.extra);
                    writeRecord(s, biff::Formula, o.b);
                    // load() ties these records to the formula before them, so no other cell may
                    // come in between.
                    if (!f.array.isEmpty())
                        writeRecord(s, Array, f.array);
                    if (!f.table.isEmpty())
                        writeRecord(s, Table, f.table);
                    // A result with 0xFF in its last two bytes and 0 in the first stands for a
                    // text, which follows in a record of its own.
                    if (f.result.size() == 8 && quint8(f.result.at(6)) == 0xFF && quint8(f.result.at(7)) == 0xFF
                        && f.result.at(0) == 0)
                        writeRecord(s, StringRec, Out().string16(f.cachedText).b);
                    break;
                }
                }
            }
        }
    }
    const std::vector<CellRange> merges_ = allMerges();
    auto merges = [&]() {
        // One record takes at most 1026 ranges, or 2 + 1026 * 8 = 8210 bytes. With 2000 merges the
        // records hold 1026 and 974; with none, no record is written.
        for (size_t i = 0; i < merges_.size(); i += 1026) {
            const size_t n = std::min<size_t>(1026, merges_.size() - i);
            Out o;
            o.u16(quint16(n));
            for (size_t k = i; k < i + n; ++k)
                o.u16(quint16(merges_[k].firstRow)).u16(quint16(merges_[k].lastRow))
                    .u16(quint16(merges_[k].firstColumn)).u16(quint16(merges_[k].lastColumn));
            writeRecord(s, MergedCells, o.b);
        }
    };
    for (size_t i = 0; i <= post_.size(); ++i) {
        if (i == mergeSlot_)
            merges();
        if (i < post_.size())
            writeRecord(s, post_[i].type, post_[i].data);
    }
    writeRecord(s, Eof, {});
}

} // namespace xls
