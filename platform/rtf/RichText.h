#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Formatted text as the rich-text boxes hold it, read from and written as RTF. The reader knows
// the part of RTF that mentions use: text, paragraphs and line breaks, bold, italic, underline,
// the colour table and colours, font sizes, escaped characters, \'hh in Windows-1250 and
// unicode escapes. Groups it does not know are passed over; nothing in a text can make it fail.
namespace richtext {

struct Run {
    QString text; // '\n' is a line break inside the paragraph, '\t' a tab
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<quint32> color; // 0xRRGGBB; none for the box's own colour
    int halfPoints = 0;           // font size in half points; 0 for the box's own size

    bool sameFormat(const Run &other) const;
};

struct Paragraph {
    QList<Run> runs;
};

struct Document {
    QList<Paragraph> paragraphs;
};

// True when the text is RTF (it begins, after blanks, with "{\rtf").
bool IsRtf(const QString &text);

// The document of an RTF text. Without a value when the text is not RTF or is damaged beyond
// reading (braces closed that were never opened, nesting deeper than any editor writes).
std::optional<Document> Parse(const QString &rtf);

// A plain text as a document: one paragraph per line (CR LF, CR or LF).
Document FromPlainText(const QString &text);

// What a text shows: its document when it is readable RTF, else the text itself as plain text.
Document Load(const QString &text);

// The text of a document: its paragraphs joined by CR LF, a line break as CR LF.
QString PlainText(const Document &document);

// The document as RTF text, all of it ASCII: letters outside ASCII as unicode escapes (\uN),
// comma-below letters as the system's cedilla letters; an apostrophe or a quote in it is one of
// the text's own. Tahoma of 8 points unless a run says otherwise.
QString ToRtf(const Document &document);

} // namespace richtext
