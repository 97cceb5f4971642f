#include "documents/aid/AidRead.h"

#include "platform/sql/Dataset.h"

namespace documents::aid {

void ReadChapterRows(const cert::ChapterSource &source, const QList<QString> &tables,
                     const std::function<void(const QString &, const QVariantMap &)> &take)
{
    for (const QString &table : tables) {
        const sql::Dataset r = source.rows(table.toLatin1().constData(), true);
        QVariantMap row;
        if (!r.isEmpty())
            for (const QString &name : r.fieldNames())
                row.insert(name.toUpper(), r.value(name));
        take(table, row);
    }
}

} // namespace documents::aid
