#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace grids {

// One cell of a grid's column header: its text and the columns and header lines it covers.
struct HeaderCell {
    QString text;
    int firstColumn = 0;
    int lastColumn = 0;
    int firstLine = 0;
    int lastLine = 0;
    bool operator==(const HeaderCell &) const = default;
};

struct HeaderLayout {
    int lines = 0;
    QList<HeaderCell> cells;
};

// The header of columns titled with levels split at "|": the header has as many lines as the
// deepest title (at least minimumLines). Equal texts of neighbouring columns on one line, under
// the same cell above, form one cell. An empty level below the first, and the lines below a
// title's last level, belong to the cell above them.
HeaderLayout layoutHeader(const QStringList &titles, int minimumLines = 2);

} // namespace grids
