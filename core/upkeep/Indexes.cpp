// TForm1.DropIndexes and TForm1.RebuildIndexes, and the daily rebuild at start.
#include "core/upkeep/Upkeep.h"

#include "core/Unit1.h"
#include "core/helpers/Vocab.h"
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
    static const QStringList tables = TableNames().mid(1, TableCount - 3);
    return tables;
}

void RebuildTableIndexes(const QString &tableFile)
{
    TForm1::ClearMdxFlag(tableFile);
    const QString real = dbf::findFile(tableFile);
    if (real.isEmpty())
        throw platform::Error(QStringLiteral("Tabela \"%1\" nu exista.").arg(tableFile));
    dbf::keyindex::Rebuild(real);
}

void DropTableIndexes(const QString &tableFile)
{
    TForm1::ClearMdxFlag(tableFile);
    const QString real = dbf::findFile(tableFile);
    if (!real.isEmpty())
        dbf::keyindex::Remove(real);
}

bool DailyIndexRebuild(const TForm1 &form, bool indexare, const QDate &today)
{
    namespace keys = settings::halmexset;
    if (!indexare)
        return false;
    const qint64 day = DayNumber(today);
    if (!IsRebuildDue(form.ReadSettingNumber(keys::Const, keys::LastIndex), day))
        return false;
    form.RebuildIndexes();
    form.WriteSettingNumber(keys::Const, keys::LastIndex, Currency::fromInt(day));
    return true;
}

} // namespace upkeep

void TForm1::DropIndexes() const
{
    for (const QString &name : upkeep::IndexedTables())
        upkeep::DropTableIndexes(schema::tableFile(DataFolder, name));
}

void TForm1::RebuildIndexes() const
{
    ui::ProgressWindow progress(QStringLiteral("Creez indecsii..."));
    if (Contor)
        Contor->Bar->setMaximum(int(upkeep::IndexedTables().size()));
    for (const QString &name : upkeep::IndexedTables()) {
        if (Contor)
            Contor->Step();
        try {
            upkeep::RebuildTableIndexes(schema::tableFile(DataFolder, name));
        } catch (const platform::Error &) {
            // A table that cannot be indexed now stays usable without its index.
        }
    }
}
