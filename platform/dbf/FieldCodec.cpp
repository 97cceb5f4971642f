/*
 * Translates single fields between their fixed-width bytes in a record and QVariant values. decode
 * is lenient: unreadable numbers, dates and logical values come back as an invalid QVariant.
 * encode is strict: it blanks the field first, then writes the value or throws platform::Error
 * through refuse, though text is cut to fit. Numbers go through writeWhole when they are plain
 * integers that fit and through numberText otherwise. The pointer must give access to column.width
 * bytes.
 */
#include "platform/dbf/FieldCodec.h"

#include "platform/base/Error.h"
#include "platform/dbf/Messages.h"
#include "platform/text/Cp1250.h"

#include <QDateTime>

#include <cmath>
#include <cstring>

namespace dbf::codec {
namespace {

bool isBlankByte(char c) { return c == ' ' || c == '\0'; }

QVariant decodeNumber(const char *p, const Column &column)
{
    int begin = 0;
    int end = column.width;
    while (begin < end && isBlankByte(p[begin]))
        ++begin;
    while (end > begin && isBlankByte(p[end - 1]))
        --end;
    if (begin == end)
        return {};
    // Fast path for the common case: optional sign and digits only.
    int i = begin;
    const bool negative = p[i] == '-';
    if (p[i] == '-' || p[i] == '+')
        ++i;
    qint64 whole = 0;
    int digits = 0;
    // At most 18 digits are gathered, which cannot overflow a qint64. A longer number leaves i
    // short of end and goes on to the double conversion below.
    while (i < end && p[i] >= '0' && p[i] <= '9' && digits < 18) {
        whole = whole * 10 + (p[i] - '0');
        ++i;
        ++digits;
    }
    // Only a Numeric column without decimals yields an integer; a Float column gives a double even
    // for "12". A lone sign has no digits and ends up blank.
    if (i == end && digits > 0 && column.type == ColumnType::Numeric && column.decimals == 0)
        return QVariant::fromValue<qint64>(negative ? -whole : whole);
    bool ok = false;
    const double value = QByteArray(p + begin, end - begin).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {}; // an overflow marker ("****") or garbage reads as blank
    // A whole value written with a point, such as "12.0", still comes back as the integer 12. The
    // limit keeps the cast within the range of qint64.
    if (column.type == ColumnType::Numeric && column.decimals == 0 && value == std::trunc(value)
        && std::fabs(value) < 9.0e18)
        return QVariant::fromValue<qint64>(qint64(value));
    return value;
}

QVariant decodeDate(const char *p)
{
    bool blank = true;
    bool digits = true;
    // Spaces, NULs and zeros in any mixture count as no date, so "00000000" is blank. Digits that
    // form no calendar day, such as 20230230, are also read as blank.
    for (int i = 0; i < 8; ++i) {
        blank = blank && (isBlankByte(p[i]) || p[i] == '0');
        digits = digits && p[i] >= '0' && p[i] <= '9';
    }
    if (blank || !digits)
        return {};
    auto number = [p](int at, int len) {
        int v = 0;
        for (int i = 0; i < len; ++i)
            v = v * 10 + (p[at + i] - '0');
        return v;
    };
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    return date.isValid() ? QVariant(date) : QVariant();
}

// The number with the given decimals, rounded half away from zero on its decimal form (so that
// 1.005 gives 1.01, as a clerk expects, though its binary value lies a little below).
QByteArray roundedText(double number, int decimals)
{
    const bool negative = number < 0;
    // Six spare decimals hide the binary error: 1.005 with 2 decimals prints as 1.00500000, the
    // digit after the kept ones is 5, and 100 becomes 101, giving 1.01. The number must be finite,
    // which numberText checks beforehand, or there would be no point to split at.
    QByteArray digits = QByteArray::number(std::fabs(number), 'f', decimals + 6);
    const qsizetype point = digits.indexOf('.');
    QByteArray whole = digits.left(point);
    QByteArray fraction = digits.mid(point + 1);
    const bool up = fraction[decimals] >= '5';
    QByteArray kept = whole + fraction.left(decimals);
    if (up) {
        qsizetype i = kept.size() - 1;
        // The carry runs left through the nines: 9.995 with 2 decimals keeps 999, which turns to
        // 000 and gets a 1 in front, giving 10.00.
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0)
            kept.prepend('1');
        else
            kept[i] = char(kept[i] + 1);
    }
    QByteArray text = decimals > 0 ? kept.left(kept.size() - decimals) + '.' + kept.right(decimals) : kept;
    bool zero = true;
    for (char c : std::as_const(kept))
        zero = zero && c == '0';
    // A negative number that rounds to nothing loses its sign: -0.004 with 2 decimals gives 0.00
    // and not -0.00.
    if (negative && !zero)
        text.prepend('-');
    return text;
}

// Writes a whole number right-aligned with the column's decimals; false when it does not fit
// (the caller then reports it).
bool writeWhole(qint64 value, const Column &column, char *p)
{
    // Negating as unsigned also works for the smallest qint64, whose magnitude does not fit in a
    // signed one.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // Counts digits, sign, point and decimals before touching the field: -5 with 2 decimals needs
    // 1 + 1 + 3 = 5 bytes. In a width of 6 it is then filled from the right, and the space left by
    // encode remains in front.
    const int length = n + (value < 0 ? 1 : 0) + (column.decimals > 0 ? column.decimals + 1 : 0);
    if (length > column.width)
        return false;
    char *at = p + column.width;
    for (int i = 0; i < column.decimals; ++i)
        *--at = '0';
    if (column.decimals > 0)
        *--at = '.';
    for (int i = 0; i < n; ++i)
        *--at = digits[i];
    if (value < 0)
        *--at = '-';
    return true;
}

[[noreturn]] void refuse(const QVariant &value, const Column &column, const QString &table, const QString &why)
{
    QString shown = value.toString();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    throw platform::Error(msg::valueDoesNotFit(table, column.name, shown, why));
}

// Gives the unpadded text of a number; encode checks its length and aligns it. Integers never pass
// through double, so they keep all their digits. Empty text gives an empty result, which leaves
// the field blank.
QByteArray numberText(const QVariant &value, const Column &column, const QString &table)
{
    const int decimals = column.decimals;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: {
        // toLongLong could not hold such a value, so it is refused before the conversion.
        if (value.typeId() == QMetaType::ULongLong && value.toULongLong() > quint64(LLONG_MAX))
            refuse(value, column, table, QStringLiteral("numarul este prea mare"));
        QByteArray text = QByteArray::number(value.toLongLong());
        if (decimals > 0)
            text += '.' + QByteArray(decimals, '0');
        return text;
    }
    default:
        break;
    }
    double number = 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        number = value.toDouble();
    } else {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return {};
        bool ok = false;
        number = text.toDouble(&ok);
        if (!ok) {
            const qint64 whole = text.toLongLong(&ok);
            if (!ok)
                refuse(value, column, table, QStringLiteral("nu este un numar"));
            number = double(whole);
        }
    }
    if (!std::isfinite(number))
        refuse(value, column, table, QStringLiteral("nu este un numar"));
    return roundedText(number, decimals);
}

} // namespace

