#pragma once

#include "records/buildings/Buildings.h"

#include <QList>
#include <QString>

class TExportXLSModel;
class WorkbookAccess;

// The chapter 11 sheet of a household: the template's three-row block once per building, with
// all five register years, saved as the next report and opened.
namespace records {

// The "#Descriere" text: name, locality, register type, volume and position.
QString BuildingSheetDescription(const Household &household);
// The ALONJA11 model's three-row block (rows 8 to 10) once per building, in the buildings' order:
// address, zone, row codes and the five years; the remarks too when withRemarks.
void FillBuildingBlocks(WorkbookAccess &cells, const QList<Building> &buildings, bool withRemarks);
// Fills templateFile (a copy of the ALONJA11 model) and saves it as the next report; false when
// the template could not be opened.
bool WriteBuildingSheet(TExportXLSModel &filler, const QString &templateFile, const QList<Building> &buildings,
                        const QString &description);

} // namespace records
