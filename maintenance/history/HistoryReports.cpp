/*
 * Builds two Excel workbooks, one from the log and one from repeated leases, through a filler the
 * caller supplies. Each report runs its query first, then opens a temporary copy of its template,
 * fills it from the dataset's first row on and saves it. The double-lease report stops after the
 * query when there are no rows.
 */
#include "maintenance/history/HistoryReports.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "maintenance/history/ChangeHistory.h"
#include "maintenance/history/DoubleLeases.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace history {
namespace {

// An empty copy path and a failed open both throw, so the callers go on only with an open
// workbook.
void openTemplate(TExportXLSModel &filler, const reg::RegisterContext &context, const QString &type, const QString &prefix)
{
    const QString copy = resources::TemplateCopy(type, context.TempFileName(prefix, QStringLiteral(".xls")));
    if (copy.isEmpty() || !filler.OpenTemplate(copy))
        throw platform::Error(QStringLiteral("Nu pot scrie modelul %1 pe harddisk!").arg(type));
}

} // namespace

void ExportFinance(TExportXLSModel &filler, const reg::RegisterContext &context)
{
    sql::Dataset rows = context.Database("Log").select(FinanceStatement(context.DataFolder));
    openTemplate(filler, context, QStringLiteral("LOGFINANTE"), QStringLiteral("FLog"));
    rows.first();
    filler.FillFromDataset(rows);
    filler.SaveReport(true);
}

bool ReportDoubleLeases(TExportXLSModel &filler, const reg::RegisterContext &context, const QDate &from, const QDate &to)
{
    sql::Dataset groups = DoubleLeases(context.Database("Cap15A"), context.DataFolder, from, to);
    // Tested before the template is copied, so a false result leaves no temporary file behind.
    if (groups.isEmpty())
        return false;
    openTemplate(filler, context, QStringLiteral("DUBARENDA"), QStringLiteral("Dubluri"));
    filler.ReplaceMarker(QStringLiteral("[perioada]"), DoubleLeasePeriodText(from, to));
    groups.first();
    filler.FillFromDataset(groups);
    filler.SaveReport(true);
    return true;
}

} // namespace history
