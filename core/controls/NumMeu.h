#pragma once

#include "core/controls/NumericEdit.h"

// The twin numeric edit control of the SIRUTA code fields: one digit mask, whose whole part is
// the most digits before the separator and whose fractional digits, read as a whole number,
// the most after it (5.2 allows 5 and 2); 0 means no limit, a minus is taken when it is 0 or
// negative. Typed keys are checked with the selection still in the text.
class TNumeric : public TNumericEdit {
    Q_OBJECT

public:
    explicit TNumeric(QWidget *parent = nullptr);

    double Mask = 0;

protected:
    numeric::Limits limits() const override { return numeric::TwinLimits(Mask); }
};
