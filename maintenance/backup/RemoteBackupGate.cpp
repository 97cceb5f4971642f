/*
 * Answers each call with the same information message, whatever BackupFile holds, and does nothing
 * else.
 */
#include "maintenance/backup/RemoteBackupGate.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

void OpenRemoteBackup(const QString &BackupFile)
{
    (void)BackupFile;
    ui::Mesaj(QStringLiteral("Copie la Distanta"),
              QStringLiteral("\rServiciul de copiere la distanta nu este disponibil in aceasta versiune."),
              TErori::Information, TErori::OK);
}
