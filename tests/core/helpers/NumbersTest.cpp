#include "core/helpers/FormatFloat.h"
#include "core/helpers/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, NumberInWords)
{
    const std::pair<int, const char *> cases[] = {
        {0, "zero"}, {1, "unu"}, {9, "noua"}, {10, "zece"}, {11, "unsprezece"},
        {12, "doisprezece"}, {13, "treisprezece"}, {14, "paisprezece"}, {15, "cincisprezece"},
        {16, "saisprezece"}, {17, "saptesprezece"}, {19, "nouasprezece"}, {20, "douazeci"},
        {21, "douazecisiunu"}, {29, "douazecisinoua"}, {30, "treizeci"}, {35, "treizecisicinci"},
        {40, "patruzeci"}, {60, "saizeci"}, {66, "saizecisisase"}, {70, "saptezeci"},
        {99, "nouazecisinoua"}, {100, "peste o suta"}, {-1, "peste o suta"},
    };
    for (const auto &[n, words] : cases)
        EXPECT_EQ(helpers::NumberInWords(n), QString::fromLatin1(words)) << n;
}

TEST(Numbers, FormatFloatPictures)
{
    struct Case {
        const char *format;
        double value;
        const char *out;
    };
    const Case cases[] = {
        {"0.00", 23.45, "23.45"},
        {"0.00", 0.125, "0.13"},  // a tie rounds away from zero
        {"0.00", -0.125, "-0.13"},
        {"0.00", 2.675, "2.67"},  // stored just below the tie
        {"0.00", 0, "0.00"},
        {"0.00", 1234567.891, "1234567.89"},
        {"0.##", 12.5, "12.5"},
        {"0.##", 12.0, "12"},
        {"0.##", 0.004, "0"},
        {"#", 0.4, ""},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 999.5, "1000"},
        {"0.0000", 1.23456789, "1.2346"},
        {"0.0000", 0.00005, "0.0001"},
        {"000", 7, "007"},
        {"0 ha", 5, "5 ha"},
        {"0.00;(0.00);zero", -1.5, "(1.50)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"'nr. '0", 12, "nr. 12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.format), c.value), QString::fromLatin1(c.out))
            << c.format << " " << c.value;
}

TEST(Numbers, NonZeroTextAndFormatNonZero)
{
    EXPECT_EQ(helpers::NonZeroText("12.5"), "12.5");
    EXPECT_EQ(helpers::NonZeroText(" 3 "), " 3 ");
    EXPECT_EQ(helpers::NonZeroText("0.000"), "");
    EXPECT_EQ(helpers::NonZeroText("12,5"), "");
    EXPECT_EQ(helpers::NonZeroText("abc"), "");
    EXPECT_EQ(helpers::NonZeroText(""), "");
    EXPECT_EQ(helpers::FormatNonZero(" ", "0.00", 0), " ");
    EXPECT_EQ(helpers::FormatNonZero(" ", "0.00", 3.5), "3.50");
    EXPECT_EQ(helpers::FormatNonZero("-", "0", -2), "-2");
}

TEST(Numbers, AreaAndMassTexts)
{
    const std::tuple<qint64, const char *, const char *> areas[] = {
        {12345, "", "1 ha 23.45 ari"}, {500, "", "5.00 ari"}, {10000, "", "1 ha 0.00 ari"},
        {0, "-", "-"}, {-5, "x", "x"}, {1, "", "0.01 ari"}, {1234567, "", "123 ha 45.67 ari"},
    };
    for (const auto &[m2, def, out] : areas)
        EXPECT_EQ(helpers::AreaText(m2, def), QString::fromLatin1(out)) << m2;

    const std::tuple<qint64, const char *, const char *> masses[] = {
        {1500, "", "1 Kg 500 gr."}, {2000, "", "2 Kg "}, {500, "", "500 gr."}, {0, "-", "-"},
        {-1, "", ""}, {1001, "", "1 Kg 1 gr."},
    };
    for (const auto &[g, def, out] : masses)
        EXPECT_EQ(helpers::MassText(g, def), QString::fromLatin1(out)) << g;
}

} // namespace
