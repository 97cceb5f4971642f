/*
 * Feeds tables of cases for the crop chapters to rulecases::check: stored cells, one typed cell,
 * the cells expected and the messages. Chapters 4a and 4a1 split an area over column 2 for
 * hectares and column 3 for ares, while the others keep it in column 2 with two decimals. The
 * cases of chapter 4c end with one more value, the garden area from chapter 2a, against which the
 * total is compared.
 */
#include "RuleCases.h"

#include <gtest/gtest.h>

using chapters::Chapter;
using rulecases::Case;

namespace {

const QString Limit = QStringLiteral("Totalul gradinii familiale poate fi maxim 1500 mp!");

// Takes the area of chapter 2a, not the total that was typed; a missing row is reported as 0.
QString differs(qint64 garden)
{
    return QStringLiteral("Suprafata totala difera de cea de la Cap.2a), cod 9 = %1 mp!").arg(garden);
}

} // namespace

TEST(CropRules, Chapter4a)
{
    // In the first case row 62 is 3 plus the typed 1, leaving out the 1 of row 74, and with the 3
    // of row 93 the total is 7. A hundred ares make a hectare, so 75.50 and 60 give 135.50,
    // written as 1 and 35.50. For the seed crops, row 105 adds the 2 of row 106, the 1 of row 131
    // and the 10.00 ares of row 165.
    const Case cases[] = {
        {"gherkins count in cucumbers only; temporary grassland once, through row 93",
         {{"73", 2, "3"}, {"74", 2, "1"}, {"94", 2, "2"}, {"174", 2, "1"}},
         {"63", 2, "1"},
         {{"62", 2, "4"}, {"93", 2, "3"}, {"177", 2, "7"}, {"181", 2, "7"}, {"01", 2, ""}}},
        {"uncultivated land in greenhouses raises the uncultivated land",
         {{"178", 2, "1"}, {"180", 3, "50.00"}},
         {"179", 2, "2"},
         {{"178", 2, "2"}, {"179", 2, "2"}, {"181", 2, "2"}, {"181", 3, "50.00"}}},
        {"uncultivated land above that in greenhouses stays",
         {{"178", 2, "3"}},
         {"179", 2, "2"},
         {{"178", 2, "3"}, {"181", 2, "3"}}},
        {"ares carry into hectares",
         {{"02", 3, "75.50"}},
         {"03", 3, "60"},
         {{"01", 2, "1"}, {"01", 3, "35.50"}, {"177", 2, "1"}, {"177", 3, "35.50"}, {"181", 3, "35.50"}}},
        {"seed crops count the plain row 131",
         {{"131", 2, "1"}, {"166", 3, "10.00"}},
         {"107", 2, "2"},
         {{"106", 2, "2"}, {"165", 3, "10.00"}, {"105", 2, "3"}, {"105", 3, "10.00"}, {"177", 2, "3"}}},
    };
    rulecases::check(Chapter::Cap4a, cases);
}

TEST(CropRules, Chapter4a1)
{
    // Row 10 is 2 from row 11, 1 from row 12 and 1 from row 16; the 25.00 ares of row 14 reach it
    // through row 12. The stored 9 in row 23 gives way to the 1 of row 24.
    const Case cases[] = {
        {"row 10 takes 11, the total 12 of 13 to 15, and 16 to 22",
         {{"11", 2, "2"}, {"16", 2, "1"}, {"14", 3, "25.00"}, {"23", 2, "9"}, {"24", 2, "1"}, {"09", 2, "4"}},
         {"13", 2, "1"},
         {{"12", 2, "1"}, {"12", 3, "25.00"}, {"10", 2, "4"}, {"10", 3, "25.00"}, {"23", 2, "1"}, {"01", 2, "4"}}},
    };
    rulecases::check(Chapter::Cap4a1, cases);
}

