#include "editor/grids/Fixed4.h"

#include <algorithm>

namespace grids {

namespace {

constexpr qint64 Powers[] = {1, 10, 100, 1000, 10000};

qint64 step(int decimals)
{
    return Powers[4 - std::clamp(decimals, 0, 4)];
}

// The text of a cell without blanks around it, split into sign, whole digits and decimals;
// false when it is not a plain decimal number.
struct Parts {
    bool negative = false;
    QStringView whole;
    QStringView decimals;
};

bool split(const QString &text, Parts &parts)
{
    QStringView s = QStringView(text).trimmed();
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        parts.negative = s.front() == u'-';
        s = s.mid(1);
    }
    const qsizetype point = s.indexOf(u'.');
    parts.whole = point < 0 ? s : s.left(point);
    parts.decimals = point < 0 ? QStringView() : s.mid(point + 1);
    if (parts.whole.isEmpty() && parts.decimals.isEmpty())
        return false;
    const auto digits = [](QStringView v) {
        return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return digits(parts.whole) && digits(parts.decimals);
}

} // namespace

Fixed4 Fixed4::cut(int decimals) const
{
    const qint64 s = step(decimals);
    return Fixed4(units_ / s * s);
}

Fixed4 Fixed4::rounded(int decimals) const
{
    const qint64 s = step(decimals);
    const qint64 magnitude = (units_ < 0 ? -units_ : units_) + s / 2;
    const qint64 r = magnitude / s * s;
    return Fixed4(units_ < 0 ? -r : r);
}

QString Fixed4::text(int decimals) const
{
    const qint64 magnitude = units_ < 0 ? -units_ : units_;
    QString result = QString::number(magnitude / Scale);
    if (decimals > 0) {
        const QString fraction = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
        result += QLatin1Char('.') + fraction.left(std::min(decimals, 4));
    }
    return units_ < 0 ? QLatin1Char('-') + result : result;
}

QString Fixed4::shortText() const
{
    QString result = text(4);
    while (result.endsWith(QLatin1Char('0')))
        result.chop(1);
    if (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return result == QLatin1String("-0") ? QStringLiteral("0") : result;
}

Fixed4 readNumber(const QString &text)
{
    Parts parts;
    if (!split(text, parts))
        return {};
    const QStringView whole = [&] {
        QStringView w = parts.whole;
        while (w.size() > 1 && w.front() == u'0')
            w = w.mid(1);
        return w;
    }();
    if (whole.size() > 11)
        return Fixed4::fromUnits(parts.negative ? -Fixed4::MaxUnits : Fixed4::MaxUnits);
    qint64 units = 0;
    for (QChar c : whole)
        units = units * 10 + (c.unicode() - u'0');
    units *= Fixed4::Scale;
    // Four decimals, the fifth rounds half away from zero.
    qint64 fraction = 0;
    for (int i = 0; i < 4; ++i)
        fraction = fraction * 10 + (i < parts.decimals.size() ? parts.decimals[i].unicode() - u'0' : 0);
    if (parts.decimals.size() > 4 && parts.decimals[4] >= u'5')
        ++fraction;
    units = std::min(units + fraction, Fixed4::MaxUnits);
    return Fixed4::fromUnits(parts.negative ? -units : units);
}

qint64 readWhole(const QString &text)
{
    Parts parts;
    if (!split(text, parts) || !parts.decimals.isEmpty() || parts.whole.isEmpty()
        || text.contains(QLatin1Char('.')))
        return 0;
    const Fixed4 value = readNumber(text);
    return value.wholePart();
}

} // namespace grids
