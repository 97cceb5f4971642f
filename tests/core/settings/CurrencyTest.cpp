/*
 * Checks Currency, which holds an amount as a whole number of ten-thousandths (12 is 120000
 * units), in parsing, shortest text and conversion.
 */
#include "core/settings/Currency.h"

#include <gtest/gtest.h>

TEST(Currency, ParsesNumberTexts)
{
    // An empty units value means that the text must be refused.
    struct Case { const char *text; std::optional<qint64> units; };
    const Case cases[] = {
        {"12", 120000},
        {" 46000 ", 460000000},
        {"1.0183", 10183},
        {"-2.5", -25000},
        {"+3", 30000},
        {".5", 5000},
        {"7.", 70000},
        {"1.23456", 12346},   // more than four decimals: rounded
        {"1.00005", 10000},   // a half goes to the even neighbour
        {"1.00015", 10002},
        {"1.000051", 10001},  // above a half goes up
        {"1E3", 10000000},
        {"DA", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<Currency> got = Currency::parse(QString::fromLatin1(c.text));
        // Compared first, so that neither optional is read below while empty.
        EXPECT_EQ(got.has_value(), c.units.has_value()) << c.text;
        if (got && c.units) {
            EXPECT_EQ(got->units(), *c.units) << c.text;
        }
    }
}

TEST(Currency, ShortestText)
{
    struct Case { qint64 units; const char *text; };
    const Case cases[] = {{460000000, "46000"}, {10183, "1.0183"}, {-5000, "-0.5"}, {0, "0"}, {120500, "12.05"}};
    for (const Case &c : cases)
        EXPECT_EQ(Currency::fromUnits(c.units).toText(), QString::fromLatin1(c.text));
    // 1.0183 has no exact binary form, so the conversion must round to the nearest unit.
    EXPECT_EQ(Currency::fromDouble(1.0183)->units(), 10183);
    // The fraction is cut towards zero: -2.5 gives -2, not -3.
    EXPECT_EQ(Currency::fromUnits(-25000).whole(), -2);
}
