#include "core/helpers/Numbers.h"

#include "core/helpers/AsciiCase.h"
#include "core/helpers/FormatFloat.h"

#include <QLocale>

#include <cmath>

namespace helpers {

namespace {

const char *const Words[] = {"zero", "unu",  "doi", "trei", "patru", "cinci",
                             "sase", "sapte", "opt", "noua", "zece",  "unsprezece"};

QString word(int n)
{
    return QString::fromLatin1(Words[n]);
}

// The teens and tens say 14, 16 and 60 in their own contracted forms.
QString teenStem(int unit)
{
    switch (unit) {
    case 4: return QStringLiteral("pai");
    case 6: return QStringLiteral("sai");
    default: return word(unit);
    }
}

QString tensStem(int tens)
{
    return tens == 6 ? QStringLiteral("sai") : word(tens);
}

} // namespace

QString NumberInWords(int n)
{
    if (n < 0 || n > 99)
        return QStringLiteral("peste o suta");
    if (n <= 11)
        return word(n);
    if (n < 20)
        return teenStem(n % 10) + QStringLiteral("sprezece");
    if (n == 20)
        return QStringLiteral("douazeci");
    if (n < 30)
        return QStringLiteral("douazecisi") + word(n % 10);
    QString result = tensStem(n / 10) + QStringLiteral("zeci");
    if (n % 10 != 0)
        result += QStringLiteral("si") + word(n % 10);
    return result;
}

QString NonZeroText(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(ascii::trim(text), &ok);
    return (ok && std::isfinite(value) && value != 0) ? text : QString();
}

QString FormatNonZero(const QString &defaultText, const QString &format, double x)
{
    return x != 0 ? FormatFloat(format, x) : defaultText;
}

QString AreaText(qint64 squareMetres, const QString &defaultText)
{
    if (squareMetres <= 0)
        return defaultText;
    QString result;
    if (const qint64 hectares = squareMetres / 10000; hectares > 0)
        result = QString::number(hectares) + QStringLiteral(" ha ");
    return result + FormatFloat(QStringLiteral("0.00"), double(squareMetres % 10000) / 100.0)
           + QStringLiteral(" ari");
}

QString MassText(qint64 grams, const QString &defaultText)
{
    if (grams <= 0)
        return defaultText;
    QString result;
    if (const qint64 kilograms = grams / 1000; kilograms > 0)
        result = QString::number(kilograms) + QStringLiteral(" Kg ");
    if (const qint64 rest = grams % 1000; rest != 0)
        result += QString::number(rest) + QStringLiteral(" gr.");
    return result;
}

} // namespace helpers
