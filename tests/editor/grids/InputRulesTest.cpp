/*
 * Tests the two stages that cell input goes through, each with a table of cases. filterChar judges
 * a single key from the chapter, column and row, and normalise turns the finished text into the
 * form that is kept. Both can return a message for the user, and an empty one means that the key
 * or the value was dealt with silently. The rules depend on the chapter and also on the row and
 * column within it.
 */
#include "editor/grids/InputRules.h"

#include <gtest/gtest.h>

using chapters::Chapter;

namespace {

// The expected messages are taken from the constants of the rules, so a change of wording does not
// break the tests.
const QString Computed = QString::fromLatin1(grids::ComputedMessage);
const QString GardenHa = QString::fromLatin1(grids::GardenHectaresMessage);
const QString GardenLimit = QString::fromLatin1(grids::GardenLimitMessage);

// One key pressed in one cell. The column is counted from 0, with the caption in 0 and the code in
// 1, so input starts at column 2.
struct FilterCase {
    Chapter chapter;
    int column;
    int code; // row code as shown
    char ch;
    bool allowed;
    QString message;
};

// One text as typed and as kept; an empty kept text means that the cell is cleared.
struct NormaliseCase {
    Chapter chapter;
    int column;
    int code;
    const char *typed;
    const char *kept;
    QString message;
};

} // namespace

TEST(InputRules, CharacterFilter)
{
    // In the area pairs the hectare column refuses the point and the ares column takes it. Being
    // computed can depend on the column as well: in chapter 10b, row 5 is computed in column 3 but
    // open in column 4. A wrong character is refused without a message, while a computed cell or a
    // garden hectare cell explains itself.
    const FilterCase cases[] = {
        {Chapter::Cap3, 2, 3, '5', true, {}},
        {Chapter::Cap3, 2, 3, 'a', false, {}},
        {Chapter::Cap3, 2, 3, '-', false, {}},
        {Chapter::Cap3, 2, 3, '.', false, {}},
        {Chapter::Cap3, 3, 3, '.', true, {}},
        {Chapter::Cap3, 2, 17, '1', false, Computed},
        {Chapter::Cap3, 3, 1, '.', false, Computed},
        {Chapter::Cap2a, 2, 1, '1', false, Computed},
        {Chapter::Cap2a, 3, 1, '1', false, Computed},
        {Chapter::Cap2a, 4, 10, '1', false, Computed},
        {Chapter::Cap2a, 4, 1, '.', false, {}},
        {Chapter::Cap2a, 5, 1, '.', true, {}},
        {Chapter::Cap2a, 4, 9, '1', false, GardenHa},
        {Chapter::Cap2a, 10, 9, '.', false, GardenHa},
        {Chapter::Cap2a, 5, 9, '.', true, {}},
        {Chapter::Cap2a, 11, 9, '3', true, {}},
        {Chapter::Cap4a, 2, 181, '1', false, Computed},
        {Chapter::Cap4a, 3, 2, '.', true, {}},
        {Chapter::Cap4b1, 2, 2, '.', true, {}},
        {Chapter::Cap4b1, 2, 17, '1', false, Computed},
        {Chapter::Cap5a, 2, 2, '.', false, {}},
        {Chapter::Cap5a, 3, 2, '.', true, {}},
        {Chapter::Cap5b, 4, 3, '.', false, {}},
        {Chapter::Cap5b, 2, 8, '1', false, Computed},
        {Chapter::Cap7, 3, 3, '.', false, {}},
        {Chapter::Cap7, 2, 116, '1', false, Computed},
        {Chapter::Cap8, 2, 85, '1', false, Computed},
        {Chapter::Cap9, 2, 1, '.', false, {}},
        {Chapter::Cap9, 2, 1, '7', true, {}},
        {Chapter::Cap10a, 3, 1, '.', true, {}},
        {Chapter::Cap10b, 3, 5, '1', false, Computed},
        {Chapter::Cap10b, 4, 15, '1', false, Computed},
        {Chapter::Cap10b, 4, 5, '.', true, {}},
    };
    for (const FilterCase &c : cases) {
        const auto &info = chapters::info(c.chapter);
        SCOPED_TRACE(QStringLiteral("%1 col %2 row %3 '%4'").arg(info.gridName()).arg(c.column).arg(c.code).arg(c.ch).toStdString());
        // Row codes start at 1 and grid rows at 0, hence the minus one. The filter does not get
        // the text already in the cell, so it cannot stop a second point; 1.2.3 is left to
        // normalise, which clears it.
        const grids::CharVerdict v = grids::filterChar(info, c.column, c.code - 1, QLatin1Char(c.ch));
        EXPECT_EQ(v.allowed, c.allowed);
        EXPECT_EQ(v.message, c.message);
    }
}

