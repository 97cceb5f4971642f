#include "core/fillers/xls/ExportXLSU.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "tests/core/fillers/xls/FillerTestSupport.h"

using xls::ValueType;

class ExportXLS : public FillerTest {
protected:
    TExportXLSModel filler{dir_.path()};
};

TEST_F(ExportXLS, FillsTheMembersSheetAndSavesTheNextReport)
{
    const QString model = resourceTemplate(QStringLiteral("RAPC1"));
    ASSERT_TRUE(filler.OpenTemplate(model));
    filler.ReplaceMarker(QStringLiteral("#LOCALITATEA"), QStringLiteral("Stefanesti"));
    filler.ReplaceMarker(QStringLiteral("#tipul"), QStringLiteral("1"));
    filler.ReplaceMarkerNumber(QStringLiteral("#VOLUMUL"), 3);
    filler.ReplaceMarkerNumber(QStringLiteral("#POZITIA"), 0);
    // The member list under a different field name for the name column.
    sql::Dataset ds = db_->select(QStringLiteral("SELECT NUME AS NUMEAF, RAND, CNP, SUPRAF AS SUPS FROM %1 ORDER BY RAND").arg(members_));
    ds.moveTo(1);
    int steps = 0;
    filler.Progress = [&] { ++steps; };
    filler.FillFromDataset(ds);
    EXPECT_EQ(ds.recNo(), 1); // back on the record it started from
    EXPECT_EQ(steps, 4);      // after each of the two rows copied and each record filled
    EXPECT_EQ(filler.SaveReport(true), programFile(QStringLiteral("Rap0.xls")));
    EXPECT_FALSE(filler.Opened);
    EXPECT_EQ(filler.LastReport, programFile(QStringLiteral("Rap0.xls")));
    ASSERT_EQ(shell_.requests.size(), 1);
    EXPECT_EQ(shell_.requests[0].action, QStringLiteral("open"));
    EXPECT_EQ(shell_.requests[0].path, filler.LastReport);

    auto book = xls::Workbook::open(filler.LastReport);
    const xls::Sheet &s = book->sheet(1);
    EXPECT_EQ(s.text(2, 2), QStringLiteral("Stefanesti"));
    EXPECT_EQ(s.text(3, 3), QStringLiteral("1"));
    EXPECT_EQ(s.number(4, 3), 3);
    EXPECT_EQ(s.valueType(4, 5), ValueType::Blank);
    // From the current record (rank 2) to the end: two rows, the record row gone.
    EXPECT_EQ(s.text(9, 1), QStringLiteral("Popescu Maria"));
    EXPECT_EQ(s.number(9, 2), 2);
    EXPECT_EQ(s.text(9, 3), QStringLiteral("0"));
    EXPECT_EQ(s.number(9, 6), 0.25);
    EXPECT_EQ(s.text(10, 1), QStringLiteral("Popescu Ştefan"));
    EXPECT_EQ(s.valueType(10, 3), ValueType::Blank);
    EXPECT_EQ(s.valueType(10, 6), ValueType::Blank);
    EXPECT_EQ(s.valueType(9, 7), ValueType::Blank); // the "#DBF" cell
    EXPECT_EQ(s.lastRow(), 10);
    EXPECT_EQ(s.format(10, 1), s.format(9, 1));
    EXPECT_TRUE(s.format(10, 1).wrap);
}

