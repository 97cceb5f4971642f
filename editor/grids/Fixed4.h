#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

namespace grids {

// A number with four decimals held as a whole count of ten-thousandths, so that the chapter
// arithmetic (hectares and ares, square metres with two decimals, kilograms with three) is exact.
class Fixed4 {
public:
    static constexpr qint64 Scale = 10000;
    // The largest magnitude a cell reads as: eleven whole digits.
    static constexpr qint64 MaxUnits = 100'000'000'000LL * Scale - 1;

    constexpr Fixed4() = default;
    static constexpr Fixed4 fromUnits(qint64 units) { return Fixed4(units); }
    static constexpr Fixed4 fromWhole(qint64 whole) { return Fixed4(whole * Scale); }

    constexpr qint64 units() const { return units_; }
    // The whole part, cut toward zero.
    constexpr qint64 wholePart() const { return units_ / Scale; }
    // Cut toward zero, or rounded half away from zero, to the given number of decimals (0 to 4).
    Fixed4 cut(int decimals) const;
    Fixed4 rounded(int decimals) const;
    // The value times a whole factor, whole part (cut toward zero): hundredths, grams.
    qint64 scaledWhole(qint64 factor) const { return units_ * factor / Scale; }

    // Exactly the given number of decimals ("0.00"); the value must already hold no more.
    QString text(int decimals) const;
    // The shortest form: no trailing zeros, no point for a whole number.
    QString shortText() const;

    constexpr bool isZero() const { return units_ == 0; }
    constexpr Fixed4 operator+(Fixed4 o) const { return Fixed4(units_ + o.units_); }
    constexpr Fixed4 operator-(Fixed4 o) const { return Fixed4(units_ - o.units_); }
    constexpr Fixed4 &operator+=(Fixed4 o) { units_ += o.units_; return *this; }
    constexpr auto operator<=>(const Fixed4 &) const = default;

private:
    constexpr explicit Fixed4(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

// A cell's text read as a number rounded to four decimals: blanks around it, an optional sign,
// digits with an optional "." (at least one digit). Anything else reads as 0; a magnitude beyond
// MaxUnits reads as MaxUnits.
Fixed4 readNumber(const QString &text);

// A cell's text read as a whole number; 0 when it is not one (also "1.5").
qint64 readWhole(const QString &text);

} // namespace grids
