// TSugestii::DownloadToFile, the program's HTTP client.
#include "core/suggestions/SugestiiU.h"

#include "platform/http/HttpDownload.h"

#include <QUrl>

int TSugestii::DownloadToFile(const QUrl &Url, const QString &FileName, int silenceMs)
{
    http::HttpDownload download;
    download.setAgent(QStringLiteral("Sugestii"));
    download.setTimeout(silenceMs);
    download.setMaxBytes(0);
    download.setOverallLimit(0);
    // Folds the library's outcomes into the three codes promised to callers: whatever is neither
    // Done nor WriteError becomes 2. SendSuggestion treats 1 and 2 alike, as failure.
    switch (download.download(Url, FileName)) {
    case http::Done:
        return 0;
    case http::WriteError:
        return 1;
    default:
        return 2;
    }
}
