#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Where the backup server is found and how it is trusted.
namespace remote {

// The address file is fetched from the maker's web server over HTTPS only: a build whose web
// server is empty or plain http:// has no remote backup.
bool RemoteBackupReachable(const QString &webServer);

// The backup server's host from "<webServer>/demo/BackUpS/adr.txt", downloaded into tempFile,
// read and deleted; empty when not reachable, not downloaded or out of bounds.
QString FetchServerAddress(const QString &webServer, const QString &tempFile);

// The build's own authority for the backup server (HALMEX_BACKUP_CA); empty: the system's.
QList<QSslCertificate> BackupAuthorities();

} // namespace remote
