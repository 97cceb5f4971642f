// What statements on .dbf tables mean: blanks, dates, numbers, Romanian texts, files.
#include "tests/platform/sql/SqlTestSupport.h"

#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDir>

using namespace sqltest;

namespace {

// The table most tests here work on. Their expected values rest on its column sizes: texts cut at
// 12 and 2 characters, SUP kept to four decimals, and IDID limited to ten digits.
struct People : Folder {
    QString t = table(QStringLiteral("Persoane.dbf"));
    People()
    {
        db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), NUME CHAR(12), SUP DECIMAL(10,4), "
                                   "DATAN DATE, ANULAT CHAR(2))").arg(t));
    }
    // Takes the five values in the statement's order: IDID, NUME, SUP, DATAN, ANULAT. A field
    // meant to stay blank still needs its place, as a null.
    void add(const QVariantList &values)
    {
        db->execute(QStringLiteral("INSERT INTO %1 (IDID, NUME, SUP, DATAN, ANULAT) VALUES (?, ?, ?, ?, ?)").arg(t), values);
    }
};

} // namespace

TEST(SqlSemantics, BlankFieldsAreNull)
{
    People p;
    // The fields not named stay blank. The next record names them and passes nulls, and the two
    // must end up alike.
    p.db->execute(QStringLiteral("INSERT INTO %1 (IDID) VALUES (?)").arg(p.t), {1});
    p.add({2, QString(), QVariant(), QDate(), QString()});
    // Here the text is empty but the number is a real zero: the first has to read as null, the
    // second must not.
    p.add({3, QStringLiteral(""), 0.0, QDate(2020, 1, 1), QStringLiteral("DA")});
    // Records 1 and 2 count. Record 3 has a SUP, a date and an ANULAT, so it does not.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUME IS NULL AND SUP IS NULL AND DATAN IS NULL "
                                          "AND ANULAT IS NULL").arg(p.t)).toInt(), 2);
    sql::Dataset rows = p.db->select(QStringLiteral("SELECT NUME, SUP, DATAN FROM %1 WHERE IDID = 3").arg(p.t));
    EXPECT_TRUE(rows.value(0).isNull()); // an empty text is a blank field
    EXPECT_EQ(rows.value(1).toDouble(), 0.0);
    // A null also turns into 0.0, so the value alone would not show that the zero was stored.
    EXPECT_FALSE(rows.value(1).isNull());
    // A fresh connection reads the file itself.
    sql::Database other;
    // All three records, as the empty text of the third was written to the file as blanks.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUME IS NULL").arg(p.t)).toInt(), 3);
}

TEST(SqlSemantics, DatesCompareChronologicallyAndComeBackAsDates)
{
    People p;
    // The records are added out of date order, so the sorted result cannot come from the order in
    // the file.
    p.add({1, QStringLiteral("A"), 1, QDate(2019, 12, 31), QVariant()});
    p.add({2, QStringLiteral("B"), 1, QDate(2020, 1, 2), QVariant()});
    p.add({3, QStringLiteral("C"), 1, QDate(2021, 1, 1), QVariant()});
    p.add({4, QStringLiteral("D"), 1, QDate(2020, 11, 30), QVariant()});
    // The range takes its first day and leaves out its last. IDID 1 is a day too early and IDID 3
    // falls on the end itself, which leaves 2 and 4.
    sql::Dataset rows = p.db->select(
        QStringLiteral("SELECT IDID, DATAN FROM %1 WHERE DATAN >= ? AND DATAN < ? ORDER BY DATAN").arg(p.t),
        {QDate(2020, 1, 1), QDate(2021, 1, 1)});
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.fieldType(1), sql::FieldType::Date);
    EXPECT_EQ(rows.value(QStringLiteral("DATAN")).toDate(), QDate(2020, 1, 2));
    rows.next();
    EXPECT_EQ(rows.value(0).toLongLong(), 4);
    // Computed dates are dates too.
    sql::Dataset range = p.db->select(QStringLiteral("SELECT MIN(DATAN) AS FIRSTD, MAX(DATAN) FROM %1").arg(p.t));
    // MIN gives an expression and not a column of the table, yet the result must still be typed as
    // a date, or callers would get it as plain text or a number.
    EXPECT_EQ(range.fieldType(0), sql::FieldType::Date);
    EXPECT_EQ(range.value(0).toDate(), QDate(2019, 12, 31));
    EXPECT_EQ(range.value(1).toDate(), QDate(2021, 1, 1));
}

