/*
 * Exchanges real .xls files with other spreadsheet programs: fixtures converted by LibreOffice are
 * opened and edited through Workbook and Sheet, saved, and then converted or read by LibreOffice,
 * xlrd or ssconvert. The results are compared as CSV text or printed cell values, so the formulas
 * are judged by what another program computes. Rows, columns and sheets count from 1 here, while
 * xlrd counts from 0. The checks depend on which programs are installed.
 */
#include "platform/xls/Workbook.h"
#include "tests/platform/xls/XlsTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace xls;

// Workbooks made by LibreOffice are read and changed, and LibreOffice reads ours.
class OfficeRoundTrip : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the helpers can rely on the
    // directory.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
    }
    QString officeXls()
    {
        return xlstest::officeConvert(testsupport::fixture(QStringLiteral("xls/lista.fods")), QStringLiteral("xls"),
                                      dir_.path(), dir_.filePath(QStringLiteral("profile")));
    }
    QString csvOf(const QString &xlsPath)
    {
        const QString out = dir_.filePath(QStringLiteral("csv"));
        const QString csv = xlstest::officeConvert(xlsPath, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                                   out, dir_.filePath(QStringLiteral("profile")));
        return csv.isEmpty() ? QString() : QString::fromUtf8(testsupport::readFile(csv)).trimmed();
    }
    // Holds the converted files and the profile path shared by a test's conversions. Each test
    // gets a new fixture object, and the directory is removed with it.
    QTemporaryDir dir_;
};

