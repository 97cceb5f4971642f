// TForm1.UpgradeDatabase: the tables of a data folder made by an earlier version brought to
// the current shapes, at every start and on a merged archive.
#include "core/upgrade/UpgradeSteps.h"

#include "core/Unit1.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "core/settings/SettingsFiles.h"
#include "core/siruta/CodeTable.h"
#include "core/upgrade/ColumnChanges.h"
#include "core/upgrade/TableReplace.h"
#include "core/upkeep/TableUse.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"


namespace upgrade {

namespace {

QString tableOf(const TForm1 &form, const QString &name)
{
    return schema::tableFile(form.DataFolder, name);
}

bool hasColumn(const TForm1 &form, const QString &table, const QString &column)
{
    return ColumnOf(ColumnsOf(tableOf(form, table)), column).has_value();
}

bool narrowerThan(const TForm1 &form, const QString &table, const QString &column, int width)
{
    const std::optional<dbf::Column> c = ColumnOf(ColumnsOf(tableOf(form, table)), column);
    return c && c->width < width;
}

// The model of the volume index written again from the program over the user's own, which is
// replaced only by a whole new file (and kept by a build that carries none).
bool renewVolumeIndexModel(const TForm1 &form)
{
    const QString type = QStringLiteral("OPIS"), name = QStringLiteral("MODEL");
    if (!resources::exists(type, name))
        return true;
    return TForm1::ExtractResource(type, name, settings::fileInFolder(form.DataFolder, QStringLiteral("Opis.xls")));
}

} // namespace

void RebuildLocalityCodes(const TForm1 &form, const std::function<void()> &step)
{
    const QString file = tableOf(form, QStringLiteral("Siruta"));
    if (!dbf::tableExists(file)) {
        siruta::buildCodeTableFromProgramList(file, step);
        return;
    }
    QString why;
    std::optional<dbf::Table> old = upkeep::OpenForItself(form.Db, file, &why);
    if (!old)
        throw platform::Error(why);
    TableBeside fresh(old->path());
    siruta::buildCodeTableFromProgramList(fresh.path(), step);
    fresh.replace(*old);
}

} // namespace upgrade

void TForm1::UpgradeDatabase(const std::function<void()> &step)
{
    using namespace upgrade;
    const QString versionCounter = QLatin1String(kVersionCounter);
    const qint64 stored = CurrentId(versionCounter).whole();
    // The steps of the older versions run again at the next start until all of them ran through.
    bool versionStepsDone = true;
    if (stored < 144)
        RebuildLocalityCodes(*this, step);
    if (stored < 89)
        versionStepsDone = renewVolumeIndexModel(*this) && versionStepsDone;

    if (!hasColumn(*this, QStringLiteral("Identificare"), QStringLiteral("EMAIL"))) {
        ShiftCap4C(*this);
        AddShapeColumns(*this, QStringLiteral("Identificare"), {QStringLiteral("EMAIL")});
    }
    // Probed first: a current Cap16 that another workstation writes is never opened for ourselves.
    if (!hasColumn(*this, QStringLiteral("Cap16"), QStringLiteral("NRMENT")))
        ConvertMentionsLayout1(*this);
    if (stored < 23)
        ConvertMentionsLayout2(*this);
    if (!hasColumn(*this, QStringLiteral("Identificare"), QStringLiteral("PROBLEME")))
        AddShapeColumns(*this, QStringLiteral("Identificare"), {QStringLiteral("PROBLEME")});
    // Each table by its own column, so that one left narrow by a busy start is widened later.
    for (const QString &table : {QStringLiteral("Cap2B"), QStringLiteral("Cap15A"), QStringLiteral("Cap15B")})
        if (narrowerThan(*this, table, QStringLiteral("NRPARC"), 64))
            WidenColumn(*this, table, QStringLiteral("NRPARC"), 64);
    if (!hasColumn(*this, QStringLiteral("AdevElib"), QStringLiteral("AUTOR")))
        AddShapeColumns(*this, QStringLiteral("AdevElib"), {QStringLiteral("AUTOR")});
    if (!hasColumn(*this, QStringLiteral("Log"), QStringLiteral("ROL")))
        AddShapeColumns(*this, QStringLiteral("Log"), {QStringLiteral("ROL")});
    if (narrowerThan(*this, QStringLiteral("Cap11"), QStringLiteral("DET"), 200))
        WidenColumn(*this, QStringLiteral("Cap11"), QStringLiteral("DET"), 254);
    if (narrowerThan(*this, QStringLiteral("Identificare"), QStringLiteral("CODEXPL4"), 12))
        WidenColumn(*this, QStringLiteral("Identificare"), QStringLiteral("CODEXPL4"), 12);
    if (versionStepsDone)
        SetId(versionCounter, Currency::fromInt(MinorVersion));
}
