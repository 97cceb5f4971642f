// The register context's log writer, over the Log table of its data folder.
#include "core/register/RegisterContext.h"

#include "core/log/Log.h"

namespace reg {

QString RegisterContext::LogTableFile() const
{
    return logbook::TableFile(DataFolder);
}

void RegisterContext::WriteLog(const QString &rol, const QString &action) const
{
    sql::Database &db = Database(QStringLiteral("Istoricul modificarilor nu poate fi scris"));
    const qint64 id = NextId(QStringLiteral("IDLOG")).whole();
    logbook::WriteRow(db, LogTableFile(), id, UserLabel, rol, action);
}

void RegisterContext::TrimLog() const
{
    logbook::Trim(Database(QStringLiteral("Istoricul modificarilor nu poate fi scris")), LogTableFile());
}

} // namespace reg
