#include "core/helpers/FormatFloat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Splits a picture into its sections at ";" outside quoted text.
QStringList sections(const QString &format)
{
    QStringList result{QString()};
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            result.append(QString());
            continue;
        }
        result.last().append(c);
    }
    return result;
}

struct Picture {
    QString prefix;
    QString suffix;
    int minInteger = 0;  // "0" placeholders before the separator
    int minDecimals = 0; // decimals up to the last "0" after the separator
    int maxDecimals = 0; // all placeholders after the separator
    bool hasPlaceholder = false;
};

Picture parse(const QString &section)
{
    Picture picture;
    bool afterPoint = false;
    int decimals = 0;
    QChar quote;
    bool seenDigits = false;
    QString pendingLiteral; // literal text met after the first placeholder
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenDigits ? pendingLiteral : picture.prefix).append(c);
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (c == u'0' || c == u'#') {
            seenDigits = true;
            picture.hasPlaceholder = true;
            if (afterPoint) {
                ++decimals;
                if (c == u'0')
                    picture.minDecimals = decimals;
            } else if (c == u'0') {
                ++picture.minInteger;
            }
            continue;
        }
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
            seenDigits = true;
            continue;
        }
        if (c == u',')
            continue; // no digit grouping
        (seenDigits ? pendingLiteral : picture.prefix).append(c);
    }
    picture.maxDecimals = decimals;
    picture.suffix = pendingLiteral;
    return picture;
}

// The decimal digits of |value| rounded half away from zero to `decimals` places, from its
// 18 significant digits: integer digits and exactly `decimals` fraction digits.
void roundedDigits(double value, int decimals, QString &integer, QString &fraction)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    mantissa.remove(u'.');
    const int exponent = text.mid(e + 1).toInt();

    // digits of the value as a fixed-point number with `pointAt` integer digits
    QString digits = mantissa;
    int pointAt = exponent + 1;
    if (pointAt <= 0) {
        digits.prepend(QString(1 - pointAt, u'0'));
        pointAt = 1;
    }
    const int keep = pointAt + decimals;
    if (digits.size() < keep)
        digits.append(QString(keep - digits.size(), u'0'));
    const bool roundUp = digits.size() > keep && digits.at(keep) >= u'5';
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(u'1');
            ++pointAt;
        }
    }
    integer = digits.left(pointAt);
    fraction = digits.mid(pointAt);
    while (integer.size() > 1 && integer.startsWith(u'0'))
        integer.remove(0, 1);
}

// A plain scan: the page prints thousands of numbers, and a pattern is compiled on every use.
bool hasNonZeroDigit(const QString &digits)
{
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

} // namespace

QString FormatFloat(const QString &format, double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QStringList parts = sections(format);
    QString section = parts.at(0);
    bool sign = value < 0;
    if (value < 0 && parts.size() > 1 && !parts.at(1).isEmpty()) {
        section = parts.at(1);
        sign = false;
    } else if (value == 0 && parts.size() > 2 && !parts.at(2).isEmpty()) {
        section = parts.at(2);
    }
    const Picture picture = parse(section);
    if (!picture.hasPlaceholder)
        return picture.prefix + picture.suffix;

    QString integer, fraction;
    roundedDigits(value, picture.maxDecimals, integer, fraction);
    while (fraction.size() > picture.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (integer == QLatin1String("0") && picture.minInteger == 0)
        integer.clear();
    if (integer.size() < picture.minInteger)
        integer.prepend(QString(picture.minInteger - integer.size(), u'0'));
    const bool isZero = !hasNonZeroDigit(integer) && !hasNonZeroDigit(fraction);
    QString number = integer;
    if (!fraction.isEmpty())
        number += u'.' + fraction;
    return picture.prefix + ((sign && !isZero) ? QStringLiteral("-") : QString()) + number + picture.suffix;
}
