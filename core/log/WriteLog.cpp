// The one writer of the Log table, and its trim, run at every start.
#include "core/log/Log.h"

#include "core/helpers/Texts.h"
#include "core/schema/CreateTables.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/dbf/Column.h"
#include "platform/sql/Database.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

bool hasColumn(const dbf::Columns &columns, const QString &name)
{
    for (const dbf::Column &c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void logbook::addRoleColumnWhenMissing(sql::Database &db, const QString &logFile)
{
    if (!hasColumn(db.columns(logFile), QStringLiteral("ROL")))
        db.execute(QStringLiteral("ALTER TABLE %1 ADD ROL CHAR(9)").arg(sql::table(logFile)));
}

QString logbook::TableFile(const QString &dataFolder)
{
    return settings::fileInFolder(dataFolder, tableFileName());
}

void logbook::WriteRow(sql::Database &db, const QString &logFile, qint64 id, const QString &userLabel,
                       const QString &rol, const QString &action)
{
    using helpers::SqlSafe;
    const QString statement = QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR) "
                                             "VALUES (?, ?, ?, ?, ?, ?)")
                                  .arg(sql::table(logFile));
    // The values are taken once: a retry stores the same row with the same id. One reading of the
    // clock gives both the date and the time (and looks up the time zone once).
    const QDateTime now = QDateTime::currentDateTime();
    const QVariantList values{
        id,
        now.date(),
        now.time().toString(QStringLiteral("HH:mm:ss")),
        SqlSafe(rol),
        SqlSafe(action).left(logbook::kActionWidth),
        SqlSafe(userLabel).left(logbook::kUserWidth),
    };
    try {
        db.execute(statement, values);
    } catch (const platform::Error &) {
        // A missing table, or one of an older version without ROL: repair it and try once more.
        if (!QFileInfo::exists(logFile))
            schema::CreateLogTable(logFile);
        logbook::addRoleColumnWhenMissing(db, logFile);
        db.execute(statement, values);
    }
}

void logbook::Trim(sql::Database &db, const QString &logFile)
{
    sql::Dataset rows = db.openTable(logFile);
    if (rows.recordCount() < logbook::kTrimThreshold)
        return;
    rows.last(); // the most recent row is the last one stored
    const QVariant last = rows.value(QStringLiteral("IDLOG"));
    rows.close();
    if (last.isNull())
        return;
    const qint64 keepFrom = static_cast<qint64>(last.toDouble()) - logbook::kTrimThreshold;
    db.execute(QStringLiteral("DELETE FROM %1 WHERE IDLOG < ?").arg(sql::table(logFile)), {keepFrom});
}
