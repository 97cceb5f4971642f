#include "core/settings/MachineSettings.h"

#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"

namespace settings::kvx {

QString ReadServerFolder(const QString &machineSettingsFile)
{
    return readText(machineSettingsFile, halmexset::ProductSection(), Server);
}

} // namespace settings::kvx
