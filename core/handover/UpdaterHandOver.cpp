// Writing out and starting the carried updater.
#include "core/Unit1.h"

#include "core/settings/RegisterSettings.h"
#include "platform/shell/InUse.h"
#include "platform/shell/Shell.h"

#include <QFile>

QString TForm1::UpdaterFileName()
{
    return QStringLiteral("UpGrade.exe");
}

QStringList TForm1::UpdaterArguments(const QString &county, const QString &commune)
{
    return {QString::number(ProductCode), VersionText(), county,
            commune.isEmpty() ? QStringLiteral("nespecificata") : commune, QStringLiteral("Anexa_2")};
}

bool TForm1::HasUpdateServer()
{
    return !QStringLiteral(HALMEX_UPDATE_SERVER).isEmpty();
}

bool TForm1::StartUpdater() const
{
    const QString updater = Context.ProgramFolder + QLatin1Char('/') + UpdaterFileName();
    // An earlier updater that still runs holds its file: it is neither replaced nor started again.
    if (!shell::removeUnlessInUse(updater))
        return false;
    if (!ExtractResource(QStringLiteral("UPDATE"), QStringLiteral("UPDATE"), updater))
        return false;
    QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return shell::desktop().startProgram(
        updater, UpdaterArguments(ReadSetting(settings::halmexset::Const, settings::halmexset::Judet),
                                  ReadSetting(settings::halmexset::Const, settings::halmexset::Comuna)),
        Context.ProgramFolder);
}
