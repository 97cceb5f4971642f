#include "core/helpers/Checks.h"

#include "core/helpers/AsciiCase.h"

#include <QStringList>

namespace helpers {

namespace {

bool isAllowedAddressChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u'-' || c == u'.' || c == u'_';
}

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

QString SexCode(const QString &cnp)
{
    // Men born in the 1900s or 2000s, and resident foreign men (7). Unlike the edit's Sex, a
    // first digit 9 is stored as "2".
    return (cnp.isEmpty() || QStringLiteral("157").contains(cnp.at(0))) ? QStringLiteral("1")
                                                                         : QStringLiteral("2");
}

bool IsPhone(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.size() != 10)
        return false;
    for (const char *prefix : {"07", "03", "02", "01"}) {
        if (digits.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

bool IsEmail(const QString &text)
{
    // local@domain: one "@", a non-empty local part, a domain of at least 5 characters made of
    // non-empty labels joined by "." (sub-domains allowed) ending in a top-level name of 2 or 3
    // characters.
    const qsizetype at = text.indexOf(u'@');
    if (at < 1 || text.size() - at - 1 < 5)
        return false;
    const QString local = text.left(at);
    const QString domain = text.mid(at + 1);
    for (const QString &part : {local, domain}) {
        for (QChar c : part) {
            if (!isAllowedAddressChar(c))
                return false;
        }
    }
    const QStringList labels = domain.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QString &label : labels) {
        if (label.isEmpty())
            return false;
    }
    const qsizetype top = labels.last().size();
    return top == 2 || top == 3;
}

bool IsCUI(QString &code)
{
    code = ascii::trim(code);
    code.remove(u' ');
    if (code.size() < 2)
        return false;
    if (code.startsWith(QLatin1String("RO")))
        code.remove(0, 2);
    if (code.startsWith(u'R'))
        code.remove(0, 1);
    code = ascii::trim(code);
    if (code.size() > 10 || code.size() < 3 || !allDigits(code))
        return false;
    const QString padded = code.rightJustified(10, u'0');
    static constexpr int Weights[9] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (padded.at(i).unicode() - u'0') * Weights[i];
    const int control = (sum * 10) % 11 % 10;
    return padded.at(9).unicode() - u'0' == control;
}

} // namespace helpers