// Whether a number comes back as an integer or a real follows from the column's decimals, and
// reals are rounded to what a column stores. The comparisons are exact on purpose: a sum with the
// usual binary error would fail them.
TEST(SqlSemantics, NumbersAreWholeOrRoundedReals)
{
    People p;
    p.add({1, QStringLiteral("A"), 1.23456, QVariant(), QVariant()});
    p.add({2, QStringLiteral("B"), 2.5, QVariant(), QVariant()});
    sql::Dataset rows = p.db->select(QStringLiteral("SELECT IDID, SUP, IDID / 2, IDID / 2.0 FROM %1 ORDER BY IDID").arg(p.t));
    EXPECT_EQ(rows.fieldType(0), sql::FieldType::Number);
    // IDID has no decimals and comes as a 64-bit integer; SUP has four and comes as a double.
    EXPECT_EQ(rows.value(0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows.value(1).typeId(), QMetaType::Double);
    EXPECT_EQ(rows.value(1).toDouble(), 1.2346); // stored with four decimals
    EXPECT_EQ(rows.value(2).toLongLong(), 0);    // whole division
    EXPECT_EQ(rows.value(3).toDouble(), 0.5);
    // Sums of reals are exact to the stored decimals.
    for (int i = 0; i < 10; ++i)
        p.add({10 + i, QStringLiteral("X"), 0.1, QVariant(), QVariant()});
    p.add({30, QStringLiteral("Y"), 1234.5678, QVariant(), QVariant()});
    // Ten times 0.1 added up as plain doubles gives a little less than 1, which this exact
    // comparison would refuse.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT SUM(SUP) FROM %1 WHERE NUME = 'X'").arg(p.t)).toDouble(), 1.0);
    // The ten values of 0.1 and the 1234.5678 of IDID 30; records 1 and 2 are left out by the
    // condition.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT SUM(SUP) FROM %1 WHERE IDID >= 10").arg(p.t)).toDouble(), 1235.5678);
    // No record has an IDID above 100. Over no rows TOTAL gives 0.0 while SUM, in the next check,
    // gives null, so a caller of SUM has to be ready for a null.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT TOTAL(SUP) FROM %1 WHERE IDID > 100").arg(p.t)).toDouble(), 0.0);
    EXPECT_TRUE(p.db->scalar(QStringLiteral("SELECT SUM(SUP) FROM %1 WHERE IDID > 100").arg(p.t)).isNull());
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT SUM(IDID) FROM %1").arg(p.t)).typeId(), QMetaType::LongLong);
    // Arithmetic in an UPDATE is rounded when stored.
    p.db->execute(QStringLiteral("UPDATE %1 SET SUP = SUP / 3 WHERE IDID = 2").arg(p.t));
    // 2.5 / 3 is 0.83333..., kept as 0.8333. The same connection must already give the rounded
    // value, and not the one it worked out before storing.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 2").arg(p.t)).toDouble(), 0.8333);
    sql::Database other;
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 2").arg(p.t)).toDouble(), 0.8333);
}

TEST(SqlSemantics, TextsAreCutToTheirColumn)
{
    People p;
    // NUME takes 12 of the 16 letters and ANULAT takes 2 of the 3. Too long a text is cut without
    // an error, unlike a number that does not fit.
    p.add({1, QStringLiteral("ABCDEFGHIJKLMNOP"), QVariant(), QVariant(), QStringLiteral("DAX")});
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT NUME FROM %1").arg(p.t)).toString(), QStringLiteral("ABCDEFGHIJKL"));
    // The cut value is what a condition compares with: DAX is found as DA.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANULAT = 'DA'").arg(p.t)).toInt(), 1);
}

TEST(SqlSemantics, RomanianLettersInCaseAndOrder)
{
    People p;
    // The names mix upper and lower case and plain and accented first letters, and ş and ţ are in
    // their cedilla form. Each IDID is the place in this list, counted from 1.
    const QStringList names{QStringLiteral("Tudor"), QStringLiteral("ştefan"), QStringLiteral("Sorin"),
                            QStringLiteral("Ăla"), QStringLiteral("Ana"), QStringLiteral("Îon"),
                            QStringLiteral("Ion"), QStringLiteral("Bob"), QStringLiteral("Âna"), QStringLiteral("ţara")};
    for (int i = 0; i < names.size(); ++i)
        p.add({i + 1, names[i], QVariant(), QVariant(), QVariant()});
    sql::Dataset rows = p.db->select(QStringLiteral("SELECT NUME FROM %1 ORDER BY NUME").arg(p.t));
    QStringList order;
    for (rows.first(); !rows.eof(); rows.next())
        order.append(rows.value(0).toString());
    // An accented letter is sorted right after its plain one, with ă before â, and case does not
    // count: ştefan stands between Sorin and Tudor. An order by character codes would put both
    // small-letter names after Tudor and the accented ones last.
    EXPECT_EQ(order.join(u','), QStringLiteral("Ana,Ăla,Âna,Bob,Ion,Îon,Sorin,ştefan,Tudor,ţara"));
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT UPPER(NUME) FROM %1 WHERE IDID = 2").arg(p.t)).toString(),
              QStringLiteral("ŞTEFAN"));
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT LOWER(NUME) FROM %1 WHERE IDID = 4").arg(p.t)).toString(),
              QStringLiteral("ăla"));
    // The comma-below spelling finds the stored cedilla one.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT IDID FROM %1 WHERE UPPER(NUME) = ?").arg(p.t),
                           {QStringLiteral("ȘTEFAN")}).toInt(), 2);
    // The value is written with a comma below, the stored name with a cedilla, and a plain
    // equality must match them too.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT IDID FROM %1 WHERE NUME = ?").arg(p.t), {QStringLiteral("țara")}).toInt(), 10);
    // LIKE folds every letter's case.
    struct Like {
        QString pattern;
        QString matches; // IDIDs, in order
    };
    // Case is folded but accents are not: a%a finds Ana and neither Ăla nor Âna. A lone underscore
    // stands for exactly one character, so it finds no name here.
    const QList<Like> likes{{QStringLiteral("ŞTEF%"), QStringLiteral("2")},    {QStringLiteral("%ȚAR_"), QStringLiteral("10")},
                            {QStringLiteral("ăla"), QStringLiteral("4")},      {QStringLiteral("%on"), QStringLiteral("6,7")},
                            {QStringLiteral("a%a"), QStringLiteral("5")},      {QStringLiteral("%"), QStringLiteral("1,2,3,4,5,6,7,8,9,10")},
                            {QStringLiteral("_"), QString()}};
    for (const Like &l : likes) {
        sql::Dataset ids = p.db->select(QStringLiteral("SELECT IDID FROM %1 WHERE NUME LIKE ? ORDER BY IDID").arg(p.t), {l.pattern});
        QStringList got;
        for (ids.first(); !ids.eof(); ids.next())
            got.append(ids.value(0).toString());
        // An empty expected text stands for no match at all, as the join of an empty list is
        // empty.
        EXPECT_EQ(str(got.join(u',')), str(l.matches)) << str(l.pattern);
    }
    // Both sides of LIKE are given values, so the condition is the same for all ten records and
    // the count is either 10 or 0. The escaped percent sign stands for itself and matches the one
    // in 50%.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ? LIKE ? ESCAPE '!'").arg(p.t),
                           {QStringLiteral("50%"), QStringLiteral("50!%")}).toInt(), 10);
    // Were the escape ignored, 50 followed by anything would match 500.
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ? LIKE ? ESCAPE '!'").arg(p.t),
                           {QStringLiteral("500"), QStringLiteral("50!%")}).toInt(), 0);
}

