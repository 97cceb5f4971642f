#include "UpdateServer.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QJsonDocument>

UpdateServer::UpdateServer()
{
    writeRoutes();
    const QString script = QStringLiteral(UPDATE_SERVER_SCRIPT);
    process_.start(testsupport::systemPython(),
                   {script, dir_.filePath(QStringLiteral("routes.json")), dir_.filePath(QStringLiteral("log.jsonl"))});
    if (!process_.waitForStarted(5000))
        return;
    for (int i = 0; i < 100 && !process_.canReadLine(); ++i)
        process_.waitForReadyRead(100);
    port_ = process_.readLine().trimmed().toInt();
    if (port_ <= 0)
        failure_ = process_.errorString() + QLatin1Char(' ') + QString::fromLocal8Bit(process_.readAllStandardError());
}

UpdateServer::~UpdateServer()
{
    process_.kill();
    process_.waitForFinished(2000);
}

QUrl UpdateServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

void UpdateServer::serve(const QString &path, const QByteArray &body, int status)
{
    const QString file = dir_.filePath(QStringLiteral("body%1").arg(++files_));
    testsupport::writeFile(file, body);
    routes_[path] = QJsonObject{{QStringLiteral("status"), status}, {QStringLiteral("file"), file}};
    writeRoutes();
}

void UpdateServer::serveTruncated(const QString &path, const QByteArray &body, int sent)
{
    serve(path, body);
    QJsonObject route = routes_[path].toObject();
    route[QStringLiteral("truncate")] = sent;
    routes_[path] = route;
    writeRoutes();
}

void UpdateServer::serveGenerated(const QString &path, qint64 bytes, qint64 announced)
{
    routes_[path] = QJsonObject{{QStringLiteral("generate"), bytes},
                                {QStringLiteral("announce"), announced < 0 ? bytes : announced}};
    writeRoutes();
}

void UpdateServer::serveTrickle(const QString &path, const QByteArray &body, double seconds)
{
    serve(path, body);
    QJsonObject route = routes_[path].toObject();
    route[QStringLiteral("trickle")] = seconds;
    routes_[path] = route;
    writeRoutes();
}

void UpdateServer::serveNothing(const QString &path)
{
    routes_[path] = QJsonObject{{QStringLiteral("hang"), true}};
    writeRoutes();
}

QJsonArray UpdateServer::requests() const
{
    QJsonArray seen;
    const QByteArray log = testsupport::readFile(dir_.filePath(QStringLiteral("log.jsonl")));
    for (const QByteArray &line : log.split('\n'))
        if (!line.isEmpty())
            seen.append(QJsonDocument::fromJson(line).object());
    return seen;
}

void UpdateServer::writeRoutes()
{
    // Written whole and renamed, so the server never reads half a file.
    const QString temp = dir_.filePath(QStringLiteral("routes.tmp"));
    testsupport::writeFile(temp, QJsonDocument(routes_).toJson());
    QFile::remove(dir_.filePath(QStringLiteral("routes.json")));
    QFile::rename(temp, dir_.filePath(QStringLiteral("routes.json")));
}
