#pragma once

#include "editor/chapters/ChapterRows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

// The seventeen fixed chapters of the register: their grids, pages, tables, rows, columns and
// stored units. The editor's grids, the loaders, the save, the reports and the export all read
// them from here.
namespace chapters {

enum class Chapter { Cap2a, Cap3, Cap4a, Cap4a1, Cap4b1, Cap4b2, Cap4c, Cap5a, Cap5b, Cap5c, Cap5d, Cap6, Cap7, Cap8, Cap9, Cap10a, Cap10b };
inline constexpr int ChapterCount = 17;

// How a value column is typed, normalised and shown.
enum class CellKind {
    Hectares,     // whole hectares: the left cell of an area pair
    Ares,         // ares with two decimals, below 100: the right cell of an area pair
    SquareMetres, // square metres with two decimals, cut
    Whole,        // a whole number in its shortest form (trees of 5b)
    Count,        // the whole part of what is typed (trees of 5a, heads, pieces)
    Hectares2,    // hectares with two decimals
    Kilograms3,   // kilograms with three decimals
};

// How a stored column family is made from the grid.
enum class StoredUnit {
    AreaPair,    // whole square metres of the area pair at column, column + 1
    Hundredths,  // the cell's number times 100, whole part
    Thousandths, // the cell's number times 1000, whole part
    Whole,       // the cell as a whole number
};

struct Family {
    const char *prefix;
    int column;
    StoredUnit unit;
};

struct ChapterInfo {
    Chapter id;
    const char *name;     // "2a", "4a1", "10b"
    const char *grid;     // component name of the editor's grid, "Cap2aS"
    const char *page;     // "P4"
    int pageNumber;       // 4
    const char *table;    // "Cap2A"
    const char *title;    // the page title
    const char *subtitle; // the line below the title, empty for most
    std::span<const ChapterRow> rows;
    std::span<const char *const> columnTitles; // every column; "|" separates header levels
    std::span<const CellKind> kinds;           // value columns, from column 2
    std::span<const Family> families;          // in stored order within a row
    std::span<const int> computedColumns;      // derived on every row
    std::span<const int> pointRefused;         // columns where "." is dropped without a message
    const char *logSuffix;                     // " CAP.2A, randul "
    int progressSteps;                         // of the save

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return 2 + int(kinds.size()); }
    bool isValueColumn(int column) const { return column >= 2 && column < columnCount(); }
    CellKind kind(int column) const { return kinds[std::size_t(column - 2)]; }
    bool isComputedRow(int row) const;       // 0-based grid row
    bool isComputedColumn(int column) const;
    bool refusesPoint(int column) const;
    QString code(int row) const;
    QString caption(int row) const;
    QString tableName() const { return QString::fromLatin1(table); }
    QString gridName() const { return QString::fromLatin1(grid); }
    // The stored columns of the year row after IDID and ANUL, interleaved by row: TOT1, LOC1, ...
    QStringList columnNames() const;
};

const std::array<ChapterInfo, ChapterCount> &all();
const ChapterInfo &info(Chapter chapter);
// Lookups without regard to case; null when there is none.
const ChapterInfo *findByGrid(const QString &gridName);
const ChapterInfo *findByTable(const QString &tableName);
const ChapterInfo *findByPage(int pageNumber);

} // namespace chapters