// SQLite can take a double-quoted name that fits no column for a text. Here that would turn a
// misspelt column into a condition that silently holds or fails, so the statement must be refused.
TEST(SqlSemantics, DoubleQuotesAlwaysNameAColumn)
{
    People p;
    // The record's name is ROL, so if the quoted word were read as a text the statement would
    // succeed and return this row.
    p.add({1, QStringLiteral("ROL"), QVariant(), QVariant(), QVariant()});
    const QString message = errorOf([&] { p.db->select(QStringLiteral("SELECT * FROM %1 WHERE NUME = \"ROL\"").arg(p.t)); });
    EXPECT_TRUE(message.contains(QStringLiteral("\"ROL\""))) << str(message);
    EXPECT_TRUE(message.contains(QStringLiteral("Persoane.dbf"))) << str(message);
}

// Runs statements that must fail, each for a reason of its own, and looks in the message for the
// words that let a user find the cause. The messages are in Romanian, so the words looked for are
// too.
TEST(SqlSemantics, ErrorsNameTableAndColumn)
{
    People p;
    // One record is needed: an UPDATE over an empty table would have no value to refuse.
    p.add({1, QStringLiteral("A"), QVariant(), QVariant(), QVariant()});
    // Each case lists parts of the message and not the whole, so the wording around them can
    // change without breaking the test.
    struct Case {
        QString statement;
        QVariantList params;
        QStringList expected;
    };
    // Only the name is made here; no file is created for it.
    const QString missing = p.table(QStringLiteral("Lipsa.dbf"));
    // The numbers refused for IDID have 12 and 13 digits while the column holds 10. The texts
    // given to DATAN and SUP are neither a date nor a number. The statement with a question mark
    // and no value has to fail before it reads anything as null.
    const QList<Case> cases{
        {QStringLiteral("SELECT * FROM %1").arg(missing), {}, {QStringLiteral("Lipsa.dbf"), QStringLiteral("nu exista")}},
        {QStringLiteral("SELECT NUMEX FROM %1").arg(p.t), {}, {QStringLiteral("NUMEX"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("INSERT INTO %1 (IDID, BLA) VALUES (1, 2)").arg(p.t), {}, {QStringLiteral("BLA"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("UPDATE %1 SET NUMEX = 1").arg(p.t), {}, {QStringLiteral("NUMEX"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("SELEC * FROM %1").arg(p.t), {}, {QStringLiteral("sintaxa")}},
        {QStringLiteral("SELECT * FROM %1 WHERE IDID = ?").arg(p.t), {}, {QStringLiteral("valori")}},
        {QStringLiteral("UPDATE %1 SET IDID = ?").arg(p.t), {QVariant(123456789012.0)}, {QStringLiteral("IDID"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("INSERT INTO %1 (IDID) VALUES (?)").arg(p.t), {QVariant(1e12)}, {QStringLiteral("IDID"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("UPDATE %1 SET DATAN = ?").arg(p.t), {QStringLiteral("maine")}, {QStringLiteral("DATAN"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("UPDATE %1 SET SUP = ?").arg(p.t), {QStringLiteral("mult")}, {QStringLiteral("SUP"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("CREATE TABLE %1 (A CHAR(2))").arg(p.t), {}, {QStringLiteral("Persoane.dbf"), QStringLiteral("exista")}},
        {QStringLiteral("CREATE TABLE %1 (A BLOB)").arg(p.table(QStringLiteral("N.dbf"))), {}, {QStringLiteral("BLOB")}},
        {QStringLiteral("ALTER TABLE %1 DROP NUMEX").arg(p.t), {}, {QStringLiteral("NUMEX"), QStringLiteral("Persoane.dbf")}},
        {QStringLiteral("ALTER TABLE %1 ADD NUME CHAR(3)").arg(p.t), {}, {QStringLiteral("NUME"), QStringLiteral("exista")}},
    };
    for (const Case &c : cases) {
        // All cases go through execute, the SELECTs included, and use the same connection, so a
        // failure must also leave it fit for the next statement.
        const QString message = errorOf([&] { p.db->execute(c.statement, c.params); });
        for (const QString &e : c.expected)
            EXPECT_TRUE(message.contains(e)) << str(c.statement) << " -> " << str(message);
    }
    // Nothing of the failed statements reached the copy or the file.
    const QString check = QStringLiteral("SELECT COUNT(*), SUM(IDID = 1 AND DATAN IS NULL AND SUP IS NULL) FROM %1").arg(p.t);
    sql::Dataset copy = p.db->select(check);
    EXPECT_EQ(copy.value(0).toInt(), 1);
    // The comparison gives 1 for a record that is still as it was added, so the sum is 1 if IDID,
    // DATAN and SUP were all left alone.
    EXPECT_EQ(copy.value(1).toInt(), 1);
    sql::Database other;
    // scalar gives the first column, so the file is checked for the number of its records: none of
    // the refused INSERTs may have added one.
    EXPECT_EQ(other.scalar(check).toInt(), 1);
}

TEST(SqlSemantics, ADamagedFileIsAnErrorNamingIt)
{
    Folder f;
    const QString path = f.path(QStringLiteral("Cap9.dbf"));
    // Three kinds of damage: a few letters, too short for a header; 400 bytes of 0xFF, long enough
    // for a header but with nonsense in it; and an empty file. Each replaces the one before at the
    // same path, under the same connection.
    for (const QByteArray &bytes : {QByteArray("not a table"), QByteArray(400, '\xff'), QByteArray()}) {
        ASSERT_TRUE(testsupport::writeFile(path, bytes));
        const QString message = errorOf([&] { f.db->select(QStringLiteral("SELECT * FROM %1").arg(sql::table(path))); });
        EXPECT_TRUE(message.contains(QStringLiteral("Cap9.dbf"))) << str(message);
    }
}

TEST(SqlSemantics, AFailedMultiRowChangeLeavesTheTableAsItWas)
{
    People p;
    // SUP runs from 1 to 20, so its sum is 20 * 21 / 2 = 210.
    for (int i = 1; i <= 20; ++i)
        p.add({i, QStringLiteral("N%1").arg(i), i, QVariant(), QVariant()});
    const QString sumQuery = QStringLiteral("SELECT SUM(SUP), COUNT(*) FROM %1").arg(p.t);
    // Row 15 does not fit: nothing is written, in the copy or in the file.
    const QString message = errorOf([&] {
        // The other rows have values that fit. Had the 14 rows before the 15th been written before
        // the error, the sum would be 224.
        p.db->execute(QStringLiteral("UPDATE %1 SET SUP = CASE WHEN IDID = 15 THEN 1e12 ELSE SUP + 1 END").arg(p.t));
    });
    EXPECT_TRUE(message.contains(QStringLiteral("SUP"))) << str(message);
    EXPECT_EQ(p.db->scalar(sumQuery).toDouble(), 210.0);
    sql::Database other;
    // A second connection has nothing kept from the failed statement, so this shows that the file
    // was not changed either.
    EXPECT_EQ(other.scalar(sumQuery).toDouble(), 210.0);
    // The same for an INSERT ... SELECT whose last row does not fit.
    errorOf([&] {
        // The statement reads the table it adds to. Its first 19 rows fit and the value for IDID
        // 20 does not, so those 19 must not stay behind.
        p.db->execute(QStringLiteral("INSERT INTO %1 (IDID, SUP) SELECT IDID + 100, CASE WHEN IDID = 20 THEN 1e12 ELSE 1 END "
                                     "FROM %1").arg(p.t));
    });
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(p.t)).toInt(), 20);
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(p.t)).toInt(), 20);
}

// Follows one table from its creation to its drop, by two spellings of its name. The order of the
// steps matters: each statement works on the columns the one before left.
TEST(SqlSemantics, TableStatementsChangeTheFiles)
{
    Folder f;
    const QString path = f.path(QStringLiteral("Nou.dbf"));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), SUP DECIMAL(12,4), NUME CHAR(30), DATAA DATE)")
                      .arg(sql::table(path)));
    {
        // Reads the structure without the engine, from the file itself. The block closes the table
        // before the statements below change it.
        dbf::Table t = dbf::Table::open(path, dbf::OpenMode::ReadOnly);
        const dbf::Columns expected{dbf::Column::decimal(QStringLiteral("IDID"), 10),
                                    dbf::Column::decimal(QStringLiteral("SUP"), 12, 4),
                                    dbf::Column::character(QStringLiteral("NUME"), 30),
                                    dbf::Column::date(QStringLiteral("DATAA"))};
        EXPECT_EQ(t.columns(), expected);
    }
    // Any case of the file name names it.
    const QString upper = sql::table(f.path(QStringLiteral("NOU.DBF")));
    // The file was made as Nou.dbf and is named here as NOU.DBF. A row that went to another file
    // would be missing from the SELECT below, which uses the first spelling.
    f.db->execute(QStringLiteral("INSERT INTO %1 (IDID, NUME) VALUES (?, ?)").arg(upper), {7, QStringLiteral("x")});
    // Two changes in one statement, on a table that already has a record, whose other fields must
    // live through it.
    f.db->execute(QStringLiteral("ALTER TABLE %1 ADD ROL CHAR(9), DROP SUP").arg(upper));
    f.db->execute(QStringLiteral("CREATE INDEX IDID ON %1 (IDID)").arg(upper));
    sql::Dataset rows = f.db->select(QStringLiteral("SELECT * FROM %1").arg(sql::table(path)));
    // The added column comes last and SUP is gone; the others keep their order.
    EXPECT_EQ(rows.fieldNames(), (QStringList{QStringLiteral("IDID"), QStringLiteral("NUME"), QStringLiteral("DATAA"),
                                              QStringLiteral("ROL")}));
    EXPECT_EQ(rows.value(0).toInt(), 7);
    f.db->execute(QStringLiteral("UPDATE %1 SET ROL = ?").arg(upper), {QStringLiteral("12")});
    // ROL is a character column, so the 12 comes back as a text.
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT ROL FROM %1").arg(upper)).toString(), QStringLiteral("12"));
    f.db->execute(QStringLiteral("DROP TABLE %1").arg(upper));
    // The file is looked for under the name it was created with, though the drop used the other
    // spelling.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(errorOf([&] { f.db->select(QStringLiteral("SELECT * FROM %1").arg(upper)); }).contains(QStringLiteral("nu exista")));
    // With IF EXISTS a missing table is not an error; a throw here would fail the test.
    f.db->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(upper));
}

TEST(SqlSemantics, AWorkTableIsWrittenWithoutRedoLogOrJournalsAndDroppedWithItsFiles)
{
    People p;
    // The dates run from 2 to 31 January 2000, as i days are added to the first.
    for (int i = 1; i <= 30; ++i)
        p.add({i, QStringLiteral("N%1").arg(i), i, QDate(2000, 1, 1).addDays(i), QVariant()});
    // The work table lies in a folder of its own, so the files the People table leaves in its
    // folder do not get into the checks below.
    QTemporaryDir temp;
    const QString columns = QStringLiteral("(IDID DECIMAL(10,0), NUME CHAR(12), DATAN DATE)");
    // Copies the 30 people, renames 21 to 30 and deletes 1 to 5, so one run takes in an INSERT, an
    // UPDATE and a DELETE. 25 records are left.
    const auto fill = [&](const QString &file) {
        p.db->execute(QStringLiteral("INSERT INTO %1 SELECT IDID, NUME, DATAN FROM %2").arg(sql::table(file), p.t));
        p.db->execute(QStringLiteral("UPDATE %1 SET NUME = 'X' WHERE IDID > 20").arg(sql::table(file)));
        p.db->execute(QStringLiteral("DELETE FROM %1 WHERE IDID <= 5").arg(sql::table(file)));
    };
    // Looks for the side files by their endings. The index file, .hxi, is not among them and is
    // checked by itself.
    const auto sideFiles = [&] {
        return QDir(temp.path()).entryList({QStringLiteral("*.hxr"), QStringLiteral("*.hxj"), QStringLiteral("*.hxm")},
                                           QDir::Files);
    };
    const QString work = temp.filePath(QStringLiteral("Lucru0.dbf"));
    p.db->execute(QStringLiteral("CREATE TEMP TABLE %1 %2").arg(sql::table(work), columns));
    fill(work);
    // A search by key, which could make an index file; the check of .hxi below shows that none is
    // written for a work table's own connection.
    p.db->select(QStringLiteral("SELECT * FROM %1 WHERE IDID = 7").arg(sql::table(work)));
    EXPECT_TRUE(sideFiles().isEmpty()) << str(sideFiles().join(u' '));
    EXPECT_FALSE(QFile::exists(work + QStringLiteral(".hxi"))); // its index kept in memory
    // The file is whole for any reader; a rolled back transaction leaves it as it was.
    const QString check = QStringLiteral("SELECT COUNT(*), SUM(NUME = 'X'), MAX(DATAN) FROM %1").arg(sql::table(work));
    // 25 records after the delete, 10 of them named X, and the latest date is that of IDID 30: 30
    // days after 1 January, so the 31st.
    const auto expectRows = [&](sql::Database &on) {
        sql::Dataset r = on.select(check);
        EXPECT_EQ(r.value(0).toInt(), 25);
        EXPECT_EQ(r.value(1).toInt(), 10);
        EXPECT_EQ(r.value(2).toDate(), QDate(2000, 1, 31));
    };
    sql::Database other;
    expectRows(other);
    {
        // The transaction leaves this block without a commit, and its destructor rolls the DELETE
        // back.
        sql::Transaction tx(*p.db);
        p.db->execute(QStringLiteral("DELETE FROM %1").arg(sql::table(work)));
    }
    expectRows(*p.db);
    {
        sql::Transaction tx(*p.db);
        // IDID 6 is the first record left after the delete and was not renamed to X, so the count
        // of X stays 10.
        p.db->execute(QStringLiteral("UPDATE %1 SET NUME = 'Y' WHERE IDID = 6").arg(sql::table(work)));
        tx.commit();
    }
    // Apart from showing the committed value to another connection, this search by IDID is what
    // builds the index file expected below. It has to run before that check.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT NUME FROM %1 WHERE IDID = 6").arg(sql::table(work))).toString(),
              QStringLiteral("Y"));
    // Neither the transaction rolled back nor the one committed may have left a redo log or a
    // journal behind.
    EXPECT_TRUE(sideFiles().isEmpty()) << str(sideFiles().join(u' '));
    // Its drop takes the index file another connection's look-up built.
    EXPECT_TRUE(QFile::exists(work + QStringLiteral(".hxi")));
    p.db->execute(QStringLiteral("DROP TABLE %1").arg(sql::table(work)));
    EXPECT_FALSE(QFile::exists(work));
    EXPECT_FALSE(QFile::exists(work + QStringLiteral(".hxi")));
    // A table made again at the name, and any other in the folder, goes through the redo log.
    p.db->execute(QStringLiteral("CREATE TABLE %1 %2").arg(sql::table(work), columns));
    // The table now at this path was created without TEMP. The connection must have dropped its
    // note of the work table with the file, or these writes would go past the redo log.
    fill(work);
    EXPECT_TRUE(sideFiles().contains(QStringLiteral("halmex.hxr")));
    // The other connection read the earlier table at the same path and must now show the new one's
    // rows.
    expectRows(other);
}

TEST(SqlSemantics, OneStatementOverTablesOfTwoFolders)
{
    Folder f;
    // The subfolder has to be there before the CREATE TABLE that puts a file in it.
    QDir(f.dir.path()).mkpath(QStringLiteral("Temp"));
    const QString data = f.table(QStringLiteral("Cap2A.dbf"));
    const QString temp = f.table(QStringLiteral("Temp/Tmp1.dbf"));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), ANUL DECIMAL(6,0), TOT1 DECIMAL(12,0))").arg(data));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), ANUL DECIMAL(6,0), TOT1 DECIMAL(12,0))").arg(temp));
    // TOT1 is 100 to 500, in step with IDID, so the sums below tell which rows were copied.
    for (int i = 1; i <= 5; ++i)
        f.db->execute(QStringLiteral("INSERT INTO %1 VALUES (?, 2021, ?)").arg(data), {i, i * 100});
    // The source table stands both in the SELECT and in its subquery. TOT1 above 200 takes IDID 3,
    // 4 and 5.
    f.db->execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE IDID IN (SELECT IDID FROM %2 WHERE TOT1 > ?)")
                      .arg(temp, data), {200});
    // 300 + 400 + 500 = 1200.
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT SUM(TOT1) FROM %1").arg(temp)).toLongLong(), 1200);
    // Here the table changed and the table read lie in different folders the other way round. The
    // three rows copied are deleted, which leaves IDID 1 and 2.
    f.db->execute(QStringLiteral("DELETE FROM %1 WHERE IDID IN (SELECT IDID FROM %2)").arg(data, temp));
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(data)).toInt(), 2);
    // A DELETE without a condition empties the table but leaves its file, so the count below is 0
    // and not an error.
    f.db->execute(QStringLiteral("DELETE FROM %1").arg(temp));
    sql::Database other;
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(temp)).toInt(), 0);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(data)).toInt(), 2);
}

