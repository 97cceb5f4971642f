// The reset of the id counters at start, from the largest ids in use in the tables.
#include "core/settings/IdCounters.h"

#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"

#include <QDir>

namespace settings {

void resetCounters(const QString &settingsFile, const QString &dataFolder, const LargestInUse &largest)
{
    // The tables are read outside the settings file's lock (a read may wait on a table's writer,
    // who may be taking an id). A counter only ever rises, so a largest id read a moment early
    // can never bring it below an id another workstation has taken meanwhile.
    QList<std::pair<QString, Currency>> found;
    // Those found before a table that fails are raised all the same.
    try {
        for (const CounterSource &source : kResetCounters) {
            const QString tableFile =
                QDir(dataFolder).filePath(QString::fromLatin1(source.table) + QStringLiteral(".dbf"));
            const qint64 inUse = largest(tableFile, QString::fromLatin1(source.column));
            found.append({QString::fromLatin1(source.counter), Currency::fromInt(inUse + 1)});
        }
    } catch (const platform::Error &) {
        raiseCounters(settingsFile, found);
        throw;
    }
    raiseCounters(settingsFile, found);
}

QStringList tablesLostFromTheirCounters(const QString &settingsFile, const QString &dataFolder)
{
    QStringList lost;
    const auto check = [&](const char *counter, const QString &table) {
        const QString file = table + QStringLiteral(".dbf");
        if (currentId(settingsFile, QString::fromLatin1(counter)) > Currency::fromInt(1)
            && !dbf::tableExists(QDir(dataFolder).filePath(file)))
            lost.append(file);
    };
    for (const CounterSource &source : kResetCounters) {
        check(source.counter, QString::fromLatin1(source.table));
        if (QLatin1String(source.table) == QLatin1String("Identificare"))
            check(source.counter, QStringLiteral("Cap1"));
    }
    return lost;
}

void ResetIdCounters(sql::Database &db, const QString &settingsFile, const QString &dataFolder)
{
    resetCounters(settingsFile, dataFolder, [&db](const QString &tableFile, const QString &column) {
        // Column names come from the fixed list, never from outside.
        const QVariant max = db.scalar(QStringLiteral("SELECT MAX(%1) AS MAX1 FROM %2").arg(column, sql::table(tableFile)));
        // An empty table has no maximum, which counts as 0; a fractional id counts by its whole part.
        const qint64 counted = max.isNull() ? qint64(0) : static_cast<qint64>(max.toDouble());
        // Records past the header's count are absent to SQL, but their ids must not come back.
        return qMax(counted, dbf::LargestPastCount(tableFile, column));
    });
}

} // namespace settings
