/*
 * Checks reading, rounding and writing of decimal numbers kept as whole ten-thousandths. Text that
 * is not a plain number reads as zero instead of raising an error, and values that are too large
 * stop at MaxUnits.
 */
#include "editor/grids/Fixed4.h"

#include <gtest/gtest.h>

using grids::Fixed4;

TEST(Fixed4, ReadsCellTexts)
{
    // The units are the value times 10000, so 12 gives 120000. The fifth decimal is rounded:
    // 0.00005 becomes 1 unit and 0.00004 becomes 0.
    const struct {
        const char *text;
        qint64 units;
    } cases[] = {
        {"", 0},           {"12", 120000},     {" 12.5 ", 125000}, {"0.00005", 1},   {"0.00004", 0},
        {"1.23456", 12346}, {"-23.45", -234500}, {".5", 5000},      {"5.", 50000},    {"1.2.3", 0},
        {"abc", 0},        {".", 0},           {"-", 0},           {"1e5", 0},       {"007", 70000},
        {"999999999999999", Fixed4::MaxUnits},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grids::readNumber(QLatin1String(c.text)).units(), c.units) << c.text;
    EXPECT_EQ(grids::readWhole(QStringLiteral("42")), 42);
    // A fraction is refused, not cut: 1.5 gives 0 and not 1.
    EXPECT_EQ(grids::readWhole(QStringLiteral("1.5")), 0);
    EXPECT_EQ(grids::readWhole(QStringLiteral("")), 0);
}

TEST(Fixed4, CutsRoundsAndWrites)
{
    const Fixed4 v = grids::readNumber(QStringLiteral("1.2399"));
    EXPECT_EQ(v.cut(2).text(2), QStringLiteral("1.23"));
    EXPECT_EQ(v.rounded(2).text(2), QStringLiteral("1.24"));
    // Halves round away from zero, so -2.005 becomes -2.01 and not -2.00.
    EXPECT_EQ(grids::readNumber(QStringLiteral("-2.005")).rounded(2).text(2), QStringLiteral("-2.01"));
    EXPECT_EQ(grids::readNumber(QStringLiteral("12.5000")).shortText(), QStringLiteral("12.5"));
    EXPECT_EQ(Fixed4::fromWhole(125).shortText(), QStringLiteral("125"));
    EXPECT_EQ(grids::readNumber(QStringLiteral("0.5")).text(3), QStringLiteral("0.500"));
    EXPECT_EQ(grids::readNumber(QStringLiteral("2.5")).scaledWhole(100), 250);
    // The scaled value is 1234.5 and its fraction is dropped, giving 1234.
    EXPECT_EQ(grids::readNumber(QStringLiteral("1.2345")).scaledWhole(1000), 1234);
}
