#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The stored text of a chapter-16 mention ("file;RTF", in slices of 120 characters) and the
// conversion of the older layouts' texts into it.
namespace upgrade {

constexpr int kMentionSlice = 120;
// The date given to the mentions of the first layout, which kept none.
inline QDate Layout1Date() { return QDate(2020, 1, 1); }

// The text cut into consecutive pieces of 120 characters, the last one shorter.
QStringList SliceMention(const QString &text);

// True when the body after the first ";" (or the whole text, without one) already is RTF.
bool HasRtfBody(const QString &text);

// A mention of the second layout ("file;plain text" with "~" for the blanks) in the current
// one: the file, ";" and an RTF document holding the trimmed text. Backslashes and braces of
// the text are escaped and its line breaks become paragraphs, so any text gives valid RTF.
QString Layout2ToCurrent(const QString &text);

} // namespace upgrade
