// The pack of one table and the weekly pack at start.
#include "core/upkeep/Upkeep.h"

#include "core/register/RegisterContext.h"
#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/upkeep/TableUse.h"
#include "core/upkeep/UpkeepDates.h"
#include "platform/base/Error.h"
#include "platform/dbf/KeyIndex.h"

#include <QFileInfo>

namespace upkeep {

namespace {

namespace keys = settings::halmexset;

const QChar kSeparator = u',';

QStringList pendingTables(const reg::RegisterContext &context)
{
    const QStringList stored = context.ReadSetting(keys::Const, keys::PackAmanat).toUpper().split(kSeparator, Qt::SkipEmptyParts);
    QStringList pending;
    for (const QString &name : TableNames())
        if (stored.contains(name))
            pending << name;
    return pending;
}

// Whether a pack would write the table as it is: no record marked deleted, nothing past the
// records but the end marker, no foreign index flag to clear. A table the index file knows
// without deleted records in its present state needs no pass; one found so is noted there, so
// that a table nobody wrote since is not read again at the next pack.
bool PackChangesNothing(const dbf::Table &table)
{
    if (table.productionIndexFlag())
        return false;
    const qint64 packedSize = table.headerLength() + table.recordCount() * table.recordLength() + 1;
    if (QFileInfo(table.path()).size() != packedSize)
        return false;
    if (dbf::keyindex::KnownWithoutDeleted(table))
        return true;
    bool deleted = false;
    table.scan([&](qint64, const char *raw) {
        deleted = dbf::Table::isDeleted(raw);
        return !deleted;
    });
    if (!deleted)
        dbf::keyindex::NoteWithoutDeleted(table);
    return !deleted;
}

} // namespace

PackReport WeeklyPack(const reg::RegisterContext &context, const QDateTime &now, const std::function<void()> &begin,
                      const std::function<void()> &step)
{
    PackReport report;
    const qint64 week = WeekNumber(now);
    const QStringList pending = pendingTables(context);
    report.due = IsPackDue(context.ReadSettingNumber(keys::Const, keys::LastPack), week);
    const QStringList &todo = report.due ? TableNames() : pending;
    if (todo.isEmpty())
        return report;
    if (begin)
        begin();
    // Written first: a start that another workstation makes meanwhile does not pack as well.
    if (report.due)
        context.WriteSettingNumber(keys::Const, keys::LastPack, Currency::fromInt(week));
    QStringList held;
    for (const QString &name : todo) {
        const QString file = schema::tableFile(context.DataFolder, name);
        QString why;
        if (std::optional<dbf::Table> table = OpenForItself(context.Db, file, &why)) {
            // A table without deleted rows would come out the same: its file and index stay.
            if (!PackChangesNothing(*table)) {
                table->pack();
                report.packed << file;
            }
        } else {
            report.held << file;
            held << name;
            LogLeftForLater(context, QStringLiteral("Impachetare"), file);
        }
        if (step)
            step();
    }
    if (held != pending)
        context.WriteSetting(keys::Const, keys::PackAmanat, held.join(kSeparator));
    return report;
}

} // namespace upkeep

void upkeep::PackTable(sql::Database *db, const QString &tableFile)
{
    QString why;
    std::optional<dbf::Table> table = upkeep::OpenForItself(db, tableFile, &why);
    if (!table)
        throw platform::Error(why);
    table->pack();
}
