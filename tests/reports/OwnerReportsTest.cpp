/*
 * Checks the land, buildings and cumulated owner reports, mainly how a register type decides where
 * an area or a name is placed. The fixture sets up one volume of each type from 1 to 4; a test
 * adds positions with their land and buildings, runs a report for a locality and person kind, and
 * compares chosen columns of the opened workbook. The last test makes a report fail and looks for
 * leftovers.
 */
#include "reports/OwnerReports.h"

#include "tests/reports/ReportFixture.h"
#include "platform/base/Error.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reports::OwnerChoice;

// Volume and type share a number here, so IDVOL in an inserted position also states its register
// type.
struct Owners : ::testing::Test {
    ReportFixture f;

    Owners()
    {
        f.volume(1, "DEALU", 1);
        f.volume(2, "DEALU", 2);
        f.volume(3, "VALE", 3);
        f.volume(4, "DEALU", 4);
    }
    // IDID and year are set after the areas are copied, so they win over entries of the same name
    // in the map.
    void land(int idid, const QVariantMap &areas)
    {
        QVariantMap v = areas;
        v.insert("IDID", idid);
        v.insert("ANUL", 2021);
        f.insert("Cap2A", v);
    }
    // Fills the second set of columns of a Cap11 row (TIP2, SUPRAF2, ANULT2), the set the reports
    // are expected to read for this year.
    void building(int idid, const QString &type, double surface, int year, const QString &address)
    {
        f.insert("Cap11", {{"IDID", idid}, {"TIP2", type}, {"SUPRAF2", surface}, {"ANULT2", year}, {"ADRESA", address}, {"ZONA", "A"}});
    }
    // Cells of the report's record rows (from row 6) in the columns, joined by "|".
    std::string cells(const QString &columns, int rows)
    {
        // Columns are given from 0, as xlrd counts them. The number of rows is fixed by the
        // caller, so asking for one more than the records brings in the total row.
        return xlstest::xlrd(f.shell.requests.last().path, QStringLiteral(R"(
s = book.sheet_by_index(0)
cols = [%1]
for r in range(5, 5 + %2):
    print('|'.join(str(s.cell_value(r, c)) for c in cols))
)").arg(columns).arg(rows)).trimmed().toStdString();
    }
};

TEST_F(Owners, LandPerPersonKindWithGardensAddedToArableForTheOtherTypes)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "POP ION"}, {"CNP1", "1"}});
    f.insert("Identificare", {{"IDID", 2}, {"IDVOL", 2}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "RUS ANA"}, {"STRADA1", "Lunga"},
                              {"NR1", "3"}, {"LOC2", "IASI"}, {"STRADA2", "Mare"}});
    f.insert("Identificare", {{"IDID", 3}, {"IDVOL", 3}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME3", "SC AGRO"}, {"CUIR", "RO5"}});
    f.insert("Identificare", {{"IDID", 5}, {"IDVOL", 1}, {"POZ", 2}, {"ANULAT", "NU"}, {"NUME1", "FARA CAP2A"}});
    // The three positions get identical areas, so differences between their rows come from the
    // type alone.
    for (int idid : {1, 2, 3})
        land(idid, {{"INTRA1", 1000}, {"INTRA9", 500}, {"EXTRA4", 2500}, {"INTRA14", 300}});

    // Columns: type, name, address, domicile, arable in/out, vines in, gardens in, yards in.
    const QString columns = "2, 4, 7, 8, 9, 10, 16, 19, 27";
    // Person kind 1 takes in types 1 and 2. Type 1 shows arable land of 1000 / 10000 = 0.1, while
    // type 2 adds the 500 of gardens to give 0.15; the gardens column stays 0.05 for both.
    reports::LandReport(f.context, f.filler, {{}, 1, "Fizica"}, true);
    EXPECT_EQ(cells(columns, 2), "1.0|POP ION|||0.1||0.25|0.05|0.03\n"
                                 "2.0|RUS ANA|str.Lunga nr.3 bl. sc. et. ap.|loc.IASI str.Mare nr. bl. sc. et. ap.|0.15||0.25|0.05|0.03");
    EXPECT_EQ(cells("0", 3), "1.0\n2.0\nTOTAL"); // the position without a chapter 2a row is not listed
    EXPECT_EQ(xlstest::xlrd(f.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(1, 0))").trimmed(),
              "Tip pers.: Fizica");
    // Kind 2 limited to VALE leaves the type 3 position, with its name taken from NUME3. The
    // second row read is the total, whose formulas have no stored result yet.
    reports::LandReport(f.context, f.filler, {"VALE", 2, "Juridica"}, true);
    EXPECT_EQ(cells(columns, 2), "3.0|SC AGRO|||0.15||0.25|0.05|0.03\n||||0.0|0.0|0.0|0.0|0.0");
    EXPECT_EQ(xlstest::xlrd(f.shell.requests.last().path, "print(book.sheet_by_index(0).cell_value(1, 0))").trimmed(),
              "VALE, Tip pers.: Juridica");
    // Kind 0 with no locality sets no limit, so all types with land are listed; the fourth row is
    // the total, blank in both columns.
    reports::LandReport(f.context, f.filler, {{}, 0, "- indiferent *"}, true);
    EXPECT_EQ(cells("2, 4", 4), "1.0|POP ION\n2.0|RUS ANA\n3.0|SC AGRO\n|");
}

TEST_F(Owners, BuildingsSplitIntoBuildingsAndAnnexesByClass)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "POP ION"}});
    f.insert("Identificare", {{"IDID", 4}, {"IDVOL", 4}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME4", "SC FERMA"}, {"CUIR", "RO9"}});
    // The class decides the pair of columns: B.1.a. and A.1.b. go under buildings, C.2.k. under
    // annexes, with the other pair left blank.
    building(1, "B.1.a.", 80, 1970, "Lunga 3");
    building(1, "C.2.k.", 20, 1980, "Lunga 3");
    building(4, "A.1.b.", 200, 2001, "Mare 1");
    f.insert("Cap11", {{"IDID", 1}, {"TIP1", "A.1.a."}, {"SUPRAF1", 50}}); // another year's set only
    reports::BuildingsReport(f.context, f.filler, {{}, 0, "- indiferent *"}, true);
    // Columns: type, name, code, type code, building surface and year, annex surface and year.
    EXPECT_EQ(cells("2, 4, 5, 9, 10, 11, 12, 13", 3), "1.0|POP ION||B.1.a.|80.0|1970.0||\n"
                                                      "1.0|POP ION||C.2.k.|||20.0|1980.0\n"
                                                      "4.0|SC FERMA|RO9|A.1.b.|200.0|2001.0||");
}

TEST_F(Owners, CumulatedRegisterPutsLandAndBuildingsOfOneAddressOnOneLine)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "POP ION"}});
    f.insert("Identificare", {{"IDID", 2}, {"IDVOL", 2}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "RUS ANA"}});
    // Pastures and hayfields are added up in hectares, (1000 + 500) / 10000 = 0.15, while yards
    // stay at 300 square metres in their own column.
    land(1, {{"INTRA14", 300}, {"INTRA2", 1000}, {"INTRA3", 500}});
    // For type 2 the 500 of gardens appears under both gardens and arable land, which is why the
    // total is checked for counting it twice.
    land(2, {{"INTRA9", 500}});
    // A building without an address falls on the owner's land line, whose address is blank too.
    building(1, "B.1.a.", 80, 1970, "");
    // Has an address of its own, so it gets a separate line with no land on it.
    building(1, "C.2.k.", 20, 1980, "Deal 1");
    reports::CumulatedReport(f.context, f.filler, {{}, 1, "Fizica"}, true);
    // Columns: type, name, address, wood dwellings m2/year, durable annexes m2/year, yards m2,
    // gardens, arable, pastures and hayfields.
    EXPECT_EQ(cells("0, 4, 7, 11, 12, 15, 16, 19, 20, 21, 25", 3), "1.0|POP ION||80.0|1970.0|||300.0|||0.15\n"
                                                                   "1.0|POP ION|Deal 1|||20.0|1980.0||||\n"
                                                                   "2.0|RUS ANA|||||||0.05|0.05|");
    // The land total as a spreadsheet program computes it: yards in hectares, a type-2 garden once.
    REQUIRE_OFFICE();
    const QString csv = xlstest::officeConvert(f.shell.requests.last().path, "csv", f.testRegister.root.filePath("csv"),
                                               f.testRegister.root.filePath("profile"));
    ASSERT_FALSE(csv.isEmpty());
    QStringList totals;
    // Takes the 39th field of the three record lines and the total line. Splitting at commas works
    // as long as no cell holds one.
    for (const QString &line : QString::fromUtf8(testsupport::readFile(csv)).split(u'\n').mid(5, 4))
        totals << line.section(u',', 38, 38);
    // The first line is 300 / 10000 + 0.15 = 0.18, the line with only a building is 0, and the
    // garden counts as 0.05, not 0.1; together 0.23.
    EXPECT_EQ(totals.join(u' '), "0.18 0 0.05 0.23");
}

TEST_F(Owners, AFailedStatementLeavesNoWorkTableBehind)
{
    f.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"POZ", 1}, {"ANULAT", "NU"}, {"NUME1", "POP ION"}});
    land(1, {{"INTRA1", 1000}});
    // Without the Cap11 table the report's reading of buildings fails, although the owner and the
    // land are there.
    ASSERT_TRUE(QFile::remove(f.testRegister.tableFile("Cap11")));
    EXPECT_THROW(reports::CumulatedReport(f.context, f.filler, {{}, 0, "- indiferent *"}, true), platform::Error);
    // The file name is made up only to learn which folder temporary files go to; the work tables
    // are looked for there by their CC prefix.
    const QDir temp = QFileInfo(f.context.TempFileName("X", ".tmp")).absoluteDir();
    EXPECT_TRUE(temp.entryList({"CC*"}, QDir::Files).isEmpty()) << temp.entryList().join(", ").toStdString();
    // A failed report must not ask the shell to open anything.
    EXPECT_TRUE(f.shell.requests.isEmpty());
}

} // namespace
