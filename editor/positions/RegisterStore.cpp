/*
 * Gives the position and volume actions their access to the register by passing calls on to the
 * context, which owns the database, folder, ids and log. Table names are resolved against the data
 * folder, and number columns are read through wholeNumber.
 */
#include "editor/positions/RegisterStore.h"

#include "core/mainwindow/MainWindowRules.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"


namespace positions {

sql::Database &RegisterStore::db() const
{
    return context.Database(QStringLiteral("Registrul nu poate fi citit"));
}

const QString &RegisterStore::dataFolder() const
{
    return context.DataFolder;
}

QString RegisterStore::table(const QString &name) const
{
    return sql::table(schema::tableFile(context.DataFolder, name));
}

void RegisterStore::lockForWrite(const QString &name) const
{
    db().lockForWrite({schema::tableFile(context.DataFolder, name)});
}

QString RegisterStore::nextId(const QString &counter) const
{
    return context.NextIdText(counter);
}

void RegisterStore::log(const QString &rol, const QString &action) const
{
    context.WriteLog(rol, action);
}

void RegisterStore::stepBusy() const
{
    if (step)
        step();
}

int RegisterStore::yearBeforeRegister() const
{
    // Takes the first entry as the earliest year, so years must be ascending: 2020 first gives
    // 2019.
    return (years.isEmpty() ? mainwindow::FirstRegisterYear : years.first()) - 1;
}

QList<int> registerYears()
{
    QList<int> years;
    for (int y = mainwindow::FirstRegisterYear; y <= mainwindow::LastRegisterYear; ++y)
        years.append(y);
    return years;
}

qint64 wholeNumber(const QVariant &value)
{
    if (value.typeId() == QMetaType::LongLong) // a DECIMAL(p,0) field, the usual case
        return value.toLongLong();
    // Null gives 0; other types are rounded through double, so 3.6 becomes 4.
    return value.isNull() ? 0 : qRound64(value.toDouble());
}

} // namespace positions
