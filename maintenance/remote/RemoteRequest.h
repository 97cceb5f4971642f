#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

// A request to the backup server, held in memory and streamed: its command lines, one
// "#ATTACH <name> : <size>" line per attachment that exists, "/END", each line ended by CR LF,
// then the attachments' bytes read from their files in order. Nothing of it is written to disk,
// so a new password in its lines never is either.
namespace remote {

struct Request {
    QStringList lines;
    QStringList attachments; // paths
};

class RequestStream {
public:
    explicit RequestStream(const Request &request);
    const QByteArray &head() const { return head_; }
    qint64 size() const { return size_; }
    qint64 position() const { return position_; }
    // The next bytes (at most maxBytes); empty at the end. Throws platform::Error when an
    // attachment cannot be read whole as measured.
    QByteArray read(qint64 maxBytes);

private:
    struct Part {
        QString path;
        qint64 size;
    };
    QByteArray head_;
    QList<Part> parts_;
    qint64 size_ = 0;
    qint64 position_ = 0;
    int part_ = -1; // -1 while in the head
    qint64 inPart_ = 0;
    std::unique_ptr<QFile> file_;
};

} // namespace remote
