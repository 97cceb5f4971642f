#pragma once

#include "updater/UpdaterArguments.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The maker's update list: one section per product ("[86]"), versions newest first, each
// "VER=<version>" followed by its "//" change lines and optionally "FILE=<address>" and
// "SIZE=<kilobytes>".
namespace upgrade {

// Results of the update check, also the status texts of the status window.
enum CheckResult {
    NewerVersion = 0,
    UpToDate = 1,
    NoConnection = 2,
    WriteError = 3,
    Stopped = 4,
};
QString statusText(int result);

struct UpdateList {
    int result = UpToDate;       // NewerVersion or UpToDate
    bool sectionRead = false;    // the product's section had lines after its first one
    QString verOld;              // the running version, "0.0000"
    QString verNou;              // the first listed version, "0.0000"; empty when none
    QStringList changes;         // the "//" lines read, without "//"
    QString installerUrl;        // the last "FILE=" read; empty when none
    std::optional<int> barMaximum; // from "SIZE=", 10000 when it is not a whole number
    std::optional<int> listedKilobytes; // "SIZE=" when it is a whole number above 0
};

UpdateList readUpdateList(const QString &text, const QString &productCode, Version running);

// The list's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1250.
QString decodeListText(QByteArrayView bytes);

// True when the text's first line (trimmed) begins with "<!": the server's error page.
bool looksLikeErrorPage(QByteArrayView firstBytes);

// True, and the file deleted, when the file holds the server's error page; true also when it
// cannot be read.
bool IsErrorPage(const QString &fileName);

// "<server>/demo/UpList.php?pr=..&nj=..&lc=..&ver=..&obs=..", every value percent-encoded.
QUrl updateListUrl(const QUrl &server, const UpdaterArguments &arguments);

} // namespace upgrade
