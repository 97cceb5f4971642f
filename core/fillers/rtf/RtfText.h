#pragma once

#include <QByteArray>
#include <QString>

// Plain text written into an RTF document so that it reads as text and nothing else: the
// characters RTF gives a meaning to are escaped, so no text can change or break a document.
namespace rtf {

// The text in Windows-1250 as RTF: "\" "{" "}" escaped, bytes above 127 as \'hh, a tab as
// \tab, a line break (CR LF, CR or LF) as \line; other control characters are left out.
QByteArray plainText(const QString &text);

} // namespace rtf
