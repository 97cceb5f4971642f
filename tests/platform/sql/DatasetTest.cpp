// Datasets: fields, cursor, bookmarks, locate, filters and table mode.
#include "tests/platform/sql/SqlTestSupport.h"

#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"

#include <QDate>

using namespace sqltest;

namespace {

// Checks how a dataset behaves over a small table of five places, first as the loaded result of a
// query and then opened directly on the table file. Codes builds that table anew for each test, so
// edits in one do not reach another. SLOC differs from row to row and serves as the row's name in
// the expected values. The query tests move the cursor, search and filter over rows in a known
// order; the table test edits records and then reads the file itself to see what was stored.
struct Codes : Folder {
    QString t = table(QStringLiteral("Siruta.dbf"));
    Codes()
    {
        db->execute(QStringLiteral("CREATE TABLE %1 (CODJUD DECIMAL(6,0), JUDET CHAR(32), UAT CHAR(40), LOC CHAR(40), "
                                   "SLOC CHAR(6), DATAA DATE, SUP DECIMAL(8,2))").arg(t));
        // The rows hold the special cases the tests look for: the third has no date and no area,
        // the last an apostrophe and a letter outside ASCII. They go in as bound parameters, so
        // neither needs escaping.
        const QList<QVariantList> rows{
            {1, QStringLiteral("ALBA"), QStringLiteral("ABRUD"), QStringLiteral("ABRUD"), QStringLiteral("1160"), QDate(2020, 1, 1), 1.5},
            {1, QStringLiteral("ALBA"), QStringLiteral("ABRUD"), QStringLiteral("ABRUD-SAT"), QStringLiteral("1179"), QDate(2021, 1, 1), 2.0},
            {1, QStringLiteral("ALBA"), QStringLiteral("AIUD"), QStringLiteral("AIUD"), QStringLiteral("1222"), QVariant(), QVariant()},
            {2, QStringLiteral("ARAD"), QStringLiteral("ARAD"), QStringLiteral("ARAD"), QStringLiteral("9262"), QDate(2019, 5, 5), 0.25},
            {2, QStringLiteral("ARAD"), QStringLiteral("O'NEIL"), QStringLiteral("ŞIRIA"), QStringLiteral("9999"), QDate(2022, 5, 5), 4.0},
        };
        for (const QVariantList &r : rows)
            db->execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)").arg(t), r);
    }
    // In this order the SLOC values run 1160, 1179, 1222, 9262, 9999, so row 1 is 1179 and row 2
    // is 1222.
    sql::Dataset all() { return db->select(QStringLiteral("SELECT * FROM %1 ORDER BY JUDET, UAT, LOC").arg(t)); }
};

// Walks the cursor from the first row to eof, so it sees what the current filter lets through, and
// leaves the dataset at its end.
QStringList column(sql::Dataset &ds, const QString &field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out.append(ds.value(field).toString());
    return out;
}

} // namespace

