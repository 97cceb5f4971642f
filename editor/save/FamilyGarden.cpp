/*
 * Reads one column of one household's year row, keeping a missing row apart from a stored zero.
 */
#include "editor/save/FamilyGarden.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace save {

std::optional<qint64> Cap2aFamilyGarden(sql::Database &db, const QString &dataFolder, qint64 idid, int year)
{
    const QString file = schema::tableFile(dataFolder, QStringLiteral("Cap2A"));
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT COALESCE(LOC9, 0) FROM %1 WHERE IDID = ? AND ANUL = ?").arg(sql::table(file)), {idid, year});
    // COALESCE has already turned a blank LOC9 into 0, so nullopt means only that no row matched.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.value(0).toLongLong();
}

} // namespace save
