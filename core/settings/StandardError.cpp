#include "core/settings/StandardError.h"

#include "core/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"

#include <QtDebug>

void ShowStandardError(const platform::Error &error)
{
    if (Erori) {
        Erori->Mesaj(TForm1::DisplayName(), error.message(), TErori::Error, TErori::OK);
        return;
    }
    // No window yet (or none in this process): the message still reaches someone.
    qWarning().noquote() << error.message();
}
