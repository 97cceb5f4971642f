#include "RuleCases.h"

#include <gtest/gtest.h>

using chapters::Chapter;
using rulecases::Case;

namespace {

// Gives the expected message for one row and semester, so abnormal(9, "I") asks for row 9 in
// Sem.I.
QString abnormal(int code, const char *semester)
{
    return QStringLiteral("Valoare anormala la Randul %1, Sem.%2 !!").arg(code).arg(QLatin1String(semester));
}

} // namespace

TEST(AnimalRules, Chapter7RaisesCapsAndTotalsEachSemesterApart)
{
    // In the first case the 5 typed in row 04 lifts row 03 from 2 to 5, and with the 3 of row 05
    // rows 02 and 01 become 8. The order of caps shows with row 54: typed as 9 it drops to the 4
    // of row 53, and only then is row 55 held to 4. In the last case rows 02, 08, 13 and 26 bring
    // 1, 3, 6 and 1, making 11, while the 50 of row 30 stays out.
    const Case cases[] = {
        {"calves under six months raise the calves under one year",
         {{"03", 2, "2"}, {"05", 2, "3"}},
         {"04", 2, "5"},
         {{"03", 2, "5"}, {"02", 2, "8"}, {"01", 2, "8"}}},
        {"semester II is corrected on its own",
         {{"03", 2, "2"}},
         {"04", 3, "5"},
         {{"03", 3, "5"}, {"02", 3, "5"}, {"01", 3, "5"}, {"03", 2, "2"}, {"02", 2, "2"}, {"01", 2, "2"}}},
        {"row 07 above row 02 is lowered", {{"03", 2, "4"}}, {"07", 2, "9"}, {{"07", 2, "4"}, {"02", 2, "4"}}},
        {"row 55 above row 54 is lowered", {{"53", 2, "10"}, {"54", 2, "6"}}, {"55", 2, "8"}, {{"55", 2, "6"}}},
        {"a smaller row 55 stays", {{"53", 2, "10"}, {"54", 2, "6"}}, {"55", 2, "3"}, {{"55", 2, "3"}}},
        {"row 54 is capped at 53 before 55 is capped at 54",
         {{"53", 2, "4"}, {"55", 2, "6"}},
         {"54", 2, "9"},
         {{"54", 2, "4"}, {"55", 2, "4"}}},
        {"horses are raised to their parts", {{"56", 2, "1"}, {"58", 2, "2"}}, {"57", 2, "3"}, {{"56", 2, "5"}}},
        {"laying hens raise the laying birds", {{"69", 2, "30"}, {"68", 2, "30"}, {"75", 2, "5"}}, {"76", 2, "12"},
         {{"75", 2, "12"}, {"76", 2, "12"}, {"68", 2, "30"}}},
        {"fewer poultry cap the laying birds again after the totals",
         {{"69", 2, "10"}, {"68", 2, "10"}, {"75", 2, "10"}, {"76", 2, "8"}},
         {"69", 2, "4"},
         {{"68", 2, "4"}, {"75", 2, "4"}, {"76", 2, "4"}}},
        {"fish total apart from row 01",
         {{"87", 2, "1"}, {"117", 2, "2"}},
         {"81", 2, "4"},
         {{"80", 2, "4"}, {"86", 2, "1"}, {"116", 2, "2"}, {"79", 2, "7"}, {"01", 2, ""}}},
        {"row 01 takes bovines, buffaloes, sheep and goats",
         {{"03", 2, "1"}, {"10", 2, "2"}, {"12", 2, "1"}, {"15", 2, "3"}, {"21", 2, "1"}, {"27", 2, "1"},
          {"31", 2, "50"}},
         {"24", 2, "2"},
         {{"09", 2, "2"}, {"08", 2, "3"}, {"14", 2, "3"}, {"20", 2, "1"}, {"23", 2, "2"}, {"19", 2, "3"},
          {"13", 2, "6"}, {"26", 2, "1"}, {"30", 2, "50"}, {"01", 2, "11"}}},
    };
    rulecases::check(Chapter::Cap7, cases);
}

TEST(AnimalRules, Chapter8BalancesSemesterIThenStartsSemesterII)
{
    const Case cases[] = {
        {"a negative end is reported and carried into semester II, where the cows follow the bovines",
         {{"01", 2, "10"}},
         {"05", 2, "12"},
         {{"09", 2, "-2"}, {"01", 3, "-2"}, {"09", 3, "-2"}, {"10", 3, "-2"}, {"17", 3, "-2"}},
         {abnormal(9, "I"), abnormal(9, "II"), abnormal(17, "II")}},
        {"cows above the bovines are capped before the balance",
         {{"01", 2, "5"}},
         {"10", 2, "8"},
         {{"10", 2, "5"}, {"17", 2, "5"}, {"10", 3, "5"}, {"17", 3, "5"}, {"01", 3, "5"}, {"09", 3, "5"}}},
        {"the cows of semester II are capped at its start",
         {{"01", 2, "5"}, {"10", 2, "4"}},
         {"05", 2, "3"},
         {{"09", 2, "2"}, {"17", 2, "4"}, {"01", 3, "2"}, {"10", 3, "2"}, {"17", 3, "2"}}},
        {"a start typed into semester II is replaced",
         {{"26", 2, ""}, {"19", 3, "2"}},
         {"18", 3, "3"},
         {{"18", 3, ""}, {"26", 3, "2"}}},
        {"entries and exits of every block",
         {{"36", 2, "10"}, {"37", 2, "1"}, {"38", 2, "2"}, {"39", 2, "3"}, {"40", 2, "1"}, {"41", 2, "1"},
          {"42", 2, "1"}, {"72", 3, "99"}},
         {"43", 2, "1"},
         {{"44", 2, "12"}, {"36", 3, "12"}, {"44", 3, "12"}, {"72", 3, ""}}},
        {"several negative blocks are reported in order",
         {{"83", 3, "4"}, {"22", 2, "1"}},
         {"81", 2, "1"},
         {{"85", 2, "1"}, {"80", 3, "1"}, {"85", 3, "-3"}, {"26", 2, "-1"}, {"26", 3, "-1"}},
         {abnormal(26, "I"), abnormal(26, "II"), abnormal(85, "II")}},
    };
    rulecases::check(Chapter::Cap8, cases);
}
