/*
 * Opens a table exclusively for upkeep work and words the log row for one that is busy. A busy
 * table comes back as an empty optional, other failures as exceptions, so callers can postpone the
 * first and report the second.
 */
#include "core/upkeep/TableUse.h"

#include "core/register/RegisterContext.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Messages.h"
#include "platform/sql/Database.h"

#include <QFileInfo>

namespace upkeep {

std::optional<dbf::Table> OpenForItself(sql::Database *db, const QString &tableFile, QString *why)
{
    const QString real = dbf::findFile(tableFile);
    if (real.isEmpty())
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(tableFile));
    // Must precede the open: a handle the database still kept would itself block exclusive access.
    if (db)
        db->release(real);
    try {
        return dbf::Table::open(real, dbf::OpenMode::Exclusive);
    } catch (const platform::Error &error) {
        // Busy is told from other errors by message text alone, so both calls must get the same
        // path.
        if (error.message() != dbf::msg::heldByOthers(real))
            throw;
        if (why)
            *why = error.message();
        return std::nullopt;
    }
}

void LogLeftForLater(const reg::RegisterContext &context, const QString &action, const QString &tableFile)
{
    context.WriteLog({}, QStringLiteral("%1 amanata: tabela %2 este deschisa pe alt calculator.").arg(action, LogName(tableFile)));
}

QString LogName(const QString &tableFile)
{
    return QFileInfo(tableFile).fileName().toUpper();
}

} // namespace upkeep
