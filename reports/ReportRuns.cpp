/*
 * Runs a report with a filler made for that run alone, so nothing filled for one report reaches
 * the next; the file name the report returns is not used here.
 */
#include "reports/ReportRuns.h"

#include "core/admin/Unit4.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/ui/WindowHelpers.h"

namespace reports {

void RunXlsReport(const reg::RegisterContext &context, const std::function<QString(TExportXLSModel &filler)> &report)
{
    if (!context.Db)
        return;
    ui::RunShowingError([&] {
        TExportXLSModel filler(context.ProgramFolder);
        filler.Progress = ui::PaintWindows;
        report(filler);
    });
}

admin::CommuneIdentity AdministrationIdentity()
{
    return Form4 ? Form4->Options().identity : admin::CommuneIdentity();
}

} // namespace reports
