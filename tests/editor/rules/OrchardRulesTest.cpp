/*
 * Pins which rows feed the totals of the tree, orchard, vineyard and pasture chapters 5a to 5d and
 * 6. Each case fills some rows that count and some that must not, types one cell and lets
 * rulecases::check compare the totals.
 */
#include "RuleCases.h"

#include <gtest/gtest.h>

using chapters::Chapter;
using rulecases::Case;

TEST(OrchardRules, Chapter5aCountsBothColumnsWithoutMulberries)
{
    // An edit in column 3 also fills the total of column 2: row 01 gets 2 + 3 = 5 and 1.
    const Case cases[] = {
        {"mulberries do not reach row 01", {{"02", 2, "3"}}, {"14", 2, "40"}, {{"01", 2, "3"}, {"14", 2, "40"}}},
        {"young trees on their own", {{"05", 3, "2"}, {"02", 2, "1"}}, {"13", 3, "3"}, {{"01", 3, "5"}, {"01", 2, "1"}}},
    };
    rulecases::check(Chapter::Cap5a, cases);
}

TEST(OrchardRules, Chapter5bSurfacesAndTrees)
{
    // In column 4, row 02 is 10 + 5 = 15 and row 01 adds the 2 of row 25, giving 17. The 7 in row
    // 24 stays out.
    const Case cases[] = {
        {"apples in surface and trees; 23, 24 and 27 change no total",
         {{"04", 3, "50.00"}, {"03", 4, "10"}, {"04", 4, "5"}, {"23", 2, "3"}, {"24", 4, "7"}, {"27", 3, "10.00"},
          {"25", 4, "2"}, {"10", 2, "2"}},
         {"03", 2, "1"},
         {{"02", 2, "1"}, {"02", 3, "50.00"}, {"02", 4, "15"}, {"08", 2, "2"}, {"01", 2, "3"}, {"01", 3, "50.00"},
          {"01", 4, "17"}}},
    };
    rulecases::check(Chapter::Cap5b, cases);
}

TEST(OrchardRules, Chapters5cAnd5d)
{
    const Case plantations[] = {
        {"rows 04 and 05 are outside", {{"02", 3, "20.00"}, {"04", 2, "9"}, {"05", 2, "9"}}, {"03", 2, "1"},
         {{"01", 2, "1"}, {"01", 3, "20.00"}}},
    };
    rulecases::check(Chapter::Cap5c, plantations);
    const Case vineyards[] = {
        {"rows 06 to 14 are outside", {{"02", 2, "1"}, {"06", 2, "5"}, {"14", 2, "5"}}, {"05", 3, "99"},
         {{"01", 2, "1"}, {"01", 3, "99.00"}}},
    };
    rulecases::check(Chapter::Cap5d, vineyards);
}

TEST(OrchardRules, Chapter6LeavesNaturalPasturesOutOfRow26)
{
    // The two cases differ only in the edited row: 1 ha in row 20 leaves row 26 at 2, while in row
    // 21 it makes 2 + 1 = 3.
    const Case cases[] = {
        {"1 ha of natural pastures changes neither 01 nor 26", {{"02", 2, "2"}}, {"20", 2, "1"},
         {{"01", 2, "2"}, {"26", 2, "2"}}},
        {"1 ha in row 21 adds to 26 only", {{"02", 2, "2"}}, {"21", 2, "1"}, {{"01", 2, "2"}, {"26", 2, "3"}}},
    };
    rulecases::check(Chapter::Cap6, cases);
}
