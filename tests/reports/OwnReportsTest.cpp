/*
 * Checks the reports on census streets, household types, A.P.I.A. certificates and certificates of
 * a period, using small registers written row by row. Each workbook test inserts its rows, calls
 * the report function with the shared place, and reads the resulting file back as text with cells
 * joined by "|". The rows are chosen so that each exclusion rule has a record that would show if
 * the rule failed. Totals read this way are 0.0, because xlrd returns stored values and does not
 * calculate formulas.
 */
#include "reports/OwnReports.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/schema/TableShapes.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sql/Database.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/support/TestRegister.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reports::House;

// The members depend on those above them: the references point into testRegister, and place is
// built from context and filler, so their order matters.
struct Reports {
    testsupport::TestRegister testRegister{testsupport::TestRegister::Tables::None};
    QTemporaryDir &root = testRegister.root;
    sql::Database &db = testRegister.db;
    const reg::RegisterContext &context = testRegister.context;
    // The name is asked for through a callback, and the filler keeps the one it used in TempName,
    // where sheet() finds the workbook.
    TExpXLSOLE filler{[this] { return context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")); }};
    shell::RecordingShell shell;
    shell::ScopedDesktop desktop{shell};
    reports::ReportPlace place{context, filler};

    Reports()
    {
        // The register starts without tables, so the ones these reports read are created here,
        // empty. A report that needs another table needs it added to this list.
        for (const char *t : {"Volume", "Identificare", "AdevElib", "Cap3"})
            schema::createIfMissing(schema::tableFile(context.DataFolder, t), schema::shapeOf(t));
    }

    // Names and values are collected in one pass over the map, so they stay paired whatever its
    // order. Two entries give "(IDVOL, TIPRA) VALUES (?, ?)", with the values bound separately.
    // Columns left out are not mentioned in the statement.
    void insert(const char *tableName, const QVariantMap &values)
    {
        QStringList names;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            names << it.key();
            params << it.value();
        }
        db.execute("INSERT INTO " + sql::table(schema::tableFile(context.DataFolder, tableName)) + " (" + names.join(", ")
                       + ") VALUES (" + QStringList(names.size(), "?").join(", ") + ")",
            params);
    }

    // The volume number is made equal to IDVOL, so both read 1.0 for the first volume in the
    // expected rows.
    void volume(int idvol, const QString &locality, int type)
    {
        insert("Volume", {{"IDVOL", idvol}, {"LOCALIT", locality}, {"TIPRA", type}, {"VOLUM", idvol}});
    }

    // The rows of the opened workbook's sheet from a row on, cells joined by "|".
    std::string sheet(int index, int fromRow, int columns)
    {
        // Confirms that the file about to be read is the one the report asked to open. fromRow
        // counts from 1 as in a spreadsheet, while the sheet index counts from 0. Numeric cells
        // print as floats, hence "1.0".
        EXPECT_EQ(shell.requests.last().path, filler.TempName);
        return xlstest::xlrd(filler.TempName, QStringLiteral(R"(
s = book.sheet_by_index(%1)
for r in range(%2, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in range(%3)))
)").arg(index).arg(fromRow - 1).arg(columns)).trimmed().toStdString();
    }
};

} // namespace

TEST(OwnReports, CensusStreetRunsOfHouseNumbers)
{
    // Puts all the houses on one street, so one line is expected; another count is returned as
    // text such as "2 lines", which makes the failure readable.
    const auto numbers = [](const QStringList &houses) {
        QList<House> list;
        for (const QString &n : houses)
            list.append({"DEALU", "Lunga", n});
        const QList<reports::StreetLine> lines = reports::StreetLines(list);
        return lines.size() == 1 ? lines[0].numbers : QStringLiteral("%1 lines").arg(lines.size());
    };
    // Five numbers in a row, 1 to 5, become a range, while four are still listed singly. Repeats
    // count once, and only the leading digits matter: "12A" and "12" are both 12, and "20-22" is
    // 20. Texts without a leading number count as 0, which joins 1 and 2 into the run that is
    // dropped, leaving 6.
    const QList<std::pair<QStringList, QString>> cases = {
        {{"9", "3", "1", "2", "5", "4"}, "de la 1 pana la 5; 9; "},
        {{"1", "2", "3", "4"}, "1; 2; 3; 4; "},
        {{"7", "7", "8"}, "7; 8; "},
        {{"12A", "12", "14"}, "12; 14; "},
        {{"", "fn", "1", "2", "6"}, "6; "}, // the run that starts at 0 is not listed
        {{"3 bis", "20-22"}, "3; 20; "},
    };
    for (const auto &[houses, expected] : cases)
        EXPECT_EQ(numbers(houses), expected) << houses.join(",").toStdString();

    // "Lunga" and "lunga" are one street once put in capitals, so four houses give three lines.
    // They come out by locality, DEALU before VALE, although VALE was given first.
    const QList<reports::StreetLine> lines = reports::StreetLines(
        {{"Vale", "mica", "2"}, {"DEALU", "Lunga", "1"}, {"DEALU", "lunga", "2"}, {"DEALU", "Scurta", "4"}});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].locality + "/" + lines[0].street + "/" + lines[0].numbers, "DEALU/LUNGA/1; 2; ");
    EXPECT_EQ(lines[2].locality + "/" + lines[2].street + "/" + lines[2].numbers, "VALE/MICA/2; ");
}

