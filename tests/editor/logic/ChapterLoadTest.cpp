/*
 * Checks how stored whole numbers turn into grid texts, that the chapter buttons and pages agree,
 * and that a household's year row lands in the right cells of every fixed chapter. The load test
 * writes rows through EditorData, reads them back with ReadChapterCells and compares them with
 * texts built from the Loaded table. Loaded and sample() give the expected grid without the
 * chapter descriptions, apart from the column count, so a wrong description shows as a difference.
 */
#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "tests/editor/logic/EditorFixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using editor::Shown;

// The number of texts depends on the form: HaAri gives two, the other forms one.
struct ShownCase {
    qint64 stored;
    Shown shown;
    QStringList texts;
};

TEST(ChapterValues, StoredWholeNumbersShowInTheirUnits)
{
    // HaAri splits at 10000 and shows the rest in hundredths: 12345 is 1 and 2345, so 1 and 23.45.
    // A part that is zero shows as an empty text, and both parts of a negative value carry the
    // sign. The value 123456789012 does not fit in 32 bits, so it needs the whole qint64.
    const QList<ShownCase> cases = {
        {12345, Shown::HaAri, {"1", "23.45"}},
        {10000, Shown::HaAri, {"1", ""}},
        {500, Shown::HaAri, {"", "5.00"}},
        {1, Shown::HaAri, {"", "0.01"}},
        {9999, Shown::HaAri, {"", "99.99"}},
        {-12345, Shown::HaAri, {"-1", "-23.45"}},
        {123456789012, Shown::HaAri, {"12345678", "90.12"}},
        {0, Shown::HaAri, {"", ""}},
        {1234, Shown::Hundredths, {"12.34"}},
        {5, Shown::Hundredths, {"0.05"}},
        {1500, Shown::Thousandths, {"1.500"}},
        {7, Shown::Thousandths, {"0.007"}},
        {-1500, Shown::Thousandths, {"-1.500"}},
        {0, Shown::Thousandths, {""}},
        {42, Shown::Whole, {"42"}},
        {0, Shown::Whole, {""}},
    };
    for (const ShownCase &c : cases)
        EXPECT_EQ(editor::ShownTexts(c.stored, c.shown), c.texts) << c.stored << " as " << int(c.shown);
}

TEST(ChapterButtons, TwentyEightButtonsOneForEachPage)
{
    QSet<int> pages;
    for (const editor::ChapterButton &b : editor::ChapterButtons())
        pages.insert(b.number);
    EXPECT_EQ(editor::ChapterButtons().size(), editor::PageCount);
    // The set drops repeats, so an equal size proves that no two buttons share a page number.
    EXPECT_EQ(pages.size(), editor::PageCount);
    EXPECT_EQ(editor::ChapterButtons()[7].number, 27); // 4a1 stands under 4a
    int fixed = 0;
    for (const editor::ChapterButton &b : editor::ChapterButtons())
        if (b.kind == editor::PageKind::FixedChapter) {
            ++fixed;
            ASSERT_NE(chapters::findByPage(b.number), nullptr) << b.number;
        }
    EXPECT_EQ(fixed, 17);
}

// A stored value for each form of display, and the texts it shows as.
struct Sample {
    qint64 stored;
    QStringList texts;
};
// Every text here is non-empty, so a cell that was lost or moved can't pass for an unset one.
Sample sample(Shown shown)
{
    switch (shown) {
    case Shown::HaAri: return {12345, {"1", "23.45"}};
    case Shown::Hundredths: return {1234, {"12.34"}};
    case Shown::Thousandths: return {1500, {"1.500"}};
    case Shown::Whole: return {7, {"7"}};
    }
    return {};
}

// The record columns of one chapter, the grid column each starts at and how it shows, written
// out from the register's own table of the chapters rather than from the chapters' descriptions.
struct LoadedColumn {
    // The row number follows the prefix in the record: TOT with 18 rows gives TOT1 to TOT18.
    const char *prefix;
    int gridColumn;
    Shown shown;
};
struct LoadedChapter {
    const char *table;
    int rows;
    QList<LoadedColumn> columns;
};

