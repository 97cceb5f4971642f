/*
 * Finds the backup server by downloading a small text file over HTTPS and parsing it, and supplies
 * the certificates to check that server with. The download goes through a temporary file, which is
 * removed on success and on failure alike.
 */
#include "maintenance/remote/ServerAddress.h"

#include "maintenance/remote/RemoteTexts.h"
#include "platform/http/HttpDownload.h"

#include <QFile>
#include <QUrl>

namespace remote {

// Checks only the form of the address; nothing is contacted.
bool RemoteBackupReachable(const QString &webServer) {
    const QUrl url(webServer);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QString FetchServerAddress(const QString &webServer, const QString &tempFile) {
    if (!RemoteBackupReachable(webServer))
        return {};
    http::HttpDownload download;
    download.setMaxBytes(4096); // the file names one host
    const QUrl url(webServer.endsWith(QLatin1Char('/')) ? webServer.chopped(1) + QStringLiteral("/demo/BackUpS/adr.txt")
                                                        : webServer + QStringLiteral("/demo/BackUpS/adr.txt"));
    if (url.scheme() != QLatin1String("https") || download.download(url, tempFile) != http::Done) {
        QFile::remove(tempFile);
        return {};
    }
    QFile file(tempFile);
    // A file that cannot be opened counts as empty text, which ServerAddressFromText answers with
    // an empty host.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QFile::remove(tempFile);
    return ServerAddressFromText(text);
}

QList<QSslCertificate> BackupAuthorities() {
    return QSslCertificate::fromData(QByteArray(HALMEX_BACKUP_CA_PEM), QSsl::Pem);
}

} // namespace remote
