#include "core/controls/NumericKeys.h"

#include <QLocale>

#include <cmath>

namespace numeric {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What the edit does with a key the filter let through: typing replaces the selection (within
// the maximum length), backspace removes the selection or the character before the caret.
EditState editDefault(EditState state, QChar key, int maxLength)
{
    if (key == Backspace) {
        if (!state.DeleteSelection() && state.selStart > 0) {
            state.text.remove(state.selStart - 1, 1);
            --state.selStart;
        }
        return state;
    }
    EditState typed = state;
    typed.DeleteSelection();
    if (maxLength > 0 && typed.text.size() >= maxLength)
        return state;
    typed.text.insert(typed.selStart, key);
    ++typed.selStart;
    return typed;
}

EditState replaced(QChar key)
{
    return EditState{QString(key), 1, 0};
}

} // namespace

Limits FloatLimits(int maskInt, int maskZec)
{
    Limits limits;
    limits.unlimited = maskInt == 0 && maskZec == 0;
    limits.integerDigits = std::abs(maskInt);
    limits.decimalDigits = maskZec;
    limits.minusAllowed = maskInt <= 0;
    return limits;
}

Limits TwinLimits(double mask)
{
    // The mask is a four-decimal fixed-point value.
    const qint64 scaled = std::llround(mask * 10000.0);
    Limits limits;
    limits.unlimited = scaled == 0;
    limits.minusAllowed = scaled <= 0;
    const qint64 magnitude = std::llabs(scaled);
    limits.integerDigits = int(magnitude / 10000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    limits.decimalDigits = fraction.isEmpty() ? 0 : fraction.toInt();
    return limits;
}

bool FitsMask(const QString &text, const Limits &limits)
{
    if (text.isEmpty())
        return true;
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.startsWith(QLatin1String("00")))
        return false;
    if (limits.unlimited)
        return true;
    const qsizetype separator = digits.indexOf(Separator) + 1; // counted from 1, 0 when none
    if (separator > 0)
        return separator <= limits.integerDigits + 1 && digits.size() - separator <= limits.decimalDigits;
    return digits.size() <= limits.integerDigits;
}

double Value(const QString &text)
{
    QString number = text;
    if (number.startsWith(Separator))
        number.prepend(u'0');
    else if (number.startsWith(QStringLiteral("-.")))
        number.insert(1, u'0');
    bool ok = false;
    const double value = QLocale::c().toDouble(number.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

KeyResult PressKey(Variant variant, const Limits &limits, EditState state, QChar key, int maxLength)
{
    const auto refuse = [&state] { return KeyResult{state, true}; };
    const bool digit = isDigit(key);

    if (!digit && key != u'-' && key != Separator && key != Backspace)
        return refuse();
    if (variant == Variant::Float)
        state.DeleteSelection();
    if (variant == Variant::Float && key == Separator && limits.decimalDigits == 0)
        return refuse();
    if ((key == Separator || key == u'-') && state.text.contains(key))
        return refuse();
    if (key == u'-' && !limits.minusAllowed)
        return refuse();

    const int caret = state.selStart;
    if (key == u'-' && caret != 0) {
        if (caret == 1 && state.text.startsWith(u'0'))
            return {editDefault(EditState{}, key, maxLength), false};
        return refuse();
    }
    if (state.text == QLatin1String("0") && (digit || key == u'-'))
        return {replaced(key), false};
    if (caret == 0 && state.text.contains(u'-'))
        return refuse();

    // No leading zero in front of a significant digit.
    if (key == u'0' && (caret == 0 || caret == 1) && caret != state.text.size()
        && state.text.at(caret) >= u'1' && state.text.at(caret) <= u'9'
        && (caret == 0 || state.text.startsWith(u'-')) && !state.text.left(caret).contains(Separator))
        return refuse();

    if (digit) {
        QString candidate = state.text;
        candidate.insert(caret, key);
        if (!FitsMask(candidate, limits))
            return refuse();
    }
    if (key == Backspace) {
        if (caret != 0) {
            QString candidate = state.text;
            candidate.remove(caret - 1, 1);
            if (candidate.startsWith(u'-'))
                candidate.remove(0, 1);
            if (!FitsMask(candidate, limits))
                return refuse();
        }
        const bool allSelected = state.selLength > 0 && state.selLength == state.text.size();
        if (!state.text.isEmpty() && (allSelected || (state.text.size() == 1 && caret == 1)))
            return {replaced(u'0'), true};
    }
    return {editDefault(state, key, maxLength), false};
}

} // namespace numeric
