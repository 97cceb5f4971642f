/*
 * Treats any nonzero ReadOnlyUser as a refusal and shows the message itself, so a caller that gets
 * true just returns.
 */
#include "documents/certwindows/CertificateRights.h"

#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

namespace documents::cert {

bool RefusedToReadOnly(const reg::RegisterContext &context, const QString &title)
{
    if (context.ReadOnlyUser == 0)
        return false;
    ui::Mesaj(title, QStringLiteral("\rNu aveti dreptul sa modificati datele!"), TErori::Error, TErori::OK);
    return true;
}

} // namespace documents::cert
