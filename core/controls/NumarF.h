#pragma once

#include "core/controls/NumericEdit.h"

// The numeric edit control of counts, positions, areas and prices: at most MaskInt digits
// before the separator (a minus is taken only when MaskInt is 0 or negative) and MaskZec after
// it; both 0 means no digit limit. Typing over a selection deletes it first, and no separator
// is taken when MaskZec is 0.
class TNumericF : public TNumericEdit {
    Q_OBJECT

public:
    explicit TNumericF(QWidget *parent = nullptr);

    int MaskInt = 0;
    int MaskZec = 0;

protected:
    numeric::Limits limits() const override { return numeric::FloatLimits(MaskInt, MaskZec); }
};
