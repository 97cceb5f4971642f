/*
 * Fills the chapter 11 workbook with one three-row block per building and saves it as a report.
 * WriteBuildingSheet opens the template, has FillBuildingBlocks multiply and fill the block, then
 * sets the heading, replaces the description marker and saves.
 */
#include "records/buildings/BuildingSheet.h"

#include "core/fillers/xls/ExportXLSU.h"

namespace records {
namespace {

constexpr int FirstBlockRow = 8;

} // namespace

QString BuildingSheetDescription(const Household &household)
{
    return household.name + QStringLiteral(", loc.") + household.locality + QStringLiteral(", TIP ")
           + household.registerType + QStringLiteral(", vol.") + household.volume + QStringLiteral(", Poz.")
           + household.position;
}

void FillBuildingBlocks(WorkbookAccess &cells, const QList<Building> &buildings, bool withRemarks)
{
    // The template already has one block, so one copy fewer than there are buildings is inserted.
    // Three buildings take rows 8, 11 and 14; an empty list leaves the template's block as it is.
    if (buildings.size() > 1)
        cells.insertRowCopies(FirstBlockRow, FirstBlockRow + 2, FirstBlockRow, int(buildings.size()) - 1);
    for (int i = 0; i < buildings.size(); ++i) {
        const Building &b = buildings.at(i);
        const int row = FirstBlockRow + 3 * i;
        cells.setValue(row, 1, b.address);
        cells.setValue(row, 2, b.zone);
        if (withRemarks)
            cells.setValue(row, 10, b.remarks);
        // The three rows show consecutive numbers: a building with code 4 gets 4, 5 and 6.
        for (int k = 0; k < 3; ++k)
            cells.setValue(row + k, 4, double(b.rand + k));
        // The years take columns 5 to 9, just before the remarks in column 10, with area, code and
        // completion year under each other.
        for (int y = 0; y < BuildingYears; ++y) {
            cells.setValue(row, 5 + y, b.years[y].area);
            cells.setValue(row + 1, 5 + y, b.years[y].code);
            cells.setValue(row + 2, 5 + y, double(b.years[y].finished));
        }
    }
}

bool WriteBuildingSheet(TExportXLSModel &filler, const QString &templateFile, const QList<Building> &buildings,
                        const QString &description)
{
    if (!filler.OpenTemplate(templateFile))
        return false;
    WorkbookAccess &cells = filler.XCell;
    FillBuildingBlocks(cells, buildings, true);
    cells.setValue(2, 1, QStringLiteral("Cap.XI - Constructii existente pe raza localitatii"));
    filler.ReplaceMarker(QStringLiteral("#Descriere"), description);
    filler.SaveReport(true);
    return true;
}

} // namespace records
