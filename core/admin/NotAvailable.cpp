#include "core/admin/NotAvailable.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

void ShowNotAvailable(const QString &what)
{
    ui::Mesaj(what, QStringLiteral("\r") + what + QStringLiteral(" nu este inca disponibila in aceasta versiune a programului."),
              TErori::Information, TErori::OK);
}
