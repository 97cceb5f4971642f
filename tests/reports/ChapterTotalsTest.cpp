#include "reports/ChapterTotals.h"

#include "core/resources/Resources.h"
#include "platform/base/Error.h"
#include "tests/reports/ReportFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reports::TotalsChoice;

struct Totals : ReportFixture {
    // Volumes 1 (DEALU, type 1) and 2 (VALE, type 3); positions 10 and 11 in volume 1 (11
    // annulled), 12 in volume 2, 13 in volume 1 without any chapter row.
    Totals()
    {
        volume(1, "DEALU", 1);
        volume(2, "VALE", 3);
        position(10, 1, "POPA ION");
        position(11, 1, "ANULAT ION", "DA");
        position(12, 2, "AGRO SRL", "NU", 3);
        position(13, 1, "FARA RAND");
        insert("Cap2A", {{"IDID", 10}, {"ANUL", 2021}, {"TOT1", 10000}, {"TOT2", 2900}, {"EXTRA18", 7}});
        insert("Cap2A", {{"IDID", 12}, {"ANUL", 2021}, {"TOT1", 2345}});
        insert("Cap2A", {{"IDID", 11}, {"ANUL", 2021}, {"TOT1", 99999}});
        insert("Cap2A", {{"IDID", 10}, {"ANUL", 2020}, {"TOT1", 50000}});
        insert("Cap4B1", {{"IDID", 10}, {"ANUL", 2021}, {"S1", 250}});
        insert("Cap5A", {{"IDID", 10}, {"ANUL", 2021}, {"R14", 4}, {"T14", 6}});
        insert("Cap5B", {{"IDID", 12}, {"ANUL", 2021}, {"S27", 12345}, {"N27", 40}});
        insert("Cap7", {{"IDID", 10}, {"ANUL", 2021}, {"SEMI1", 3}, {"SEMII121", 2}});
        insert("Cap7", {{"IDID", 12}, {"ANUL", 2021}, {"SEMI1", 5}});
        insert("Cap10A", {{"IDID", 10}, {"ANUL", 2021}, {"S1", 150}, {"C1", 1500}});
        insert("Cap10B", {{"IDID", 12}, {"ANUL", 2021}, {"POC20", 2500}, {"AZS1", 1}});
        // Buildings: year 2021 is the second column set.
        insert("Cap11", {{"IDID", 10}, {"RAND", 1}, {"TIP2", "L"}, {"SUPRAF2", 80.5}, {"SUPRAF1", 60}});
        insert("Cap11", {{"IDID", 12}, {"RAND", 1}, {"TIP2", "L"}, {"SUPRAF2", 20}});
        insert("Cap11", {{"IDID", 12}, {"RAND", 2}, {"TIP2", "G"}, {"SUPRAF2", 15}});
        insert("Cap11", {{"IDID", 10}, {"RAND", 2}, {"TIP2", "A"}, {"SUPRAF1", 30}});
        insert("Cap11", {{"IDID", 11}, {"RAND", 1}, {"TIP2", "L"}, {"SUPRAF2", 999}});
        // Attestations of every position, the annulled one included, out of date order.
        insert("Cap12", {{"IDID", 11}, {"ATESTNR", "7"}, {"ATESTDATA", QDate(2021, 3, 1)}, {"PROD1", "MERE"}});
        insert("Cap12", {{"IDID", 10}, {"ATESTNR", "2"}, {"ATESTDATA", QDate(2020, 5, 2)}, {"PROD1", "LAPTE"}});
    }

    QString make(const TotalsChoice &choice = {})
    {
        const QString report = reports::MakeTotals(context, filler, choice, "COMUNA", "ALBA", true);
        EXPECT_EQ(shell.requests.last().path, report);
        return report;
    }