QVariant decode(const char *p, const Column &column)
{
    switch (column.type) {
    case ColumnType::Character: {
        int end = column.width;
        // Only padding at the end is dropped; leading spaces belong to the text.
        while (end > 0 && isBlankByte(p[end - 1]))
            --end;
        return text::fromCp1250(QByteArrayView(p, end));
    }
    case ColumnType::Numeric:
    case ColumnType::Float:
        return decodeNumber(p, column);
    case ColumnType::Date:
        return decodeDate(p);
    case ColumnType::Logical:
        switch (p[0]) {
        case 'T': case 't': case 'Y': case 'y': return true;
        case 'F': case 'f': case 'N': case 'n': return false;
        default: return {};
        }
    }
    return {};
}

void encode(const QVariant &value, const Column &column, char *p, const QString &table)
{
    // Serves as the result for null values and as the padding beside anything shorter than the
    // field, so the previous content never shows through.
    std::memset(p, ' ', size_t(column.width));
    if (value.isNull() || !value.isValid())
        return;
    switch (column.type) {
    case ColumnType::Character: {
        const QByteArray bytes = text::toCp1250(value.toString());
        // Text longer than the field is cut at the column's width without an error, unlike a
        // number, which is refused.
        std::memcpy(p, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), column.width)));
        return;
    }
    case ColumnType::Numeric:
    case ColumnType::Float: {
        // Whole numbers, the bulk of every chapter table, are written without a detour.
        if ((value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            && writeWhole(value.toLongLong(), column, p))
            return;
        // A whole number that writeWhole turned down comes here as well, to be refused with a
        // message: 12345 in a width of 4 gives five characters.
        const QByteArray text = numberText(value, column, table);
        if (text.size() > column.width)
            refuse(value, column, table,
                   QStringLiteral("numarul nu incape in %1 caractere cu %2 zecimale").arg(column.width).arg(column.decimals));
        std::memcpy(p + column.width - text.size(), text.constData(), size_t(text.size()));
        return;
    }
    case ColumnType::Date: {
        QDate date;
        if (value.typeId() == QMetaType::QDate)
            date = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                return;
            // The first format that yields a valid date wins: "05.03.2021" fails the first,
            // matches the second and is stored as 20210305.
            for (const char *format : {"yyyyMMdd", "dd.MM.yyyy", "yyyy-MM-dd"}) {
                date = QDate::fromString(text, QLatin1String(format));
                if (date.isValid())
                    break;
            }
            if (!date.isValid())
                refuse(value, column, table, QStringLiteral("nu este o data"));
        }
        if (!date.isValid())
            return;
        // Four-digit years keep the text at exactly the 8 bytes copied below.
        if (date.year() < 1 || date.year() > 9999)
            refuse(value, column, table, QStringLiteral("anul nu este intre 1 si 9999"));
        const QByteArray text = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        std::memcpy(p, text.constData(), 8);
        return;
    }
    case ColumnType::Logical: {
        // Text must be one of the listed words, in any case, since toBool would turn nearly any
        // other non-empty text into true. Other types go through toBool.
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed().toUpper();
            if (text.isEmpty())
                return;
            if (text == u"T" || text == u"Y" || text == u"DA" || text == u"TRUE")
                p[0] = 'T';
            else if (text == u"F" || text == u"N" || text == u"NU" || text == u"FALSE")
                p[0] = 'F';
            else
                refuse(value, column, table, QStringLiteral("nu este o valoare logica"));
            return;
        }
        p[0] = value.toBool() ? 'T' : 'F';
        return;
    }
    }
}

} // namespace dbf::codec
