#pragma once

#include <QString>

namespace grids {

// The cells of a chapter grid as the save and the chapter rules see them: text by column and
// row (0-based). Writes from code raise none of the grid's user events; a run of writes inside
// beginUpdate/endUpdate is shown at once when the last endUpdate comes.
class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cell(int column, int row) const = 0;
    virtual void setCell(int column, int row, const QString &text) = 0;
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
};

// Keeps a grid in one update for as long as it lives.
class GridUpdate {
public:
    explicit GridUpdate(GridCells &cells) : cells_(cells) { cells_.beginUpdate(); }
    ~GridUpdate() { cells_.endUpdate(); }
    GridUpdate(const GridUpdate &) = delete;
    GridUpdate &operator=(const GridUpdate &) = delete;

private:
    GridCells &cells_;
};

} // namespace grids
