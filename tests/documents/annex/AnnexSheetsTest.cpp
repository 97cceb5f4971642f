/*
 * Prints register positions from a temporary register and checks the xls annexes that take the
 * rows a printed page has no room for. The fixture fills the tables through SQL, PrintPosition or
 * RunBatch prints, and a recording desktop collects the files handed over, so they can be counted,
 * put in order and read back. A printing test inserts the position and its chapter rows first,
 * then prints, then looks at the recorded requests. Cell contents are read through Python's xlrd;
 * order, clean-up and failure are judged from the requests and the temporary folder.
 */
#include "documents/annex/AnnexSheets.h"
#include "documents/annex/OverflowTables.h"
#include "documents/print/RegisterPrint.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "platform/base/Error.h"
#include "platform/shell/RecordingShell.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace documents;

// Holds one volume (SAT, type 1, volume 2) under which the helpers put their positions, so the
// annex headings of a test differ in the position number alone.
class Annex : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    page::PageSettings settings;
    // Declared before scoped, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the recorder outlives the object that refers to it.
    shell::RecordingShell desktop;
    shell::ScopedDesktop scoped{desktop};
    // Runs on over both contract tables and all positions of a test, so no two contracts share an
    // id.
    qint64 nextContract = 0;

    // The year in work is what the headings show as "anul 2023", and the fixed moment keeps the
    // settings independent of the clock. The volume row has to match the locality, type and volume
    // named in printPosition.
    Annex()
    {
        settings.dataFolder = reg.dataFolder();
        settings.yearInWork = 2023;
        settings.now = QDateTime(QDate(2023, 9, 1), QTime(10, 30));
        exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'SAT', 1, 2)", "Volume");
    }

    // The statement carries %1 for the table name; the values are bound to its question marks in
    // order, so both must agree in number.
    void exec(const char *statement, const char *table, const QVariantList &values = {})
    {
        reg.db.execute(QString::fromLatin1(statement).arg(reg.table(QLatin1String(table))), values);
    }

    void position(qint64 idid, int poz)
    {
        exec("INSERT INTO %1 (IDID, IDVOL, POZ, ANULIN, NUME1) VALUES (?, 1, ?, 2020, 'POP ION')", "Identificare",
             {idid, poz});
    }

    // SUPIN is 12345 + r, so that each printed area tells its row: r = 22 stores 12367, which the
    // annex shows as 1 and 23.67. RAND starts at 1 again in each call, so parcels of two years
    // differ by ANUL.
    void parcels(qint64 idid, int year, int count)
    {
        for (int r = 1; r <= count; ++r)
            exec("INSERT INTO %1 (IDID, ANUL, RAND, TARLA, SUPIN, SUPEX, NRTARLA, NRPARC, CATEG) "
                 "VALUES (?, ?, ?, ?, ?, 0, '7', ?, 1)",
                 "Cap2B", {idid, year, r, QStringLiteral("T%1").arg(r), 12345 + r, QString::number(r)});
    }

    // Contract r is dated the r-th of March 2021, so count must not pass 31. The second contract
    // has no area and still counts in the numbering: 17 contracts end at number 17 on the annex.
    void contracts(qint64 idid, const char *table, const char *idColumn, int count)
    {
        for (int r = 1; r <= count; ++r)
            reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, %2, NUME, NRCON, DATACON, PER0, PER1, SUPDATA, "
                                          "SUPPRIM, CATEG, BLOCF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 2, 'B7')")
                               .arg(reg.table(QLatin1String(table)), QLatin1String(idColumn)),
                           {idid, ++nextContract, QStringLiteral("PARTE %1").arg(r), QString::number(r),
                            QDate(2021, 3, r), QDate(2021, 4, 1), QDate(2026, 3, 31), r == 2 ? 0.0 : 1.25});
    }

    // A building owns three consecutive row numbers, of which the first is stored. The eighth has
    // b = 7, hence RAND 22 and area 57, the numbers the annex test expects.
    void buildings(qint64 idid, int count)
    {
        for (int b = 0; b < count; ++b)
            exec("INSERT INTO %1 (IDID, RAND, ADRESA, ZONA, SUPRAF1, TIP1, ANULT1) VALUES (?, ?, ?, 'A', ?, 'A.1.a.', 1990)",
                 "Cap11", {idid, 1 + 3 * b, QStringLiteral("STR %1").arg(b + 1), 50.0 + b});
    }

    // Both ends of the range are the same position, so one page comes out. With toPrinter false
    // the files are recorded under "open" instead of "print".
    print::PrintedPage printPosition(int poz, bool toPrinter = true)
    {
        const print::RangeChoice choice{"SAT", "1", "2", QString::number(poz), QString::number(poz)};
        return print::PrintPosition(reg.context, settings, choice, toPrinter, 1);
    }

    // Names come in the order the files were handed over, which the order checks rely on.
    QStringList requests(const QString &action) const
    {
        QStringList files;
        for (const auto &r : desktop.requests)
            if (r.action == action)
                files << QFileInfo(r.path).fileName();
        return files;
    }

    // Gives the first match, or an empty string when there is none, which the buildings test reads
    // as "no annex was made".
    QString pathOf(const QString &action, const QString &prefix) const
    {
        for (const auto &r : desktop.requests)
            if (r.action == action && QFileInfo(r.path).fileName().startsWith(prefix))
                return r.path;
        return {};
    }

    // Lets a test check that no dbf table stays behind, after a normal print as well as after an
    // exception.
    QStringList tempTables() const
    {
        return QDir(reg.context.TempFolder + QStringLiteral("/TmpRA")).entryList({"*.dbf"}, QDir::Files);
    }
};

