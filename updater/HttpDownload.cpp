#include "updater/HttpDownload.h"

#include "updater/UpdateList.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace upgrade {

HttpDownload::HttpDownload(QObject *parent)
    : QObject(parent)
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

int HttpDownload::download(const QUrl &url, const QString &fileName)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        return NoConnection;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Actualizare"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Unpacked answers only, so that the announced length can be checked against what came.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(timeoutMs_);

    std::unique_ptr<QNetworkReply> reply(network_.get(request));
    QFile file(fileName);
    int result = 0;
    int blocks = 0;
    qint64 received = 0;
    bool opened = false;
    bool ended = false; // the transfer loop stopped before the answer ended

    const auto successStatus = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status < 300;
    };
    const auto announcedTooLong = [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        return length.isValid() && length.toLongLong() > maxBytes_;
    };
    const auto openFile = [&] {
        if (opened)
            return true;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result = WriteError;
            return false;
        }
        opened = true;
        return true;
    };
    QEventLoop loop;
    const auto pump = [&] {
        if (ended)
            return;
        if (!successStatus() || announcedTooLong() || !openFile()) {
            ended = true;
            if (result == 0)
                result = NoConnection;
            loop.quit();
            return;
        }
        char block[1024];
        while (!stop_ && reply->bytesAvailable() > 0) {
            const qint64 n = reply->read(block, sizeof block);
            if (n <= 0)
                break;
            ++blocks;
            received += n;
            if (received > maxBytes_) {
                result = NoConnection;
                ended = true;
                loop.quit();
                return;
            }
            if (onBlock)
                onBlock(blocks);
            if (file.write(block, n) != n) {
                result = WriteError;
                ended = true;
                loop.quit();
                return;
            }
        }
        if (stop_) {
            result = Stopped;
            ended = true;
            loop.quit();
        }
    };
    connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        // Refused before any of it is taken; redirects pass (they announce their own lengths).
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!ended && status >= 200 && status < 300 && announcedTooLong()) {
            ended = true;
            result = NoConnection;
            loop.quit();
        }
    });
    connect(reply.get(), &QNetworkReply::readyRead, &loop, pump);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A server that keeps sending a byte now and then never trips the inactivity time-out.
    QTimer overall;
    overall.setSingleShot(true);
    connect(&overall, &QTimer::timeout, &loop, [&] {
        if (!ended) {
            ended = true;
            result = NoConnection;
        }
        loop.quit();
    });
    overall.start(overallMs_);
    if (!reply->isFinished())
        loop.exec();

    if (!ended) {
        if (stop_) {
            result = Stopped; // the application is ending
        } else if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
            result = NoConnection;
        } else {
            pump();
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (result == 0 && length.isValid() && length.toLongLong() != received)
                result = NoConnection;
        }
    }
    if (!reply->isFinished())
        reply->abort();
    if (opened && result == 0 && !file.flush())
        result = WriteError;
    file.close();
    if (result != 0 && opened)
        file.remove();
    if (result == 0 && IsErrorPage(fileName))
        result = NoConnection;
    return result;
}

bool IsErrorPage(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (!looksLikeErrorPage(file.read(4096)))
        return false;
    file.close();
    file.remove();
    return true;
}

} // namespace upgrade
