/*
 * Turns column titles into the rectangular cells of a header with several lines. Titles are first
 * split into levels, then the lines are walked top down and left to right. An owner table records
 * which cell covers each slot, so a slot already taken by a wider or taller cell is skipped and
 * every slot ends up in exactly one cell.
 */
#include "editor/grids/HeaderLayout.h"

#include <algorithm>

namespace grids {

HeaderLayout layoutHeader(const QStringList &titles, int minimumLines)
{
    QList<QStringList> levels;
    HeaderLayout layout;
    layout.lines = minimumLines;
    for (const QString &title : titles) {
        levels.append(title.split(QLatin1Char('|')));
        layout.lines = std::max(layout.lines, int(levels.last().size()));
    }
    const int columns = int(titles.size());
    // A column's level continues the cell above it.
    const auto continues = [&](int c, int line) {
        return line > 0 && (line >= levels[c].size() || levels[c][line].isEmpty());
    };
    // The cell each column belongs to on each line (an index into layout.cells).
    QList<QList<int>> owner(columns, QList<int>(layout.lines, -1));
    for (int line = 0; line < layout.lines; ++line) {
        for (int c = 0; c < columns; ++c) {
            if (owner[c][line] >= 0)
                continue;
            if (continues(c, line) && owner[c][line - 1] >= 0) {
                // Only reached when the cell above could not take the whole line below it.
                owner[c][line] = int(layout.cells.size());
                layout.cells.append({QString(), c, c, line, line});
                continue;
            }
            const QString text = levels[c][line];
            int last = c;
            // Equal texts join only under the same cells: in "A|x" and "B|x" the two x stay apart.
            const auto sameAbove = [&](int a, int b) {
                for (int l = 0; l < line; ++l)
                    if (owner[a][l] != owner[b][l])
                        return false;
                return true;
            };
            while (last + 1 < columns && !continues(last + 1, line) && levels[last + 1][line] == text
                   && sameAbove(c, last + 1))
                ++last;
            int bottom = line;
            while (bottom + 1 < layout.lines) {
                bool all = true;
                for (int k = c; k <= last; ++k)
                    all = all && continues(k, bottom + 1);
                if (!all)
                    break;
                ++bottom;
            }
            const int index = int(layout.cells.size());
            layout.cells.append({text, c, last, line, bottom});
            for (int k = c; k <= last; ++k)
                for (int l = line; l <= bottom; ++l)
                    owner[k][l] = index;
        }
    }
    return layout;
}

} // namespace grids