TEST(InputRules, NormalisationPerChapter)
{
    // The same text can end differently by place: 20 ares become 15.00 with a message in row 9 of
    // chapter 2a, but stay 20.00 in row 1. Cutting and rounding differ too, as 12.345 is kept as
    // 12.34 in chapter 3 while 1.005 becomes 1.01 in chapter 10a. A value that comes to zero after
    // cutting, such as 0.001, leaves the cell empty.
    const NormaliseCase cases[] = {
        // area pairs: whole hectares, ares cut to two decimals and kept below 100
        {Chapter::Cap3, 2, 3, "125", "125", {}},
        {Chapter::Cap3, 3, 3, "12.345", "12.34", {}},
        {Chapter::Cap3, 3, 3, "150", "99.99", {}},
        {Chapter::Cap3, 3, 3, "0", "", {}},
        {Chapter::Cap3, 3, 3, "1.2.3", "", {}},
        {Chapter::Cap4a, 2, 2, "007", "7", {}},
        {Chapter::Cap6, 3, 2, "5", "5.00", {}},
        // family gardens of chapter 2a: at most 15 ares
        {Chapter::Cap2a, 5, 9, "20", "15.00", GardenLimit},
        {Chapter::Cap2a, 11, 9, "15", "15.00", {}},
        {Chapter::Cap2a, 5, 9, "14.999", "14.99", {}},
        {Chapter::Cap2a, 5, 1, "20", "20.00", {}},
        // square metres: cut, not rounded, no upper bound
        {Chapter::Cap4c, 2, 2, "1.2399", "1.23", {}},
        {Chapter::Cap4b2, 2, 2, "123456.7", "123456.70", {}},
        {Chapter::Cap4b1, 2, 2, "0.001", "", {}},
        // counts: the whole part
        {Chapter::Cap5a, 3, 2, "7.9", "7", {}},
        {Chapter::Cap7, 2, 3, "12", "12", {}},
        {Chapter::Cap8, 3, 1, "0", "", {}},
        {Chapter::Cap9, 2, 1, "3", "3", {}},
        {Chapter::Cap5b, 4, 3, "250", "250", {}},
        // hectares with two decimals, kilograms with three, rounded
        {Chapter::Cap10a, 2, 1, "2.5", "2.50", {}},
        {Chapter::Cap10a, 3, 1, "0.5", "0.500", {}},
        {Chapter::Cap10a, 2, 1, "1.005", "1.01", {}},
        {Chapter::Cap10b, 5, 3, "1.2345", "1.235", {}},
        {Chapter::Cap10b, 4, 3, "0", "", {}},
        // values beyond what the table columns hold stop at the largest that fits
        {Chapter::Cap9, 2, 1, "99999999999", "999999999", {}},
        {Chapter::Cap3, 2, 3, "123456789", "99999999", {}},
    };
    for (const NormaliseCase &c : cases) {
        const auto &info = chapters::info(c.chapter);
        SCOPED_TRACE(QStringLiteral("%1 col %2 row %3 '%4'").arg(info.gridName()).arg(c.column).arg(c.code).arg(QLatin1String(c.typed)).toStdString());
        const grids::NormalisedCell n = grids::normalise(info, c.column, c.code - 1, QLatin1String(c.typed));
        EXPECT_EQ(n.text, QLatin1String(c.kept));
        // Of the limits tested, the garden one reports itself; 150 ares become 99.99 and oversized
        // values shrink without a message.
        EXPECT_EQ(n.message, c.message);
    }
}
