#include "core/helpers/Cap3LandRule.h"

namespace landuse {

QString Cap3InUse(const QString &owned, const QString &takenIn, const QString &givenAway)
{
    return QStringLiteral("(%1) + (%2) - (%3)").arg(owned, takenIn, givenAway);
}

QString Cap3FromOwnedLand(const QString &owned, const QString &table)
{
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    return QStringLiteral("S1 = %1, S17 = %2")
        .arg(owned, Cap3InUse(owned, QStringLiteral("COALESCE(%1S2, 0)").arg(prefix),
                        QStringLiteral("COALESCE(%1S9, 0)").arg(prefix)));
}

} // namespace landuse
