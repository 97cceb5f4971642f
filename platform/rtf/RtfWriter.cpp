/*
 * Writes a document as RTF in two passes: the first collects the distinct colours, because their
 * table stands before the text, and the second writes the runs. Control words are written only
 * where a run's format differs from what the output already stands at.
 */
#include "platform/rtf/RichText.h"

#include "platform/text/Cp1250.h"

namespace richtext {

namespace {

// 8 points; must agree with the \fs16 written in the header, which the first run is compared
// against.
constexpr int DefaultHalfPoints = 16;

void appendText(QByteArray &out, const QString &text)
{
    for (QChar c : text::toCedilla(text)) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            // The blank ends the control word; without it a following letter would join the name.
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0x80) {
            // The unicode escape, with "?" for readers without unicode. Never \'hh: the stored
            // text of a mention turns every apostrophe into a blank.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
}

} // namespace

QString ToRtf(const Document &document)
{
    QList<quint32> colors;
    for (const Paragraph &p : document.paragraphs)
        for (const Run &r : p.runs)
            if (r.color && !colors.contains(*r.color))
                colors << *r.color;

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1048{\\fonttbl{\\f0\\fswiss\\fcharset238 Tahoma;}}\r\n";
    if (!colors.isEmpty()) {
        out += "{\\colortbl ;";
        for (quint32 c : colors)
            out += "\\red" + QByteArray::number((c >> 16) & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF) + "\\blue" +
                   QByteArray::number(c & 0xFF) + ';';
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1\\pard\\f0\\fs16 ";
    // Carried across paragraphs, since \par doesn't reset the format.
    Run current; // what the output stands at
    current.halfPoints = DefaultHalfPoints;
    for (qsizetype n = 0; n < document.paragraphs.size(); ++n) {
        if (n > 0)
            out += "\\par\r\n";
        for (const Run &r : document.paragraphs[n].runs) {
            // Resolved before the comparison, so a run without a size returns to the default after
            // a larger one.
            const int size = r.halfPoints > 0 ? r.halfPoints : DefaultHalfPoints;
            QByteArray words;
            if (r.bold != current.bold)
                words += r.bold ? "\\b" : "\\b0";
            if (r.italic != current.italic)
                words += r.italic ? "\\i" : "\\i0";
            if (r.underline != current.underline)
                words += r.underline ? "\\ul" : "\\ulnone";
            // Index 0 is the empty entry that opens the table, so the first collected colour is
            // \cf1.
            if (r.color != current.color)
                words += "\\cf" + QByteArray::number(r.color ? colors.indexOf(*r.color) + 1 : 0);
            if (size != current.halfPoints)
                words += "\\fs" + QByteArray::number(size);
            if (!words.isEmpty())
                out += words + ' ';
            current = r;
            current.halfPoints = size;
            appendText(out, r.text);
        }
    }
    // The reader drops the empty paragraph this last \par opens, so the paragraph count survives a
    // round trip.
    out += "\\par\r\n}";
    return QString::fromLatin1(out);
}

} // namespace richtext
