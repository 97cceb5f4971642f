#pragma once

#include "reports/ReportGround.h"

#include <QList>
#include <QString>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The street nomenclature and family-size lists of the year in work. Each reads the register,
// builds its work table, fills its template and saves the next free report, opened when asked;
// the report written. Where a list upper-cases localities and streets, names that differ only
// in case fall together.
namespace reports {

// The digits of a house number in their order read as one number ("12A" 12, "5/7" 57); 0 without
// a digit or past a 32-bit signed number.
qint32 HouseNumberValue(const QString &text);

// Every household (types 1 and 2) and local legal entity (type 3) with its street and number.
QString StreetsByHousehold(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open);
// The number of households and local legal entities per street.
QString StreetsList(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open);
// Per street the lowest and highest even and odd house numbers; a street without a numbered
// house is not listed.
QString StreetsEvenOdd(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open);
// The county's layout: households with their living members, legal entities (types 3 and 4)
// under the name and address of their seat; a position without street and number is left out.
QString StreetsGalatiFormat(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &commune, bool open);
// The SELECTs of the three lists above that are read as made (no work table between), with
// localities and streets case-folded.
Statement StreetsByHouseholdSelect(const reg::RegisterContext &context);
Statement StreetsListSelect(const reg::RegisterContext &context);
Statement StreetsGalatiSelect(const reg::RegisterContext &context);

// Households of type 1 per locality by their number of members (deceased ones and cancelled
// positions counted).
QString FamilySizeSummary(const reg::RegisterContext &context, TExportXLSModel &filler, bool open);
// Households of type 1 with their living members' count, ordered by it.
QString HouseholdsByMemberCount(const reg::RegisterContext &context, TExportXLSModel &filler, bool open);

} // namespace reports