TEST_F(OfficeRoundTrip, ReadsTheirWorkbookAndTheyReadOurs)
{
    REQUIRE_OFFICE();
    const QString source = officeXls();
    ASSERT_FALSE(source.isEmpty());
    auto book = Workbook::open(source);
    ASSERT_EQ(book->sheetCount(), 2);
    Sheet &s = book->sheet(1);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Lista localitatii #LOCALITATEA"));
    EXPECT_EQ(s.text(4, 5), QStringLiteral("#DBF"));
    EXPECT_EQ(s.formulaText(4, 4), QStringLiteral("C4*2"));
    EXPECT_EQ(s.formulaText(5, 3), QStringLiteral("SUM(C3:C4)"));
    // First row, first column, last row, last column, all inclusive: A1 to D1.
    EXPECT_EQ(s.mergedRanges(), (QList<CellRange>{{1, 1, 1, 4}}));
    EXPECT_TRUE(s.format(1, 1).font.bold);
    EXPECT_EQ(s.format(4, 3).numberFormat, QStringLiteral("0.00"));
    EXPECT_NE(s.format(4, 2).left.style, 0);
    EXPECT_GT(s.columnWidth(2), s.columnWidth(1));
    EXPECT_EQ(book->sheet(2).name(), QStringLiteral("Note"));
    EXPECT_EQ(book->sheet(2).formulaText(1, 2), QStringLiteral("SUM(Lista!C3:C4)"));
    // What is read is written back whole: written again, the file stays the same.
    const QByteArray once = book->toBytes();
    // The comparison is between our own first and second output, not with the source file, whose
    // bytes may be laid out differently.
    EXPECT_EQ(Workbook::fromBytes(once, QStringLiteral("o.xls"))->toBytes(), once);
    // Both values are taken before the edits, because xlrd must later find the same format index
    // and border style in the saved file.
    const int headerXf = s.formatIndex(3, 3);
    const int recordBorder = s.format(4, 3).left.style;

    s.setText(1, 1, QStringLiteral("Lista localitatii Ştefăneşti"));
    // Row 4 is the template. Each pass copies it and fills the upper of the two equal rows, so the
    // unfilled one slides down: after three passes rows 4 to 6 hold data and the template is in
    // row 7.
    for (int k = 0; k < 3; ++k) {
        s.insertRowCopies(4 + k, 4 + k, 4 + k, 1);
        s.setText(4 + k, 2, QStringLiteral("Nume %1").arg(k + 1));
        s.setNumber(4 + k, 3, 1.5 * (k + 1));
    }
    // Removes the leftover template, which brings the total up from row 8 to row 7. The range
    // C3:C4 had grown to C3:C7 and now ends at C6.
    s.deleteRows(7);
    EXPECT_EQ(book->sheet(2).formulaText(1, 2), QStringLiteral("SUM(Lista!C3:C6)"));
    const QString saved = dir_.filePath(QStringLiteral("plin.xls"));
    book->save(saved);

    // LibreOffice computes the formulas again: the copies' own-row products and the grown totals.
    EXPECT_EQ(csvOf(saved).toStdString(), std::string("\"Lista localitatii \u015etef\u0103ne\u015fti\",,,,\n"
                                                      "\"Volumul\",\" #volumul \",,,\n"
                                                      "\"Nr.\",\"Nume\",\"Suprafata\",\"Dublu\",\"Nota\"\n"
                                                      "\"%NRCRT\",\"Nume 1\",1.50,3.00,\"#DBF\"\n"
                                                      "\"%NRCRT\",\"Nume 2\",3.00,6.00,\"#DBF\"\n"
                                                      "\"%NRCRT\",\"Nume 3\",4.50,9.00,\"#DBF\"\n"
                                                      ",\"Total\",9.00,18.00,"));
    // The print area grows with the rows too.
    const QString flat = xlstest::officeConvert(saved, QStringLiteral("fods"), dir_.filePath(QStringLiteral("flat")),
                                                dir_.filePath(QStringLiteral("profile")));
    // The total now stands in row 7, so the print area has to end there as well.
    EXPECT_TRUE(testsupport::readFile(flat).contains("table:print-ranges=\"Lista.A1:Lista.E7\""));
    // xlrd is an extra check: without it the test ends here and still counts the LibreOffice
    // results above.
    if (!testsupport::pythonHasModule(QStringLiteral("xlrd")))
        return;
    const QString out = xlstest::xlrd(saved, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.nrows, s.merged_cells, book.sheet_by_index(1).name)
print([s.cell_value(r, 1) for r in range(3, 6)], [s.cell_value(r, 2) for r in range(3, 6)])
xf = book.xf_list[s.cell_xf_index(5, 2)]
print(book.format_map[xf.format_key].format_str, xf.border.left_line_style, s.cell_xf_index(2, 2))
)"));
    // xlrd gives merged ranges 0-based with an exclusive end, so (0, 1, 0, 4) is A1:D1 again. The
    // last line shows that a copied row kept its number format and left border, and that the
    // header cell C3 kept its format index.
    EXPECT_EQ(out.toStdString(), QStringLiteral("7 [(0, 1, 0, 4)] Note\n"
                                                "['Nume 1', 'Nume 2', 'Nume 3'] [1.5, 3.0, 4.5]\n"
                                                "0.00 %1 %2").arg(recordBorder).arg(headerXf).toStdString());
}

// The .xls format can store one formula for a whole block of cells. Copying a row inside such a
// block works only if each cell is given its own formula, which is what this test checks.
TEST_F(OfficeRoundTrip, SharedFormulasBecomeFormulasOfTheirOwn)
{
    REQUIRE_OFFICE();
    const QString source = xlstest::officeConvert(testsupport::fixture(QStringLiteral("xls/shared.fods")),
                                                  QStringLiteral("xls"), dir_.path(), dir_.filePath(QStringLiteral("profile")));
    ASSERT_FALSE(source.isEmpty());
    auto book = Workbook::open(source);
    Sheet &s = book->sheet(1);
    // The relative part follows the row while $A$1 stays fixed, so row 7 must read A7*2+$A$1.
    for (int r = 1; r <= 20; ++r)
        ASSERT_EQ(s.formulaText(r, 2), QStringLiteral("A%1*2+$A$1").arg(r)) << r;
    // Two more copies of row 5 push the old row 6 to 8 and the old row 20 to 22. Row 6 is now a
    // copy whose formula must point to its own row.
    s.insertRowCopies(5, 5, 5, 2);
    EXPECT_EQ(s.formulaText(6, 2), QStringLiteral("A6*2+$A$1"));
    EXPECT_EQ(s.formulaText(22, 2), QStringLiteral("A22*2+$A$1"));
    const QString saved = dir_.filePath(QStringLiteral("copii.xls"));
    book->save(saved);
    const QString csv = csvOf(saved);
    // With 1 in A1, row 5 computes 5*2+1 = 11. It appears three times, and the old row 6 follows
    // with 13.
    EXPECT_TRUE(csv.startsWith(QStringLiteral("1,3\n2,5\n3,7\n4,9\n5,11\n5,11\n5,11\n6,13\n"))) << csv.toStdString();
}

