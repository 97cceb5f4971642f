/*
 * Exports three parcels to a workbook with records::ExportParcelList and reads the file in two
 * ways: cell values with Python's xlrd, formulas with the program's own xls::Workbook. A recording
 * shell takes the request to open the report, whose path must match the filler's LastReport.
 */
#include "records/parcelpage/ParcelList.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "platform/shell/RecordingShell.h"
#include "platform/xls/Workbook.h"
#include "records/parcels/ParcelRules.h"
#include "tests/editor/household/HouseholdFixture.h"
#include "tests/platform/xls/XlsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Code 1 gets category 1 and a real document date; other codes get category 5 and no document
// date, which the list prints as a dash. The parcel number follows from the code, so 5 gives "P5".
records::Parcel parcel(qint64 rand, const QString &tarla, qint64 supIn, qint64 supEx, const QString &holders)
{
    records::Parcel p;
    p.rand = rand;
    p.tarla = tarla;
    p.nrParc = QStringLiteral("P%1").arg(rand);
    p.categ = rand == 1 ? 1 : 5;
    p.supIn = supIn;
    p.supEx = supEx;
    p.titulari = holders;
    p.dataElib = rand == 1 ? QDate(2019, 3, 4) : records::NoDocumentDate();
    return p;
}

TEST(ParcelList, OneRowPerParcelWithItsHectareFormulasAndTheirTotal)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    HouseholdFixture f;
    shell::RecordingShell shell;
    const shell::ScopedDesktop desktop(shell);
    TExportXLSModel filler(f.context.ProgramFolder);
    // Between them the parcels have an area only in supIn or only in supEx, several holders, one
    // and none, and a gap in the codes.
    records::ExportParcelList(filler, f.context, {"DEALU", "1", "2", "12", "POPESCU ION"},
                              {parcel(1, "LUNCA", 25000, 0, "A; B;"), parcel(2, "DEAL", 0, 1, {}),
                               parcel(5, "VALE", 3000, 0, "C;")});
    ASSERT_FALSE(filler.LastReport.isEmpty());
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_EQ(shell.requests[0].path, filler.LastReport);

    // xlrd counts from 0, so range(7, ...) starts at sheet row 8, and columns 17 and 18 are R and
    // S, the two areas in square metres. Holders stored as "A; B;" are printed on separate lines
    // without the last semicolon.
    EXPECT_EQ(xlstest::xlrd(filler.LastReport, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.name, s.cell_value(2, 1), s.cell_value(3, 1), s.cell_value(3, 3), s.cell_value(3, 5))
for r in range(7, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in (0, 1, 5, 7, 11, 17, 18)), repr(s.cell_value(r, 20)))
)")).toStdString(),
              std::string("Cap.2b) DEALU 1 2 12\n"
                          "LUNCA|1.0|P1|Teren arabil|04.03.2019|25000.0| 'A\\r\\nB'\n"
                          "DEAL|2.0|P2|Livezi de pomi, pepiniere pomicole, arbusti fructiferi|-||1.0 ''\n"
                          "VALE|5.0|P5|Livezi de pomi, pepiniere pomicole, arbusti fructiferi|-|3000.0| 'C'\n"
                          "TOTAL|||||| ''"));

    // A zero area leaves its cell empty. The hectares are formulas over the row's own square
    // metres; the totals cover every row.
    const auto book = xls::Workbook::open(filler.LastReport);
    // This reader counts sheets, rows and columns from 1: rows 8 to 10 are the parcels that the
    // script printed from index 7, and column 3 is C. In row 8 the hectares are R8/10000, so 25000
    // makes 2.5.
    const xls::Sheet &s = book->sheet(1);
    for (int r = 8; r <= 10; ++r) {
        EXPECT_EQ(s.formulaText(r, 3), QStringLiteral("R%1/10000").arg(r));
        EXPECT_EQ(s.formulaText(r, 4), QStringLiteral("S%1/10000").arg(r));
    }
    // The total stands in row 11, right below the third parcel; its sums start at row 7, one row
    // above the first parcel.
    EXPECT_EQ(s.formulaText(11, 3), QStringLiteral("SUM(C7:C10)"));
    EXPECT_EQ(s.formulaText(11, 4), QStringLiteral("SUM(D7:D10)"));
}

} // namespace
