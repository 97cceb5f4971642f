/*
 * Recognises mention texts that are already RTF and builds RTF from the plain ones.
 * Layout2ToCurrent separates the file from the body and escapes the body alone, so the markup
 * around it keeps its meaning.
 */
#include "core/upgrade/MentionText.h"

#include "core/mentions/MentionStore.h"

namespace upgrade {

namespace {

QString escapedRtf(const QString &plain)
{
    QString out;
    out.reserve(plain.size() + 16);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (c == u'\r' || c == u'\n') {
            // A carriage return followed by a line feed counts as one break, so "a\r\nb" gives one
            // \par.
            if (c == u'\r' && i + 1 < plain.size() && plain[i + 1] == u'\n')
                ++i;
            // The blank ends the control word; without it a following letter would be read as part
            // of its name.
            out += QStringLiteral("\\par ");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

bool HasRtfBody(const QString &stored)
{
    QString text;
    mentions::SplitStored(stored, nullptr, &text);
    return text.trimmed().startsWith(QStringLiteral("{\\rtf"), Qt::CaseInsensitive);
}

QString Layout2ToCurrent(const QString &text)
{
    const qsizetype semicolon = text.indexOf(u';');
    const QString file = semicolon < 0 ? QString() : text.left(semicolon);
    QString body = semicolon < 0 ? text : text.mid(semicolon + 1);
    // Done before the trimming below, so that "~" at either end goes too; the file part keeps its
    // "~".
    body.replace(u'~', u' ');
    return mentions::StoredText(
        file, QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1048{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                             "Tahoma;}{\\f1\\fnil MS Sans Serif;}}\r\n\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs16 ")
                  + escapedRtf(body.trimmed()) + QStringLiteral("\\lang1048\\f1 \\par }"));
}

} // namespace upgrade
