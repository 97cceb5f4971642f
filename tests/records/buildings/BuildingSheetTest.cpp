/*
 * Fills the Excel model taken from the program's resources with two buildings and reads the saved
 * file back through Python's xlrd, so the check is on the cells written and not on the filler's
 * own state.
 */
#include "records/buildings/BuildingSheet.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/resources/Resources.h"
#include "platform/shell/RecordingShell.h"
#include "tests/platform/xls/XlsTestSupport.h"
#include "tests/records/buildings/BuildingFixture.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(BuildingSheet, OneThreeRowBlockPerBuildingWithItsFiveYears)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    buildingstest::Register r;
    shell::RecordingShell shell;
    // While this object lives, requests to open a file go to the recording shell, so the finished
    // report is noted and not opened on the desktop.
    shell::ScopedDesktop desktop{shell};
    const records::Household h = r.addHousehold(1, 4);
    r.addBuilding(1, 1, {10.5, 20, 0, 0, 0}, QStringLiteral("STR. MARE 1"), QStringLiteral("casa"));
    r.addBuilding(1, 4, {0, 0, 30, 40, 50}, QStringLiteral("STR. MICA"));
    const QString model = r.root.filePath(QStringLiteral("AljC11.xls"));
    ASSERT_TRUE(resources::ExtractResource(QStringLiteral("ALONJA11"), QStringLiteral("MODEL"), model));
    TExportXLSModel filler(r.root.path());
    ASSERT_TRUE(records::WriteBuildingSheet(filler, model, records::ReadBuildings(r.store, 1),
                                            records::BuildingSheetDescription(h)));
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_EQ(shell.requests[0].path, filler.LastReport);
    // xlrd counts rows from 0, so the loop starts at the sheet's eighth row, where the first
    // building's block begins.
    const QString read = xlstest::xlrd(filler.LastReport, QStringLiteral(R"(
s = book.sheet_by_index(0)
print(s.name, '|', s.cell_value(1, 0), '|', s.cell_value(2, 0))
for r in range(7, s.nrows):
    print('|'.join(str(s.cell_value(r, c)) for c in range(10)))
)"));
    // The row numbers run on across the blocks, 1 to 3 and then 4 to 6. A year without area shows
    // 0.0 for area and completion year but a blank for the type.
    EXPECT_EQ(read.toStdString(),
              QStringLiteral("Alonja_Cap.11 | Cap.XI - Constructii existente pe raza localitatii | NUME 1, loc.SAT, TIP 1, vol.1, Poz.4\n"
                             "STR. MARE 1|B|Suprafata construita desfasurata -mp|1.0|10.5|20.0|0.0|0.0|0.0|casa\n"
                             "||Tipul cladirii|2.0|B.2.i.|B.2.i.||||\n"
                             "||Anul terminarii|3.0|1981.0|1982.0|0.0|0.0|0.0|\n"
                             "STR. MICA|B|Suprafata construita desfasurata -mp|4.0|0.0|0.0|30.0|40.0|50.0|\n"
                             "||Tipul cladirii|5.0|||B.2.i.|B.2.i.|B.2.i.|\n"
                             "||Anul terminarii|6.0|0.0|0.0|1983.0|1984.0|1985.0|").toStdString());
}
