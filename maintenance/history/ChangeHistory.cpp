/*
 * Builds the log queries for the history window and the finance view, and condenses a period's log
 * rows into the positions they changed. The position is parsed out of each row's action text,
 * while the role number comes from the row's own column.
 */
#include "maintenance/history/ChangeHistory.h"

#include "core/log/Log.h"
#include "core/log/LogTextReader.h"
#include "platform/sql/Database.h"

#include <algorithm>
#include <tuple>

namespace history {
namespace {

QString logTable(const QString &dataFolder) { return sql::table(logbook::TableFile(dataFolder)); }

// Covers the same five fields that operator== compares, so equal keys end up next to each other.
// The tuple holds references into k and must not outlive it.
auto sortKey(const ProtocolKey &k) { return std::tie(k.locality, k.rol, k.type, k.volume, k.position); }

} // namespace

QString LogViewStatement(const QString &dataFolder)
{
    return QStringLiteral("SELECT IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR FROM %1 ORDER BY DATAL DESC, IDLOG DESC")
        .arg(logTable(dataFolder));
}

QString FinanceStatement(const QString &dataFolder)
{
    // Only a percent sign followed by a digit is a place for arg, so the LIKE wildcards pass
    // through untouched.
    return QStringLiteral("SELECT IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR FROM %1 WHERE UPPER(ACTIUNE) LIKE '%CAP.2 B%' "
                          "OR UPPER(ACTIUNE) LIKE '%CAP.2A%' OR UPPER(ACTIUNE) LIKE '%CAP.15 A%' "
                          "OR UPPER(ACTIUNE) LIKE '%CAP.15 B%' OR UPPER(ACTIUNE) LIKE '%CAP.11%' ORDER BY IDLOG DESC")
        .arg(logTable(dataFolder));
}

ChangedPositions ReadChangedPositions(sql::Database &db, const QString &dataFolder, const QDate &from, const QDate &to)
{
    ChangedPositions changed;
    sql::Dataset rows = db.select(
        QStringLiteral("SELECT ACTIUNE, ROL FROM %1 WHERE DATAL >= ? AND DATAL <= ?").arg(logTable(dataFolder)), {from, to});
    for (rows.first(); !rows.eof(); rows.next()) {
        const logbook::ReadPosition read = logbook::ReadLogPosition(rows.value(0).toString());
        if (read.kind == logbook::ReadPosition::Kind::Unreadable)
            ++changed.unreadable;
        if (read.kind != logbook::ReadPosition::Kind::Read)
            continue;
        changed.protocols.append({read.locality, rows.value(1).toString().trimmed(), read.type, read.volume, read.position});
    }
    std::sort(changed.protocols.begin(), changed.protocols.end(),
              [](const ProtocolKey &a, const ProtocolKey &b) { return sortKey(a) < sortKey(b); });
    // std::unique drops only adjacent equals, hence the sort first. Three changes to one position
    // under one role leave one key; under two roles they leave two.
    changed.protocols.erase(std::unique(changed.protocols.begin(), changed.protocols.end()), changed.protocols.end());
    return changed;
}

} // namespace history
