/*
 * Checks the text language from which xls templates are built, and the templates shipped as
 * resources. Sources are turned into workbooks by buildWorkbook, and the tests look at cells,
 * formats, sizes and footers in the result, or at the "file:line:" prefix of the platform::Error
 * that a bad source raises. Sheets, rows and columns count from 1, and cells are named row first,
 * so (2, 3) is C2.
 */
#include "platform/base/Error.h"
#include "templates/TemplateSource.h"
#include "templates/Templates.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace xls;

TEST(TemplateSource, BuildsSheetsCellsFormatsAndMerges)
{
    const auto book = templates::buildWorkbook(QStringLiteral(R"(
# comment
style cap: bold; size 12; align center; border thin; fill #C0C0C0; wrap
style suma: cap; format "0.00"; border-bottom double
sheet "Lista"
width A 12.5
width B:C 20
height 2:3 30
merge A1:C1
format A4:C4 cap
A1 cap "Titlu cu ""ghilimele"""
A2 "#LOCALITATEA"
B2 12.5
C2 suma =SUM(B1:B2) * 2
C3 cap
sheet "Doi"
A1 "x"
)"), QStringLiteral("t.xlt"));
    ASSERT_EQ(book->sheetCount(), 2);
    const Sheet &s = book->sheet(1);
    EXPECT_EQ(s.name(), QStringLiteral("Lista"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Titlu cu \"ghilimele\""));
    EXPECT_DOUBLE_EQ(s.number(2, 2), 12.5);
    // The formula is kept without its equals sign and with the spaces taken out.
    EXPECT_EQ(s.formulaText(2, 3), QStringLiteral("SUM(B1:B2)*2"));
    const CellFormat cap = s.format(1, 1);
    EXPECT_TRUE(cap.font.bold);
    // Font and row heights are in twentieths of a point: size 12 gives 12 * 20 = 240, and a row
    // height of 30 gives 600.
    EXPECT_EQ(cap.font.height, 240);
    EXPECT_EQ(cap.hAlign, HAlign::Center);
    EXPECT_EQ(cap.fillColor, 22);
    EXPECT_EQ(s.format(2, 3).numberFormat, QStringLiteral("0.00"));
    // The style "suma" starts from "cap" and changes only what it names: the bottom line becomes
    // double (6), the left one stays thin (1).
    EXPECT_EQ(s.format(2, 3).bottom.style, 6);
    EXPECT_EQ(s.format(2, 3).left.style, 1);
    // C3 names a style but no value, so the cell exists with its format and is blank.
    EXPECT_EQ(s.valueType(3, 3), ValueType::Blank);
    // B4 has no line of its own; its format comes from the range A4:C4.
    EXPECT_EQ(s.format(4, 2), cap);
    // Column widths are in 1/256 of a character: 12.5 * 256 = 3200, and 20 * 256 = 5120 for column
    // C out of the range B:C.
    EXPECT_EQ(s.columnWidth(1), 3200);
    EXPECT_EQ(s.columnWidth(3), 5120);
    EXPECT_EQ(s.rowHeight(3), 600);
    EXPECT_EQ(s.mergedRanges(), (QList<CellRange>{{1, 1, 1, 3}}));
    EXPECT_EQ(book->sheet(2).text(1, 1), QStringLiteral("x"));
}

TEST(TemplateSource, ErrorsNameTheLine)
{
    const struct {
        const char *source;
        const char *message;
    } cases[] = {
        {"A1 \"x\"", "t.xlt:1:"},
        {"sheet \"S\"\nA1 nimic \"x\"", "t.xlt:2:"},
        {"sheet \"S\"\n\nstyle s: bold; culoare #FF0000", "t.xlt:3:"},
        {"sheet \"S\"\nA1 =SUM(A1", "t.xlt:2:"},
        {"sheet \"S\"\nmerge A1:ZZ1", "t.xlt:2:"},
        {"# gol", "t.xlt:1:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        try {
            templates::buildWorkbook(QString::fromUtf8(c.source), QStringLiteral("t.xlt"));
            ADD_FAILURE() << "no error";
        } catch (const platform::Error &e) {
            // Only the start of the message is compared, so its wording can change as long as the
            // file and line come first.
            EXPECT_TRUE(e.message().startsWith(QLatin1String(c.message))) << e.what();
        }
    }
}

TEST(TemplateSource, FooterIsWrittenAndReadBackAndAFilledCopyKeepsIt)
{
    const auto book = templates::buildWorkbook(QStringLiteral("sheet \"S\"\nfooter \"&Rpag. &P/&N\"\nA1 \"x\"\nsheet \"T\""),
                                               QStringLiteral("t.xlt"));
    // The footer goes through bytes twice, the second time after the sheet was changed, so it has
    // to survive both the reading and the rewriting. The ş lies outside Latin-1 and shows that
    // wider text is kept too.
    const auto read = Workbook::fromBytes(book->toBytes(), QStringLiteral("t"));
    EXPECT_EQ(read->sheet(1).footer(), "&Rpag. &P/&N");
    EXPECT_EQ(read->sheet(2).footer(), "");
    read->sheet(1).setText(2, 1, QStringLiteral("y"));
    read->sheet(2).setFooter(QString::fromUtf8("&Cpagina ş"));
    const auto again = Workbook::fromBytes(read->toBytes(), QStringLiteral("t"));
    EXPECT_EQ(again->sheet(1).footer(), "&Rpag. &P/&N");
    EXPECT_EQ(again->sheet(2).footer(), QString::fromUtf8("&Cpagina ş"));
    // A footer has to be in quotes.
    EXPECT_THROW(templates::buildWorkbook(QStringLiteral("sheet \"S\"\nfooter pag"), QStringLiteral("t.xlt")), platform::Error);
}

TEST(Templates, EveryTemplateResourceIsAWorkbookWithARecordRow)
{
    const QStringList types = templates::xlsTemplateTypes();
    ASSERT_FALSE(types.isEmpty());
    for (const QString &type : types) {
        SCOPED_TRACE(type.toStdString());
        QFile f(QStringLiteral(":/res/%1/MODEL").arg(type));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto book = Workbook::fromBytes(f.readAll(), type);
        const Sheet &s = book->sheet(1);
        int records = 0;
        for (int r = 1; r <= s.lastRow(); ++r)
            for (int c = 1; c <= s.lastColumn(); ++c)
                records += s.text(r, c) == QStringLiteral("#DBF");
        // The chapter sheets take markers inside their cells only; the buildings' block is
        // copied and filled cell by cell, and the census form S1 gets its street rows written one
        // by one; the annexes are opened unfilled; the social-aid forms are written cell by cell;
        // the census form N is a blank form with its header filled; the dwellings list is written
        // cell by cell and the eSOP tables take markers only.
        const bool noRecordRow = type == u"CAP3L" || type == u"CAP4AL" || type == u"ALONJA11" || type == u"S1"
            || type == u"ANEXA3" || type == u"ANEXA4" || type == u"VENIT" || type == u"VENIT2024" || type == u"LN"
            || type == u"PAID" || type == u"ESOP";
        // Exactly one: a second marker in a template fails as surely as none. A new template type
        // without a record row has to be added to the list above.
        EXPECT_EQ(records, noRecordRow ? 0 : 1);
    }
}

TEST(TemplateSource, FormulasNameLaterSheetsButNoMissingOne)
{
    const auto book = templates::buildWorkbook(QStringLiteral("sheet \"Calcul\"\nA1 =B1*'Norme 1'!B2\nsheet \"Norme 1\"\nB2 3\n"),
                                               QStringLiteral("t.xlt"));
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->sheet(1).formulaText(1, 1), QStringLiteral("B1*'Norme 1'!B2"));
    EXPECT_EQ(book->sheet(2).number(2, 2), 3);
    try {
        templates::buildWorkbook(QStringLiteral("sheet \"Calcul\"\nA1 =Lipsa!B2\n"), QStringLiteral("t.xlt"));
        ADD_FAILURE() << "a missing sheet was accepted";
    } catch (const platform::Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("t.xlt:2:"))) << e.message().toStdString();
    }
}
