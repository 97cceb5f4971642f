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
        const double rest = double(squareMetres % 10000) / 100.0;
        const QByteArray expected = rest != 0 ? FormatFloat(QStringLiteral("0.00"), rest).toLatin1() : QByteArray();
        EXPECT_EQ(ares(squareMetres), expected) << squareMetres;
    }
    for (double value : {0.0, -0.0, 1.0, 12345.0, -7.0, 1e14, 2.5, -2.5, 0.4, 1e16}) {
        const QByteArray expected = value != 0 ? FormatFloat(QStringLiteral("0"), value).toLatin1() : QByteArray();
        EXPECT_EQ(whole(value), expected) << value;
    }
}

} // namespace
