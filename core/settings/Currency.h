#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

// A fixed-point number with four decimals, as the settings keep their numbers: the value times
// 10000 held as a whole number.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 units) { return Currency(units); }
    static constexpr Currency fromInt(qint64 whole) { return Currency(whole * kScale); }
    // Rounded to four decimals, halves to even; a value out of range or not finite gives nothing.
    static std::optional<Currency> fromDouble(double value);
    // Decimal text with "." as separator (an exponent is allowed); more than four decimals are
    // rounded, halves to even. Blanks around the text are ignored. Nothing for anything else.
    static std::optional<Currency> parse(QStringView text);

    constexpr qint64 units() const { return units_; }
    // The whole part, truncated towards zero.
    constexpr qint64 whole() const { return units_ / kScale; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // The shortest decimal text that gives the value back: "46000", "1.0183", "-0.5".
    QString toText() const;

    constexpr Currency operator+(Currency o) const { return Currency(units_ + o.units_); }
    constexpr Currency operator-(Currency o) const { return Currency(units_ - o.units_); }
    constexpr auto operator<=>(const Currency &) const = default;

    static constexpr qint64 kScale = 10000;

private:
    constexpr explicit Currency(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};
