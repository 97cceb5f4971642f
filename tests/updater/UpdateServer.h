#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

// The stand-in update server (update_server.py with Debian's python3) on a free port of
// 127.0.0.1, for as long as the object lives. Routes can be changed while it runs.
class UpdateServer {
public:
    UpdateServer();
    ~UpdateServer();

    bool started() const { return port_ > 0; }
    // Why the server did not start (its error output).
    QString failure() const { return failure_; }
    QUrl url(const QString &path = QString()) const;

    // The path answers with these bytes (status 200 unless given).
    void serve(const QString &path, const QByteArray &body, int status = 200);
    // The path announces the whole body but sends only the first bytes.
    void serveTruncated(const QString &path, const QByteArray &body, int sent);
    // The path sends this many bytes made on the fly, announcing announced bytes (-1: as many).
    void serveGenerated(const QString &path, qint64 bytes, qint64 announced = -1);
    // The path sends the body one byte every interval.
    void serveTrickle(const QString &path, const QByteArray &body, double seconds);
    // The path never answers.
    void serveNothing(const QString &path);

    // The requests seen, in order: objects with "path", "query", "agent".
    QJsonArray requests() const;

private:
    void writeRoutes();

    QTemporaryDir dir_;
    QJsonObject routes_;
    QProcess process_;
    int port_ = 0;
    int files_ = 0;
    QString failure_;
};
