#include "core/admin/NotAvailable.h"

#include "core/ui/ErrorUnit.h"

void ShowNotAvailable(const QString &what)
{
    if (Erori)
        Erori->Mesaj(what, QStringLiteral("\r") + what + QStringLiteral(" nu este inca disponibila in aceasta versiune a programului."),
                     TErori::Information, TErori::OK);
}
