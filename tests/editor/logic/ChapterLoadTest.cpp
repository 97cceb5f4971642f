#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "tests/editor/logic/EditorFixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using editor::Shown;

struct ShownCase {
    qint64 stored;
    Shown shown;
    QStringList texts;
};

TEST(ChapterValues, StoredWholeNumbersShowInTheirUnits)
{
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

// A boundary value for each form, and its texts.
qint64 sample(Shown shown)
{
    switch (shown) {
    case Shown::HaAri: return 12345;
    case Shown::Hundredths: return 1234;
    case Shown::Thousandths: return 1500;
    case Shown::Whole: return 7;
    }
    return 0;
}

// Every fixed chapter: the first and last rows carry a value in each family; the household's
// other year and another household stay apart; a household without a row shows empty cells.
TEST(ChapterLoad, EveryFixedChapterSpreadsItsYearRowIntoTheGrid)
{
    EditorData data;
    for (const chapters::ChapterInfo &chapter : chapters::all()) {
        SCOPED_TRACE(chapter.table);
        QVariantMap row = {{"IDID", 5}, {"ANUL", 2021}};
        QVariantMap other = {{"IDID", 5}, {"ANUL", 2022}};
        const int rows = chapter.rowCount();
        for (const chapters::Family &f : chapter.families) {
            const QString prefix = QLatin1String(f.prefix);
            row.insert(prefix + "1", sample(editor::ShownOf(f.unit)));
            row.insert(prefix + QString::number(rows), sample(editor::ShownOf(f.unit)));
            other.insert(prefix + "2", 3);
        }
        data.insert(chapter.table, row);
        data.insert(chapter.table, other);

        const QList<QStringList> cells = editor::ReadChapterCells(data.db, data.folder, chapter, 5, 2021);
        ASSERT_EQ(cells.size(), rows);
        QStringList expected(chapter.columnCount() - 2);
        for (const chapters::Family &f : chapter.families) {
            const QStringList texts = editor::ShownTexts(sample(editor::ShownOf(f.unit)), editor::ShownOf(f.unit));
            for (int k = 0; k < texts.size(); ++k)
                expected[f.column - 2 + k] = texts[k];
        }
        EXPECT_EQ(cells.first(), expected);
        EXPECT_EQ(cells.last(), expected);
        for (int r = 1; r < rows - 1; ++r)
            ASSERT_EQ(cells[r].join(""), "") << "row " << r + 1;

        for (const QStringList &empty : editor::ReadChapterCells(data.db, data.folder, chapter, 6, 2021))
            ASSERT_EQ(empty.join(""), "");
    }
}

} // namespace
