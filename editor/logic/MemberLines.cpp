/*
 * Reads a household's members for one year from Cap1 and turns them into numbered lines of text.
 */
#include "editor/logic/MemberLines.h"

#include "core/schema/TableShapes.h"
#include "editor/household/HouseholdTables.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

namespace editor {

// A null rank leaves the line starting with ". ".
QString MemberLine(const QVariant &rank, const QString &name, const QString &initial, const QString &firstName)
{
    return rank.toString() + QStringLiteral(". ") + household::composeName(name, initial, firstName);
}

QStringList HouseholdMemberLines(sql::Database &db, const QString &dataFolder, qint64 idid, int year)
{
    // Declared outside the try, so lines added before an error are still returned. Exceptions
    // other than platform::Error pass on to the caller.
    QStringList lines;
    try {
        sql::Dataset rows = db.select(
            QStringLiteral("SELECT RAND, NUME, INIT, PRENUME FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY RAND")
                .arg(sql::table(schema::tableFile(dataFolder, QStringLiteral("Cap1")))),
            {idid, year});
        // Values are read by position, so the indexes 0 to 3 must follow the SELECT's column
        // order.
        for (rows.first(); !rows.eof(); rows.next())
            lines.append(MemberLine(rows.value(0), rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toString()));
    } catch (const platform::Error &) {
        // The memo is only a cue: it keeps what it could read.
    }
    return lines;
}

} // namespace editor