// The annex's record rows (from row 7) after its description, a cell's value or "<empty>", "|" between cells.
QString recordRows(const QString &file, int columns)
{
    // The description sits in B2 on the Cap2b sheet and in A3 on the others. In xlrd, types 0 and
    // 6 are a missing cell and one with formatting but no value; both print as "<empty>", so they
    // can't be taken for an empty text.
    return xlstest::xlrd(file, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.name, s.cell_value(2 if s.name != 'Cap2b' else 1, 1 if s.name == 'Cap2b' else 0))
for r in range(6, s.nrows):
    print('|'.join('<empty>' if s.cell_type(r, c) in (0, 6) else str(s.cell_value(r, c)) for c in range(%1)))
)").arg(columns));
}

TEST_F(Annex, ChapterTwoBGoesOnTheAnnexFromLineTwentyThree)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    const struct {
        int first, second; // parcels of 2022, then of 2023
        QStringList annexRows;
    } cases[] = {
        {21, 0, {}}, // 22 lines with the heading: the page holds them all
        {22, 0, {"T22|22|1.0|23.67|<empty>|<empty>|T.7 P.22|<empty>|Teren arabil"}},
        {21, 2, {"ANUL 2023|<empty>|<empty>|<empty>|<empty>|<empty>|<empty>|<empty>|<empty>",
                 "T1|01|1.0|23.46|<empty>|<empty>|T.7 P.1|<empty>|Teren arabil",
                 "T2|02|1.0|23.47|<empty>|<empty>|T.7 P.2|<empty>|Teren arabil"}},
    };
    qint64 idid = 0;
    for (const auto &c : cases) {
        // The recorder is shared by the cases; without this, pathOf would return the annex of an
        // earlier case and the counts would add up.
        desktop.requests.clear();
        ++idid;
        position(idid, int(idid));
        parcels(idid, 2022, c.first);
        parcels(idid, 2023, c.second);
        const print::PrintedPage page = printPosition(int(idid));
        ASSERT_TRUE(page.handed);
        const QStringList printed = requests("print");
        SCOPED_TRACE(printed.join(' ').toStdString());
        if (c.annexRows.isEmpty()) {
            EXPECT_EQ(printed.size(), 1) << "the page alone";
            continue;
        }
        // The annex is handed over first and the page second.
        ASSERT_EQ(printed.size(), 2);
        EXPECT_TRUE(printed[0].startsWith("XLSTmp"));
        const QString read = recordRows(pathOf("print", "XLSTmp"), 9);
        EXPECT_EQ(read.toStdString(),
                  (QStringLiteral("Cap2b localitatea : SAT, tip 1, vol.2, poz.%1, anul 2023\n")
                       .arg(idid)
                   + c.annexRows.join('\n'))
                      .toStdString());
    }
    // Checked once after the loop, so a table left by any of the cases shows up here.
    EXPECT_TRUE(tempTables().isEmpty()) << tempTables().join(' ').toStdString();
}