TEST(SqlDataset, FieldsAndCursor)
{
    Codes c;
    // DUBLU has no column behind it, so its name and its numeric type must come from the
    // expression.
    sql::Dataset ds = c.db->select(QStringLiteral("SELECT LOC, CODJUD, DATAA, SUP * 2 AS DUBLU FROM %1 ORDER BY SLOC").arg(c.t));
    EXPECT_TRUE(ds.isOpen());
    EXPECT_EQ(ds.fieldNames(), (QStringList{QStringLiteral("LOC"), QStringLiteral("CODJUD"), QStringLiteral("DATAA"), QStringLiteral("DUBLU")}));
    EXPECT_EQ(ds.fieldType(0), sql::FieldType::Text);
    EXPECT_EQ(ds.fieldType(1), sql::FieldType::Number);
    EXPECT_EQ(ds.fieldType(2), sql::FieldType::Date);
    EXPECT_EQ(ds.fieldType(3), sql::FieldType::Number);
    // Names are found whatever their case, here and in the value lookup below.
    EXPECT_EQ(ds.fieldIndex(QStringLiteral("dataa")), 2);
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_FALSE(ds.eof());
    // A dataset opens on its first row with bof already set, so it can be read without a call to
    // first().
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.value(QStringLiteral("loc")).toString(), QStringLiteral("ABRUD"));
    const QList<sql::Field> fields = ds.fields();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[2].value.toDate(), QDate(2020, 1, 1));
    // fields() carries the values of the current row: SUP 1.5 times 2.
    EXPECT_EQ(fields[3].value.toDouble(), 3.0);
    ds.last();
    // Row numbers start at 0, so the last of five is 4. Stepping past that row sets eof; standing
    // on it does not.
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_FALSE(ds.eof());
    ds.next();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.value(0).toString(), QStringLiteral("ŞIRIA")); // stays on the last row
    // The cursor stayed on row 4 at eof, so one step back lands on 3.
    ds.prior();
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.recNo(), 3);
    ds.first();
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_TRUE(errorOf([&] { ds.value(QStringLiteral("NIMIC")); }).contains(QStringLiteral("NIMIC")));

    // With no rows the columns are still known and a value reads as null, where an unknown field
    // name is an error.
    sql::Dataset none = c.db->select(QStringLiteral("SELECT LOC FROM %1 WHERE CODJUD = ?").arg(c.t), {99});
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.fieldCount(), 1);
    EXPECT_TRUE(none.value(0).isNull());
}

TEST(SqlDataset, BookmarkAndLocate)
{
    Codes c;
    sql::Dataset ds = c.all();
    ds.moveTo(2);
    const sql::Dataset::Bookmark mark = ds.bookmark();
    const QString there = ds.value(QStringLiteral("LOC")).toString();
    // Runs to the end with nothing to do, so that gotoBookmark has to bring the cursor back to row
    // 2.
    for (ds.first(); !ds.eof(); ds.next()) {
    }
    EXPECT_TRUE(ds.gotoBookmark(mark));
    EXPECT_EQ(ds.value(QStringLiteral("LOC")).toString(), there);

    struct Case {
        QStringList fields;
        QVariantList values;
        sql::LocateOptions options;
        QString expectedSloc; // empty: not found
    };
    // The text "2" finds the numeric CODJUD 2, and of its two rows the first in order, 9262. A
    // null value finds the row without a date. "abrud-" keeps its dash because "abrud" as a
    // partial key would already fit 1160; without options the lower-case "abrud" finds nothing.
    const QList<Case> cases{
        {{QStringLiteral("SLOC")}, {QStringLiteral("1179")}, {}, QStringLiteral("1179")},
        {{QStringLiteral("JUDET"), QStringLiteral("UAT")}, {QStringLiteral("ALBA"), QStringLiteral("AIUD")}, {}, QStringLiteral("1222")},
        {{QStringLiteral("CODJUD")}, {QStringLiteral("2")}, {}, QStringLiteral("9262")},
        {{QStringLiteral("DATAA")}, {QDate(2021, 1, 1)}, {}, QStringLiteral("1179")},
        {{QStringLiteral("DATAA")}, {QVariant()}, {}, QStringLiteral("1222")},
        {{QStringLiteral("SUP")}, {0.25}, {}, QStringLiteral("9262")},
        {{QStringLiteral("LOC")}, {QStringLiteral("şiria")}, sql::LocateCaseInsensitive, QStringLiteral("9999")},
        {{QStringLiteral("LOC")}, {QStringLiteral("abrud-")}, sql::LocateCaseInsensitive | sql::LocatePartialKey, QStringLiteral("1179")},
        {{QStringLiteral("LOC")}, {QStringLiteral("abrud")}, {}, QString()},
        {{QStringLiteral("SLOC")}, {QStringLiteral("0000")}, {}, QString()},
    };
    for (const Case &k : cases) {
        // Starts from 1179, so a failed search that moved the cursor would show. Where 1179 is
        // itself the answer, the returned flag tells a find from staying put.
        ds.moveTo(1);
        const bool found = ds.locate(k.fields, k.values, k.options);
        EXPECT_EQ(found, !k.expectedSloc.isEmpty()) << str(k.fields.join(u','));
        EXPECT_EQ(ds.value(QStringLiteral("SLOC")).toString(), found ? k.expectedSloc : QStringLiteral("1179"))
            << str(k.fields.join(u',')); // not found: stays put
    }
}

