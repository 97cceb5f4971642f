#pragma once

#include <QString>

// The way into the remote backup window. The window itself is not part of this build yet, so the
// call says so in one message; BackupFile is the archive it would send (empty for none).
void OpenRemoteBackup(const QString &BackupFile);
