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

QByteArray hectares(qint64 squareMetres)
{
    return whole(double(squareMetres / 10000));
}

// Whole numbers are written without the picture: a page holds thousands of them, and the
// picture's rounding gives the same digits.
QByteArray ares(qint64 squareMetres)
{
    const qint64 rest = squareMetres % 10000;
    if (rest == 0)
        return {};
    const qint64 size = rest < 0 ? -rest : rest;
    return (rest < 0 ? QByteArrayLiteral("-") : QByteArray()) + QByteArray::number(size / 100) + '.'
         + QByteArray::number(size % 100).rightJustified(2, '0');
}

QByteArray wholeAres(qint64 squareMetres)
{
    return nonZero(QStringLiteral("0"), double(squareMetres % 10000) / 100.0);
}

QByteArray whole(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return value != 0 ? QByteArray::number(qint64(value)) : QByteArray();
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
    static constexpr qint64 Scale[] = {1, 10, 100, 1000, 10000};
    const double scaled = value * double(Scale[places]);
    const double nearest = std::nearbyint(scaled);
    if (!(std::fabs(scaled) < 1e12) || std::fabs(scaled - nearest) >= 0.25)
        return nonZero(QStringLiteral("0.") + QString(kept, u'0') + QString(places - kept, u'#'), value);
    const qint64 units = qint64(nearest), size = units < 0 ? -units : units;
    QByteArray fraction = QByteArray::number(size % Scale[places]).rightJustified(places, '0');
    qsizetype keep = fraction.size();
    while (keep > kept && fraction[keep - 1] == '0')
        --keep;
    fraction.truncate(keep);
    QByteArray text = units < 0 ? QByteArrayLiteral("-") : QByteArray();
    text += QByteArray::number(size / Scale[places]);
    if (!fraction.isEmpty())
        text += '.' + fraction;
    return text;
}

QByteArray date(const QVariant &value)
{
    const QDate d = value.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() : QByteArrayLiteral("-");
}

} // namespace documents::page
