#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// One HTTP GET copied into a file in blocks of 1024 bytes while the caller's thread keeps
// processing its events. The body is written beside the file and renamed over it only when an
// answer with a success status arrives whole, within its byte and time limits; anything else
// leaves the file as it was.
namespace http {

enum Result {
    Done = 0,
    NoConnection = 2, // no answer, an error status, a cut, short or timed-out transfer
    WriteError = 3,   // the file cannot be written
    Stopped = 4,
};

class HttpDownload : public QObject {
    Q_OBJECT

public:
    explicit HttpDownload(QObject *parent = nullptr);

    // Sent as the User-Agent header.
    void setAgent(const QString &agent) { agent_ = agent; }

    // Called after each block with the number of blocks read so far.
    std::function<void(int blocks)> onBlock;

    // No byte for this long ends the transfer as a failed connection.
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    // The next transfers end as a failed connection when the answer is, or announces to be,
    // longer than this (0: no limit), or when the whole transfer takes longer than this
    // (0: no limit).
    void setMaxBytes(qint64 bytes) { maxBytes_ = bytes; }
    void setOverallLimit(int milliseconds) { overallMs_ = milliseconds; }

    // Ends a running transfer after its current block.
    void requestStop() { stop_ = true; }
    void clearStop() { stop_ = false; }
    bool stopRequested() const { return stop_; }

    // A Result.
    int download(const QUrl &url, const QString &fileName);

private:
    QNetworkAccessManager network_;
    QString agent_ = QStringLiteral("Halmex");
    int timeoutMs_ = 30000;
    qint64 maxBytes_ = 1024 * 1024;
    int overallMs_ = 120000;
    bool stop_ = false;
};

} // namespace http
