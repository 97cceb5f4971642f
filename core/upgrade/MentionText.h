#pragma once

#include <QDate>
#include <QString>

// The texts of the older layouts of the chapter-16 mentions and their conversion into the
// current one (core/mentions).
namespace upgrade {

// The date given to the mentions of the first layout, which kept none.
inline QDate Layout1Date() { return QDate(2020, 1, 1); }

// True when the text after the file's separator (or the whole text, without one) already is RTF.
bool HasRtfBody(const QString &stored);

// A mention of the second layout (the file before the first ";", then plain text with "~" for
// the blanks) as the current layout stores it: the file and an RTF document holding the trimmed
// text. Backslashes and braces of the text are escaped and its line breaks become paragraphs, so
// any text gives valid RTF.
QString Layout2ToCurrent(const QString &text);

} // namespace upgrade
