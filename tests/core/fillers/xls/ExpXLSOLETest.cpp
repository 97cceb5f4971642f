/*
 * Checks how TExpXLSOLE fills a spreadsheet template from single values and from a query. Each
 * test opens a working copy of the template, fills it, finishes it and then reads the saved file
 * back through the workbook layer. The order matters: ReplaceText needs an open workbook, and the
 * results are read only after FinishWorkbook.
 */
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "platform/base/Error.h"
#include "tests/core/fillers/xls/FillerTestSupport.h"

using xls::ValueType;

class ExpXLSOLE_ : public FillerTest {
protected:
    // Row 4 is the record row, marked by "#DBF"; row 5 carries a second marker to show that only
    // the upper one counts. The formulas in rows 4 and 6 show how references follow when rows are
    // added.
    QString model()
    {
        xls::Workbook book;
        xls::Sheet &s = book.addSheet(QStringLiteral("Cap.3"));
        s.setText(1, 1, QStringLiteral("TIP : #TIP, din nou #tip"));
        s.setText(2, 1, QStringLiteral("#VOLUM"));
        s.setText(3, 1, QStringLiteral(" #VOLUM"));
        s.setText(4, 1, QStringLiteral("%NRCRT"));
        s.setText(4, 2, QStringLiteral("#NUME"));
        s.setText(4, 3, QStringLiteral("#SUPRAF"));
        s.setText(4, 4, QStringLiteral("#DBF"));
        s.setFormula(4, 5, QStringLiteral("C4*100"));
        s.setText(5, 1, QStringLiteral("#NUME"));
        s.setText(5, 4, QStringLiteral("#DBF"));
        s.setFormula(6, 3, QStringLiteral("SUM(C3:C4)"));
        return saveTemplate(book);
    }
    TExpXLSOLE filler{[this] { return xlsTempName(); }};
};

TEST_F(ExpXLSOLE_, FillsThroughTheWorkbookLayerWhenAutomationIsAsked)
{
    ASSERT_TRUE(filler.OpenWorkbook(model(), true)); // no spreadsheet program: the layer fills
    EXPECT_FALSE(filler.UseOffice);
    EXPECT_EQ(filler.TempName, QDir(dir_.filePath(QStringLiteral("Temp/TmpRA"))).filePath(QStringLiteral("XLSTmp0.xls")));
    filler.ReplaceText(QStringLiteral("#TIP"), QStringLiteral("2"));
    // A cell whose whole text is the placeholder becomes a real number, as in row 2. The leading
    // blank in row 3 makes it a replacement inside text, giving " 7".
    filler.ReplaceText(QStringLiteral("#VOLUM"), 7);
    sql::Dataset ds = members();
    // Filling walks through all records, so the test starts from the last one to see that the
    // caller's position is restored.
    ds.moveTo(2); // standing on the third record
    int steps = 0;
    filler.Progress = [&] { ++steps; };
    filler.FillFromQuery(ds);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(steps, 5); // the rows copied, each record filled, the end
    EXPECT_EQ(filler.FinishWorkbook(true), filler.TempName);
    ASSERT_EQ(shell_.requests.size(), 1);
    EXPECT_EQ(shell_.requests[0].path, filler.TempName);

    auto book = xls::Workbook::open(filler.TempName);
    const xls::Sheet &s = book->sheet(1);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("TIP : 2, din nou 2"));
    EXPECT_EQ(s.valueType(2, 1), ValueType::Number);
    EXPECT_EQ(s.number(2, 1), 7);
    EXPECT_EQ(s.valueType(3, 1), ValueType::Text); // not the whole text: replaced inside
    EXPECT_EQ(s.text(3, 1), QStringLiteral(" 7"));
    // The upper "#DBF" row is the record row, filled from the first record.
    const QStringList names{QStringLiteral("Popescu Ion"), QStringLiteral("Popescu Maria"), QStringLiteral("Popescu Ştefan")};
    // Three records take rows 4 to 6: the numbering restarts at 1, the marker is cleared and each
    // copied formula points at its own row, so row 5 has C5*100.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.number(3 + k, 1), k);
        EXPECT_EQ(s.text(3 + k, 2), names[k - 1]);
        EXPECT_EQ(s.valueType(3 + k, 4), ValueType::Blank);
        EXPECT_EQ(s.formulaText(3 + k, 5), QStringLiteral("C%1*100").arg(3 + k));
    }
    EXPECT_EQ(s.number(4, 3), 1.5);
    EXPECT_EQ(s.valueType(6, 3), ValueType::Blank);
    EXPECT_EQ(s.text(7, 1), QStringLiteral("#NUME")); // the second "#DBF" row is left alone
    EXPECT_EQ(s.text(7, 4), QStringLiteral("#DBF"));
    // Two inserted rows move the total from row 6 to row 8 and stretch its range from C3:C4 to
    // C3:C6.
    EXPECT_EQ(s.formulaText(8, 3), QStringLiteral("SUM(C3:C6)"));
}

TEST_F(ExpXLSOLE_, QueryWithoutRecordsKeepsTheRecordRow)
{
    ASSERT_TRUE(filler.OpenWorkbook(model(), false));
    sql::Dataset none = members(QStringLiteral("WHERE RAND > 10"));
    filler.FillFromQuery(none);
    filler.FinishWorkbook(false);
    EXPECT_TRUE(shell_.requests.isEmpty());
    auto book = xls::Workbook::open(filler.TempName);
    const xls::Sheet &s = book->sheet(1);
    EXPECT_EQ(s.text(4, 2), QStringLiteral("#NUME"));
    // Even with no records the marker is removed, while the other placeholders stay and no row is
    // inserted, so the total keeps its range.
    EXPECT_EQ(s.valueType(4, 4), ValueType::Blank);
    EXPECT_EQ(s.text(5, 4), QStringLiteral("#DBF"));
    EXPECT_EQ(s.formulaText(6, 3), QStringLiteral("SUM(C3:C4)"));
}

TEST_F(ExpXLSOLE_, MissingTemplateAndNumberedWorkingCopies)
{
    EXPECT_FALSE(filler.OpenWorkbook(programFile(QStringLiteral("lipsa.xls")), false));
    const QString m = model();
    ASSERT_TRUE(filler.OpenWorkbook(m, false));
    filler.FinishWorkbook(false);
    const QString first = filler.TempName;
    // With deleting disallowed the first working copy must survive, so the second opening has to
    // take another name.
    context_.TempDeleteAllowed = false;
    ASSERT_TRUE(filler.OpenWorkbook(m, false));
    EXPECT_NE(filler.TempName, first);
    filler.FinishWorkbook(false);
    EXPECT_TRUE(QFileInfo::exists(first));
    // The workbook is already finished here, so a replacement has nothing to work on and raises an
    // error.
    EXPECT_THROW(filler.ReplaceText(QStringLiteral("#A"), 1), platform::Error);
}
