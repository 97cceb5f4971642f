#pragma once

#include "core/controls/EditState.h"

#include <QChar>

// The rules of the two numeric edit controls, apart from the widgets. The decimal separator is
// "."; backspace is the character '\b'.
namespace numeric {

inline constexpr QChar Separator = u'.';
inline constexpr QChar Backspace = u'\b';

// The digit limit of a control.
struct Limits {
    bool unlimited = true;
    int integerDigits = 0;
    int decimalDigits = 0;
    bool minusAllowed = true;
};

// TNumericF: MaskInt digits before the separator (its sign says whether a minus is taken) and
// MaskZec after; both 0 is no limit.
Limits FloatLimits(int maskInt, int maskZec);
// TNumeric: one mask whose whole part is the digits before the separator and whose fractional
// digits, read as a whole number, are the digits after it (5.2: 5 and 2; 5.12: 5 and 12).
Limits TwinLimits(double mask);

// The limit check of a text.
bool FitsMask(const QString &text, const Limits &limits);

// The number of a text; 0 for a text that is not a number.
double Value(const QString &text);

enum class Variant {
    Float, // TNumericF: a selection is deleted before the key; no separator without decimals
    Twin,  // TNumeric: the selection stays until the edit replaces it
};

struct KeyResult {
    EditState state;
    bool beep = false;
};

// What one typed character does to the edit, as the key filter and then the edit itself decide.
KeyResult PressKey(Variant variant, const Limits &limits, EditState state, QChar key, int maxLength);

} // namespace numeric
