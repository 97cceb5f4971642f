// libFuzzer entry for the reader of the national portal's report pages: any bytes give a chapter
// of at most 8 characters and one line of reasons of at most 254, without control characters.
#include "ranexport/ReportText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ranexport::ReportReason read =
        ranexport::ReadReportText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (read.chapter.size() > 8 || read.reason.size() > 254)
        std::abort();
    for (const QChar c : read.reason)
        if (c.unicode() < 0x20)
            std::abort();
    return 0;
}