    // The cells asked, as "sheet!row:col=value" lines (rows and columns from 1).
    static std::string cells(const QString &file, const QString &list)
    {
        return xlstest::xlrd(file, QStringLiteral(R"(
for name, r, c in [%1]:
    s = book.sheet_by_name(name)
    v = s.cell_value(r - 1, c - 1) if r <= s.nrows and c <= s.ncols else '?'
    print('%s!%d:%d=%s' % (name, r, c, v))
)").arg(list)).trimmed().toStdString();
    }

    // Rows of a sheet from a row on, cells joined by "|".
    static std::string rows(const QString &file, const QString &sheetName, int fromRow, int count, int columns)
    {
        return xlstest::xlrd(file, QStringLiteral(R"(
s = book.sheet_by_name('%1')
for r in range(%2, min(s.nrows, %2 + %3)):
    print('|'.join(str(s.cell_value(r, c)) for c in range(%4)))
)").arg(sheetName).arg(fromRow - 1).arg(count).arg(columns)).trimmed().toStdString();
    }
};

} // namespace

TEST(ChapterTotals, AliasesAndDivisorsOfTheStoredUnits)
{
    using chapters::Chapter;
    struct Case {
        Chapter chapter;
        int family;
        const char *alias;
        int divisor;
    } cases[] = {
        {Chapter::Cap2a, 0, "TOT", 10000}, {Chapter::Cap2a, 1, "LOCT", 10000}, {Chapter::Cap2a, 2, "ALTE", 10000},
        {Chapter::Cap2a, 3, "INTRAT", 10000}, {Chapter::Cap2a, 4, "EXTRAT", 10000}, {Chapter::Cap4b1, 0, "ST", 100},
        {Chapter::Cap5a, 0, "RT", 1}, {Chapter::Cap5b, 0, "ST", 10000}, {Chapter::Cap5b, 1, "NT", 1},
        {Chapter::Cap7, 1, "SEMIIT", 1}, {Chapter::Cap10a, 0, "ST", 100}, {Chapter::Cap10a, 1, "CT", 1000},
        {Chapter::Cap10b, 2, "AZST", 100}, {Chapter::Cap10b, 7, "POCT", 1000},
    };
    for (const Case &c : cases) {
        const chapters::Family &f = chapters::info(c.chapter).families[std::size_t(c.family)];
        EXPECT_EQ(reports::TotalsAlias(f).toStdString(), c.alias);
        EXPECT_EQ(reports::TotalsDivisor(f), c.divisor) << c.alias;
    }
}

// Every chapter sheet lists the chapter's rows with caption and code, and one marker per row
// and family where the sums go.
TEST(ChapterTotals, TemplateSheetsHoldTheChapterRowsAndTheirMarkers)
{
    ReportFixture f;
    const QString model = QDir(f.context.ProgramFolder).filePath("ModelT.xls");
    ASSERT_TRUE(resources::ExtractResource("OPIS", "MODELT", model));
    QString expected;
    int sheet = 1;
    for (const chapters::ChapterInfo &chapter : chapters::all()) {
        ++sheet;
        for (int n = 1; n <= chapter.rowCount(); ++n) {
            QStringList line{QString::number(sheet), chapter.caption(n - 1), chapter.code(n - 1)};
            for (const chapters::Family &family : chapter.families)
                line << u'#' + reports::TotalsAlias(family) + QString::number(n);
            expected += line.join(u'|') + u'\n';
        }
    }
    const QString got = xlstest::xlrd(model, R"(
for i in range(1, 18):
    s = book.sheet_by_index(i)
    for r in range(4, s.nrows):
        print('|'.join([str(i + 1)] + [str(v) for v in s.row_values(r) if v != '']))
print(','.join(book.sheet_names()))
)");
    EXPECT_EQ(got.toStdString(),
              (expected + "Rezumat,Cap.2a),Cap.3,Cap.4a),Cap.4a1),Cap.4b1),Cap.4b2),Cap.4c),Cap.5a),Cap.5b),Cap.5c),"
                          "Cap.5d),Cap.6,Cap.7,Cap.8,Cap.9,Cap.10a),Cap.10b),Cap.11,Cap.12")
                  .toStdString());
}

// Sums over the positions not annulled of the year, divided into the unit written; a zero sum
// is an empty cell.
TEST(ChapterTotals, SumsOfTheYearInTheirUnitsZeroAsEmpty)
{
    Totals t;
    const QString report = t.make();
    EXPECT_EQ(Totals::cells(report, R"x(
        ("Cap.2a)", 5, 3), ("Cap.2a)", 6, 3), ("Cap.2a)", 5, 4), ("Cap.2a)", 22, 7), ("Cap.2a)", 3, 3),
        ("Cap.4b1)", 5, 3), ("Cap.4b1)", 3, 3), ("Cap.5a)", 18, 3), ("Cap.5a)", 18, 4),
        ("Cap.5b)", 31, 3), ("Cap.5b)", 31, 4), ("Cap.5c)", 3, 3), ("Cap.7", 5, 3), ("Cap.7", 125, 4),
        ("Cap.10a)", 5, 3), ("Cap.10a)", 5, 4), ("Cap.10b)", 24, 10), ("Cap.10b)", 5, 5), ("Cap.9", 5, 3)
    )x"),
              "Cap.2a)!5:3=1.2345\n"   // 10,000 + 2,345 m²
              "Cap.2a)!6:3=0.29\n"     // 2,900 m²
              "Cap.2a)!5:4= \n"        // zero: a single blank
              "Cap.2a)!22:7=0.0007\n"  // 7 m², row 18 of the last family
              "Cap.2a)!3:3=\n"         // no year marker on chapter 2a
              "Cap.4b1)!5:3=2.5\n"     // 250 hundredths of a square metre
              "Cap.4b1)!3:3=2021\n"
              "Cap.5a)!18:3=4.0\n"
              "Cap.5a)!18:4=6.0\n"
              "Cap.5b)!31:3=1.2345\n"
              "Cap.5b)!31:4=40.0\n"
              "Cap.5c)!3:3=\n"
              "Cap.7!5:3=8.0\n"
              "Cap.7!125:4=2.0\n"
              "Cap.10a)!5:3=1.5\n"     // 150 hundredths of a hectare
              "Cap.10a)!5:4=1.5\n"     // 1,500 g
              "Cap.10b)!24:10=2.5\n"
              "Cap.10b)!5:5=0.01\n"
              "Cap.9!5:3=");
    // The volumes with their positions not annulled; the buildings of the year's column set.
    EXPECT_EQ(Totals::cells(report, R"x(("Rezumat", 1, 1), ("Rezumat", 2, 1), ("Rezumat", 3, 1), ("Rezumat", 4, 1),
                                      ("Rezumat", 8, 1))x"),
              "Rezumat!1:1=COMUNA\nRezumat!2:1=JUDETUL ALBA\nRezumat!3:1= \nRezumat!4:1= \nRezumat!8:1=2021");
    EXPECT_EQ(Totals::rows(report, "Rezumat", 11, 2, 5), "1.0|DEALU|1.0|1.0|2.0\n2.0|VALE|3.0|2.0|1.0");
    EXPECT_EQ(Totals::rows(report, "Cap.11", 4, 2, 3), "G|1.0|15.0\nL|2.0|100.5");
    // The whole attestation list by date, the annulled position's included.
    EXPECT_EQ(Totals::rows(report, "Cap.12", 4, 3, 9), "1.0|||LAPTE||||2|43953.0\n2.0|||MERE||||7|44256.0");
}

TEST(ChapterTotals, LocalityAndTypeChooseTheHouseholds)
{
    Totals t;
    const QString report = t.make({"DEALU", "1"});
    EXPECT_EQ(Totals::cells(report, R"x(("Rezumat", 3, 1), ("Rezumat", 4, 1), ("Cap.2a)", 5, 3), ("Cap.7", 5, 3))x"),
              "Rezumat!3:1=Localitatea DEALU\nRezumat!4:1=TIP 1\nCap.2a)!5:3=1.0\nCap.7!5:3=3.0");
    EXPECT_EQ(Totals::rows(t.make({"", "3"}), "Rezumat", 11, 1, 5), "1.0|VALE|3.0|2.0|1.0");
}

