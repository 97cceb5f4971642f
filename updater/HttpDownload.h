#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// One HTTP GET copied into a file in blocks of 1024 bytes while the caller's thread keeps
// processing its events. The file is written only from an answer with a success status that
// arrives whole, within its byte and time limits; anything else leaves no file.
namespace upgrade {

class HttpDownload : public QObject {
    Q_OBJECT

public:
    explicit HttpDownload(QObject *parent = nullptr);

    // Called after each block with the number of blocks read so far.
    std::function<void(int blocks)> onBlock;

    // No byte for this long ends the transfer as a failed connection.
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    // The next transfers end as a failed connection when the answer is, or announces to be,
    // longer than this, or when the whole transfer takes longer than this.
    void setMaxBytes(qint64 bytes) { maxBytes_ = bytes; }
    void setOverallLimit(int milliseconds) { overallMs_ = milliseconds; }

    // Ends a running transfer after its current block.
    void requestStop() { stop_ = true; }
    void clearStop() { stop_ = false; }
    bool stopRequested() const { return stop_; }

    // 0 done, 2 no connection (no answer, an error status, a cut or timed-out transfer),
    // 3 the file cannot be written, 4 stopped.
    int download(const QUrl &url, const QString &fileName);

private:
    QNetworkAccessManager network_;
    int timeoutMs_ = 30000;
    qint64 maxBytes_ = 1024 * 1024;
    int overallMs_ = 120000;
    bool stop_ = false;
};

// True, and the file deleted, when the file holds the server's error page; true also when it
// cannot be read.
bool IsErrorPage(const QString &fileName);

} // namespace upgrade
