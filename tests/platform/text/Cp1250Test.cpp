/*
 * Checks the conversion between Unicode and Windows-1250 in both directions, including what
 * happens to characters the code page lacks. Expected bytes are written out by hand, and one
 * sentence is also compared with Python's codec as an independent reference.
 */
#include "platform/text/Cp1250.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Cp1250, EveryByteRoundTrips)
{
    QByteArray all;
    // Bytes such as 0x81, which Windows-1250 leaves unassigned, must survive as well. Zero is left
    // out of the range.
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(text::toCp1250(text::fromCp1250(all)), all);
}

TEST(Cp1250, RomanianLetters)
{
    struct Case { const char16_t *unicode; const char *bytes; };
    const Case cases[] = {
        {u"ăâîşţ", "\xE3\xE2\xEE\xBA\xFE"},
        {u"ĂÂÎŞŢ", "\xC3\xC2\xCE\xAA\xDE"},
        // Comma-below letters are stored as their cedilla twins.
        {u"șțȘȚ", "\xBA\xFE\xAA\xDE"},
        {u"Bucureşti", "Bucure\xBAti"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text::toCp1250(QString::fromUtf16(c.unicode)), QByteArray(c.bytes)) << QString::fromUtf16(c.unicode).toStdString();
    EXPECT_EQ(text::fromCp1250("\xBA\xFE"), QString::fromUtf16(u"şţ"));
}

TEST(Cp1250, ReplacementOfCharactersWithoutAForm)
{
    struct Case { const char16_t *unicode; const char *bytes; };
    const Case cases[] = {
        {u"ñãø", "na?"},      // base letters where there is one, '?' where there is none
        {u"a\u2212b", "a-b"}, // minus sign
        {u"x\u00BDy", "x?y"},
        {u"\U0001F600", "?"}, // one '?' for a character outside the BMP
    };
    for (const Case &c : cases)
        EXPECT_EQ(text::toCp1250(QString::fromUtf16(c.unicode)), QByteArray(c.bytes));
}

TEST(Cp1250, AgreesWithPythonCodec)
{
    // The sentence goes beyond letters: the dash, the low and high quotes and the euro sign sit in
    // the 0x80 to 0x9F range, where Windows-1250 differs from ISO 8859-2.
    const auto r = testsupport::runPython(QStringLiteral(
        "import sys\n"
        "sys.stdout.buffer.write('Ţară şi câmpie – „Ilfov” €'.encode('cp1250'))\n"));
    ASSERT_TRUE(r.started);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(text::toCp1250(QString::fromUtf16(u"Ţară şi câmpie – „Ilfov” €")), r.out);
}

TEST(Cp1250, EncodableAndCedilla)
{
    // The comma-below ș counts as encodable because it has a cedilla twin. Ñ does not, since
    // replacing a letter by its base letter loses information.
    EXPECT_TRUE(text::isCp1250Encodable(QString::fromUtf16(u"Ştefan ș")));
    EXPECT_FALSE(text::isCp1250Encodable(QString::fromUtf16(u"Ñ")));
    EXPECT_EQ(text::toCedilla(QString::fromUtf16(u"Ștefăneștii")), QString::fromUtf16(u"Ştefăneştii"));
}
