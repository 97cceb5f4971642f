/*
 * Uses a local socket name as the mark of a running instance. The one that listens on it is the
 * first; a mere connection asks it to come forward, and no data is sent.
 */
#include "platform/shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace shell {

SingleInstance::SingleInstance(const QString &program, const QString &userName, const QString &programFolder,
                               QObject *parent)
    : QObject(parent)
{
    const QByteArray folder = QDir::cleanPath(QDir(programFolder).absolutePath()).toUtf8();
    const QByteArray user = userName.toUtf8();
    // The zero byte keeps user and folder apart: "ab" with "c" and "a" with "bc" hash differently.
    name_ = program + QLatin1Char('-')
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

bool SingleInstance::askRunningOne()
{
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (!probe.waitForConnected(1000))
        return false;
    probe.disconnectFromServer();
    return true;
}

bool SingleInstance::claim()
{
    if (askRunningOne())
        return false;
    if (server_.listen(name_))
        return true;
    // Taken meanwhile by another start, or a socket left behind by a program that crashed.
    if (askRunningOne())
        return false;
    // Done only after a second probe went unanswered, since removing the name of a live instance
    // would hide it from later starts.
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

} // namespace shell
