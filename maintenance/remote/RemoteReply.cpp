/*
 * Takes a server reply apart in two steps: the text lines are parsed into a Reply, then the
 * attachments are cut off the end of the same reply, read as a file. The second step knows only
 * the sizes that the #ATTACH lines gave, so it counts back from the file's end and relies on the
 * bytes lying in the order of those lines. A refused password or an unreadable size is recorded in
 * the Reply, while a failed write is thrown.
 */
#include "maintenance/remote/RemoteReply.h"

#include "maintenance/archive/HbkArchive.h"
#include "platform/base/Error.h"
#include "platform/base/ReplacingFile.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>

namespace remote {

namespace {

constexpr qint64 MaxLine = 65536;

// Applies one line; false when the reading stops here.
bool ApplyLine(const QString &line, Reply &reply) {
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString key = (blank < 0 ? line : line.left(blank)).trimmed().toUpper();
    const QString value = blank < 0 ? QString() : line.mid(blank + 1).trimmed().left(1000);
    if (key == QLatin1String("/PASS") && value.toUpper() == QLatin1String("NO")) {
        reply.passRefused = true;
        return false;
    }
    if (key == QLatin1String("/CODCONF"))
        reply.codeConfirmed = value != QLatin1String("NO");
    else if (key == QLatin1String("/DATAIN"))
        reply.dataIn = value;
    else if (key == QLatin1String("/MSG_DLG"))
        reply.messages << value;
    else if (key == QLatin1String("#ATTACH")) {
        // "a.zip : 120" splits at the first colon into the name a.zip and the size 120. An entry
        // with no colon or a bad size is still listed, with size 0, and the flag then stops
        // WriteReplyAttachments from writing anything.
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        bool ok = colon >= 0;
        const qint64 size = ok ? value.mid(colon + 1).trimmed().toLongLong(&ok) : 0;
        if (!ok || size < 0)
            reply.attachmentsReadable = false;
        reply.attachments.push_back({value.left(colon).trimmed(), qMax<qint64>(size, 0)});
    }
    return true;
}

} // namespace

Reply ReadReplyLines(QIODevice &device) {
    Reply reply;
    std::optional<QString> pending; // a line counts only once another follows it
    while (!device.atEnd()) {
        QByteArray bytes = device.readLine(MaxLine);
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = text::fromCp1250(bytes);
        // The held line is applied before the new one is tested for /END, so the line just before
        // /END still counts.
        if (pending && !ApplyLine(*pending, reply))
            return reply;
        pending.reset();
        if (line.trimmed().toUpper() == QLatin1String("/END"))
            return reply;
        pending = line;
    }
    return reply;
}

void WriteReplyAttachments(const QString &replyFile, const Reply &reply, const QString &folder) {
    qint64 total = 0;
    for (const ReplyAttachment &attachment : reply.attachments)
        total += attachment.size;
    QFile in(replyFile);
    // These exits come before the folder is emptied, so its old content stays.
    if (total <= 0 || !reply.attachmentsReadable || !in.open(QIODevice::ReadOnly) || total > in.size())
        return;
    if (!hbk::EmptyFolder(folder))
        throw platform::Error(QStringLiteral("Nu pot goli folderul %1.").arg(folder));
    // With sizes 100 and 50 in a file of 1000 bytes, reading starts at 850 and the second
    // attachment at 950.
    in.seek(in.size() - total);
    for (const ReplyAttachment &attachment : reply.attachments) {
        if (!hbk::IsBareFileName(attachment.name)) {
            // The bytes of a skipped attachment must be passed over, or the next one would start
            // inside them.
            in.seek(in.pos() + attachment.size);
            continue;
        }
        platform::ReplacingFile out(QDir(folder).filePath(attachment.name));
        if (!out.begin())
            throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1.").arg(out.target()));
        for (qint64 left = attachment.size; left > 0;) {
            const QByteArray block = in.read(qMin<qint64>(left, 1 << 20));
            // Without the test for an empty block, a read that yields nothing would leave the loop
            // running forever. The throw comes before commit(); attachments committed earlier stay
            // in the folder.
            if (block.isEmpty() || out.write(block) != block.size())
                throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1.").arg(out.target()));
            left -= block.size();
        }
        if (!out.commit())
            throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1.").arg(out.target()));
    }
}

} // namespace remote
