/*
 * Reads a household's mentions and reduces each to plain text before escaping it into one RTF
 * fragment.
 */
#include "records/mentions/MentionsText.h"

#include "core/fillers/rtf/RtfText.h"
#include "core/mentions/MentionStore.h"
#include "platform/rtf/RichText.h"


namespace records {

QString MentionPlainText(const QString &text)
{
    QString trimmed = text;
    // Only trailing white space goes. A text of nothing but spaces ends up empty and skips the RTF
    // loader.
    while (!trimmed.isEmpty() && trimmed.back().isSpace())
        trimmed.chop(1);
    return trimmed.isEmpty() ? QString() : richtext::PlainText(richtext::Load(trimmed));
}

QByteArray Cap16RemarksText(sql::Database &db, const QString &dataFolder, qint64 idid)
{
    const QList<mentions::StoredMention> list = mentions::ReadMentions(db, mentions::TableFile(dataFolder), idid);
    if (list.isEmpty())
        return QByteArrayLiteral("-");
    QByteArray out;
    for (const mentions::StoredMention &mention : list) {
        // The separator precedes each mention but the first, so two give " \tab D1: A \par  \tab
        // D2: B" with none at the end.
        if (!out.isEmpty())
            out += " \\par ";
        out += " \\tab " + mention.date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ": ";
        out += rtf::plainText(MentionPlainText(mention.text()));
    }
    return out;
}

} // namespace records
