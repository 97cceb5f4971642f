/*
 * Builds and shows one notice, with the adjective in the gender the caller gives.
 */
#include "core/admin/NotAvailable.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

QString NotAvailableText(const QString &what, NameGender gender)
{
    const QString available = gender == NameGender::Feminine ? QStringLiteral("disponibila") : QStringLiteral("disponibil");
    // Both texts go in with one arg call, so a %2 inside what stays as written.
    return QStringLiteral("\r%1 nu este inca %2 in aceasta versiune a programului.").arg(what, available);
}

void ShowNotAvailable(const QString &what, NameGender gender)
{
    ui::Mesaj(what, NotAvailableText(what, gender), TErori::Information, TErori::OK);
}
