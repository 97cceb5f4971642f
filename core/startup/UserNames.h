// The names in the user label, and the machine temp folders removed at the end of a run.
#pragma once

#include <QString>

namespace startup {

QString ComputerNameText();
QString WindowsUserName(); // "Unknown" when it cannot be read
// Deletes <windowsFolder>/Temp/Kvx0 to Kvx100, each one that exists; nothing without a folder.
void DeleteMachineTempFolders(const QString &windowsFolder);

} // namespace startup
