/*
 * Converts decimal text and doubles to whole units of 1/10000 and back, giving an empty optional
 * for what does not fit. Plain digits go through roundUnits in integer arithmetic alone, so large
 * values lose no digits to a double; only exponent forms take the route through fromDouble. Both
 * routes round halves to even.
 */
#include "core/settings/Currency.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMaxUnits = std::numeric_limits<qint64>::max();

// Rounds whole*10000 + four fraction digits by the digits that follow, halves to even.
std::optional<qint64> roundUnits(qint64 whole, QStringView fraction)
{
    // Leaves room for the four fraction digits, so neither the product nor the sum with kept can
    // overflow.
    if (whole > (kMaxUnits - (Currency::kScale - 1)) / Currency::kScale)
        return std::nullopt;
    qint64 units = whole * Currency::kScale;
    qint64 kept = 0;
    // Missing digits count as 0: a fraction of "5" gives kept = 5000.
    for (int i = 0; i < 4; ++i)
        kept = kept * 10 + (i < fraction.size() ? fraction[i].digitValue() : 0);
    units += kept;
    if (fraction.size() > 4) {
        const int next = fraction[4].digitValue();
        bool restNonZero = false;
        for (qsizetype i = 5; i < fraction.size(); ++i)
            restNonZero = restNonZero || fraction[i] != QLatin1Char('0');
        // An exact half goes to the even neighbour: 1.00005 stays at 10000 units, 1.00015 goes
        // from 10001 to 10002. Any nonzero digit after the 5 is past the half, so 1.000051 becomes
        // 10001.
        const bool up = next > 5 || (next == 5 && (restNonZero || (units % 2) != 0));
        if (up) {
            if (units == kMaxUnits)
                return std::nullopt;
            ++units;
        }
    }
    return units;
}

} // namespace

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double scaled = value * kScale;
    // The limit lies just under 2^63 (about 9.22e18); casting a double beyond the range of qint64
    // is undefined.
    if (std::fabs(scaled) >= 9.2e18)
        return std::nullopt;
    return Currency(static_cast<qint64>(std::nearbyint(scaled))); // default mode: halves to even
}

std::optional<Currency> Currency::parse(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    const qsizetype wholeStart = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    const QStringView wholeDigits = t.sliced(wholeStart, i - wholeStart);
    QStringView fraction;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        const qsizetype fracStart = ++i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        fraction = t.sliced(fracStart, i - fracStart);
    }
    // Digits on one side of the point are enough (".5", "5."); a lone sign or point is refused.
    if (i == t.size() && (!wholeDigits.isEmpty() || !fraction.isEmpty())) {
        qint64 whole = 0;
        for (QChar c : wholeDigits) {
            // Stops before another digit could overflow whole; the exact upper limit is left to
            // roundUnits.
            if (whole > (kMaxUnits / Currency::kScale) / 10)
                return std::nullopt;
            whole = whole * 10 + c.digitValue();
        }
        const std::optional<qint64> units = roundUnits(whole, fraction);
        if (!units)
            return std::nullopt;
        return Currency(negative ? -*units : *units);
    }
    // Exponent forms ("1E3"); anything else is not a number.
    if (!t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    return ok ? fromDouble(d) : std::nullopt;
}

QString Currency::toText() const
{
    const bool negative = units_ < 0;
    // Negating as unsigned gives the right magnitude even for the smallest qint64, whose positive
    // counterpart does not fit.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(units_) : static_cast<quint64>(units_);
    QString out = QString::number(magnitude / kScale);
    quint64 frac = magnitude % kScale;
    if (frac != 0) {
        // Padding restores leading zeros: 10183 units leave frac 183, written "0183" to give
        // "1.0183".
        QString digits = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        out += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + out : out;
}
