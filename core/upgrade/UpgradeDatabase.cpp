// The schema upgrade: the tables of a data folder made by an earlier version brought to
// the current shapes, at every start and on a merged archive.
#include "core/upgrade/UpgradeDatabase.h"

#include "core/upgrade/UpgradeSteps.h"

#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "core/settings/SettingsFiles.h"
#include "core/sirutatable/CodeTable.h"
#include "core/ui/ProductName.h"
#include "core/upgrade/ColumnChanges.h"
#include "core/upgrade/TableReplace.h"
#include "core/upkeep/TableUse.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"


namespace upgrade {

namespace {

QString tableOf(const reg::RegisterContext &context, const QString &name)
{
    return schema::tableFile(context.DataFolder, name);
}

bool hasColumn(const reg::RegisterContext &context, const QString &table, const QString &column)
{
    return ColumnOf(ColumnsOf(tableOf(context, table)), column).has_value();
}

bool narrowerThan(const reg::RegisterContext &context, const QString &table, const QString &column, int width)
{
    const std::optional<dbf::Column> c = ColumnOf(ColumnsOf(tableOf(context, table)), column);
    return c && c->width < width;
}

// The model of the volume index written again from the program over the user's own, which is
// replaced only by a whole new file (and kept by a build that carries none).
bool renewVolumeIndexModel(const reg::RegisterContext &context)
{
    const QString type = QStringLiteral("OPIS"), name = QStringLiteral("MODEL");
    if (!resources::exists(type, name))
        return true;
    return resources::ExtractResource(type, name, settings::fileInFolder(context.DataFolder, QStringLiteral("Opis.xls")));
}

} // namespace

void RebuildLocalityCodes(const reg::RegisterContext &context, const std::function<void()> &step)
{
    const QString file = tableOf(context, QStringLiteral("Siruta"));
    if (!dbf::tableExists(file)) {
        siruta::buildCodeTableFromProgramList(file, step);
        return;
    }
    QString why;
    std::optional<dbf::Table> old = upkeep::OpenForItself(context.Db, file, &why);
    if (!old)
        throw platform::Error(why);
    TableBeside fresh(old->path());
    siruta::buildCodeTableFromProgramList(fresh.path(), step);
    fresh.replace(*old);
}

} // namespace upgrade

void upgrade::UpgradeDatabase(const reg::RegisterContext &context, const std::function<void()> &step)
{
    using namespace upgrade;
    const QString versionCounter = QLatin1String(kVersionCounter);
    const qint64 stored = context.CurrentId(versionCounter).whole();
    // The steps of the older versions run again at the next start until all of them ran through.
    bool versionStepsDone = true;
    if (stored < 144)
        RebuildLocalityCodes(context, step);
    if (stored < 89)
        versionStepsDone = renewVolumeIndexModel(context) && versionStepsDone;

    if (!hasColumn(context, QStringLiteral("Identificare"), QStringLiteral("EMAIL"))) {
        ShiftCap4C(context);
        AddShapeColumns(context, QStringLiteral("Identificare"), {QStringLiteral("EMAIL")});
    }
    // Probed first: a current Cap16 that another workstation writes is never opened for ourselves.
    if (!hasColumn(context, QStringLiteral("Cap16"), QStringLiteral("NRMENT")))
        ConvertMentionsLayout1(context);
    if (stored < 23)
        ConvertMentionsLayout2(context);
    if (!hasColumn(context, QStringLiteral("Identificare"), QStringLiteral("PROBLEME")))
        AddShapeColumns(context, QStringLiteral("Identificare"), {QStringLiteral("PROBLEME")});
    // Each table by its own column, so that one left narrow by a busy start is widened later.
    for (const QString &table : {QStringLiteral("Cap2B"), QStringLiteral("Cap15A"), QStringLiteral("Cap15B")})
        if (narrowerThan(context, table, QStringLiteral("NRPARC"), 64))
            WidenColumn(context, table, QStringLiteral("NRPARC"), 64);
    if (!hasColumn(context, QStringLiteral("AdevElib"), QStringLiteral("AUTOR")))
        AddShapeColumns(context, QStringLiteral("AdevElib"), {QStringLiteral("AUTOR")});
    if (!hasColumn(context, QStringLiteral("Log"), QStringLiteral("ROL")))
        AddShapeColumns(context, QStringLiteral("Log"), {QStringLiteral("ROL")});
    if (narrowerThan(context, QStringLiteral("Cap11"), QStringLiteral("DET"), 200))
        WidenColumn(context, QStringLiteral("Cap11"), QStringLiteral("DET"), 254);
    if (narrowerThan(context, QStringLiteral("Identificare"), QStringLiteral("CODEXPL4"), 12))
        WidenColumn(context, QStringLiteral("Identificare"), QStringLiteral("CODEXPL4"), 12);
    if (versionStepsDone)
        context.SetId(versionCounter, Currency::fromInt(kMinorVersion));
}
