#include "core/suggestions/MakerWebServer.h"

#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

namespace suggestions {

QString MakerWebServer()
{
    return QStringLiteral(HALMEX_WEB_SERVER);
}

QUrl LegalDocumentAddress(const QString &server, const QString &name)
{
    if (server.isEmpty())
        return {};
    QString base = server;
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + QStringLiteral("/Legi/") + QString::fromLatin1(QUrl::toPercentEncoding(name)) + QStringLiteral(".pdf"),
        QUrl::StrictMode);
}

bool RefuseWithoutServer(const QString &server, const QString &title)
{
    if (!server.isEmpty())
        return false;
    ui::Mesaj(title, QStringLiteral("\rAceasta versiune a programului nu are adresa serverului!"), TErori::Error, TErori::OK);
    return true;
}

} // namespace suggestions
