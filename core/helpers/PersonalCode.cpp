#include "core/helpers/PersonalCode.h"

namespace cnp {

namespace {

constexpr int Weights[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};

bool readNumber(const QString &code, int from, int &value)
{
    bool ok = false;
    value = code.mid(from, 2).toInt(&ok);
    return ok;
}

int centuryOf(QChar first)
{
    return (first == u'5' || first == u'6') ? 2000 : 1900;
}

// The date fields of a code of at least 7 characters; false when they are not numbers.
bool dateFields(const QString &code, int &year, int &month, int &day)
{
    if (code.size() < 7)
        return false;
    if (!readNumber(code, 1, year) || !readNumber(code, 3, month) || !readNumber(code, 5, day))
        return false;
    year += centuryOf(code.at(0));
    return true;
}

} // namespace

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

QChar CheckDigit(const QString &firstTwelve)
{
    if (firstTwelve.size() < 12)
        return {};
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = firstTwelve.at(i);
        if (c < u'0' || c > u'9')
            return {};
        sum += (c.unicode() - u'0') * Weights[i];
    }
    const int r = sum % 11;
    return QChar(u'0' + (r == 10 ? 1 : r));
}

bool IsValid(const QString &code, bool acceptEmpty)
{
    if (code.isEmpty())
        return acceptEmpty;
    if (code.size() != 13)
        return false;
    if (!QStringLiteral("1256789").contains(code.at(0)))
        return false;
    int year = 0, month = 0, day = 0;
    if (!dateFields(code, year, month, day) || !QDate::isValid(year, month, day))
        return false;
    const QChar check = CheckDigit(code.left(12));
    return !check.isNull() && code.at(12) == check;
}

bool IsMale(const QString &code)
{
    return code.isEmpty() || QStringLiteral("1579").contains(code.at(0));
}

QDate BirthDate(const QString &code)
{
    int year = 0, month = 0, day = 0;
    if (!dateFields(code, year, month, day))
        return ZeroDate();
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate(1900, 1, 1);
}

} // namespace cnp
