// The text of one of the national portal's report pages, which come from outside.
#pragma once

#include <QByteArray>
#include <QString>

namespace ranexport {

// What a report's page says, read by its markers as text: the chapter of the refused file (at
// most 8 characters) and the reasons in one line, without the page's tags, cleaned and cut to
// 254 characters. A page without the markers gives what it holds; any bytes are read.
struct ReportReason {
    QString chapter;
    QString reason;
};
ReportReason ReadReportText(const QByteArray &page);

} // namespace ranexport
