/*
 * Builds the sub-select of households together with the values it binds, so that callers can paste
 * it into larger statements and merge the two parameter maps.
 */
#include "maintenance/yearcopy/HouseholdChoice.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace maint {

HouseholdSelect selectHouseholds(const QString &dataFolder, const HouseholdChoice &choice)
{
    HouseholdSelect s;
    // WHERE 1 = 1 lets each later condition start with AND, whichever of them is added first.
    s.sql = QStringLiteral("SELECT I.IDID FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL WHERE 1 = 1")
                .arg(sql::table(schema::tableFile(dataFolder, QStringLiteral("Identificare"))),
                     sql::table(schema::tableFile(dataFolder, QStringLiteral("Volume"))));
    if (!choice.withAnnulled) {
        // COALESCE keeps households whose ANULAT is NULL, as a plain <> against NULL is never
        // true.
        s.sql += QStringLiteral(" AND COALESCE(I.ANULAT, '') <> :HANULAT");
        s.params.insert(QStringLiteral("HANULAT"), QStringLiteral("DA"));
    }
    // The name must match the placeholder inside the condition. The H in front keeps these names
    // apart from the caller's own, such as TOYEAR.
    auto add = [&s](const QString &value, const char *condition, const char *name, bool number) {
        if (value.trimmed().isEmpty())
            return;
        s.sql += QLatin1String(condition);
        s.params.insert(QLatin1String(name), number ? QVariant(value.trimmed().toLongLong()) : QVariant(value));
    };
    add(choice.tipRA, " AND V.TIPRA = :HTIPRA", "HTIPRA", true);
    add(choice.locality, " AND V.LOCALIT = :HLOCALIT", "HLOCALIT", false);
    add(choice.volume, " AND V.VOLUM = :HVOLUM", "HVOLUM", true);
    add(choice.position, " AND I.POZ = :HPOZ", "HPOZ", true);
    return s;
}

} // namespace maint
