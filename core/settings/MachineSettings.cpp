/*
 * Reads folder paths from the machine settings file through readText, so a missing key gives an
 * empty text.
 */
#include "core/settings/MachineSettings.h"

#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"

namespace settings::kvx {

QString ReadServerFolder(const QString &machineSettingsFile)
{
    return readText(machineSettingsFile, halmexset::ProductSection(), Server);
}

QStringList ReadPreviousGenerationFolders(const QString &machineSettingsFile)
{
    // Always two entries, empty ones included, so the position tells the section.
    return {readText(machineSettingsFile, PreviousGeneration68, Cale), readText(machineSettingsFile, PreviousGeneration67, Cale)};
}

} // namespace settings::kvx
