// Writing out and starting the carried updater.
#include "core/handover/HandOver.h"

#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ProductName.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"

#include <QFile>

namespace handover {

QString UpdaterFileName()
{
    return QStringLiteral("UpGrade.exe");
}

QStringList UpdaterArguments(const QString &county, const QString &commune)
{
    return {QString::number(kProductCode), ProductVersionText(), county,
            commune.isEmpty() ? QStringLiteral("nespecificata") : commune, QStringLiteral("Anexa_2")};
}

bool HasUpdateServer()
{
    return !QStringLiteral(HALMEX_UPDATE_SERVER).isEmpty();
}

bool StartUpdater(const reg::RegisterContext &context)
{
    const QString updater = context.ProgramFolder + QLatin1Char('/') + UpdaterFileName();
    // An earlier updater that still runs holds its file: it is neither replaced nor started again.
    if (!shell::removeUnlessInUse(updater))
        return false;
    if (!resources::ExtractResource(QStringLiteral("UPDATE"), QStringLiteral("UPDATE"), updater))
        return false;
    QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return shell::desktop().startProgram(
        updater, UpdaterArguments(context.ReadSetting(settings::halmexset::Const, settings::halmexset::Judet),
                                  context.ReadSetting(settings::halmexset::Const, settings::halmexset::Comuna)),
        context.ProgramFolder);
}

} // namespace handover
