#pragma once

#include "reports/ReportGround.h"

#include <QString>

#include <memory>

class TExportXLSModel;

// What every owner holds in the year in work: the land per position by category inside and
// outside the built-up area, the buildings with their surfaces and years, and the register of
// owners that puts both side by side.
namespace reports {

// The locality chooser's answer: a locality (empty for all) and the person type (0 any, 1
// natural persons: register types 1 and 2, 2 legal entities: types 3 and 4) with its text.
struct OwnerChoice {
    QString locality;
    int personType = 0;
    QString personText;
};
// "[Loc]" of the headings: "<locality>, Tip pers.: <text>" or "Tip pers.: <text>".
QString OwnerHeading(const OwnerChoice &choice);

// The land rows: one per position of the types chosen with a chapter-2a row of the year, areas
// in hectares, named as the land work table's columns; and the land report's SELECT of them,
// ordered by locality, type, volume and position.
Statement LandRows(const reg::RegisterContext &context, const OwnerChoice &choice);
Statement LandReportSelect(const reg::RegisterContext &context, const OwnerChoice &choice);
// The land work table ("CCT<n>.dbf") of the cumulated register, filled with the land rows;
// withBuildings declares the building columns too.
QString LandTableColumns(bool withBuildings);
std::unique_ptr<WorkTable> LandTable(const reg::RegisterContext &context, const OwnerChoice &choice, bool withBuildings = false);
// The buildings work table ("CCC<n>.dbf"): one row per chapter-11 row; classes A and B are
// buildings, C and D annexes.
std::unique_ptr<WorkTable> BuildingsTable(const reg::RegisterContext &context, const OwnerChoice &choice);

// The workbooks, saved as the next free report and opened when asked; the report written.
QString LandReport(const reg::RegisterContext &context, TExportXLSModel &filler, const OwnerChoice &choice, bool open);
QString BuildingsReport(const reg::RegisterContext &context, TExportXLSModel &filler, const OwnerChoice &choice, bool open);
QString CumulatedReport(const reg::RegisterContext &context, TExportXLSModel &filler, const OwnerChoice &choice, bool open);

} // namespace reports