// A lookup into a norms sheet computes when LibreOffice opens the workbook and when ssconvert
// recalculates it; an empty norm gives 0, not an error. The groups are not sorted, so the lookup
// matches exactly (an approximate one finds no "Cartof" in gnumeric).
TEST_F(OfficeRoundTrip, LookupsInAnotherSheetCompute)
{
    const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
    // One of the two programs is enough; each is checked separately below.
    if (xlstest::officeProgram().isEmpty() && ssconvert.isEmpty())
        GTEST_SKIP() << "neither LibreOffice (soffice) nor ssconvert (gnumeric) is installed";
    Workbook book;
    // The calculating sheet is added first because the CSV export writes the first sheet.
    Sheet &calc = book.addSheet(QStringLiteral("Sheet2"));
    Sheet &norms = book.addSheet(QStringLiteral("Sheet 1"));
    norms.setText(1, 2, QStringLiteral("MS"));
    norms.setText(1, 3, QStringLiteral("TR"));
    norms.setText(2, 1, QStringLiteral("Cereale"));
    norms.setNumber(2, 2, 100);
    norms.setText(3, 1, QStringLiteral("Cartof"));
    norms.setNumber(3, 2, 300);
    norms.setNumber(3, 3, 400);
    calc.setText(1, 2, QStringLiteral("TR"));
    // arg() replaces both %1 marks with the row number. The sheet name contains a space, so the
    // formula has to quote it.
    const QString lookup = QStringLiteral("=B%1*VLOOKUP(A%1,'Sheet 1'!A1:C3,MATCH(B1,'Sheet 1'!A1:C1,0),FALSE)");
    calc.setText(2, 1, QStringLiteral("Cartof"));
    calc.setNumber(2, 2, 0.5);
    // MATCH finds "TR" in column 3, and the Cartof row has 400 there, so the result is 0.5 * 400 =
    // 200. For Cereale that cell was never set, so row 3 must give 2 * 0 = 0.
    calc.setFormula(2, 3, lookup.arg(2));
    calc.setText(3, 1, QStringLiteral("Cereale"));
    calc.setNumber(3, 2, 2);
    calc.setFormula(3, 3, lookup.arg(3));
    const QString saved = dir_.filePath(QStringLiteral("norme.xls"));
    book.save(saved);
    const QString expected = QStringLiteral(",TR,\nCartof,0.5,200\nCereale,2,0");
    // LibreOffice puts quotes around text cells; they are removed so that one expected text serves
    // both programs.
    if (!xlstest::officeProgram().isEmpty())
        EXPECT_EQ(csvOf(saved).remove(u'"').toStdString(), expected.toStdString());
    if (!ssconvert.isEmpty()) {
        const QString csv = dir_.filePath(QStringLiteral("ss.csv"));
        // The recalc option makes ssconvert compute the formulas itself rather than export the
        // results stored in the file.
        const testsupport::ProcessResult r =
            testsupport::runProgram(ssconvert, {QStringLiteral("--recalc"), saved, csv}, 120000);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(testsupport::readFile(csv)).trimmed().toStdString(), expected.toStdString());
    }
}
