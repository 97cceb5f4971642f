/*
 * Turns Qt's asynchronous GET into a blocking call: download() sends the request, then runs a
 * local event loop while lambdas on the reply's signals and a timer move or refuse the bytes. They
 * share result, received, opened and ended; once ended is set, later handlers leave the outcome as
 * it stands. After the loop the tail of the answer is drained and measured, and only a result of 0
 * lets the temp file replace the old one.
 */
#include "platform/http/HttpDownload.h"

#include "platform/base/ReplacingFile.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace http {

HttpDownload::HttpDownload(QObject *parent)
    : QObject(parent)
{
    // The setting is static in Qt: it holds for the whole application, not just for this object's
    // manager.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

int HttpDownload::download(const QUrl &url, const QString &fileName)
{
    const QString scheme = url.scheme().toLower();
    // QNetworkAccessManager also serves other schemes, file: among them, so they are turned away
    // before a request or a temp file exists.
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        return NoConnection;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, agent_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Unpacked answers only, so that the announced length can be checked against what came.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(timeoutMs_);

    std::unique_ptr<QNetworkReply> reply(network_.get(request));
    platform::ReplacingFile file(fileName);
    int result = 0;
    int blocks = 0;
    qint64 received = 0;
    bool opened = false;
    bool ended = false; // the transfer loop stopped before the answer ended

    const auto successStatus = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status < 300;
    };
    // An answer without a length passes here; the running count in pump() catches it if it grows
    // too long.
    const auto announcedTooLong = [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        return maxBytes_ > 0 && length.isValid() && length.toLongLong() > maxBytes_;
    };
    const auto openFile = [&] {
        if (opened)
            return true;
        if (!file.begin()) {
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
            // A failed openFile() has already put WriteError here, which must not turn into
            // NoConnection.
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
            // Counted before the write, and the limit itself is allowed: with 1048576, that many
            // bytes pass and one more ends the transfer.
            if (maxBytes_ > 0 && received > maxBytes_) {
                result = NoConnection;
                ended = true;
                loop.quit();
                return;
            }
            // A block is shorter than 1024 bytes when less has arrived, so the count does not give
            // the size. A requestStop() made from here takes effect once this block is written.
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
    if (overallMs_ > 0)
        overall.start(overallMs_);
    // A reply that has already finished has sent its signal, and the loop would miss it.
    if (!reply->isFinished())
        loop.exec();

    if (!ended) {
        if (stop_) {
            result = Stopped; // the application is ending
        } else if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
            result = NoConnection;
        } else {
            // Takes what is still buffered; for an empty body this is the call that checks the
            // status and creates the file.
            pump();
            // With 5000 bytes announced and 4096 received, the answer counts as cut. Without a
            // length there is nothing to compare.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (result == 0 && length.isValid() && length.toLongLong() != received)
                result = NoConnection;
        }
    }
    if (!reply->isFinished())
        reply->abort();
    // Renamed over the file only once whole; otherwise the temp file goes with the object.
    if (opened && result == 0 && !file.commit())
        result = WriteError;
    return result;
}

} // namespace http
