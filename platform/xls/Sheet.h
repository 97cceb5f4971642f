#pragma once

#include "platform/xls/Biff.h"
#include "platform/xls/Format.h"
#include "platform/xls/Formula.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace xls {

class Workbook;

// A block of cells, rows and columns counted from 1.
struct CellRange {
    int firstRow = 1, lastRow = 1, firstColumn = 1, lastColumn = 1;
    bool operator==(const CellRange &) const = default;
};

enum class ValueType { Empty, Blank, Number, Text, Boolean, Error };

namespace detail {

enum class Kind : quint8 { Blank, Number, Text, Boolean, Error, Formula };

struct Cell {
    quint16 col = 0;
    quint16 xf = 15;
    Kind kind = Kind::Blank;
    quint8 boolErr = 0;
    double number = 0;
    int str = -1; // index into the workbook's strings
    std::unique_ptr<Formula> formula;

    Cell() = default;
    Cell(const Cell &o);
    Cell &operator=(const Cell &o);
    Cell(Cell &&) noexcept = default;
    Cell &operator=(Cell &&) noexcept = default;
};

struct Row {
    std::vector<Cell> cells; // ordered by column
    bool hasRecord = false;
    quint16 height = 255;
    quint16 options = 0x0100;
    quint16 xf = 15;
    bool forward = false; // holds a formula that refers to a later row
};

struct ColumnInfo {
    bool set = false;
    quint16 width = 0;
    quint16 xf = 15;
    quint16 options = 0;
    bool operator==(const ColumnInfo &) const = default;
};

} // namespace detail

// One worksheet. Rows and columns are counted from 1 (at most 65,536 rows and 256 columns);
// a position outside the sheet raises platform::Error.
class Sheet {
public:
    Sheet(Workbook &book, const QString &name);
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;

    QString name() const { return name_; }

    // The used range: the last row and column that hold a cell (0 on an empty sheet).
    int lastRow() const;
    int lastColumn() const;

    // Values. A formula cell reads as its last computed result.
    ValueType valueType(int row, int col) const;
    QString text(int row, int col) const;
    double number(int row, int col) const;
    bool hasFormula(int row, int col) const;
    QString formulaText(int row, int col) const; // "SUM(C5:C9)", empty for a cell without formula

    // Writing keeps the cell's format.
    void setText(int row, int col, const QString &text);
    void setNumber(int row, int col, double value);
    void setDate(int row, int col, const QDate &date); // a day number shown as dd.mm.yyyy
    void setBlank(int row, int col);
    void setFormula(int row, int col, const QString &text);
    // Replaces every occurrence of `find` in the cell's text (letters a-z without regard to
    // case), going on after each inserted text; the cell becomes text. Returns the count.
    int replaceText(int row, int col, const QString &find, const QString &with);

    int formatIndex(int row, int col) const;
    void setFormatIndex(int row, int col, int xf);
    CellFormat format(int row, int col) const;

    int rowHeight(int row) const; // twips
    void setRowHeight(int row, int twips);
    int columnWidth(int col) const; // 1/256 of a character
    void setColumnWidth(int col, int width);
    bool columnHidden(int col) const;

    QList<CellRange> mergedRanges() const;
    void merge(const CellRange &range);

    // Inserts `count` copies of rows firstRow..lastRow at destRow; what stood at destRow and
    // below moves down with its merged cells, and every formula reference follows. A copied
    // formula's relative references into the copied rows point into the copy; its other
    // references stay where they were. destRow may not fall inside the copied rows except
    // at their first row.
    void insertRowCopies(int firstRow, int lastRow, int destRow, int count);
    void insertRows(int row, int count);
    void deleteRows(int row, int count = 1);
    // The same for columns, with their widths.
    void insertColumnCopies(int firstCol, int lastCol, int destCol, int count);

    // The page footer as the print's header and footer code gives it ("&R" the right section,
    // "&P" the page, "&N" the pages); empty for none. At most 255 characters are kept.
    QString footer() const;
    void setFooter(const QString &code);

    // ---- used by the workbook's reader and writer ----
    void load(const std::vector<biff::Record> &records, size_t first, size_t end, const QString &what);
    void write(QByteArray &stream, const std::vector<int> &stringMap) const;
    void makeDefault(bool first);
    template <typename F> void forEachCell(F f) const
    {
        for (const auto &r : rows_)
            if (r)
                for (const auto &c : r->cells)
                    f(c);
    }
    void shiftForeignRefs(int sheetIndex, bool rows, int at, int count);
    bool hasRefsToOtherSheets() const { return has3d_; }
    void setIndex(int index) { index_ = index; }
    bool firstSheet = false;

private:
    void check(int row, int col) const;
    const detail::Cell *find(int row, int col) const; // 0-based
    detail::Cell &cellAt(int row, int col);           // 0-based, created when missing
    detail::Row &rowAt(int row);
    void setFormulaTokens(int row, int col, Formula f);
    void noteFormulaRow(int row);
    bool refersToThisSheet(int sheetRef) const;
    void shiftFormula(Formula &f, bool rows, int at, int count, bool ownRefs, int foreignSheet);
    void shiftMerges(bool rows, int at, int count);
    void shiftElsewhere(bool rows, int at, int count);
    void shiftRowsBy(int at, int count);
    void copyFormula(Formula &f, bool rows, int srcFirst, int srcLast, int delta);
    void addCellCount(int col, int delta);

    Workbook &book_;
    QString name_;
    int index_ = 0;
    std::vector<std::unique_ptr<detail::Row>> rows_;
    std::array<int, 256> columnCells_{};
    std::array<detail::ColumnInfo, 256> columns_{};
    std::vector<int> forwardRows_; // sorted, 0-based
    // Merged cells, 0-based inside. Those of one row are kept in row order, so that inserting
    // rows touches only the ones below; those over several rows are few.
    std::vector<CellRange> flatMerges_;
    std::vector<CellRange> tallMerges_;
    void addMerge(const CellRange &m);
    std::vector<CellRange> allMerges() const; // ordered by first row and column
    bool has3d_ = false;
    quint16 defaultRowHeight_ = 255;
    quint16 defaultColWidth_ = 8;
    QByteArray bof_;
    std::vector<biff::Record> pre_, post_;
    size_t colInfoSlot_ = 0;
    size_t mergeSlot_ = 0;
};

} // namespace xls
