#pragma once

#include <QString>
#include <QUrl>

// The maker's web server, which takes the suggestions and serves the legal documents and the
// manual; a build setting (HALMEX_WEB_SERVER), empty when the build names none.
namespace suggestions {

QString MakerWebServer();

// <server>/Legi/<name>.pdf, the name percent-encoded as one path segment; invalid without a
// server.
QUrl LegalDocumentAddress(const QString &server, const QString &name);

// The message of an entry that needs the server in a build that names none; true when shown.
bool RefuseWithoutServer(const QString &server, const QString &title);

} // namespace suggestions
