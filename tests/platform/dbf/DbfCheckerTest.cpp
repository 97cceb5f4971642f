// Independent readers and writers: Debian's python3-dbfread reads what we write, and we read
// what python3-dbf writes.
#include "platform/dbf/Table.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using dbf::Column;

namespace {

TEST(DbfChecker, DbfreadReadsOurTables)
{
    REQUIRE_PYTHON_MODULE("dbfread");
    QTemporaryDir dir;
    const QString path = dir.filePath("Cap1.dbf");
    {
        // The table lives in an inner block so that it is closed before Python opens the file.
        dbf::Table t = dbf::Table::create(path, {Column::decimal("IDID", 10), Column::character("NUME", 32),
                                                 Column::decimal("SUP1", 10, 4), Column::date("DATAN")});
        t.append({qint64(1), QStringLiteral("Ştefănescu Ţuţu"), 1.5, QDate(1980, 12, 31)});
        // This name starts with the comma-below letter, which code page 1250 lacks. It is stored
        // as the cedilla form, and that is what the reader is expected to return below. The two
        // null values must come back as None.
        t.append({qint64(2), QStringLiteral("Șerban (virgula)"), QVariant(), QVariant()});
        t.append({qint64(3), QStringLiteral("sters")});
        // Record numbers start at 0, so this marks the third row. The record is only flagged:
        // dbfread still finds it and lists it among the deleted.
        t.setDeleted(2);
    }
    // Loading everything at once gives lists that can be counted. Dates are turned into ISO text
    // because the json module cannot write them.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, json, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1250', load=True)
rows = [{k: (v.isoformat() if hasattr(v, 'isoformat') else v) for k, v in rec.items()} for rec in t.records]
print(json.dumps({'rows': rows, 'deleted': len(t.deleted), 'fields': [(f.name, f.type, f.length, f.decimal_count) for f in t.fields]}))
)"), {path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(o["deleted"].toInt(), 1);
    EXPECT_EQ(rows[0]["NUME"].toString(), QStringLiteral("Ştefănescu Ţuţu"));
    EXPECT_EQ(rows[0]["IDID"].toInt(), 1);
    EXPECT_DOUBLE_EQ(rows[0]["SUP1"].toDouble(), 1.5);
    EXPECT_EQ(rows[0]["DATAN"].toString(), QStringLiteral("1980-12-31"));
    EXPECT_EQ(rows[1]["NUME"].toString(), QStringLiteral("Şerban (virgula)"));
    EXPECT_TRUE(rows[1]["SUP1"].isNull());
    EXPECT_TRUE(rows[1]["DATAN"].isNull());
    // Each field arrives as name, type, length and decimals, so index 2 is SUP1 and the checks
    // after it start at its type.
    const QJsonArray sup = o["fields"].toArray()[2].toArray();
    EXPECT_EQ(sup[1].toString(), QStringLiteral("N"));
    EXPECT_EQ(sup[2].toInt(), 10);
    EXPECT_EQ(sup[3].toInt(), 4);
}

TEST(DbfChecker, DbfreadReadsAWideTable)
{
    REQUIRE_PYTHON_MODULE("dbfread");
    QTemporaryDir dir;
    const QString path = dir.filePath("Cap7.dbf");
    dbf::Columns columns = {Column::decimal("IDID", 10), Column::decimal("ANUL", 6)};
    for (int n = 1; n <= 121; ++n)
        columns << Column::decimal(QStringLiteral("SEMI%1").arg(n), 9) << Column::decimal(QStringLiteral("SEMII%1").arg(n), 9);
    // Two leading columns and 121 pairs: 2 + 2 * 121 = 244.
    ASSERT_EQ(columns.size(), 244);
    {
        dbf::Table t = dbf::Table::create(path, columns);
        QVariantList v;
        // Each column gets its own index as value, so the total is 243 * 244 / 2 = 29646. A column
        // that is lost or read at the wrong offset would normally change that sum.
        for (int i = 0; i < 244; ++i)
            v.append(i);
        t.append(v);
    }
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], load=True)
rec = t.records[0]
print(len(t.fields), list(rec.keys())[-1], sum(rec.values()))
)"), {path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The last name in the record is checked too, which shows that the field list was read to its
    // end.
    EXPECT_EQ(r.out.trimmed(), QByteArray("244 SEMII121 ") + QByteArray::number(243 * 244 / 2));
}

TEST(DbfChecker, WeReadWhatPythonDbfWrites)
{
    REQUIRE_PYTHON_MODULE("dbf");
    QTemporaryDir dir;
    // Two files are written: a dBASE III table with text, number, date and logical columns,
    // including a row of empty values and a deleted one, and a Visual FoxPro table with an F
    // column. Both are closed before the script ends.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, os, datetime, dbf
folder = sys.argv[1]
t = dbf.Table(os.path.join(folder, 'Clasic.dbf'), 'nume C(20); supraf N(12,4); data D; activ L', dbf_type='db3', codepage='cp1250')
t.open(dbf.READ_WRITE)
t.append(('Ştefan Ţară', 12.3456, datetime.date(2021, 3, 4), True))
t.append(('gol', None, None, None))
t.append(('sters', 1, None, False))
dbf.delete(t[2])
t.close()
v = dbf.Table(os.path.join(folder, 'Fox.dbf'), 'nume C(10); cant F(10,3)', dbf_type='vfp', codepage='cp1250')
v.open(dbf.READ_WRITE)
v.append(('a', 2.125))
v.close()
)"), {dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The script names the file Clasic.dbf. Opening it in capitals requires the lookup to ignore
    // case, even where the file system does not.
    dbf::Table t = dbf::Table::open(dir.filePath("CLASIC.DBF"), dbf::OpenMode::ReadOnly);
    // The count includes the deleted record, which can still be read by number.
    ASSERT_EQ(t.recordCount(), 3);
    const dbf::Record first = t.read(0);
    EXPECT_EQ(first.values[0].toString(), QStringLiteral("Ştefan Ţară"));
    EXPECT_DOUBLE_EQ(first.values[1].toDouble(), 12.3456);
    EXPECT_EQ(first.values[2].toDate(), QDate(2021, 3, 4));
    EXPECT_EQ(first.values[3], QVariant(true));
    const dbf::Record blank = t.read(1);
    // Empty number, date and logical fields must read as null, not as 0 or false.
    EXPECT_TRUE(blank.values[1].isNull());
    EXPECT_TRUE(blank.values[2].isNull());
    EXPECT_TRUE(blank.values[3].isNull());
    EXPECT_TRUE(t.read(2).deleted);

    dbf::Table fox = dbf::Table::open(dir.filePath("Fox.dbf"), dbf::OpenMode::ReadOnly);
    // The F type must be kept apart from N in the column list, though its values are read as
    // ordinary numbers.
    EXPECT_EQ(fox.columns()[1].type, dbf::ColumnType::Float);
    EXPECT_DOUBLE_EQ(fox.read(0).values[1].toDouble(), 2.125);
}

} // namespace
