// libFuzzer entry for the table reader: the input is a table file; it is opened and every
// record is read and decoded. Any outcome but a clean read or a platform::Error is a fault.
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fuzz.dbf"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        dbf::Table table = dbf::Table::open(path, dbf::OpenMode::ReadOnly);
        const int columns = int(table.columns().size());
        qint64 seen = 0;
        table.scan([&](qint64, const char *raw) {
            for (int c = 0; c < columns; ++c)
                table.decode(raw, c);
            ++seen;
            return true;
        });
        if (table.recordCount() > 0)
            table.read(table.recordCount() - 1);
        table.refresh();
        (void)seen;
    } catch (const platform::Error &) {
    }
    return 0;
}
