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

QByteArray ares(qint64 squareMetres)
{
    return nonZero(QStringLiteral("0.00"), double(squareMetres % 10000) / 100.0);
}

QByteArray wholeAres(qint64 squareMetres)
{
    return nonZero(QStringLiteral("0"), double(squareMetres % 10000) / 100.0);
}

QByteArray whole(double value)
{
    return nonZero(QStringLiteral("0"), value);
}

QByteArray nonZero(const QString &picture, double value)
{
    return value != 0 ? FormatFloat(picture, value).toLatin1() : QByteArray();
}

QByteArray date(const QVariant &value)
{
    const QDate d = value.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() : QByteArrayLiteral("-");
}

} // namespace documents::page
