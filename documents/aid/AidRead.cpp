#include "documents/aid/AidRead.h"

#include "platform/sql/Dataset.h"

namespace documents::aid {

void ReadChapterRows(const cert::ChapterSource &source, const QList<QString> &tables,
                     const std::function<void(const QString &, const QVariantMap &)> &take)
{
    for (const QString &table : tables) {
        const sql::Dataset r = source.rows(table.toLatin1().constData(), true);
        QVariantMap row;
        if (!r.isEmpty()) {
            // By position: a lookup by name per column costs more than the read on wide tables.
            const QStringList names = r.fieldNames();
            for (int i = 0; i < names.size(); ++i)
                row.insert(names.at(i).toUpper(), r.value(i));
        }
        take(table, row);
    }
}

} // namespace documents::aid