TEST(OwnReports, CensusS1NumbersTheStreetsFromOneAndWritesTheLast)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Reports r;
    r.volume(1, "DEALU", 1);
    r.volume(2, "DEALU", 3);
    r.insert("Identificare", {{"IDID", 1}, {"IDVOL", 1}, {"ANULAT", "NU"}, {"STRADA1", "Lunga"}, {"NR1", "1"}});
    r.insert("Identificare", {{"IDID", 2}, {"IDVOL", 1}, {"ANULAT", "NU"}, {"STRADA1", "Lunga"}, {"NR1", "2"}});
    // Cancelled, so number 3 must be missing from the street's "1; 2; ".
    r.insert("Identificare", {{"IDID", 3}, {"IDVOL", 1}, {"ANULAT", "DA"}, {"STRADA1", "Lunga"}, {"NR1", "3"}});
    // A position of type 3 carries two addresses. The one in STRADA3 and NR3 is used, so MORII 7
    // is listed and LUNGA gets no 9.
    r.insert("Identificare", {{"IDID", 4}, {"IDVOL", 2}, {"ANULAT", "NU"}, {"STRADA3", "Morii"}, {"NR3", "7"},
                                 {"STRADA1", "Lunga"}, {"NR1", "9"}});
    reports::CensusS1(r.place, {"VALCEA", "DEALU MARE", "ION", "ANA"}, QDate(2020, 3, 9));
    EXPECT_EQ(r.sheet(0, 22, 4), "1.0|DEALU|LUNGA|1; 2; \n2.0|DEALU|MORII|7; \n|||\nTotal strazi|0.0||");
    // Compares the first 32 characters only, which cut the second line off inside "MARE".
    EXPECT_EQ(r.sheet(0, 1, 1).substr(0, 32), "Judetul: VALCEA\nU.A.T.: DEALU MA");
}

TEST(OwnReports, HouseholdTypeListLeavesOutCancelledEntitiesAndUnticked)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Reports r;
    r.volume(1, "DEALU", 1);
    r.volume(2, "DEALU", 3);
    r.volume(3, "ALBA", 2);
    // CNP1 repeats the IDID, so the last column of the list tells which position a row came from.
    const auto position = [&](int idid, int idvol, const char *name, const char *cancelled, const char *ticked) {
        r.insert("Identificare", {{"IDID", idid}, {"IDVOL", idvol}, {"NUME1", name}, {"CNP1", QString::number(idid)},
                                     {"ANULAT", cancelled}, {"TIPGOSP", ticked}});
    };
    position(1, 1, "POPA ION", "NU", "X");
    position(2, 1, "ANULAT", "DA", "X");
    position(3, 2, "SC AGRO", "NU", "X");
    position(4, 1, "FARA BIFA", "NU", " ");
    // An empty ANULAT counts as not cancelled. This position is inserted last but listed first,
    // since ALBA sorts before DEALU and the numbering follows the sorted order.
    position(5, 3, "BARBU ANA", "", "X");
    reports::HouseholdTypeList(r.place, "DEALU MARE");
    EXPECT_EQ(r.sheet(0, 1, 1).substr(0, 18), "U.A.T. DEALU MARE\n");
    EXPECT_EQ(r.sheet(0, 6, 4), "1.0|ALBA|BARBU ANA|5\n2.0|DEALU|POPA ION|1");
}

