#include "updater/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace upgrade {

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : QObject(parent)
{
    const QByteArray folder = QDir::cleanPath(QDir(programFolder).absolutePath()).toUtf8();
    const QByteArray user = qgetenv("USER") + qgetenv("USERNAME");
    name_ = QStringLiteral("Actualizare Halmex-")
            + QString::fromLatin1(QCryptographicHash::hash(user + '\0' + folder, QCryptographicHash::Sha256).toHex().left(24));
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
            if (onAnotherStart)
                onAnotherStart();
        }
    });
}

bool SingleInstance::claim()
{
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(500)) {
        probe.disconnectFromServer();
        return false;
    }
    // No one answers: a socket left behind by an updater that crashed is stale.
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

} // namespace upgrade
