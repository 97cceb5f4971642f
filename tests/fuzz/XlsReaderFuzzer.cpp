// Feeds arbitrary bytes to the workbook reader: it must answer with platform::Error or a
// workbook that can be read, changed and written again, never crash or hang.
#include "platform/base/Error.h"
#include "platform/xls/Workbook.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        auto book = xls::Workbook::fromBytes(bytes, QStringLiteral("fuzz.xls"));
        for (int n = 1; n <= book->sheetCount(); ++n) {
            xls::Sheet &s = book->sheet(n);
            const int rows = std::min(s.lastRow(), 64);
            const int cols = std::min(s.lastColumn(), 32);
            for (int r = 1; r <= rows; ++r)
                for (int c = 1; c <= cols; ++c) {
                    (void)s.text(r, c);
                    (void)s.formulaText(r, c);
                    (void)s.format(r, c);
                }
            if (s.lastRow() >= 1 && s.lastRow() < 60000) {
                s.insertRowCopies(1, 1, 1, 2);
                s.deleteRows(2);
            }
            if (s.lastColumn() >= 1 && s.lastColumn() < 250)
                s.insertColumnCopies(1, 1, 2, 1);
        }
        const QByteArray again = book->toBytes();
        auto back = xls::Workbook::fromBytes(again, QStringLiteral("fuzz.xls"));
        (void)back->sheetCount();
    } catch (const platform::Error &) {
    }
    return 0;
}
