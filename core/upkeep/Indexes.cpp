// The indexes of the register tables dropped and rebuilt, and the daily rebuild at start.
#include "core/upkeep/Upkeep.h"

#include "core/register/RegisterContext.h"
#include "core/helpers/Vocab.h"
#include "core/schema/CreateTables.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "core/upkeep/UpkeepDates.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/KeyIndex.h"

#include <QProgressBar>

namespace upkeep {

const QStringList &IndexedTables()
{
    // The cut goes by position: index 0 and, with TableCount names in TableNames, the last two are
    // left out. With 30 names it would take positions 1 to 27, so reordering that list changes
    // which tables are indexed.
    static const QStringList tables = TableNames().mid(1, TableCount - 3);
    return tables;
}

void RebuildTableIndexes(const QString &tableFile)
{
    schema::ClearMdxFlag(tableFile);
    const QString real = dbf::findFile(tableFile);
    if (real.isEmpty())
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(tableFile));
    dbf::keyindex::Rebuild(real);
}

void DropTableIndexes(const QString &tableFile)
{
    schema::ClearMdxFlag(tableFile);
    // An absent table is no error here, unlike in RebuildTableIndexes; the removal of the key
    // index is just skipped.
    const QString real = dbf::findFile(tableFile);
    if (!real.isEmpty())
        dbf::keyindex::Remove(real);
}

bool DailyIndexRebuild(const reg::RegisterContext &context, bool indexare, const QDate &today)
{
    namespace keys = settings::halmexset;
    // With the option off LASTINDEX is neither read nor written, so the rebuild is still due once
    // the option is turned on.
    if (!indexare)
        return false;
    const qint64 day = DayNumber(today);
    if (!IsRebuildDue(context.ReadSettingNumber(keys::Const, keys::LastIndex), day))
        return false;
    RebuildIndexes(context.DataFolder);
    // Stored only after the rebuild returns: an exception leaves the day due, while a table that
    // RebuildIndexes passed over does not.
    context.WriteSettingNumber(keys::Const, keys::LastIndex, Currency::fromInt(day));
    return true;
}

} // namespace upkeep

void upkeep::DropIndexes(const QString &dataFolder)
{
    for (const QString &name : upkeep::IndexedTables())
        upkeep::DropTableIndexes(schema::tableFile(dataFolder, name));
}

void upkeep::RebuildIndexes(const QString &dataFolder)
{
    ui::ProgressWindow progress(QStringLiteral("Creez indecsii..."));
    if (Contor)
        Contor->Bar->setMaximum(int(upkeep::IndexedTables().size()));
    for (const QString &name : upkeep::IndexedTables()) {
        if (Contor)
            Contor->Step();
        // Caught per table, so one failure does not end the run; the bar has already moved on for
        // it.
        try {
            upkeep::RebuildTableIndexes(schema::tableFile(dataFolder, name));
        } catch (const platform::Error &) {
            // A table that cannot be indexed now stays usable without its index.
        }
    }
}
