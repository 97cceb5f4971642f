#include "editor/positions/RegisterStore.h"

#include "core/mainwindow/MainWindowRules.h"
#include "core/schema/TableShapes.h"
#include "core/settings/IdCounters.h"
#include "core/settings/SettingsFiles.h"
#include "platform/sql/Database.h"


namespace positions {

QString RegisterStore::table(const QString &name) const
{
    return sql::table(schema::tableFile(dataFolder, name));
}

void RegisterStore::lockForWrite(const QString &name) const
{
    db.lockForWrite({schema::tableFile(dataFolder, name)});
}

QString RegisterStore::nextId(const QString &counter) const
{
    return settings::takeId(settings::fileInFolder(dataFolder, settings::databaseFileName()), counter).toText();
}

void RegisterStore::log(const QString &rol, const QString &action) const
{
    if (writeLog)
        writeLog(rol, action);
}

void RegisterStore::stepBusy() const
{
    if (step)
        step();
}

int RegisterStore::yearBeforeRegister() const
{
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
    return value.isNull() ? 0 : qRound64(value.toDouble());
}

} // namespace positions