// Of 17 leases, numbers 15 to 17 go over: three rows under six heading rows make the 9 rows
// expected. Merged ranges in xlrd exclude their end, so (3, 4, 4, 6) is E4:F4. Dates are serial
// days, 44270 being 15 March 2021, and cell type 3 shows that they carry a date format and are not
// plain numbers.
TEST_F(Annex, LeasesFromTheFifteenthOnWithTheirDatesAsDatesUnderTheMergedPeriod)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    position(1, 1);
    contracts(1, "Cap15A", "ID15A", 17);
    ASSERT_TRUE(printPosition(1, false).handed);
    EXPECT_EQ(requests("open").size(), 2);
    const QString annex = pathOf("open", "XLSTmp");
    const QString read = xlstest::xlrd(annex, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.name, '|', s.cell_value(1, 0), '|', s.cell_value(2, 0))
print(s.nrows, (3, 4, 4, 6) in s.merged_cells, [s.cell_value(r, 0) for r in range(6, s.nrows)])
row = 6
print('|'.join(repr(s.cell_value(row, c)) for c in range(10)))
print([s.cell_type(row, c) for c in range(10)])
print(xlrd.xldate_as_tuple(s.cell_value(row, 3), book.datemode)[:3])
fmt = book.format_map[book.xf_list[s.cell_xf_index(row, 3)].format_key].format_str
print(fmt)
)"));
    EXPECT_EQ(read.toStdString(),
              "Alonja | Alonja la Cap.XV a | localitatea : SAT, tip 1, vol.2, poz.1, anul 2023\n"
              "9 True [15.0, 16.0, 17.0]\n"
              "15.0|'PARTE 15'|'15'|44270.0|44287.0|46112.0|1.25|'Pasuni naturale'|'B7'|''\n"
              "[2, 1, 1, 3, 3, 3, 2, 1, 1, 6]\n"
              "(2021, 3, 15)\n"
              "dd.mm.yyyy");
}

// Calls the table and sheet functions directly, without a page, so the lines can be given
// shuffled; the sheet must list them from 15 to 19.
TEST_F(Annex, OverflowRowsComeBackInTheirNumbersOrder)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    QList<page::ContractLine> lines;
    for (const int n : {19, 15, 17, 16, 18}) {
        page::ContractLine line;
        line.number = n;
        line.name = QStringLiteral("P%1").arg(n);
        lines << line;
    }
    const annex::OverflowTable table = annex::ContractsTable(reg.context, lines, false);
    ASSERT_TRUE(QFileInfo::exists(table.file()));
    bool handed = false;
    QString written;
    // The callback plays the part of the hand-over: it keeps the path for reading back and answers
    // true for a non-empty one, and handed is expected to report that answer.
    ASSERT_TRUE(annex::PrintAnnexSheet(reg.context, table.file(), "NRC",
                                       resources::EditableModel(reg.dataFolder(), "Alonja15b.xls"), "D",
                                       [&](const QString &file) { return !(written = file).isEmpty(); }, &handed));
    EXPECT_TRUE(handed);
    const QString read = xlstest::xlrd(written, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(' '.join('%d:%s' % (s.cell_value(r, 0), s.cell_value(r, 1)) for r in range(6, s.nrows)))
)"));
    EXPECT_EQ(read.toStdString(), "15:P15 16:P16 17:P17 18:P18 19:P19");
    // An empty table name and a name with no file behind it both give false. Neither call supplies
    // a real callback or a flag to fill.
    EXPECT_FALSE(annex::PrintAnnexSheet(reg.context, QString(), "NRC", "x.xls", "D", {}, nullptr));
    EXPECT_FALSE(annex::PrintAnnexSheet(reg.context, reg.root.filePath("none.dbf"), "NRC", "x.xls", "D", {}, nullptr));
}