TEST(SqlSemantics, NamedAndPositionalValues)
{
    People p;
    p.add({1, QStringLiteral("Ana"), 1.5, QDate(2020, 5, 1), QStringLiteral("NU")});
    QVariantMap named{{QStringLiteral(":ID"), 1}, {QStringLiteral("ANUL"), QStringLiteral("NU")}};
    EXPECT_EQ(p.db->scalar(QStringLiteral("SELECT NUME FROM %1 WHERE IDID = ?").arg(p.t), {1}).toString(), QStringLiteral("Ana"));
    // The values are found by name, so they can be bound in any order. All three names must have a
    // value before exec.
    sql::Query q(*p.db, QStringLiteral("UPDATE %1 SET SUP = :SUP WHERE IDID = :ID AND ANULAT = :ANUL").arg(p.t));
    q.bindValue(QStringLiteral(":SUP"), 2.25);
    // The name is given without its colon here and with it on the lines around; both must reach
    // the same place in the statement.
    q.bindValue(QStringLiteral("ID"), 1);
    q.bindValue(QStringLiteral(":ANUL"), QStringLiteral("NU"));
    EXPECT_EQ(q.exec(), 1);
    // The values stay bound after a run. The record now holds 2.25 already and still counts, as
    // the result is the number of rows matched.
    EXPECT_EQ(q.exec(), 1); // run again with the same values
    sql::Query missing(*p.db, QStringLiteral("SELECT * FROM %1 WHERE IDID = :ID AND NUME = :NUME").arg(p.t));
    missing.bindValue(QStringLiteral(":ID"), 1);
    // A name left without a value must stop the query and be named in the message. Taken as null,
    // it would quietly return no rows.
    EXPECT_TRUE(errorOf([&] { missing.open(); }).contains(QStringLiteral(":NUME")));
    Q_UNUSED(named);
}

