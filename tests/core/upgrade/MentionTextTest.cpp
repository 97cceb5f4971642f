/*
 * Checks how a stored mention, a file name and a body parted by a semicolon, is recognised as RTF
 * or converted to it. The conversion is compared as whole strings, so the fixed RTF header and
 * ending count too.
 */
#include "core/upgrade/MentionText.h"

#include <gtest/gtest.h>

using namespace upgrade;

TEST(MentionText, RtfBodyIsToldAfterTheFirstSemicolon)
{
    EXPECT_TRUE(HasRtfBody(QStringLiteral(";{\\rtf1\\ansi x}")));
    EXPECT_TRUE(HasRtfBody(QStringLiteral("C:\\acte\\a.pdf; {\\RTF1 x}")));
    EXPECT_TRUE(HasRtfBody(QStringLiteral("{\\rtf1 fara fisier}")));
    EXPECT_FALSE(HasRtfBody(QStringLiteral("a.pdf;unu~doi")));
    // RTF before the first semicolon belongs to the file name and does not count, whereas a text
    // without a semicolon is all body.
    EXPECT_FALSE(HasRtfBody(QStringLiteral("{\\rtf1 in numele fisierului};text")));
}

TEST(MentionText, SecondLayoutBecomesFileAndRtf)
{
    const QString header = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1048{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                                          "Tahoma;}{\\f1\\fnil MS Sans Serif;}}\r\n\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs16 ");
    const QString end = QStringLiteral("\\lang1048\\f1 \\par }");
    // Tildes become blanks and the outer ones are trimmed, so "  ~text~  " gives "text". Blanks
    // made from quotes stay, even at the start. CR LF gives a single \par.
    struct Case {
        const char *old;
        QString current;
    } cases[] = {
        {"C:\\acte\\a.pdf;unu~doi", QStringLiteral("C:\\acte\\a.pdf;") + header + QStringLiteral("unu doi") + end},
        {";  ~text~  ", u';' + header + QStringLiteral("text") + end},
        // No file: the whole text is the body.
        {"fara fisier", u';' + header + QStringLiteral("fara fisier") + end},
        // Braces, backslashes and line breaks of the plain text stay text.
        {";a{b}\\c\r\nd", u';' + header + QStringLiteral("a\\{b\\}\\\\c\\par d") + end},
        // Quotes become blanks, as in every stored mention.
        {"f;\"a\" b's", QStringLiteral("f;") + header + QStringLiteral(" a  b s") + end},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout2ToCurrent(QString::fromLatin1(c.old)), c.current) << c.old;
}
