/*
 * Converts between a QTextDocument and the paragraph and run model, one text block per paragraph
 * in both directions. Line breaks inside a paragraph change character on the way, and sizes change
 * between half points and points.
 */
#include "platform/rtf/RichBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace richtext {

void LoadInto(QTextDocument &box, const Document &document)
{
    // A cleared box still holds one empty block, which takes the first paragraph; later ones
    // insert their own.
    box.clear();
    QTextCursor cursor(&box);
    // Each run starts from this format, so nothing carries over from the run before.
    const QTextCharFormat plain = cursor.charFormat();
    for (qsizetype n = 0; n < document.paragraphs.size(); ++n) {
        if (n > 0)
            cursor.insertBlock(QTextBlockFormat(), plain);
        for (const Run &r : document.paragraphs[n].runs) {
            QTextCharFormat f = plain;
            f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(r.italic);
            f.setFontUnderline(r.underline);
            if (r.color)
                f.setForeground(QColor::fromRgb(*r.color));
            if (r.halfPoints > 0)
                f.setFontPointSize(r.halfPoints / 2.0);
            // A plain '\n' would make insertText start a new block and split the paragraph.
            QString text = r.text;
            cursor.insertText(text.replace(QLatin1Char('\n'), QChar::LineSeparator), f);
        }
    }
}

Document FromBox(const QTextDocument &box)
{
    Document doc;
    for (QTextBlock block = box.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            Run r;
            r.text = fragment.text();
            r.text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            r.bold = f.fontWeight() >= QFont::Bold;
            r.italic = f.fontItalic();
            r.underline = f.fontUnderline();
            if (f.foreground().style() != Qt::NoBrush)
                r.color = f.foreground().color().rgb() & 0xFFFFFF;
            // Rounded, not truncated: 8.5 points gives 17 half points.
            if (f.fontPointSize() > 0)
                r.halfPoints = static_cast<int>(std::lround(f.fontPointSize() * 2));
            // Fragments may differ in properties that Run doesn't hold; such neighbours become one
            // run.
            if (!p.runs.isEmpty() && p.runs.last().sameFormat(r))
                p.runs.last().text += r.text;
            else
                p.runs.append(r);
        }
        doc.paragraphs.append(p);
    }
    return doc;
}

} // namespace richtext
