#pragma once

#include <QString>

// The way into the remote backup window for a backup window that the program gave none
// (TForm21::RemoteBackup unset): the call says in one message that the service is not there;
// BackupFile is the archive it would send (empty for none).
void OpenRemoteBackup(const QString &BackupFile);
