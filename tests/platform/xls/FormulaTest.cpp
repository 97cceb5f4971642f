/*
 * Compiles formula text to tokens, turns the tokens back into text and compares the two, also
 * after rows or columns have been inserted or deleted. References are changed in the token array
 * through visitRefs and shiftRef, without compiling again. Sheet names enter and leave through two
 * callbacks that map a name to an index and back.
 */
#include "platform/base/Error.h"
#include "platform/xls/Formula.h"

#include <gtest/gtest.h>

using namespace xls::formula;

TEST(Formula, CompilesAndReadsBack)
{
    // The text read back is a normal form, not always the input: the leading equals sign goes, a
    // semicolon between arguments becomes a comma, and B3:A1 is turned into A1:B3. Parentheses and
    // doubled quotes have to survive.
    const struct {
        const char *text;
        const char *back;
    } cases[] = {
        {"=SUM(C5:C9)*2", "SUM(C5:C9)*2"},
        {"$A$1+B$2-$C3", "$A$1+B$2-$C3"},
        {"-A1^2", "-A1^2"},
        {"(1+2)*3/4", "(1+2)*3/4"},
        {"IF(A1>=10,\"mare \"\"x\"\"\",\"mic\")", "IF(A1>=10,\"mare \"\"x\"\"\",\"mic\")"},
        {"ROUND(B2*1.5;2)", "ROUND(B2*1.5,2)"},
        {"A1&\" lei\"", "A1&\" lei\""},
        {"A1<>B1", "A1<>B1"},
        {"50%", "50%"},
        {"COUNTA(A1:IV1)+TODAY()", "COUNTA(A1:IV1)+TODAY()"},
        {"B3:A1", "A1:B3"},
        {"TRUE", "TRUE"},
        {"70000.5", "70000.5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decompile(compile(QString::fromUtf8(c.text))), QString::fromUtf8(c.back)) << c.text;
    // Each text breaks one rule: an open parenthesis, an unknown function, a missing operand, too
    // few arguments, row 0, a column after IV (the last of 256), and an open string.
    for (const char *bad : {"SUM(A1", "NUMEFUNCTIE(1)", "A1+", "ROUND(1)", "A0", "IW1", "\"neinchis"})
        EXPECT_THROW(compile(QString::fromUtf8(bad)), platform::Error) << bad;
}

TEST(Formula, ReferencesMoveLikeASpreadsheet)
{
    // Rows 0-based: insert (count > 0) or delete (count < 0) at row `at`.
    const struct {
        const char *text;
        int at, count;
        const char *back;
    } cases[] = {
        {"A5", 4, 2, "A7"},           // at the row: moves
        {"A5", 5, 2, "A5"},           // below: stays
        {"SUM(A3:A5)", 2, 1, "SUM(A4:A6)"}, // at the first row: moves
        {"SUM(A3:A5)", 3, 1, "SUM(A3:A6)"}, // inside: grows
        {"SUM(A3:A5)", 5, 1, "SUM(A3:A5)"}, // just below: stays
        {"SUM(A1:A65536)", 0, 3, "SUM(A1:A65536)"}, // whole column
        {"A5", 4, -1, "#REF!"},
        {"A5", 2, -2, "A3"},
        {"SUM(A3:A5)", 3, -1, "SUM(A3:A4)"},
        {"SUM(A3:A5)", 2, -3, "#REF!"},
        {"SUM(A3:A5)", 0, -3, "SUM(A1:A2)"},
        {"A65536", 0, 1, "#REF!"},    // pushed off the sheet
    };
    for (const auto &c : cases) {
        QByteArray t = compile(QString::fromUtf8(c.text)), extra;
        // Worked case: at 0 with count -3 removes rows 1 to 3, so of A3:A5 only the old rows 4 and
        // 5 remain, now A1:A2. With at 2 the whole range is removed and the reference becomes an
        // error.
        ASSERT_TRUE(visitRefs(t, extra, [&](Ref &r) { shiftRef(r, true, c.at, c.count); }));
        const QString back = decompile(t);
        // The error may stand inside a function call, so only its presence is checked.
        if (QByteArray(c.back) == "#REF!")
            EXPECT_TRUE(back.contains(QStringLiteral("#REF!"))) << c.text << " -> " << back.toStdString();
        else
            EXPECT_EQ(back, QString::fromUtf8(c.back)) << c.text;
    }
    QByteArray t = compile(QStringLiteral("SUM(B1:C1)")), extra;
    // With false the shift works on columns, also 0-based: three columns inserted at index 2 push
    // C to F, while B stays in place.
    visitRefs(t, extra, [&](Ref &r) { shiftRef(r, false, 2, 3); });
    EXPECT_EQ(decompile(t), QStringLiteral("SUM(B1:F1)"));
}

TEST(Formula, ReferencesToOtherSheetsAndLookups)
{
    // Gives -1 for an unknown name, which compile() must turn into an error; "Lipsa!A1" below
    // depends on this.
    const auto sheetRef = [](const QString &name) {
        return name == u"Sheet1" ? 0 : name == u"Norme 2024" ? 3 : -1;
    };
    const auto sheetName = [](int ixti) { return ixti == 0 ? QStringLiteral("Sheet1") : QStringLiteral("Norme 2024"); };
    const struct {
        const char *text;
        const char *back;
    } cases[] = {
        {"B4*VLOOKUP(A4,Sheet1!A1:AP26,MATCH(B1,Sheet1!A1:AP1,0))", "B4*VLOOKUP(A4,Sheet1!A1:AP26,MATCH(B1,Sheet1!A1:AP1,0))"},
        {"VLOOKUP(A1,'Norme 2024'!$A$1:B9,2,FALSE)", "VLOOKUP(A1,'Norme 2024'!$A$1:B9,2,FALSE)"},
        {"sheet1!B2+1", "Sheet1!B2+1"},
        {"MATCH(\"x\",A1:A9)", "MATCH(\"x\",A1:A9)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decompile(compile(QString::fromUtf8(c.text), [&](const QString &n) {
                                // The callback gets the name as typed. It maps "sheet1" to index
                                // 0, and reading back prints the name that belongs to the index,
                                // hence "Sheet1".
                                return sheetRef(n == u"sheet1" ? QStringLiteral("Sheet1") : n);
                            }),
                            sheetName),
                  QString::fromUtf8(c.back))
            << c.text;
    // Besides the broken sheet names, this checks the lower argument limits: VLOOKUP needs three
    // and MATCH two, as the accepted cases above show.
    for (const char *bad : {"Lipsa!A1", "Sheet1!", "Sheet1!A1:", "'Sheet1!A1", "VLOOKUP(A1,B1)", "MATCH(A1)"})
        EXPECT_THROW(compile(QString::fromUtf8(bad), sheetRef), platform::Error) << bad;
    // Without a sheet list a sheet reference is unreadable.
    EXPECT_THROW(compile(QStringLiteral("Sheet1!A1")), platform::Error);

    // Rows inserted on the named sheet move the reference: the 3D index stays.
    QByteArray t = compile(QStringLiteral("C4*VLOOKUP(A4,Sheet1!A1:AP26,2)"), sheetRef), extra;
    ASSERT_TRUE(visitRefs(t, extra, [&](Ref &r) {
        // Only references into sheet index 0 are shifted. Two rows inserted at 0-based row 1 turn
        // AP26 into AP28, while Sheet1!A1 lies above them and C4 and A4 belong to the formula's
        // own sheet, so they stay.
        if (r.sheetRef == 0)
            shiftRef(r, true, 1, 2);
    }));
    EXPECT_EQ(decompile(t, sheetName), QStringLiteral("C4*VLOOKUP(A4,Sheet1!A1:AP28,2)"));
}