TEST(SqlDataset, FilterOnLoadedRows)
{
    Codes c;
    sql::Dataset ds = c.all();
    struct Case {
        QString filter;
        QStringList slocs;
    };
    // Nulls match no comparison, so 1222 is missing from the date case and from SUP >= 2.
    // '01.01.2021' must be taken as a date: 2020-01-01 and 2019-05-05 pass, 2021-01-01 itself does
    // not. filterLiteral makes O'NEIL a literal that its apostrophe does not end. An empty filter
    // lets all five rows through.
    const QList<Case> cases{
        {QStringLiteral("(JUDET='ALBA')"), {QStringLiteral("1160"), QStringLiteral("1179"), QStringLiteral("1222")}},
        {QStringLiteral("(JUDET='ALBA') AND (UAT='ABRUD')"), {QStringLiteral("1160"), QStringLiteral("1179")}},
        {QStringLiteral("(JUDET='ALBA') AND (UAT='ABRUD') AND (LOC='ABRUD-SAT')"), {QStringLiteral("1179")}},
        {QStringLiteral("(JUDET='ARAD') AND (UAT=") + sql::Dataset::filterLiteral(QStringLiteral("O'NEIL")) + QStringLiteral(")"), {QStringLiteral("9999")}},
        {QStringLiteral("CODJUD = 2 OR SUP >= 2"), {QStringLiteral("1179"), QStringLiteral("9262"), QStringLiteral("9999")}},
        {QStringLiteral("NOT (CODJUD = 1)"), {QStringLiteral("9262"), QStringLiteral("9999")}},
        {QStringLiteral("DATAA < '01.01.2021'"), {QStringLiteral("1160"), QStringLiteral("9262")}},
        {QStringLiteral("SUP IS NULL"), {QStringLiteral("1222")}},
        {QStringLiteral("JUDET = 'BIHOR'"), {}},
        {QString(), {QStringLiteral("1160"), QStringLiteral("1179"), QStringLiteral("1222"), QStringLiteral("9262"), QStringLiteral("9999")}},
    };
    // Switched on once; each setFilter in the loop then takes effect on the rows already loaded,
    // without a new query.
    ds.setFiltered(true);
    for (const Case &k : cases) {
        ds.setFilter(k.filter);
        EXPECT_EQ(str(column(ds, QStringLiteral("SLOC")).join(u',')), str(k.slocs.join(u','))) << str(k.filter);
        EXPECT_EQ(ds.recordCount(), k.slocs.size());
    }
    // Off: every row again; a locate sees only what the filter lets through.
    ds.setFilter(QStringLiteral("(JUDET='ARAD')"));
    EXPECT_FALSE(ds.locate(QStringLiteral("SLOC"), QStringLiteral("1160")));
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_TRUE(ds.locate(QStringLiteral("SLOC"), QStringLiteral("1160")));

    // An open bracket, an unknown field, a missing operand, an open string and an unknown
    // operator. Filtering is off by now, so the text must be checked when it is set, not when rows
    // are first tested against it.
    for (const QString &bad : {QStringLiteral("(JUDET='ALBA'"), QStringLiteral("NIMIC = 1"), QStringLiteral("JUDET = "),
                               QStringLiteral("JUDET = 'ALBA"), QStringLiteral("JUDET ~ 1")})
        EXPECT_TRUE(errorOf([&] { ds.setFilter(bad); }).contains(QStringLiteral("Filtrul"))) << str(bad);
}

