// TForm1::WriteLog, the one writer of the Log table, and TForm1::TrimLog, run at every start.
#include "core/Unit1.h"

#include "core/log/Log.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/dbf/Column.h"
#include "platform/sql/Database.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

sql::Database &database(const TForm1 &form)
{
    if (!form.Db)
        throw platform::Error(QStringLiteral("Istoricul modificarilor nu poate fi scris: baza de date nu este deschisa!"));
    return *form.Db;
}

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

QString TForm1::LogTableFile() const
{
    return settings::fileInFolder(DataFolder, logbook::tableFileName());
}

void TForm1::WriteLog(const QString &rol, const QString &action)
{
    sql::Database &db = database(*this);
    const QString logFile = LogTableFile();
    const QString statement = QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR) "
                                             "VALUES (?, ?, ?, ?, ?, ?)")
                                  .arg(sql::table(logFile));
    // The values are taken once: a retry stores the same row with the same id. One reading of the
    // clock gives both the date and the time (and looks up the time zone once).
    const QDateTime now = QDateTime::currentDateTime();
    const QVariantList values{
        NextId(QStringLiteral("IDLOG")).whole(),
        now.date(),
        now.time().toString(QStringLiteral("HH:mm:ss")),
        SqlSafe(rol),
        SqlSafe(action).left(logbook::kActionWidth),
        SqlSafe(UserLabel).left(logbook::kUserWidth),
    };
    try {
        db.execute(statement, values);
    } catch (const platform::Error &) {
        // A missing table, or one of an older version without ROL: repair it and try once more.
        if (!QFileInfo::exists(logFile))
            CreateLogTable(logFile);
        logbook::addRoleColumnWhenMissing(db, logFile);
        db.execute(statement, values);
    }
}

void TForm1::TrimLog()
{
    sql::Database &db = database(*this);
    const QString logFile = LogTableFile();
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
