/*
 * Checks how column titles with several levels become the merged cells of a grid header. The
 * titles come from the chapter descriptions, layoutHeader turns them into cells with a first and
 * last column and line, and the tests compare these cells. One test goes through the chapters for
 * the general rules, the others pin down the merging in chapters with uneven titles.
 */
#include "editor/chapters/Chapters.h"
#include "editor/grids/HeaderLayout.h"

#include <gtest/gtest.h>

using grids::HeaderCell;

namespace {

QStringList titlesOf(const chapters::ChapterInfo &chapter)
{
    QStringList titles;
    for (const char *t : chapter.columnTitles)
        titles.append(QString::fromLatin1(t));
    return titles;
}

grids::HeaderLayout layoutOf(chapters::Chapter chapter)
{
    return grids::layoutHeader(titlesOf(chapters::info(chapter)));
}

// Each column is covered on each line by exactly one cell.
void expectTiled(const grids::HeaderLayout &layout, int columns)
{
    // Adds up the cells that cover each position, a match counting as 1. A sum of 0 is a gap in
    // the header and 2 is an overlap, so both kinds of layout error are caught.
    for (int c = 0; c < columns; ++c)
        for (int l = 0; l < layout.lines; ++l) {
            int covering = 0;
            for (const HeaderCell &cell : layout.cells)
                covering += c >= cell.firstColumn && c <= cell.lastColumn && l >= cell.firstLine && l <= cell.lastLine;
            EXPECT_EQ(covering, 1) << "column " << c << " line " << l;
        }
}

} // namespace

TEST(HeaderLayout, EveryGridHasItsLines)
{
    for (const chapters::ChapterInfo &chapter : chapters::all()) {
        // The trace names the grid in a failure message, since the same checks run for one chapter
        // after another.
        SCOPED_TRACE(chapter.grid);
        const grids::HeaderLayout layout = grids::layoutHeader(titlesOf(chapter));
        // The line count follows the deepest title: three lines for chapter 2a, four for 10b and
        // two for the rest. A new chapter with deeper titles needs its own case here.
        const int expected = chapter.id == chapters::Chapter::Cap2a ? 3 : chapter.id == chapters::Chapter::Cap10b ? 4 : 2;
        EXPECT_EQ(layout.lines, expected);
        expectTiled(layout, chapter.columnCount());
        // The caption and code columns span the whole header.
        EXPECT_EQ(layout.cells[0], (HeaderCell{QString::fromLatin1(chapter.columnTitles[0]), 0, 0, 0, expected - 1}));
        EXPECT_EQ(layout.cells[1], (HeaderCell{QStringLiteral("cod"), 1, 1, 0, expected - 1}));
    }
}

TEST(HeaderLayout, Chapter2aMergesItsGroups)
{
    const QList<HeaderCell> cells = layoutOf(chapters::Chapter::Cap2a).cells;
    const QList<HeaderCell> expected{
        {QStringLiteral("Categoria de teren"), 0, 0, 0, 2},
        {QStringLiteral("cod"), 1, 1, 0, 2},
        {QStringLiteral("Total"), 2, 3, 0, 1},
        {QStringLiteral("Situat in"), 4, 7, 0, 0},
        {QStringLiteral("Intravilan"), 8, 9, 0, 1},
        {QStringLiteral("Extravilan"), 10, 11, 0, 0},
        {QStringLiteral("Localitate"), 4, 5, 1, 1},
        {QStringLiteral("Alte local."), 6, 7, 1, 1},
        {QStringLiteral(" "), 10, 11, 1, 1},
        {QStringLiteral("ha"), 2, 2, 2, 2},
        {QStringLiteral("ari"), 3, 3, 2, 2},
    };
    // The list above is a selection, so the cells are looked up one by one and their number is
    // checked separately.
    ASSERT_GE(cells.size(), expected.size());
    for (const HeaderCell &cell : expected)
        EXPECT_TRUE(cells.contains(cell)) << cell.text.toStdString() << " " << cell.firstColumn;
    // Two full-height columns, four groups on the top line, three cells on the middle line and ten
    // ha or ari cells for columns 2 to 11.
    EXPECT_EQ(cells.size(), 2 + 4 + 3 + 10);
}

TEST(HeaderLayout, Chapter10bMergesUnderTheirOwnGroupOnly)
{
    const QList<HeaderCell> cells = layoutOf(chapters::Chapter::Cap10b).cells;
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("Total"), 2, 3, 0, 0}));
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("din care:"), 4, 9, 0, 0}));
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("Azotoase"), 4, 5, 1, 1}));
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("Supraf."), 2, 2, 1, 1}));
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("Supraf."), 4, 4, 2, 2}));
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("Kg"), 9, 9, 3, 3}));
    // A three-level title in a four-line header keeps its last level down to the bottom line.
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("ha"), 2, 2, 2, 3}));
    EXPECT_TRUE(cells.contains(HeaderCell{QStringLiteral("Kg"), 3, 3, 2, 3}));
    const QList<HeaderCell> animals = layoutOf(chapters::Chapter::Cap7).cells;
    EXPECT_TRUE(animals.contains(HeaderCell{QStringLiteral("capete"), 2, 3, 0, 0}));
    EXPECT_TRUE(animals.contains(HeaderCell{QStringLiteral("sem. II"), 3, 3, 1, 1}));
}