TEST_F(Annex, BuildingsFromTheEighthOnTakeOneBlockEach)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    const struct {
        int count;
        QString rows;
    } cases[] = {
        {7, {}},
        {8, "STR 8|22.0|57.0\n|23.0|A.1.a.\n|24.0|1990.0"},
        {10, "STR 8|22.0|57.0\n|23.0|A.1.a.\n|24.0|1990.0\nSTR 9|25.0|58.0\n|26.0|A.1.a.\n|27.0|1990.0\n"
             "STR 10|28.0|59.0\n|29.0|A.1.a.\n|30.0|1990.0"},
    };
    qint64 idid = 0;
    for (const auto &c : cases) {
        desktop.requests.clear();
        ++idid;
        position(idid, int(idid));
        buildings(idid, c.count);
        ASSERT_TRUE(printPosition(int(idid)).handed);
        const QString annex = pathOf("print", "AljC11");
        if (c.rows.isEmpty()) {
            EXPECT_TRUE(annex.isEmpty());
            continue;
        }
        // Records start at row index 7 here, one row lower than on the other annexes.
        const QString read = xlstest::xlrd(annex, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.cell_value(1, 0), '|', s.cell_value(2, 0))
for r in range(7, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in (0, 3, 4)))
)"));
        EXPECT_EQ(read.toStdString(),
                  (QStringLiteral("Alonja la Cap.XI - Constructii existente pe raza localitatii | localitatea : SAT, "
                                  "tip 1, vol.2, poz.%1, anul 2023\n")
                       .arg(idid)
                   + c.rows)
                      .toStdString());
    }
}

// The counts pass the room on the page in all four chapters: 26 lines with the heading against 22,
// 16 and 15 contracts against 14, and 9 buildings against 7. That makes four annexes and the page.
TEST_F(Annex, AllFourAnnexesGoToPrintInOrderThenThePageAndOfficeOpensEach)
{
    position(1, 1);
    parcels(1, 2023, 25);
    contracts(1, "Cap15A", "ID15A", 16);
    contracts(1, "Cap15B", "ID15B", 15);
    buildings(1, 9);
    ASSERT_TRUE(printPosition(1).handed);
    const QStringList printed = requests("print");
    ASSERT_EQ(printed.size(), 5) << printed.join(' ').toStdString();
    EXPECT_TRUE(printed[0].startsWith("XLSTmp") && printed[1].startsWith("XLSTmp") && printed[2].startsWith("XLSTmp"));
    EXPECT_TRUE(printed[3].startsWith("AljC11"));
    EXPECT_TRUE(printed[4].startsWith("POZ"));
    // Three of the annexes share the prefix XLSTmp, so a reused name would pass the prefix checks
    // and show only as a smaller set.
    EXPECT_EQ(QSet<QString>(printed.begin(), printed.end()).size(), 5) << "each annex a file of its own";
    EXPECT_TRUE(requests("open").isEmpty());
    EXPECT_TRUE(tempTables().isEmpty());

    // Comes after the checks on order and clean-up because those need no office program.
    REQUIRE_OFFICE();
    const QString out = reg.root.filePath("csv");
    // No file was recorded under "open", so the indexes of desktop.requests and printed agree. The
    // fifth request is the page itself and is left out.
    for (int i = 0; i < 4; ++i) {
        const QString csv = xlstest::officeConvert(desktop.requests[i].path, "csv", out, reg.root.filePath("profile"));
        ASSERT_FALSE(csv.isEmpty()) << printed[i].toStdString();
        EXPECT_TRUE(QString::fromLatin1(testsupport::readFile(csv)).contains("poz.1, anul 2023")) << printed[i].toStdString();
    }
}

