#include "core/controls/NumarF.h"

TNumericF::TNumericF(QWidget *parent)
    : TNumericEdit(numeric::Variant::Float, 10, parent)
{
}