TEST_F(ExportXLS, RecordRowCases)
{
    xls::Workbook book;
    xls::Sheet &s = book.addSheet(QStringLiteral("Lista"));
    s.setText(1, 1, QStringLiteral("  #localitatea "));
    s.setText(1, 2, QStringLiteral("#SUMA"));
    s.setText(1, 3, QStringLiteral(" #rest"));
    s.setText(2, 1, QStringLiteral("#DBF"));
    s.setText(2, 2, QStringLiteral("#NUME"));
    s.setText(3, 1, QStringLiteral("%nrcrt"));
    s.setText(3, 2, QStringLiteral(" #nume "));
    s.setText(3, 3, QStringLiteral("#ZERO"));
    s.setText(3, 4, QStringLiteral("#CNP"));
    s.setText(3, 5, QStringLiteral("#NECUNOSCUT"));
    s.setText(3, 6, QStringLiteral("#DATAN"));
    s.setText(3, 7, QStringLiteral(" #dbf"));
    s.setFormula(4, 2, QStringLiteral("COUNTA(B2:B3)"));
    book.addSheet(QStringLiteral("Doi")).setText(1, 1, QStringLiteral("#LOCALITATEA"));
    ASSERT_TRUE(filler.OpenTemplate(saveTemplate(book)));
    filler.SelectTemplateSheet(3); // two sheets only: sheet 1 stays
    filler.ReplaceMarker(QStringLiteral("#LOCALITATEA"), QStringLiteral("Ruginoasa"));
    // Amounts of four decimals: a sum that is zero but for rounding leaves the cell empty.
    filler.ReplaceMarkerNumber(QStringLiteral("#SUMA"), 0.1 + 0.2 - 0.3);
    filler.ReplaceMarkerNumber(QStringLiteral("#REST"), 1.23456);
    sql::Dataset ds = members();
    filler.FillFromDataset(ds);
    EXPECT_EQ(ds.recNo(), 0);
    const xls::Sheet &out = filler.XCell.sheet();
    EXPECT_EQ(out.text(1, 1), QStringLiteral("Ruginoasa"));
    EXPECT_EQ(out.valueType(1, 2), ValueType::Blank);
    EXPECT_EQ(out.number(1, 3), 1.2346);
    // Both "#DBF" cells emptied; only the lower row expanded.
    EXPECT_EQ(out.valueType(2, 1), ValueType::Blank);
    EXPECT_EQ(out.text(2, 2), QStringLiteral("#NUME"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(out.number(2 + k, 1), k);
        EXPECT_EQ(out.valueType(2 + k, 3), ValueType::Blank); // a numeric 0
        EXPECT_EQ(out.text(2 + k, 5), QStringLiteral("#NECUNOSCUT"));
        EXPECT_EQ(out.valueType(2 + k, 7), ValueType::Blank);
    }
    EXPECT_EQ(out.text(3, 2), QStringLiteral("Popescu Ion"));
    EXPECT_EQ(out.text(4, 4), QStringLiteral("0")); // a text "0" stays
    EXPECT_EQ(out.number(3, 6), 25569);             // a date as its day number
    EXPECT_EQ(out.text(5, 2), QStringLiteral("Popescu Ştefan"));
    EXPECT_EQ(out.formulaText(6, 2), QStringLiteral("COUNTA(B2:B5)"));
    EXPECT_EQ(out.lastRow(), 6);
    filler.XCell.setActiveSheet(2);
    EXPECT_EQ(filler.XCell.sheet().text(1, 1), QStringLiteral("#LOCALITATEA"));

    // No records after the current one: the record row goes, nothing is added.
    ASSERT_TRUE(filler.OpenTemplate(saveTemplate(book)));
    sql::Dataset none = members(QStringLiteral("WHERE RAND > 10"));
    filler.FillFromDataset(none);
    EXPECT_EQ(filler.XCell.sheet().text(3, 5), QString());
    EXPECT_EQ(filler.XCell.sheet().formulaText(3, 2), QStringLiteral("COUNTA(B2:B2)"));
    EXPECT_EQ(filler.XCell.sheet().lastRow(), 3);
}

TEST_F(ExportXLS, ReportNamesSkipFilesInUse)
{
    xls::Workbook book;
    book.addSheet(QStringLiteral("S")).setText(1, 1, QStringLiteral("x"));
    const QString model = saveTemplate(book);
    testsupport::writeFile(programFile(QStringLiteral("Rap0.xls")), "old");
    testsupport::writeFile(programFile(QStringLiteral(".~lock.Rap0.xls#")), "lock");
    testsupport::writeFile(programFile(QStringLiteral("Rap1.xls")), "old");
    ASSERT_TRUE(filler.OpenTemplate(model));
    filler.SaveReport(false);
    EXPECT_EQ(filler.LastReport, programFile(QStringLiteral("Rap1.xls")));
    EXPECT_EQ(testsupport::readFile(programFile(QStringLiteral("Rap0.xls"))), QByteArray("old"));
    EXPECT_NO_THROW(xls::Workbook::open(filler.LastReport));
    EXPECT_TRUE(shell_.requests.isEmpty());

    // Every name held: closed unsaved, nothing opened, and the clerk is told why.
    std::vector<std::unique_ptr<shell::InUseLock>> locks;
    for (int n = 0; n <= 100; ++n) {
        const QString name = programFile(QStringLiteral("Rap%1.xls").arg(n));
        testsupport::writeFile(name, "held");
        locks.push_back(std::make_unique<shell::InUseLock>(name));
    }
    ASSERT_TRUE(filler.OpenTemplate(model));
    try {
        filler.SaveReport(true);
        ADD_FAILURE() << "saved with every name held";
    } catch (const platform::Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Rap100.xls"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(dir_.path()))) << error.message().toStdString();
    }
    EXPECT_TRUE(filler.LastReport.isEmpty());
    EXPECT_FALSE(filler.Opened);
    EXPECT_FALSE(filler.XCell.isOpen());
    EXPECT_TRUE(shell_.requests.isEmpty());
}

TEST_F(ExportXLS, MissingDamagedOrClosedWorkbook)
{
    // A missing template leaves nothing open, not even the workbook opened before it.
    xls::Workbook book;
    book.addSheet(QStringLiteral("S")).setText(1, 1, QStringLiteral("x"));
    ASSERT_TRUE(filler.OpenTemplate(saveTemplate(book)));
    EXPECT_FALSE(filler.OpenTemplate(programFile(QStringLiteral("lipsa.xls"))));
    EXPECT_FALSE(filler.Opened);
    EXPECT_FALSE(filler.XCell.isOpen());
    testsupport::writeFile(programFile(QStringLiteral("rau.xls")), QByteArray(2000, 'x'));
    EXPECT_THROW(filler.OpenTemplate(programFile(QStringLiteral("rau.xls"))), platform::Error);
    EXPECT_THROW(filler.ReplaceMarker(QStringLiteral("#A"), QStringLiteral("b")), platform::Error);
    EXPECT_THROW(filler.SelectTemplateSheet(1), platform::Error);
    filler.SaveReport(true); // nothing open: nothing happens
    EXPECT_TRUE(shell_.requests.isEmpty());
}
