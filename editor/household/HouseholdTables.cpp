/*
 * Turns table names into file paths and quoted statement names, and composes holder names and log
 * positions from register values.
 */
#include "editor/household/HouseholdTables.h"

#include "core/helpers/AsciiCase.h"
#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace household {

QString Register::file(const QString &tableName) const
{
    return schema::tableFile(dataFolder(), tableName);
}

QString Register::table(const QString &tableName) const
{
    return sql::table(file(tableName));
}

// ALFA, B and GAMA give "ALFA B. GAMA"; the last trim drops the blank left over when NUME or
// PRENUME is empty.
QString composeName(const QString &nume, const QString &init, const QString &prenume)
{
    QString name = ascii::trim(nume);
    const QString initial = ascii::trim(init);
    if (!initial.isEmpty())
        name += u' ' + initial + u'.';
    name += u' ' + ascii::trim(prenume);
    return ascii::trim(name);
}

logbook::PositionRef LogPositionOf(const CurrentHousehold &h)
{
    return {h.locality, QString::number(h.registerType), h.volume, h.position};
}

} // namespace household
