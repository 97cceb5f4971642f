// The settings helpers of TForm1: the per-machine file, the per-database file and the
// per-installation file. Paths follow the folder fields at the moment of each call.
#include "core/Unit1.h"

#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"

#include <QDir>
#include <QFileInfo>

QString TForm1::MachineSettingsFile() const
{
    return settings::fileInFolder(WindowsFolder.isEmpty() ? settings::defaultWindowsFolder() : WindowsFolder,
                                  settings::machineFileName());
}

QString TForm1::SettingsFile() const
{
    return settings::fileInFolder(DataFolder, settings::databaseFileName());
}

QString TForm1::LocalSettingsFile() const
{
    return settings::fileInFolder(ProgramFolder, settings::localFileName());
}

QString TForm1::ReadMachineSetting(const QString &key) const
{
    return settings::readText(MachineSettingsFile(), settings::halmexset::ProductSection(), key);
}

void TForm1::WriteMachineSetting(const QString &key, const QString &value) const
{
    // The Windows folder always exists where the program came from; here it is made on first use.
    const QString file = MachineSettingsFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    settings::writeText(file, settings::halmexset::ProductSection(), key, value);
}

QString TForm1::ReadSetting(const QString &section, const QString &key) const
{
    return settings::readText(SettingsFile(), section, key);
}

Currency TForm1::ReadSettingNumber(const QString &section, const QString &key) const
{
    return settings::readNumber(SettingsFile(), section, key);
}

void TForm1::WriteSetting(const QString &section, const QString &key, const QString &value) const
{
    settings::writeText(SettingsFile(), section, key, value);
}

void TForm1::WriteSettingNumber(const QString &section, const QString &key, Currency value) const
{
    settings::writeNumber(SettingsFile(), section, key, value);
}

QString TForm1::ReadLocalSetting(const QString &section, const QString &key) const
{
    return settings::readText(LocalSettingsFile(), section, key);
}

void TForm1::WriteLocalSetting(const QString &section, const QString &key, const QString &value) const
{
    settings::writeText(LocalSettingsFile(), section, key, value);
}
