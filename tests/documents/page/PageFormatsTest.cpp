/*
 * Holds ares, whole and decimals, which take no picture, to the bytes FormatFloat writes with one.
 * FormatFloat is the reference throughout, so no expected text is spelled out. Zero is the
 * exception: the tests expect an empty text for it.
 */
#include "core/helpers/FormatFloat.h"
#include "documents/page/PageFormats.h"

#include <gtest/gtest.h>

namespace {

using namespace documents::page;

// The shortcuts for whole numbers write what the number's picture writes.
TEST(PageFormats, WholeNumbersWriteWhatTheirPictureWrites)
{
    for (qint64 squareMetres : {0LL, 1LL, 5LL, 99LL, 100LL, 250LL, 9999LL, 10000LL, 10001LL, 123456789LL, -5LL,
                                -250LL, -10099LL}) {
        // The remainder keeps the sign of the dividend: -10099 leaves -99 and expects the picture
        // of -0.99, while 10000 leaves 0 and expects nothing.
        const double rest = double(squareMetres % 10000) / 100.0;
        const QByteArray expected = rest != 0 ? FormatFloat(QStringLiteral("0.00"), rest).toLatin1() : QByteArray();
        EXPECT_EQ(ares(squareMetres), expected) << squareMetres;
    }
    for (double value : {0.0, -0.0, 1.0, 12345.0, -7.0, 1e14, 2.5, -2.5, 0.4, 1e16}) {
        const QByteArray expected = value != 0 ? FormatFloat(QStringLiteral("0"), value).toLatin1() : QByteArray();
        EXPECT_EQ(whole(value), expected) << value;
    }
}

// The decimals written without the picture are the picture's, ties and large numbers included.
TEST(PageFormats, DecimalsWriteWhatTheirPictureWrites)
{
    const struct {
        const char *picture;
        // kept counts the decimals written even when they are zero, the 0s after the picture's
        // point; places counts the #s as well.
        int places, kept;
    } pictures[] = {{"0.00", 2, 2}, {"0.000", 3, 3}, {"0.0000", 4, 4}, {"0.##", 2, 0}, {"0", 0, 0}};
    // 0.125 is an exact tie at two places; 1.005 is stored slightly below its decimal, so it only
    // looks like one.
    const double values[] = {0.0,     -0.0,   1.0,    0.5,        0.125,   -0.125,   1.005,    2.675,  0.015,
                             123.45,  80.5,   -80.5,  1.0 / 3.0,  2.0 / 3,  -0.001,   0.00005,  1e-9,   12345.678,
                             1e11,    1e11 + 0.125, 123456789012.5, 1e15, -1e16, 99.995, 0.99995, 7.0 / 1000};
    for (const auto &p : pictures)
        for (double value : values) {
            const QByteArray expected =
                value != 0 ? FormatFloat(QLatin1String(p.picture), value).toLatin1() : QByteArray();
            EXPECT_EQ(decimals(value, p.places, p.kept), expected) << p.picture << " " << value;
        }
}

} // namespace
