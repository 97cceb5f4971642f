// Tables holding whole records past their header's count, named in the log at start.
#include "core/upkeep/Upkeep.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/upkeep/TableUse.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"

namespace upkeep {

QStringList LogRecordsPastCount(const reg::RegisterContext &context)
{
    QStringList lines;
    for (const QString &table : schema::creationOrder()) {
        const QString file = dbf::findFile(schema::tableFile(context.DataFolder, table));
        if (file.isEmpty())
            continue;
        qsizetype found = 0;
        try {
            found = dbf::RecordsPastCount(file).size();
        } catch (const platform::Error &) {
            continue; // a table that cannot be read says so where it is used
        }
        if (found == 0)
            continue;
        lines.append(QStringLiteral("Tabela %1 are %2 inregistrari dupa cele numarate in antet (necitite).")
                         .arg(LogName(file))
                         .arg(found));
        context.WriteLog({}, lines.last());
    }
    return lines;
}

} // namespace upkeep