// The annexes are read after the whole batch has run. If a later page wrote to the name of an
// earlier one, the earlier path would show the wrong position number.
TEST_F(Annex, EachPageOfABatchHasBuildingsAnnexesOfItsOwn)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    for (int p = 1; p <= 3; ++p) {
        position(p, p);
        buildings(p, 10);
    }
    print::RangeChoice choice{"SAT", "1", "2", "1", "3"};
    print::BatchSteps steps;
    steps.printPage = [&](const print::RangeChoice &c) { return print::PrintPosition(reg.context, settings, c, true, 3); };
    print::RunBatch(reg.context, choice, steps);
    QStringList annexes;
    for (const auto &r : desktop.requests)
        if (r.action == u"print" && QFileInfo(r.path).fileName().startsWith("AljC11"))
            annexes << r.path;
    ASSERT_EQ(annexes.size(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(xlstest::xlrd(annexes[p - 1], "print(book.sheet_by_index(0).cell_value(2, 0))").toStdString(),
                  QStringLiteral("localitatea : SAT, tip 1, vol.2, poz.%1, anul 2023").arg(p).toStdString());
    EXPECT_TRUE(reg.context.TempDeleteAllowed);
}

// The chapter 2b annex has already been handed over when the next model fails, hence one print
// request; the second contract annex and the page are not reached. The POZ file on disk shows that
// the page is written before the annexes are printed.
TEST_F(Annex, AnXlsErrorInTheSecondAnnexLeavesNoTableAndThePageUnprinted)
{
    position(1, 1);
    parcels(1, 2023, 25);
    contracts(1, "Cap15A", "ID15A", 15);
    contracts(1, "Cap15B", "ID15B", 15);
    // The file exists, so it isn't written anew as a missing model would be, and opening it as a
    // workbook fails.
    testsupport::writeFile(QDir(reg.dataFolder()).filePath("Alonja15a.xls"), "not a workbook");
    print::RangeChoice choice{"SAT", "1", "2", "1", "1"};
    print::BatchSteps steps;
    steps.printPage = [&](const print::RangeChoice &c) { return print::PrintPosition(reg.context, settings, c, true, 1); };
    EXPECT_THROW(print::RunBatch(reg.context, choice, steps), platform::Error);
    // The flag must be true even though an exception left RunBatch.
    EXPECT_TRUE(reg.context.TempDeleteAllowed);
    EXPECT_TRUE(tempTables().isEmpty()) << tempTables().join(' ').toStdString();
    EXPECT_EQ(requests("print").size(), 1) << "the chapter 2b annex alone";
    EXPECT_TRUE(requests("open").isEmpty());
    EXPECT_FALSE(QDir(reg.context.TempFolder + "/TmpRA").entryList({"POZ*.rtf"}).isEmpty()) << "the page is saved";
}

// Thirty parcels and their heading are 31 lines; 22 stay on the page and 9 go over, which under
// six heading rows gives 15 rows. In the second half another workbook takes the model's place, and
// its sheet name in the annex proves that the file found on disk was used and not replaced.
TEST_F(Annex, AMissingModelIsWrittenAgainAndAClerksModelIsUsedAsItIs)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    position(1, 1);
    parcels(1, 2023, 30);
    const QString model = QDir(reg.dataFolder()).filePath("Alonja.xls");
    QFile::remove(model);
    ASSERT_TRUE(printPosition(1).handed);
    EXPECT_TRUE(QFileInfo::exists(model)) << "the model is back";
    EXPECT_EQ(xlstest::xlrd(pathOf("print", "XLSTmp"), "print(book.sheet_by_index(0).nrows)").toStdString(), "15")
        << "the annex holds the 9 lines past the page";

    // A clerk's model without the record row and the description: filled with what it has.
    desktop.requests.clear();
    QFile::remove(model);
    ASSERT_TRUE(resources::ExtractResource("ANEXA3", "MODEL", model)); // a workbook with neither marker
    ASSERT_TRUE(printPosition(1).handed);
    // A model without the markers doesn't stop the print: the annex and the page are both handed
    // over.
    ASSERT_EQ(requests("print").size(), 2);
    EXPECT_EQ(xlstest::xlrd(pathOf("print", "XLSTmp"), "print(book.sheet_by_index(0).name)").toStdString(),
              "Productia vegetala");
}

} // namespace
