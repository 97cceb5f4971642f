#pragma once

#include "editor/chapters/Chapters.h"
#include "reports/ReportGround.h"

#include <QList>
#include <QString>

#include <optional>

class TExportXLSModel;

// The chapter totals workbook: every row of every fixed chapter summed over a chosen set of
// households for the year in work, with the volumes, the buildings by type and the whole
// attestation list.
namespace reports {

// The households summed: a locality and a register type ("1" to "4"), each empty for any.
struct TotalsChoice {
    QString locality;
    QString type;
};

// The marker of a stored column family on the chapter sheets ("TOT", "LOCT", "ST", "SEMIIT").
QString TotalsAlias(const chapters::Family &family);
// What a stored whole number of the family is divided by to give the unit written (10000 for
// square metres to hectares, 1 for counts).
int TotalsDivisor(const chapters::Family &family);

// One marker of a chapter sheet and its value: the sum divided, none for a zero sum.
struct MarkerValue {
    QString marker; // "#TOT1"
    std::optional<double> value;
};

// The statement that sums every column of the chapter for the year over the households of the
// table (a work table with the column IDID).
Statement ChapterSumStatement(const reg::RegisterContext &context, const chapters::ChapterInfo &chapter,
                              const QString &householdTable);
// The markers of the chapter in row order, each family of a row in stored order, from the
// result of ChapterSumStatement.
QList<MarkerValue> ChapterMarkers(const chapters::ChapterInfo &chapter, sql::Database &db,
                                  const Statement &statement);

// The workbook of the template OPIS/MODELT for the year in work, saved as the next free report
// and opened when asked; the report written. commune and county head the summary sheet.
QString MakeTotals(const reg::RegisterContext &context, TExportXLSModel &filler, const TotalsChoice &choice,
                   const QString &commune, const QString &county, bool open);

} // namespace reports
