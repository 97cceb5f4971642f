#pragma once

#include "reports/ReportGround.h"

#include <QDate>
#include <QString>

class TExportXLSModel;
class TExpXLSOLE;
namespace reg {
class RegisterContext;
}

// The lease reports of chapter 15a and the eSOP statistic of the year in work. A lease contract
// is two rows of one ID15A: the lessor's (SUPDATA the surface, NUME the lessee) and the
// lessee's (SUPPRIM the surface, NUME the lessor); the reports read the lessor's rows.
// Cancelled positions are left out.
namespace reports {

// The contracts running on today (PER1 today or later) for the county directorate. Layout 1:
// one row per lessor, contract and lessee with the surfaces of its parcels added (a contract
// without its lessee's row is left out); any other layout: each lessee with its surface. The
// report written.
QString LeaseSituation(const reg::RegisterContext &context, TExportXLSModel &filler, int layout, const QString &commune,
                       const QString &county, const QDate &today, bool open);

// The arable and pasture contracts active at some time of the year in work, with their period.
QString LeaseStatistic(const reg::RegisterContext &context, TExportXLSModel &filler, bool open);

// The farm buildings of classes i to m (fifth character of the type, in any case) by count and
// surface, and the machinery of chapter 9, for households (type 1), persons domiciled elsewhere
// (type 2) and legal entities (types 3 and 4); every marker gets a number. The workbook
// written, shown when asked.
QString EsopReport(const reg::RegisterContext &context, TExpXLSOLE &filler, bool useOffice, bool show);
// The eSOP building class of a chapter-11 type: 1 to 5 for "i" to "m" as its fifth character
// (padded with blanks when shorter, in any case), else 0.
int EsopBuildingClass(const QString &type);

// The statements of the reports, named apart from the runs for the bench: the situation's
// SELECT of a layout; the statistic's contracts with their period and category; eSOP's
// buildings and its machinery sums.
Statement LeaseSituationSelect(const reg::RegisterContext &context, int layout, const QString &commune, const QString &county,
                               const QDate &today);
Statement LeaseStatisticSelect(const reg::RegisterContext &context);
Statement EsopBuildingsSelect(const reg::RegisterContext &context);
Statement EsopMachinerySelect(const reg::RegisterContext &context);

} // namespace reports