TEST(OwnReports, ApiaSummaryOfTheYearInHectares)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    Reports r;
    r.volume(1, "DEALU", 1);
    for (int idid : {1, 2})
        r.insert("Identificare", {{"IDID", idid}, {"IDVOL", 1}, {"POZ", idid}});
    // The area comes from S1 alone: 12345 square metres are 1.2345 ha, whereas adding S17 would
    // give 1.2845.
    r.insert("Cap3", {{"IDID", 1}, {"ANUL", 2021}, {"S1", 12345}, {"S17", 500}});
    r.insert("Cap3", {{"IDID", 2}, {"ANUL", 2020}, {"S1", 1}});
    const auto certificate = [&](int nra, int idid, const QDate &day, const char *kind) {
        r.insert("AdevElib", {{"IDADEVEL", nra}, {"NRA", nra}, {"IDID", idid}, {"DATAA", day}, {"TIPADEV", kind}, {"BENEF", "B"}});
    };
    // Certificates 1 and 4 lie one day outside the year, 2 and 3 on its first and last day. Number
    // 5 is of another kind, so only 2 and 3 remain; both spellings of the A.P.I.A. kind are
    // accepted.
    certificate(1, 1, QDate(2020, 12, 31), "A.P.I.A. - ANEXA 11");
    certificate(2, 1, QDate(2021, 1, 1), "A.P.I.A. - ANEXA 11");
    certificate(3, 1, QDate(2021, 12, 31), "A.P.I.A.");
    certificate(4, 1, QDate(2022, 1, 1), "A.P.I.A.");
    certificate(5, 1, QDate(2021, 5, 5), "Adeverinta de rol");
    certificate(6, 2, QDate(2021, 5, 5), "A.P.I.A."); // no chapter 3 row of 2021
    reports::ApiaSummary(r.place, 2021);
    EXPECT_EQ(r.sheet(0, 1, 1).substr(0, 44), "Adeverinte A.P.I.A. eliberate in anul 2021\n\n");
    // Dates are stored as spreadsheet day numbers: 44197 is 1 January 2021 and 44561 is 31
    // December 2021.
    EXPECT_EQ(r.sheet(0, 4, 10), "1.0|DEALU|1.0|1.0|1.0|2.0|44197.0|B||1.2345\n"
                                 "2.0|DEALU|1.0|1.0|1.0|3.0|44561.0|B||1.2345\n"
                                 "TOTAL|||||||||0.0");
    // The total grows with the rows filled in (as a spreadsheet program computes it).
    if (xlstest::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    // Converting to CSV makes the office program calculate the total: two rows of 1.2345 give
    // 2.469.
    const QString csv = xlstest::officeConvert(r.filler.TempName, "csv", r.root.filePath("csv"), r.root.filePath("profile"));
    ASSERT_FALSE(csv.isEmpty());
    EXPECT_TRUE(testsupport::readFile(csv).contains("TOTAL,,,,,,,,,2.469,")) << testsupport::readFile(csv).toStdString();
}

TEST(OwnReports, CertificatesOfOneDayAndOfAPeriod)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    // Equal ends of the period give the wording for a single day; different ends name both dates.
    EXPECT_EQ(reports::PeriodText(QDate(2021, 3, 1), QDate(2021, 3, 1)), "in data de 01.03.2021");
    EXPECT_EQ(reports::PeriodText(QDate(2021, 3, 1), QDate(2021, 3, 31)), "in data perioada 01.03.2021 - 31.03.2021");
    Reports r;
    const auto certificate = [&](int nra, const QDate &day, const char *kind, const char *author) {
        r.insert("AdevElib", {{"IDADEVEL", nra}, {"NRA", nra}, {"IDID", 1}, {"DATAA", day}, {"TIPADEV", kind}, {"AUTOR", author},
                                 {"BENEF", "POPA"}});
    };
    certificate(7, QDate(2021, 3, 1), "Rol", "ANA");
    certificate(8, QDate(2021, 3, 1), "A.P.I.A.", "ANA");
    certificate(9, QDate(2021, 3, 1), "Rol", "DAN");
    // Dated one day after the period asked for, so it must appear neither in the list nor in the
    // counts.
    certificate(10, QDate(2021, 3, 2), "Rol", "DAN");
    reports::CertificatesOfPeriod(r.place, "DEALU", QDate(2021, 3, 1), QDate(2021, 3, 1));
    EXPECT_EQ(r.sheet(0, 1, 1).substr(0, 50), "DEALU\n\nAdeverinte eliberate in data de 01.03.2021\n");
    EXPECT_EQ(r.sheet(0, 6, 6), "1.0|7.0|44256.0|POPA|Rol|ANA\n2.0|8.0|44256.0|POPA|A.P.I.A.|ANA\n3.0|9.0|44256.0|POPA|Rol|DAN");
    // The second sheet counts the listed certificates by kind and the third by author, both in
    // alphabetical order; each adds up to the three rows of the first sheet.
    EXPECT_EQ(r.sheet(1, 6, 2), "A.P.I.A.|1.0\nRol|2.0\nTOTAL|0.0");
    EXPECT_EQ(r.sheet(2, 6, 2), "ANA|2.0\nDAN|1.0\nTOTAL|0.0");
}
