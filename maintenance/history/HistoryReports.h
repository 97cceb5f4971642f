#pragma once

#include <QDate>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The workbooks of the change history: the finance department's sheet of the log and the
// double-lease report. Each is saved as the next report and opened.
namespace history {

// "LOGFINANTE": every log row of land, contracts and buildings, newest first.
void ExportFinance(TExportXLSModel &filler, const reg::RegisterContext &context);

// "DUBARENDA" for the period; false (no workbook) when no parcel was leased more than once.
bool ReportDoubleLeases(TExportXLSModel &filler, const reg::RegisterContext &context, const QDate &from, const QDate &to);

} // namespace history
