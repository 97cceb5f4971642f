#include "core/helpers/Texts.h"

#include "core/helpers/AsciiCase.h"

namespace helpers {

QString SqlSafe(const QString &text)
{
    const QString trimmed = ascii::trim(text);
    QString result;
    result.reserve(trimmed.size());
    for (QChar c : trimmed) {
        if (c == u' ' && result.endsWith(u' '))
            continue;
        switch (c.unicode()) {
        case u'"': c = u'\''; break;
        case u'{': c = u'('; break;
        case u'}': c = u')'; break;
        case u'\\': c = u'/'; break;
        default: break;
        }
        result.append(c);
    }
    return result;
}

QString CapitalizeFirst(const QString &text)
{
    const QString trimmed = ascii::trim(text);
    if (trimmed.isEmpty())
        return {};
    QString result = ascii::lower(trimmed);
    result[0] = ascii::upper(result.at(0));
    return result;
}

QString CapitalizeWords(const QString &text)
{
    QString result = ascii::lower(SqlSafe(text));
    bool wordStart = true;
    for (QChar &c : result) {
        if (wordStart) {
            if (c != u' ') {
                c = ascii::upper(c);
                wordStart = false;
            }
        } else if (!c.isDigit() && !c.isLetter()) {
            // Letters of any alphabet (also the Romanian ones) stay inside their word.
            wordStart = true;
        }
    }
    return result;
}

QString ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement);
}

QString JoinFilters(const QString &filter)
{
    QString result = ascii::trim(filter);
    return result.replace(QStringLiteral(")("), QStringLiteral(") AND ("));
}

} // namespace helpers
