/*
 * Checks how square metres are split into a hectare cell and an are cell of TNiceGridModel, read
 * back, and summed over an inclusive range of rows.
 */
#include "editor/grids/NiceGridModel.h"
#include "editor/grids/SurfaceFunctions.h"

#include <gtest/gtest.h>

using grids::Fixed4;

TEST(SurfaceFunctions, PutAndGetAreaPairs)
{
    // 12345 is one hectare of 10000 plus 2345, written as 23.45 ares. A zero part leaves its cell
    // empty, and a minus sign goes on both parts.
    const struct {
        qint64 squareMetres;
        const char *hectares;
        const char *ares;
    } cases[] = {
        {0, "", ""}, {10000, "1", ""}, {12345, "1", "23.45"}, {500, "", "5.00"}, {-12345, "-1", "-23.45"},
        {999999999999, "99999999", "99.99"},
    };
    for (const auto &c : cases) {
        TNiceGridModel m;
        m.setShape({QString(), QString(), QString(), QString()}, 1);
        // Old text shows that a zero part clears the cell instead of skipping it.
        m.setCell(2, 0, QStringLiteral("x"));
        grids::PutHaAri(m, 0, 2, c.squareMetres);
        EXPECT_EQ(m.cell(2, 0), QLatin1String(c.hectares)) << c.squareMetres;
        EXPECT_EQ(m.cell(3, 0), QLatin1String(c.ares)) << c.squareMetres;
        EXPECT_EQ(grids::GetHaAri(m, 2, 0), c.squareMetres);
    }
}

TEST(SurfaceFunctions, GetTakesTheWholePartOfHectaresAndAres)
{
    TNiceGridModel m;
    m.setShape({QString(), QString(), QString(), QString()}, 3);
    m.setCell(2, 0, QStringLiteral("2"));
    m.setCell(3, 0, QStringLiteral("12.349"));
    m.setCell(2, 1, QStringLiteral("x"));
    m.setCell(3, 1, QStringLiteral("0.01"));
    // 20000 plus 1234.9, cut to 1234 and not rounded.
    EXPECT_EQ(grids::GetHaAri(m, 2, 0), 21234);
    EXPECT_EQ(grids::GetHaAri(m, 2, 1), 1);
    EXPECT_EQ(grids::GetHaAri(m, 2, 2), 0);
    EXPECT_EQ(grids::SumHaAri(m, 0, 2, 2), Fixed4::fromWhole(21235));
    // First row after last row is an empty range, so the sum is zero.
    EXPECT_EQ(grids::SumHaAri(m, 2, 1, 2), Fixed4());
    // A sum of fractions stays exact where binary floating point would not.
    for (int r = 0; r < 3; ++r)
        m.setCell(3, r, QStringLiteral("0.1"));
    EXPECT_EQ(grids::SumColumn(m, 0, 2, 3), grids::readNumber(QStringLiteral("0.3")));
    EXPECT_EQ(grids::SumColumn(m, 1, 0, 3), Fixed4());
}
