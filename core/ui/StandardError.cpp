#include "core/ui/StandardError.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/ProductName.h"
#include "platform/base/Error.h"

#include <QtDebug>

void ShowStandardError(const platform::Error &error)
{
    if (Erori) {
        Erori->Mesaj(ProductName(), error.message(), TErori::Error, TErori::OK);
        return;
    }
    // No window yet (or none in this process): the message still reaches someone.
    qWarning().noquote() << error.message();
}