const Shown Ha = Shown::HaAri, Hund = Shown::Hundredths, Thou = Shown::Thousandths, Whole = Shown::Whole;
// A Ha column takes two grid columns and the others one, so in Cap5B S fills 2 and 3 and N starts
// at 4.
const QList<LoadedChapter> Loaded = {
    {"Cap2A", 18, {{"TOT", 2, Ha}, {"LOC", 4, Ha}, {"ALTE", 6, Ha}, {"INTRA", 8, Ha}, {"EXTRA", 10, Ha}}},
    {"Cap3", 17, {{"S", 2, Ha}}},
    {"Cap4A", 181, {{"S", 2, Ha}}},
    {"Cap4A1", 25, {{"S", 2, Ha}}},
    {"Cap4B1", 23, {{"S", 2, Hund}}},
    {"Cap4B2", 24, {{"S", 2, Hund}}},
    {"Cap4C", 30, {{"S", 2, Hund}}},
    {"Cap5A", 14, {{"R", 2, Whole}, {"T", 3, Whole}}},
    {"Cap5B", 27, {{"S", 2, Ha}, {"N", 4, Whole}}},
    {"Cap5C", 5, {{"S", 2, Ha}}},
    {"Cap5D", 14, {{"S", 2, Ha}}},
    {"Cap6", 26, {{"S", 2, Ha}}},
    {"Cap7", 121, {{"SEMI", 2, Whole}, {"SEMII", 3, Whole}}},
    {"Cap8", 85, {{"SEMI", 2, Whole}, {"SEMII", 3, Whole}}},
    {"Cap9", 61, {{"N", 2, Whole}}},
    {"Cap10A", 11, {{"S", 2, Hund}, {"C", 3, Thou}}},
    {"Cap10B", 20, {{"TS", 2, Hund}, {"TC", 3, Thou}, {"AZS", 4, Hund}, {"AZC", 5, Thou}, {"FOS", 6, Hund}, {"FOC", 7, Thou},
                    {"POS", 8, Hund}, {"POC", 9, Thou}}},
};

// Every fixed chapter: the first and last rows carry a value in each record column; the
// household's other year and another household stay apart; a household without a row shows
// empty cells.
TEST(ChapterLoad, EveryFixedChapterSpreadsItsYearRowIntoTheGrid)
{
    EditorData data;
    ASSERT_EQ(Loaded.size(), qsizetype(chapters::all().size()));
    for (const LoadedChapter &loaded : Loaded) {
        SCOPED_TRACE(loaded.table);
        const chapters::ChapterInfo *chapter = chapters::findByTable(QLatin1String(loaded.table));
        ASSERT_NE(chapter, nullptr);
        QVariantMap row = {{"IDID", 5}, {"ANUL", 2021}};
        QVariantMap other = {{"IDID", 5}, {"ANUL", 2022}};
        // The cells leave out the first two grid columns, so grid column 2 is index 0 here.
        QStringList expected(chapter->columnCount() - 2);
        for (const LoadedColumn &c : loaded.columns) {
            const QString prefix = QLatin1String(c.prefix);
            const Sample s = sample(c.shown);
            row.insert(prefix + "1", s.stored);
            row.insert(prefix + QString::number(loaded.rows), s.stored);
            // Row 2 is unset in the 2021 row, so a value taken from 2022 would show up in the
            // empty-row check below.
            other.insert(prefix + "2", 3);
            for (int k = 0; k < s.texts.size(); ++k)
                expected[c.gridColumn - 2 + k] = s.texts[k];
        }
        data.insert(chapter->table, row);
        data.insert(chapter->table, other);

        const QList<QStringList> cells = editor::ReadChapterCells(data.db, data.folder, *chapter, 5, 2021);
        // Asserted before first() and last(), which need a non-empty list.
        ASSERT_EQ(cells.size(), loaded.rows);
        EXPECT_EQ(cells.first(), expected);
        EXPECT_EQ(cells.last(), expected);
        for (int r = 1; r < loaded.rows - 1; ++r)
            ASSERT_EQ(cells[r].join(""), "") << "row " << r + 1;

        for (const QStringList &empty : editor::ReadChapterCells(data.db, data.folder, *chapter, 6, 2021))
            ASSERT_EQ(empty.join(""), "");
    }
}

} // namespace
