/*
 * Creates the locality table and fills it from the code list, gathering the rows in memory and
 * appending them in one call.
 */
#include "core/schema/SirutaTable.h"

#include "core/schema/TableShapes.h"
#include "platform/dbf/Table.h"
#include "platform/text/Cp1250.h"

namespace schema {

int buildSirutaTable(const QString &fileName, const QByteArray &codeList)
{
    dbf::Table table = dbf::Table::create(fileName, shapeOf(QStringLiteral("Siruta")));
    QList<QVariantList> rows;
    for (const QByteArray &rawLine : codeList.split('\n')) {
        const QString line = text::fromCp1250(rawLine).remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        // Cut at the commas from left to right; the eighth field keeps the rest.
        QVariantList values;
        qsizetype from = 0;
        for (int field = 0; field < 8; ++field) {
            // The eighth field looks for no comma: "1,2,3,4,5,6,7,8,9" ends with the value "8,9".
            const qsizetype comma = field < 7 ? line.indexOf(QLatin1Char(','), from) : -1;
            const QString value = comma < 0 ? line.mid(from) : line.mid(from, comma - from);
            // Only the first field is trimmed; the others keep their blanks.
            values.append(field == 0 ? QVariant(value.trimmed()) : QVariant(value));
            // A line with fewer commas gives a shorter row.
            if (comma < 0)
                break;
            from = comma + 1;
        }
        rows.append(values);
    }
    table.appendMany(rows);
    return int(rows.size());
}

} // namespace schema
