#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the suggestion form checks, sends and reads back, without the form.
namespace suggestions {

struct Suggestion {
    QString name;
    QString locality;
    QString phone;
    QString mail;
    QStringList lines; // the memo's lines
};

enum class Field { Name, Phone, Mail, Text };

struct Problem {
    Field field;
    QString text; // the balloon hint's text
};

// The fields cleaned as the form writes them back (the name and the phone) and sends them.
Suggestion Cleaned(const Suggestion &typed);
// The first field refused, in the form's order; nothing when the suggestion may be sent.
std::optional<Problem> Check(const Suggestion &cleaned);

// <server>/sugestii.php?nume=...&comuna=...&telefon_fax=...&mail=...&produs=..., each value
// percent-encoded (UTF-8), so that every character arrives as typed; the lines of the text are
// joined by CR LF.
QUrl RequestAddress(const QString &server, const Suggestion &cleaned);

// The server's answer of a suggestion taken: exactly the word, blanks and line ends around it
// aside.
bool IsAccepted(const QByteArray &body);

} // namespace suggestions