TEST(CropRules, Chapters4b1And4b2)
{
    // Row 09 rises from 20.00 to the 30 typed in row 10 and counts once, so with 5.25 from row 17
    // the total is 35.25. The typed 12.345 is expected as 12.34, not rounded up.
    const Case cases[] = {
        {"cucumbers are raised to the gherkins, counted once",
         {{"09", 2, "20.00"}, {"18", 2, "5.25"}},
         {"10", 2, "30"},
         {{"09", 2, "30.00"}, {"10", 2, "30.00"}, {"01", 2, "30.00"}, {"17", 2, "5.25"}, {"23", 2, "35.25"}}},
        {"cucumbers above the gherkins stay",
         {{"09", 2, "40.00"}},
         {"10", 2, "12.345"},
         {{"09", 2, "40.00"}, {"10", 2, "12.34"}, {"01", 2, "40.00"}, {"23", 2, "40.00"}}},
    };
    rulecases::check(Chapter::Cap4b1, cases);

    // The 7 in row 24 is formatted but stays out of the total of 1.50. In the second case row 09
    // is raised to 3.00, and the 2.00 of row 17 brings row 23 to 5.00.
    const Case tunnels[] = {
        {"row 24 is outside every sum",
         {{"02", 2, "1.50"}},
         {"24", 2, "7"},
         {{"24", 2, "7.00"}, {"01", 2, "1.50"}, {"23", 2, "1.50"}}},
        {"same rules as the greenhouses",
         {{"09", 2, "1.00"}, {"22", 2, "2.00"}},
         {"10", 2, "3"},
         {{"09", 2, "3.00"}, {"01", 2, "3.00"}, {"17", 2, "2.00"}, {"23", 2, "5.00"}}},
    };
    rulecases::check(Chapter::Cap4b2, tunnels);
}

// The garden is row 01 plus row 27. An excess is taken off the cell just typed, never below zero,
// and the comparison with chapter 2a follows on the corrected total, so both messages can appear
// together, the limit first.
TEST(CropRules, Chapter4cKeepsTheGardenWithin1500AndComparesItWithChapter2a)
{
    // 1400 and 300 make 1700, so the typed 300 loses 200 and becomes 100. Vegetables work alike:
    // 1650.50 is 150.50 too much, and 250.50 drops to 100.00. When the stored cells alone exceed
    // the limit, a typed 50 goes blank and the total stays at 1600. With gherkins, row 01 is still
    // 1410.00 although row 06 ends at 20.00, because the total is taken before the cucumbers are
    // raised.
    const Case cases[] = {
        {"potatoes over the limit are lowered; the garden of 2a matches",
         {{"02", 2, "1400.00"}},
         {"28", 2, "300"},
         {{"28", 2, "100.00"}, {"27", 2, "100.00"}, {"01", 2, "1400.00"}},
         {Limit},
         1500},
        {"the same with another garden in 2a: its message stays visible",
         {{"02", 2, "1400.00"}},
         {"28", 2, "300"},
         {{"28", 2, "100.00"}, {"27", 2, "100.00"}, {"01", 2, "1400.00"}},
         {Limit, differs(1200)},
         1200},
        {"vegetables over the limit are lowered, V goes down",
         {{"28", 2, "1000.00"}, {"02", 2, "400.00"}},
         {"05", 2, "250.50"},
         {{"05", 2, "100.00"}, {"01", 2, "500.00"}, {"27", 2, "1000.00"}},
         {Limit},
         1500},
        {"no chapter-2a row: any garden differs from 0",
         {},
         {"03", 2, "1"},
         {{"01", 2, "1.00"}},
         {differs(0)},
         std::nullopt},
        {"the garden equals that of 2a",
         {{"02", 2, "1000.00"}},
         {"05", 2, "200"},
         {{"01", 2, "1200.00"}},
         {},
         1200},
        {"half a square metre more than 2a",
         {{"02", 2, "1000.00"}},
         {"05", 2, "200.5"},
         {{"01", 2, "1200.50"}},
         {differs(1200)},
         1200},
        {"a stored excess: an edit outside the garden lowers nothing",
         {{"02", 2, "1600.00"}},
         {"24", 2, "5"},
         {{"24", 2, "5.00"}, {"02", 2, "1600.00"}, {"01", 2, "1600.00"}},
         {Limit, differs(1500)},
         1500},
        {"a stored excess larger than the edited cell: it goes to zero, not below",
         {{"02", 2, "1600.00"}},
         {"03", 2, "50"},
         {{"03", 2, ""}, {"02", 2, "1600.00"}, {"01", 2, "1600.00"}},
         {Limit, differs(1500)},
         1500},
        {"gherkins are not counted; cucumbers are raised to them after row 01",
         {{"02", 2, "1400.00"}, {"06", 2, "10.00"}},
         {"07", 2, "20"},
         {{"07", 2, "20.00"}, {"06", 2, "20.00"}, {"01", 2, "1410.00"}},
         {},
         1410},
        {"strawberries, flowers and medicinal plants are outside the garden",
         {{"25", 2, "100.00"}, {"26", 2, "100.00"}},
         {"24", 2, "1500"},
         {{"24", 2, "1500.00"}, {"01", 2, ""}, {"27", 2, ""}},
         {},
         0},
    };
    rulecases::check(Chapter::Cap4c, cases);
}