// A failing statement is the error; the household table, the template copy and the progress
// window go all the same.
TEST(ChapterTotals, FailureLeavesNoWorkFiles)
{
    Totals t;
    QFile::remove(t.testRegister.tableFile("Cap7"));
    EXPECT_THROW(t.make(), platform::Error);
    const QStringList left = QDir(QDir(t.context.ProgramFolder).filePath("Temp/TmpRA"))
                                 .entryList({"*.dbf", "*.DBF", "*.xls"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();
    EXPECT_TRUE(t.shell.requests.isEmpty());
}

// A report folder where nothing can be written is said, never a silent nothing.
TEST(ChapterTotals, ReportThatCannotBeSavedIsAnError)
{
    Totals t;
    const QString notAFolder = QDir(t.context.ProgramFolder).filePath("plain.txt");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TExportXLSModel filler(notAFolder);
    EXPECT_THROW(reports::MakeTotals(t.context, filler, {}, "COMUNA", "ALBA", true), platform::Error);
    EXPECT_TRUE(t.shell.requests.isEmpty());
    EXPECT_TRUE(QDir(QDir(t.context.ProgramFolder).filePath("Temp/TmpRA")).entryList({"Total*"}, QDir::Files).isEmpty());
}

// The total rows compute over the rows poured in, once an office program opens the workbook.
TEST(ChapterTotals, TotalRowsSumThePouredRowsInAnOfficeProgram)
{
    if (xlstest::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    Totals t;
    const QString report = t.make();
    QTemporaryDir out;
    // Every sheet to its own "<report>-<sheet>.csv".
    xlstest::officeConvert(report, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                           out.filePath("csv"), out.filePath("profile"));
    const auto lines = [&](const QString &sheetName) {
        const QString csv = out.filePath("csv/" + QFileInfo(report).completeBaseName() + u'-' + sheetName + ".csv");
        EXPECT_TRUE(QFileInfo::exists(csv)) << csv.toStdString();
        return QString::fromUtf8(testsupport::readFile(csv)).split('\n');
    };
    const QStringList summary = lines("Rezumat");
    ASSERT_GE(summary.size(), 13);
    EXPECT_EQ(summary[12].section(',', 3, 4).toStdString(), "TOTAL POZITII,3");
    const QStringList buildings = lines("Cap.11");
    ASSERT_GE(buildings.size(), 7);
    EXPECT_EQ(buildings[5].section(',', 0, 2).toStdString(), "TOTAL,3,115.5");
}
