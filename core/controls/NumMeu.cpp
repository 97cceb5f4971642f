#include "core/controls/NumMeu.h"

TNumeric::TNumeric(QWidget *parent)
    : TNumericEdit(numeric::Variant::Twin, 16, parent)
{
}
