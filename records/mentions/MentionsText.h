#pragma once

#include <QByteArray>
#include <QString>

namespace sql {
class Database;
}

// The text of a household's chapter-16 mentions for the documents that print them.
namespace records {

// The mentions by date and then number as an RTF fragment: " \tab " + date + ": " + the
// mention's plain text, the mentions joined by " \par "; "-" when there is none. The texts are
// escaped (backslashes, braces and letters outside ASCII), so no mention can break a document.
QByteArray Cap16RemarksText(sql::Database &db, const QString &dataFolder, qint64 idid);

// The plain text of a stored mention text (its RTF, or plain text): paragraphs joined by CR LF.
QString MentionPlainText(const QString &text);

} // namespace records