TEST(SqlDataset, TableModeWritesThroughToTheFile)
{
    Codes c;
    // The file was created as Siruta.dbf; asking for it in another case must find the same table.
    sql::Dataset table = c.db->openTable(c.path(QStringLiteral("SIRUTA.DBF")));
    ASSERT_TRUE(table.isTableMode());
    EXPECT_EQ(table.recordCount(), 5);
    EXPECT_EQ(table.value(QStringLiteral("SLOC")).toString(), QStringLiteral("1160")); // file order
    EXPECT_EQ(table.fieldType(table.fieldIndex(QStringLiteral("DATAA"))), sql::FieldType::Date);

    // Edit the second record.
    table.next();
    table.edit();
    // Longer than LOC's CHAR(40): text is cut to the field, unlike the number further down, which
    // is refused.
    table.setValue(QStringLiteral("LOC"), QStringLiteral("ABRUD SAT NOU, FOARTE LUNG, PESTE PATRUZECI DE LITERE"));
    table.setValue(QStringLiteral("DATAA"), QDate(2023, 3, 4));
    table.post();
    EXPECT_EQ(table.value(QStringLiteral("LOC")).toString().size(), 40); // as stored
    EXPECT_EQ(table.value(QStringLiteral("DATAA")).toDate(), QDate(2023, 3, 4));

    // Append one, delete another.
    table.append();
    table.setValue(QStringLiteral("SLOC"), QStringLiteral("5555"));
    table.setValue(QStringLiteral("SUP"), 1.005);
    // The cursor is left on the new record, so its values can be read back at once.
    table.post();
    EXPECT_EQ(table.recordCount(), 6);
    EXPECT_EQ(table.value(QStringLiteral("SLOC")).toString(), QStringLiteral("5555"));
    table.first();
    ASSERT_TRUE(table.locate(QStringLiteral("SLOC"), QStringLiteral("1222")));
    // The record is marked deleted but stays in the file: the dataset counts 5 while the file read
    // below still has 6.
    table.remove();
    EXPECT_EQ(table.recordCount(), 5);
    EXPECT_EQ(table.value(QStringLiteral("SLOC")).toString(), QStringLiteral("9262")); // the next one

    // A value that does not fit is refused and leaves the record as it was.
    table.edit();
    // Nine whole digits cannot go into DECIMAL(8,2). After the failed post, cancel drops the edit.
    table.setValue(QStringLiteral("SUP"), 123456789.0);
    EXPECT_TRUE(errorOf([&] { table.post(); }).contains(QStringLiteral("SUP")));
    table.cancel();

    {
        // Read without the dataset, in a block so that the file is closed again before it is
        // packed. Record numbers start at 0: 1 is the edited row, 2 the deleted one, 3 still has
        // its 0.25 after the refused edit, and 5 is the appended one.
        dbf::Table file = dbf::Table::open(c.path(QStringLiteral("Siruta.dbf")), dbf::OpenMode::ReadOnly);
        ASSERT_EQ(file.recordCount(), 6);
        const int loc = file.columnIndex(QStringLiteral("LOC"));
        EXPECT_TRUE(file.read(1).values[loc].toString().startsWith(QStringLiteral("ABRUD SAT NOU")));
        EXPECT_TRUE(file.read(2).deleted);
        EXPECT_EQ(file.read(5).values[file.columnIndex(QStringLiteral("SLOC"))].toString(), QStringLiteral("5555"));
        EXPECT_EQ(file.read(3).values[file.columnIndex(QStringLiteral("SUP"))].toDouble(), 0.25);
    }
    // A table packed meanwhile has other record numbers: no edit goes to the wrong record.
    dbf::packTable(c.path(QStringLiteral("Siruta.dbf")));
    // The pack drops record 2, so 9262, where the cursor stands, moves from 3 to 2, and 3 is now
    // 9999. A write by the old number would change the wrong place, so post has to refuse.
    table.edit();
    table.setValue(QStringLiteral("SUP"), 1);
    EXPECT_TRUE(errorOf([&] { table.post(); }).contains(QStringLiteral("din nou")));
    table.cancel();

    // The statements that follow see the changes.
    EXPECT_EQ(c.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.t)).toInt(), 5);
    // The edit of 1179 outlived the pack, and a query gives the date back in ISO form.
    EXPECT_EQ(c.db->scalar(QStringLiteral("SELECT DATAA FROM %1 WHERE SLOC = '1179'").arg(c.t)).toString(), QStringLiteral("2023-03-04"));
}
