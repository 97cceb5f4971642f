/*
 * Runs table-driven cases for chapters 9, 10a and 10b through rulecases::check, which types one
 * cell into the real grid, applies the chapter's rules and compares the result. Chapter 9 has no
 * rule set, so its case pins that the neighbouring cell stays as it was. The others pin how sum
 * rows and totals follow an edit. A cell missing from an after list is not compared, but the
 * messages must match in full and in order.
 */
#include "RuleCases.h"

#include "editor/rules/RuleContext.h"

#include <gtest/gtest.h>

using chapters::Chapter;
using rulecases::Case;

namespace {

QString missing(int code)
{
    return QStringLiteral("La linia %1 lipseste Suprafata sau cantitatea!").arg(code);
}

} // namespace

TEST(FertiliserRules, Chapter9IsStoredAsTyped)
{
    EXPECT_EQ(rules::ruleSetOf(Chapter::Cap9), nullptr);
    const Case cases[] = {{"nothing derived", {{"02", 2, "4"}}, {"01", 2, "3"}, {{"01", 2, "3"}, {"02", 2, "4"}}}};
    rulecases::check(Chapter::Cap9, cases);
}

TEST(FertiliserRules, Chapter10a)
{
    // Column 2 holds the surface and column 3 the quantity. Typing 7 in row 11 also raises row 09
    // to 7.000, so both rows lack a surface and row 09 is reported first. A sum row is raised but
    // not lowered: 2.00 + 1 lifts 2.50 to 3.00, while 3.000 + 1.000 leaves 5.000 alone.
    const Case cases[] = {
        {"a surface without a quantity", {}, {"05", 2, "1.5"}, {{"05", 2, "1.50"}, {"05", 3, ""}}, {missing(5)}},
        {"a quantity without a surface", {}, {"11", 3, "7"}, {{"11", 3, "7.000"}, {"09", 3, "7.000"}},
         {missing(9), missing(11)}},
        {"both filled", {{"05", 3, "10.000"}}, {"05", 2, "1.5"}, {{"05", 2, "1.50"}}},
        {"both emptied", {{"05", 2, "1.50"}}, {"05", 2, "0"}, {{"05", 2, ""}}},
        {"herbicides are raised to wheat and maize",
         {{"09", 2, "2.50"}, {"09", 3, "5.000"}, {"10", 2, "2.00"}, {"10", 3, "3.000"}, {"11", 3, "1.000"}},
         {"11", 2, "1"},
         {{"09", 2, "3.00"}, {"09", 3, "5.000"}}},
        {"more herbicides than their parts stay",
         {{"09", 2, "4.00"}, {"09", 3, "5.000"}, {"10", 2, "2.00"}, {"10", 3, "3.000"}, {"11", 3, "1.000"}},
         {"11", 2, "1"},
         {{"09", 2, "4.00"}}},
        {"chemical fertilisers are raised to their kinds",
         {{"02", 2, "1.00"}, {"02", 3, "2.000"}, {"03", 2, "0.50"}},
         {"03", 3, "3"},
         {{"01", 2, "1.50"}, {"01", 3, "5.000"}}},
        {"every row is examined",
         {{"07", 2, "1.00"}},
         {"08", 2, "2"},
         {{"07", 2, "1.00"}},
         {missing(7), missing(8)}},
    };
    rulecases::check(Chapter::Cap10a, cases);
}

TEST(FertiliserRules, Chapter10bTotalsOnlyTheEditedRowThenEveryColumn)
{
    // Row 03 totals 0.500 + 1.250 = 1.750, while row 04 keeps an empty total because it was not
    // edited. Row 02 still sums column 5 over both rows, 0.500 + 1.000 = 1.500.
    const Case cases[] = {
        {"a quantity: the row's total quantity and rows 02 and 01 of every column",
         {{"03", 7, "1.250"}, {"03", 4, "2.00"}, {"04", 5, "1.000"}},
         {"03", 5, "0.5"},
         {{"03", 5, "0.500"}, {"03", 3, "1.750"}, {"03", 2, ""}, {"04", 3, ""}, {"02", 3, "1.750"}, {"02", 5, "1.500"},
          {"02", 7, "1.250"}, {"02", 4, "2.00"}, {"02", 2, ""}, {"01", 3, "1.750"}, {"01", 5, "1.500"},
          {"01", 4, "2.00"}}},
        {"a surface: the row's total surface",
         {{"16", 8, "1.25"}, {"16", 3, "9.000"}},
         {"16", 6, "2"},
         {{"16", 2, "3.25"}, {"16", 3, "9.000"}, {"15", 2, "3.25"}, {"15", 6, "2.00"}, {"15", 3, "9.000"},
          {"01", 2, "3.25"}, {"01", 8, "1.25"}, {"02", 2, ""}}},
    };
    rulecases::check(Chapter::Cap10b, cases);
}
