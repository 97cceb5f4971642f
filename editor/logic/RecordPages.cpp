/*
 * Supplies the record pages with their queries and reshapes the building rows for display and for
 * a table file. The query functions put table paths and column names into the text, since SQL
 * cannot bind those, and pass household and year as parameters. Buildings take a longer way:
 * BuildingDisplayRows turns a record into three titled lines, and WriteBuildingTable stores such
 * lines in a file. Mentions are read in an order that groups their rows and are then joined.
 */
#include "editor/logic/RecordPages.h"

#include "core/schema/TableShapes.h"
#include "core/settings/Currency.h"
#include "platform/dbf/Column.h"
#include "platform/sql/Database.h"

namespace editor {
namespace {

QString tableOf(const QString &dataFolder, const QString &table)
{
    return sql::table(schema::tableFile(dataFolder, table));
}

// Goes through Currency to get its text form; null, or a number Currency does not accept, gives an
// empty text.
QString shortestNumber(const QVariant &value)
{
    if (value.isNull())
        return {};
    const std::optional<Currency> c = Currency::fromDouble(value.toDouble());
    return c ? c->toText() : QString();
}

// Null alone is blank; a stored 0 shows as "0".
QString yearValue(const QVariant &value)
{
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

} // namespace

PageQuery DeclarationQuery(const QString &dataFolder, qint64 idid, int year)
{
    return {QStringLiteral("SELECT IDID, ANUL, NRDATA FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY IDID")
                .arg(tableOf(dataFolder, QStringLiteral("Declaratii"))),
            {idid, year}, {}};
}

// Cap1 holds members by year, so both household and year are needed to pick one set.
PageQuery MembersQuery(const QString &dataFolder, qint64 idid, int year)
{
    return {QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ? ORDER BY RAND").arg(tableOf(dataFolder, QStringLiteral("Cap1"))),
            {idid, year}, {}};
}

// table and idColumn become part of the statement, so they must be plain names from code, not user
// input. Passing both strings to one arg call keeps a % in the table path from being taken for a
// marker.
PageQuery RecordListQuery(const QString &dataFolder, const QString &table, const QString &idColumn, qint64 idid)
{
    return {QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY %2").arg(tableOf(dataFolder, table), idColumn), {idid}, {}};
}

// A kind other than the two handled gives an empty filter, which sets no condition.
QString ActiveContractsFilter(int kind, int year, const QDate &today)
{
    // The filter is bare text without parameters, so its dates are written in quotes.
    const auto literal = [](const QString &date) { return QLatin1Char('\'') + date + QLatin1Char('\''); };
    if (kind == int(ActiveContracts::Today)) {
        const QString day = literal(today.toString(QStringLiteral("dd.MM.yyyy")));
        // Both ends count: a contract ending on 05.03.2024 is still active on that day.
        return QStringLiteral("(PER0<=%1) AND (PER1>=%1)").arg(day);
    }
    // For 2024 this asks for PER0 up to 31.12.2024 and PER1 after 01.01.2024: a contract ending on
    // 02.01.2024 is in, one ending on 01.01.2024 is not.
    if (kind == int(ActiveContracts::RegisterYear))
        return QStringLiteral("(PER0<=%1) AND (PER1>%2)")
            .arg(literal(QStringLiteral("31.12.%1").arg(year)), literal(QStringLiteral("01.01.%1").arg(year)));
    return {};
}

// Gives three lines per building, in the dataset's order: area, kind and year of completion.
// Address, zone and details stand on the first line alone, while the file is repeated on the
// three.
QList<BuildingRow> BuildingDisplayRows(sql::Dataset &buildings)
{
    QList<BuildingRow> rows;
    for (buildings.first(); !buildings.eof(); buildings.next()) {
        const qint64 code = buildings.value(QStringLiteral("RAND")).toLongLong();
        const QString file = buildings.value(QStringLiteral("FISIER")).toString();
        BuildingRow area{buildings.value(QStringLiteral("ADRESA")).toString(), buildings.value(QStringLiteral("ZONA")).toString(),
                         QStringLiteral("Suprafata construita desfasurata -mp-"), code, {},
                         buildings.value(QStringLiteral("DET")).toString(), file};
        // The lines are numbered on from RAND: 10 gives 10, 11 and 12. Codes of different
        // buildings stay apart when their RAND values differ by at least 3.
        BuildingRow kind{{}, {}, QStringLiteral("Tipul cladirii"), code + 1, {}, {}, file};
        BuildingRow finished{{}, {}, QStringLiteral("Anul terminarii"), code + 2, {}, {}, file};
        // The numbered columns SUPRAF1, TIP1 and ANULT1 describe one part of the building, so the
        // k-th value of the three lines belongs together.
        for (int k = 1; k <= 5; ++k) {
            const QString n = QString::number(k);
            area.values.append(shortestNumber(buildings.value(QStringLiteral("SUPRAF") + n)));
            kind.values.append(buildings.value(QStringLiteral("TIP") + n).toString());
            finished.values.append(yearValue(buildings.value(QStringLiteral("ANULT") + n)));
        }
        rows << area << kind << finished;
    }
    return rows;
}

// Adds the lines to the table, creating it when it is not there. No step here deletes rows, so a
// second call on the same file adds to the first.
void WriteBuildingTable(sql::Database &db, const QString &file, const QList<BuildingRow> &rows)
{
    using dbf::Column;
    dbf::Columns columns = {Column::decimal(QStringLiteral("IDCON"), 10), Column::character(QStringLiteral("ADRESA"), 120),
                            Column::character(QStringLiteral("ZONA"), 1), Column::character(QStringLiteral("TITLU"), 100),
                            Column::decimal(QStringLiteral("RAND"), 6)};
    // Makes VALOARE1 to VALOARE5, the names the INSERT below spells out.
    for (int k = 1; k <= 5; ++k)
        columns.append(Column::character(QStringLiteral("VALOARE%1").arg(k), 12));
    columns << Column::character(QStringLiteral("DET"), 254) << Column::character(QStringLiteral("FISIER"), 240);
    schema::createIfMissing(file, columns);

    const QString insert = QStringLiteral("INSERT INTO %1 (ADRESA, ZONA, TITLU, RAND, VALOARE1, VALOARE2, VALOARE3, VALOARE4, "
                                          "VALOARE5, DET, FISIER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .arg(sql::table(file));
    sql::Batch batch(db);
    for (const BuildingRow &r : rows) {
        // The eleven markers take 4 leading values, 5 from r.values and 2 closing ones, so a row
        // must carry exactly five values, as BuildingDisplayRows gives.
        QVariantList values = {r.address, r.zone, r.title, r.code};
        for (const QString &v : r.values)
            values.append(v);
        values << r.details << r.file;
        db.execute(insert, values);
    }
}

// Takes no year: the buildings of the household come whatever year is being worked on.
PageQuery BuildingsQuery(const QString &dataFolder, qint64 idid)
{
    return {QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY RAND").arg(tableOf(dataFolder, QStringLiteral("Cap11"))), {idid}, {}};
}

// Sorting by date and number brings the rows that share them together, and RAND settles their
// order within the group, ready for joining.
PageQuery MentionsQuery(const QString &dataFolder, qint64 idid)
{
    return {QStringLiteral("SELECT * FROM %1 WHERE IDID = ? ORDER BY DATAM, NRMENT, RAND").arg(tableOf(dataFolder, QStringLiteral("Cap16"))),
            {idid}, {}};
}

QList<Mention> JoinMentionSlices(sql::Dataset &slices)
{
    return mentions::JoinSlices(slices);
}

} // namespace editor