// A wide UPDATE, with 242 columns set and two more values in its condition, so 244 values have to
// keep their places.
TEST(SqlSemantics, ManyColumnsInOneUpdate)
{
    Folder f;
    const QString t = f.table(QStringLiteral("Cap7.dbf"));
    QStringList defs{QStringLiteral("IDID DECIMAL(10,0)"), QStringLiteral("ANUL DECIMAL(6,0)")};
    QStringList sets;
    QVariantList values;
    // Two columns at each step: 2 + 2 * 121 = 244 in all.
    for (int i = 1; i <= 121; ++i) {
        defs.append(QStringLiteral("SEMI%1 DECIMAL(10,0)").arg(i));
        defs.append(QStringLiteral("SEMII%1 DECIMAL(10,0)").arg(i));
    }
    f.db->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(t, defs.join(u',')));
    // Both records have IDID 1, so only ANUL tells them apart and both parts of the condition are
    // needed.
    f.db->execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (1, 2020), (1, 2021)").arg(t));
    for (int i = 1; i <= 121; ++i) {
        sets.append(QStringLiteral("SEMI%1 = ?").arg(i));
        sets.append(QStringLiteral("SEMII%1 = ?").arg(i));
        // The values go in the order of the question marks: SEMI gets i and SEMII its double, so a
        // value shifted by one place would show.
        values << i << i * 2;
    }
    // The last two belong to the WHERE and have to come after all the values being set.
    values << 1 << 2021;
    EXPECT_EQ(f.db->execute(QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?").arg(t, sets.join(u',')), values), 1);
    sql::Database other;
    sql::Dataset row = other.select(QStringLiteral("SELECT * FROM %1 WHERE ANUL = 2021").arg(t));
    ASSERT_EQ(row.fieldCount(), 244);
    // The last column set: 2 * 121 = 242.
    EXPECT_EQ(row.value(QStringLiteral("SEMII121")).toInt(), 242);
    // The record of 2020 was not matched, so its field is still blank, which turns into 0.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SEMI5 FROM %1 WHERE ANUL = 2020").arg(t)).toInt(), 0 * 1);
}

// A write stores only the fields whose bytes change. One that moves no key leaves the header as
// it was while its date is today's (every reader reads the record anew); one that moves a key
// moves the change counter, so that readers keeping keys look again. A table widened by another
// program is written with its new fields.
TEST(SqlSemantics, UpdatesOfUnchangedValuesAndOfAWidenedTable)
{
    People p;
    p.add({1, QStringLiteral("Ana"), 5, QVariant(), QVariant()});
    const QString file = p.path(QStringLiteral("Persoane.dbf"));
    // The counter, the whole file and the size of the redo log are taken before the first update.
    // Each of them shows a different kind of needless write.
    const quint32 before = dbf::readStamp(file).counter;
    const QByteArray bytesBefore = testsupport::readFile(file);
    const qint64 logBefore = QFileInfo(p.path(QStringLiteral("halmex.hxr"))).size();
    // Values equal to the record's own: the row counts as matched, nothing is written or logged,
    // in a statement alone and in a transaction.
    EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 SET NUME = ?, SUP = ? WHERE IDID = 1").arg(p.t),
                            {QStringLiteral("Ana"), 5}),
              1);
    {
        // Inside a transaction the write is put off until the commit, so the commit too must find
        // that there is nothing to write.
        sql::Transaction tx(*p.db);
        EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 SET SUP = SUP WHERE IDID = 1").arg(p.t)), 1);
        tx.commit();
    }
    const quint32 afterSame = dbf::readStamp(file).counter;
    EXPECT_EQ(afterSame, before);
    // Comparing the whole file also covers the header, so not even the date or the counter was
    // written again.
    EXPECT_EQ(testsupport::readFile(file), bytesBefore);
    EXPECT_EQ(QFileInfo(p.path(QStringLiteral("halmex.hxr"))).size(), logBefore);
    sql::Database other;
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 1").arg(p.t)).toDouble(), 5.0);
    EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 SET NUME = ?, SUP = ? WHERE IDID = 1").arg(p.t),
                            {QStringLiteral("Ana"), 7.25}),
              1);
    // The first 32 bytes of a .dbf file are its fixed header, before the column descriptions. The
    // name is given again unchanged and SUP is not used as a key, so the header stays. This counts
    // on both writes falling on the same day.
    EXPECT_EQ(testsupport::readFile(file).left(32), bytesBefore.left(32));
    sql::Dataset row = other.select(QStringLiteral("SELECT NUME, SUP FROM %1 WHERE IDID = 1").arg(p.t));
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(row.value(1).toDouble(), 7.25);

    // A header dated another day gets today's date with the next write.
    {
        // The date is changed behind the engine's back, straight in the file; it takes the three
        // bytes after the first one. The block closes the file before the next statement.
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
        raw.seek(1);
        raw.write(QByteArray("\x65\x01\x01", 3)); // 2001-01-01
    }
    EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 SET SUP = 7.5 WHERE IDID = 1").arg(p.t)), 1);
    // The file is opened anew to read the date from it. SUP is no key here either, so it is the
    // old date alone that makes the header be written.
    EXPECT_EQ(dbf::Table::open(file, dbf::OpenMode::ReadOnly).lastUpdate(), QDate::currentDate());

    const quint32 beforeKey = dbf::readStamp(file).counter;
    EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 SET IDID = 2 WHERE IDID = 1").arg(p.t)), 1);
    // IDID has been searched by, so its change moves a key, and the counter must go up for readers
    // that keep keys.
    EXPECT_GT(dbf::readStamp(file).counter, beforeKey);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 2").arg(p.t)).toDouble(), 7.5);
    // This connection has found IDID 1 before. Keys kept from then would still lead to the record,
    // which now has IDID 2.
    EXPECT_TRUE(other.scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 1").arg(p.t)).isNull());

    // The column is added by the other connection, while this one has already worked with the
    // narrower table.
    other.execute(QStringLiteral("ALTER TABLE %1 ADD ROL CHAR(9)").arg(p.t));
    // One new field and one old one in the same statement: a write that used the old record layout
    // would miss ROL or put SUP in the wrong place.
    EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 SET ROL = ?, SUP = ? WHERE IDID = 2").arg(p.t),
                            {QStringLiteral("R1"), 8}),
              1);
    sql::Dataset widened = other.select(QStringLiteral("SELECT NUME, SUP, ROL FROM %1 WHERE IDID = 2").arg(p.t));
    EXPECT_EQ(widened.value(0).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(widened.value(1).toDouble(), 8.0);
    EXPECT_EQ(widened.value(2).toString(), QStringLiteral("R1"));
}

