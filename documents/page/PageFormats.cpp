#include "documents/page/PageFormats.h"

#include "core/fillers/rtf/RtfText.h"
#include "core/helpers/FormatFloat.h"

#include <cmath>

namespace documents::page {

QByteArray clerkText(const QString &text)
{
    QString cleaned = text.simplified();
    cleaned.replace(u'"', u'\'');
    return rtf::plainText(cleaned);
}

QByteArray clerkText(const QVariant &value)
{
    return value.isNull() ? QByteArray() : clerkText(value.toString());
}

namespace {

constexpr qint64 Scale[] = {1, 10, 100, 1000, 10000};

// A count of the last decimal place written with `places` decimals, of which the trailing zeros
// beyond `kept` go; the text is made in one piece, as a page holds thousands of numbers.
QByteArray fixedPoint(qint64 units, int places, int kept)
{
    char buffer[32];
    char *end = buffer + sizeof buffer, *at = end;
    const quint64 size = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    quint64 fraction = size % quint64(Scale[places]), integer = size / quint64(Scale[places]);
    int digits = places;
    while (digits > kept && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    for (int d = 0; d < digits; ++d, fraction /= 10)
        *--at = char('0' + fraction % 10);
    if (digits > 0)
        *--at = '.';
    do {
        *--at = char('0' + integer % 10);
        integer /= 10;
    } while (integer > 0);
    if (units < 0)
        *--at = '-';
    return QByteArray(at, end - at);
}

} // namespace

QByteArray hectares(qint64 squareMetres)
{
    return whole(double(squareMetres / 10000));
}

// Whole numbers are written without the picture: a page holds thousands of them, and the
// picture's rounding gives the same digits.
QByteArray ares(qint64 squareMetres)
{
    const qint64 rest = squareMetres % 10000;
    return rest != 0 ? fixedPoint(rest, 2, 2) : QByteArray();
}

QByteArray wholeAres(qint64 squareMetres)
{
    return nonZero(QStringLiteral("0"), double(squareMetres % 10000) / 100.0);
}

QByteArray whole(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return value != 0 ? fixedPoint(qint64(value), 0, 0) : QByteArray();
    return nonZero(QStringLiteral("0"), value);
}

QByteArray nonZero(const QString &picture, double value)
{
    return value != 0 ? FormatFloat(picture, value).toLatin1() : QByteArray();
}

// A number a step away from a rounding tie has the digits of its nearest whole count of the
// last place: the picture's rounding only decides the ties, which go to the picture itself.
QByteArray decimals(double value, int places, int kept)
{
    if (value == 0)
        return {};
    const double scaled = value * double(Scale[places]);
    const double nearest = std::nearbyint(scaled);
    if (!(std::fabs(scaled) < 1e12) || std::fabs(scaled - nearest) >= 0.25)
        return nonZero(QStringLiteral("0.") + QString(kept, u'0') + QString(places - kept, u'#'), value);
    return fixedPoint(qint64(nearest), places, kept);
}

QByteArray date(const QVariant &value)
{
    const QDate d = value.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() : QByteArrayLiteral("-");
}

} // namespace documents::page
