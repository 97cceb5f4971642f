#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The backup server's reply: text lines up to "/END", then its attachments as the last bytes.
namespace remote {

struct ReplyAttachment {
    QString name;
    qint64 size = 0;
};

struct Reply {
    bool passRefused = false;            // "/PASS NO": nothing after it was read
    std::optional<bool> codeConfirmed;   // "/CODCONF": any value but exactly "NO" confirms
    QString dataIn;                      // "/DATAIN"
    QStringList messages;                // "/MSG_DLG", one box each
    QList<ReplyAttachment> attachments;  // "#ATTACH name : size", in order
    bool attachmentsReadable = true;     // false when a size is not a whole number
};

// Reads the lines from the device's start, up to "/END" (a file without it loses its last line).
Reply ReadReplyLines(QIODevice &device);

// Writes the attachments of a reply file into the folder: emptied first when the sizes add up to
// more than 0; each written beside its name and renamed when whole. Not written: a name that is
// not a bare file name, and every attachment when their sizes add up to more than the file holds.
// Throws platform::Error when the folder cannot be emptied or a file cannot be written.
void WriteReplyAttachments(const QString &replyFile, const Reply &reply, const QString &folder);

} // namespace remote
