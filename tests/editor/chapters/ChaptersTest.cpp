/*
 * Checks the fixed descriptions of the chapters: their rows, columns, captions, computed cells and
 * the lookups by grid, table and page. The expected sizes are written out by hand, while the
 * column names are also compared with the table shapes of the schema, so the two descriptions
 * cannot drift apart unnoticed. Rows are counted from 0 in the calls but from 1 in codes and
 * column names.
 */
#include "core/schema/TableShapes.h"
#include "editor/chapters/Chapters.h"

#include <gtest/gtest.h>

using chapters::ChapterInfo;

namespace {

// columns counts what the grid shows, storedColumns what the table holds for all rows together.
// The two are independent: Cap2aS shows 12 columns and stores 18 * 5 = 90.
struct Expected {
    const char *grid;
    int rows;
    int columns;
    int storedColumns;
};

} // namespace

TEST(Chapters, EachChapterHasItsRowsColumnsAndStoredColumns)
{
    const Expected expected[] = {
        {"Cap2aS", 18, 12, 90},  {"Cap3S", 17, 4, 17},    {"Cap4aS", 181, 4, 181}, {"Cap4A1S", 25, 4, 25},
        {"Cap4b1S", 23, 3, 23},  {"Cap4b2S", 24, 3, 24},  {"Cap4cS", 30, 3, 30},   {"Cap5aS", 14, 4, 28},
        {"Cap5bS", 27, 5, 54},   {"Cap5cS", 5, 4, 5},     {"Cap5dS", 14, 4, 14},   {"Cap6S", 26, 4, 26},
        {"Cap7S", 121, 4, 242},  {"Cap8S", 85, 4, 170},   {"Cap9S", 61, 3, 61},    {"Cap10aS", 11, 4, 22},
        {"Cap10bS", 20, 10, 160},
    };
    int total = 0;
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.grid);
        const ChapterInfo *c = chapters::findByGrid(QLatin1String(e.grid));
        // Ends the test here, since the lines below read through the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->rowCount(), e.rows);
        EXPECT_EQ(c->columnCount(), e.columns);
        EXPECT_EQ(int(c->columnTitles.size()), e.columns);
        EXPECT_EQ(c->columnNames().size(), e.storedColumns);
        // Two digits at least: row 0 has code 01, and row 180 of Cap4aS has 181.
        for (int r = 0; r < c->rowCount(); ++r)
            EXPECT_EQ(c->code(r), QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')));
        total += c->rowCount();
    }
    EXPECT_EQ(total, 702);
}

TEST(Chapters, StoredColumnsMatchTheTableShapes)
{
    for (const schema::ChapterShape &shape : schema::chapterShapes()) {
        SCOPED_TRACE(shape.table.toStdString());
        const ChapterInfo *c = chapters::findByTable(shape.table);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->rowCount(), shape.rows);
        QStringList names;
        // The order counts too: all families of row 1 come first, then those of row 2.
        for (int n = 1; n <= shape.rows; ++n)
            for (const schema::ChapterFamily &f : shape.families)
                names.append(f.prefix + QString::number(n));
        EXPECT_EQ(c->columnNames(), names);
    }
}

TEST(Chapters, CaptionsKeepTheirSpacesAndLetters)
{
    const ChapterInfo &c2a = chapters::info(chapters::Chapter::Cap2a);
    // The leading blanks set a sub-row in under its parent, so trimming a caption would change how
    // it looks.
    EXPECT_EQ(c2a.caption(4), QStringLiteral("     din care: vii pe rod"));
    EXPECT_EQ(c2a.caption(9), QStringLiteral("TOTAL AGRICOL cod (1+2+3+4+7+9)"));
    const ChapterInfo &c5b = chapters::info(chapters::Chapter::Cap5b);
    EXPECT_TRUE(c5b.caption(20).contains(QLatin1String("Casatani")));
    EXPECT_TRUE(c5b.caption(25).contains(QLatin1String("Liivezi in declin")));
    EXPECT_EQ(chapters::info(chapters::Chapter::Cap9).caption(14),
              QStringLiteral("Grape cu tractiune mecanica (toate tipurile) "));
    EXPECT_EQ(chapters::info(chapters::Chapter::Cap3).caption(2), QStringLiteral("                a) in arenda"));
}

TEST(Chapters, LookupsIgnoreCase)
{
    // The addresses are compared: a lookup returns the very object that info refers to, not a
    // copy. An unknown grid or page gives a null pointer, which callers must check.
    EXPECT_EQ(chapters::findByGrid(QStringLiteral("cap4a1s")), &chapters::info(chapters::Chapter::Cap4a1));
    EXPECT_EQ(chapters::findByTable(QStringLiteral("CAP2A")), &chapters::info(chapters::Chapter::Cap2a));
    EXPECT_EQ(chapters::findByPage(28), &chapters::info(chapters::Chapter::Cap4b2));
    EXPECT_EQ(chapters::findByGrid(QStringLiteral("Cap11S")), nullptr);
    EXPECT_EQ(chapters::findByPage(5), nullptr);
}

TEST(Chapters, ComputedRowsAndColumns)
{
    const ChapterInfo &c3 = chapters::info(chapters::Chapter::Cap3);
    QList<int> computed;
    for (int r = 0; r < c3.rowCount(); ++r)
        if (c3.isComputedRow(r))
            computed.append(r + 1);
    // These are row codes; isComputedRow itself was asked for 0, 1, 8 and 16.
    EXPECT_EQ(computed, (QList<int>{1, 2, 9, 17}));
    EXPECT_TRUE(chapters::info(chapters::Chapter::Cap10b).isComputedColumn(3));
    EXPECT_FALSE(chapters::info(chapters::Chapter::Cap10b).isComputedColumn(4));
    EXPECT_FALSE(chapters::info(chapters::Chapter::Cap9).isComputedRow(0));
}
