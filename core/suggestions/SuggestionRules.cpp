/*
 * Turns the text typed in the suggestion form into one request and judges the reply. The functions
 * share no state, so the caller keeps the order: clean, check, and build the address only from a
 * suggestion that passed.
 */
#include "core/suggestions/SuggestionRules.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Checks.h"


namespace suggestions {

Suggestion Cleaned(const Suggestion &typed)
{
    Suggestion s;
    s.name = helpers::SqlSafe(typed.name);
    s.locality = helpers::SqlSafe(typed.locality);
    s.phone = helpers::SqlSafe(typed.phone);
    s.mail = helpers::SqlSafe(typed.mail);
    for (const QString &line : typed.lines)
        s.lines.append(helpers::SqlSafe(line));
    return s;
}

std::optional<Problem> Check(const Suggestion &cleaned)
{
    if (cleaned.name.size() <= 2)
        return Problem{Field::Name, QStringLiteral("Nume incorect!")};
    if (!helpers::IsPhone(cleaned.phone))
        return Problem{Field::Phone, QStringLiteral("Telefon incorect!")};
    if (!helpers::IsEmail(cleaned.mail))
        return Problem{Field::Mail, QStringLiteral("Email incorect!")};
    // Line breaks are not counted: lines of 4 and 5 characters give 9 and are refused, while 5 and
    // 5 pass.
    qsizetype typed = 0;
    for (const QString &line : cleaned.lines)
        typed += line.size();
    if (typed < 10)
        return Problem{Field::Text, QStringLiteral("Sugestia dvs este prea scurta!")};
    return std::nullopt;
}

QUrl RequestAddress(const QString &server, const Suggestion &cleaned)
{
    const QList<std::pair<const char *, QString>> values = {
        {"nume", QStringLiteral("Halmex Complet ") + cleaned.name},
        {"comuna", cleaned.locality},
        {"telefon_fax", cleaned.phone},
        {"mail", cleaned.mail},
        {"produs", cleaned.lines.join(QStringLiteral("\r\n"))},
    };
    QByteArray query;
    for (const auto &[key, value] : values) {
        if (!query.isEmpty())
            query += '&';
        query += key;
        query += '=';
        // An & or = inside a value becomes %26 or %3D, so it cannot be taken for a separator.
        query += QUrl::toPercentEncoding(value);
    }
    QString base = server;
    // Any trailing slashes go first, so exactly one stands before the page name.
    while (base.endsWith(u'/'))
        base.chop(1);
    QUrl url(base + QStringLiteral("/sugestii.php"), QUrl::StrictMode);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

bool IsAccepted(const QByteArray &body)
{
    return body.trimmed() == "SUCCES";
}

} // namespace suggestions