// An UPDATE ... FROM a work table of the connection, as the land rebuild writes a locality:
// the rows it names get the new values and keep their other fields, the rows whose values stay
// are not written, and a record another program changed since the last statement is seen.
TEST(SqlSemantics, UpdateFromAWorkTable)
{
    People p;
    for (int id = 1; id <= 6; ++id)
        p.add({id, QStringLiteral("N%1").arg(id), id, QDate(2000, 1, id), QStringLiteral("NU")});
    sql::Database other;
    // Made by another connection after this one's last statement. If the update below wrote back a
    // record it had kept, this name would be lost.
    other.execute(QStringLiteral("UPDATE %1 SET NUME = 'Alt' WHERE IDID = 4").arg(p.t));
    p.db->execute(QStringLiteral("CREATE TEMP TABLE W (IDID INTEGER PRIMARY KEY, SUP INTEGER)"));
    // Four kinds of row: 2 and 4 bring new values, 3 brings the value its record already has, and
    // 9 fits no record.
    p.db->execute(QStringLiteral("INSERT INTO W VALUES (2, 20), (3, 3), (4, 40), (9, 90)"));
    const QString file = p.path(QStringLiteral("Persoane.dbf"));
    // Read after the other connection's change, so any difference found later comes from the
    // update alone.
    const QByteArray before = testsupport::readFile(file);
    // Counts the rows matched, 2, 3 and 4, although the record of 3 needs no write.
    EXPECT_EQ(p.db->execute(QStringLiteral("UPDATE %1 AS A SET SUP = W.SUP FROM W WHERE A.IDID = W.IDID").arg(p.t)), 3);
    sql::Dataset rows = other.select(QStringLiteral("SELECT IDID, NUME, SUP, DATAN, ANULAT FROM %1 ORDER BY IDID").arg(p.t));
    const QList<int> sup{1, 20, 3, 40, 5, 6};
    for (int i = 0; i < 6; rows.next(), ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.value(0).toInt(), i + 1);
        // IDID 4 must have both changes: the other connection's name and, in the next check, the
        // new SUP.
        EXPECT_EQ(rows.value(1).toString(), i == 3 ? QStringLiteral("Alt") : QStringLiteral("N%1").arg(i + 1));
        EXPECT_EQ(rows.value(2).toInt(), sup[i]);
        EXPECT_EQ(rows.value(3).toDate(), QDate(2000, 1, i + 1));
        EXPECT_EQ(rows.value(4).toString(), QStringLiteral("NU"));
    }
    // The record of IDID 3 kept its bytes: only those of 2 and 4 (and the header) differ.
    const QByteArray after = testsupport::readFile(file);
    // The records are compared by their place in the file, which makes sense only if the file has
    // not grown or shrunk.
    ASSERT_EQ(after.size(), before.size());
    const dbf::Table t = dbf::Table::open(file);
    // Records count from 0, so 1 and 3 are IDID 2 and 4. For those two the bytes must differ, and
    // for the others they must be the same. Record r begins after the header and r whole records.
    for (qint64 r = 0; r < 6; ++r)
        EXPECT_EQ(after.mid(t.headerLength() + r * t.recordLength(), t.recordLength())
                      == before.mid(t.headerLength() + r * t.recordLength(), t.recordLength()),
                  r != 1 && r != 3)
            << r;
}
