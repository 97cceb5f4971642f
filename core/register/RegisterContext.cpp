// The register context's folders and its three settings files: the per-machine file, the
// per-database file and the per-installation file.
#include "core/register/RegisterContext.h"

#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"

#include <QDir>
#include <QFileInfo>

namespace reg {

sql::Database &RegisterContext::Database(const QString &what) const
{
    // Callers get a reference and need no null test of their own. The text in what opens the
    // message, so it should name the action that needed the database.
    if (!Db)
        throw platform::Error(what + QStringLiteral(": baza de date nu este deschisa!"));
    return *Db;
}

QString RegisterContext::MachineSettingsFile() const
{
    // An empty WindowsFolder means the default one. It is resolved at each call, so a folder set
    // later takes effect at once.
    return settings::fileInFolder(WindowsFolder.isEmpty() ? settings::defaultWindowsFolder() : WindowsFolder,
                                  settings::machineFileName());
}

QString RegisterContext::SettingsFile() const
{
    // Follows DataFolder, so in network mode these settings lie with the register tables, while
    // Local.set stays in the program folder.
    return settings::fileInFolder(DataFolder, settings::databaseFileName());
}

QString RegisterContext::LocalSettingsFile() const
{
    return settings::fileInFolder(ProgramFolder, settings::localFileName());
}

// Machine settings share one fixed section, so callers give only the key, and this must use the
// same section as WriteMachineSetting.
QString RegisterContext::ReadMachineSetting(const QString &key) const
{
    return settings::readText(MachineSettingsFile(), settings::halmexset::ProductSection(), key);
}

void RegisterContext::WriteMachineSetting(const QString &key, const QString &value) const
{
    // The Windows folder always exists where the program came from; here it is made on first use.
    const QString file = MachineSettingsFile();
    // mkpath also makes missing parent folders and succeeds when the folder is already there. Its
    // result is not tested here; a write that is refused is raised to the caller.
    QDir().mkpath(QFileInfo(file).absolutePath());
    settings::writeText(file, settings::halmexset::ProductSection(), key, value);
}

QString RegisterContext::ReadSetting(const QString &section, const QString &key) const
{
    return settings::readText(SettingsFile(), section, key);
}

Currency RegisterContext::ReadSettingNumber(const QString &section, const QString &key) const
{
    return settings::readNumber(SettingsFile(), section, key);
}

// The method is const because only the file changes, not the context. Unlike WriteMachineSetting,
// it does not make the folder first.
void RegisterContext::WriteSetting(const QString &section, const QString &key, const QString &value) const
{
    settings::writeText(SettingsFile(), section, key, value);
}

// The counterpart of ReadSettingNumber: both go through the number functions of settings, so a
// value is written and read back by the same pair.
void RegisterContext::WriteSettingNumber(const QString &section, const QString &key, Currency value) const
{
    settings::writeNumber(SettingsFile(), section, key, value);
}

QString RegisterContext::ReadLocalSetting(const QString &section, const QString &key) const
{
    return settings::readText(LocalSettingsFile(), section, key);
}

void RegisterContext::WriteLocalSetting(const QString &section, const QString &key, const QString &value) const
{
    settings::writeText(LocalSettingsFile(), section, key, value);
}

} // namespace reg
