/*
 * Exercises the table store against real files in a temporary folder. A typical test creates a
 * table through Table, or writes bytes made by rawdbf::build, and then checks both what a handle
 * reads back and what the raw file holds. Going to the bytes matters because a reader and a writer
 * with the same mistake would still agree with each other. Refusals are checked through their
 * message text, caught by errorOf. Several tests close a handle, or end the block that owns it,
 * before the next step, since exclusive opening fails while another handle holds the table.
 */
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/Table.h"
#include "tests/platform/dbf/RawTable.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using dbf::Column;
using dbf::OpenMode;
using dbf::Table;

namespace {

// GoogleTest builds a new fixture object for each test, so tests share no files and may reuse
// names such as Cap2B.dbf or Log.dbf.
class DbfTable : public ::testing::Test {
protected:
    // The folder and what is in it go away with the fixture. Handles declared in a test body are
    // destroyed earlier, so they are closed by then.
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }

    // Tests address these columns by position: 0 IDID, 1 NUME, 2 SUP, 3 DATAN, 4 PRET. The widths
    // add up to 49, and the deletion mark makes a record 50 bytes. Changing the list shifts the
    // indexes and byte offsets used further down.
    static dbf::Columns sampleColumns()
    {
        return {Column::decimal("IDID", 10), Column::character("NUME", 12), Column::decimal("SUP", 10, 4),
                Column::date("DATAN"), Column::decimal("PRET", 9, 2)};
    }

    // The error text of the call, or an empty string when it did not fail.
    template <typename F>
    static QString errorOf(F &&call)
    {
        // Only platform::Error is turned into text. Another exception type passes through and
        // fails the test, so it cannot be taken for an expected refusal.
        try {
            call();
        } catch (const platform::Error &e) {
            return e.message();
        }
        // Empty means success here, so a check that a call was refused needs non-empty text or a
        // fragment of the message.
        return {};
    }
};

TEST_F(DbfTable, WritesDbaseFourHeaderAndReadsValuesBack)
{
    {
        // The inner block ends the writer's life before the file is read as bytes, so the checks
        // below see the finished file.
        Table t = Table::create(file("Cap1.dbf"), sampleColumns());
        t.append({qint64(7), QStringLiteral("Şt Ţuţă îâ"), 1.25, QDate(2024, 2, 29), 12.5});
        // Invalid variants stand for missing values and must come back as null. The blanks around
        // the name show which side is trimmed.
        t.append({qint64(8), QStringLiteral("  Ion  "), QVariant(), QVariant(), QVariant()});
        // Three values are given for no column beyond the text: a row may be shorter than the
        // column list, and this text is longer than its 12 bytes.
        t.append({qint64(-9), QStringLiteral("prea lung pentru campul lui")});
    }
    const QByteArray bytes = testsupport::readFile(file("Cap1.dbf"));
    // A 32-byte file header, 32 bytes for each of the five fields and one terminator byte give
    // 193.
    const int headerLength = 32 + 32 * 5 + 1;
    const int recordLength = 1 + 10 + 12 + 10 + 8 + 9;
    // 193 bytes of header, three records of 50 and the end marker make 344. This is an ASSERT
    // because the indexing below would run outside a shorter file.
    ASSERT_EQ(bytes.size(), headerLength + 3 * recordLength + 1);
    EXPECT_EQ(quint8(bytes[0]), 0x03);
    const QDate today = QDate::currentDate();
    // The year is kept in one byte as an offset from 1900, so 2024 is stored as 124.
    EXPECT_EQ(quint8(bytes[1]), today.year() - 1900);
    EXPECT_EQ(quint8(bytes[2]), today.month());
    EXPECT_EQ(quint8(bytes[3]), today.day());
    EXPECT_EQ(quint8(bytes[4]), 3);
    // Lengths are stored low byte first: 193 is the bytes 193 and 0.
    EXPECT_EQ(quint8(bytes[8]) | (quint8(bytes[9]) << 8), headerLength);
    EXPECT_EQ(quint8(bytes[10]) | (quint8(bytes[11]) << 8), recordLength);
    EXPECT_EQ(quint8(bytes[28]), 0);
    EXPECT_EQ(quint8(bytes[29]), 0xC8);
    EXPECT_EQ(bytes[headerLength - 1], 0x0D);
    EXPECT_EQ(bytes.back(), 0x1A);
    // One whole record: a blank as the deletion mark, the number right-aligned in 10, the text at
    // one byte per letter padded to 12, SUP with its four decimals, the date as eight digits, and
    // PRET with two decimals. The first letters are written as escapes so that the expected bytes
    // do not depend on the encoding of the source.
    EXPECT_EQ(bytes.mid(headerLength, recordLength),
              QByteArray("         7") .prepend(' ') + QByteArray("\xAAt \xDEu\xFE\xE3 \xEE\xE2  ") + QByteArray("    1.2500")
                  + "20240229" + "    12.50");
    // Names and types of the descriptors.
    EXPECT_EQ(bytes.mid(32, 4), "IDID");
    // The type letter follows the 11 bytes of the name, and the width is at offset 16 of the
    // descriptor. The second descriptor starts at 64.
    EXPECT_EQ(bytes[32 + 11], 'N');
    EXPECT_EQ(quint8(bytes[32 + 16]), 10);
    EXPECT_EQ(bytes[64 + 11], 'C');

    // The name differs in case from the one created, so this also checks that opening ignores
    // case.
    Table t = Table::open(file("CAP1.DBF"), OpenMode::ReadOnly);
    ASSERT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.columns(), sampleColumns());
    EXPECT_EQ(t.lastUpdate(), today);
    const dbf::Record r0 = t.read(0);
    EXPECT_FALSE(r0.deleted);
    // The type is checked as well as the value: a column without decimals gives a 64-bit integer,
    // one with decimals a double.
    EXPECT_EQ(r0.values[0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(r0.values[0].toLongLong(), 7);
    EXPECT_EQ(r0.values[1].toString(), QStringLiteral("Şt Ţuţă îâ"));
    EXPECT_EQ(r0.values[2].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r0.values[2].toDouble(), 1.25);
    EXPECT_EQ(r0.values[3].toDate(), QDate(2024, 2, 29));
    const dbf::Record r1 = t.read(1);
    EXPECT_EQ(r1.values[1].toString(), QStringLiteral("  Ion")); // leading blanks kept, trailing trimmed
    EXPECT_TRUE(r1.values[2].isNull());
    EXPECT_TRUE(r1.values[3].isNull());
    EXPECT_TRUE(r1.values[4].isNull());
    const dbf::Record r2 = t.read(2);
    EXPECT_EQ(r2.values[0].toLongLong(), -9);
    // Text too long for its column is cut, not refused: the first 12 characters are kept. Numbers
    // are treated differently, as the next test shows.
    EXPECT_EQ(r2.values[1].toString(), QStringLiteral("prea lung pe"));
    EXPECT_FALSE(r2.values[1].isNull());
    // Column names are looked up without regard to case, and an unknown name gives -1 instead of
    // an error.
    EXPECT_EQ(t.columnIndex("datan"), 3);
    EXPECT_EQ(t.columnIndex("NIMIC"), -1);
}

TEST_F(DbfTable, FormatsNumbersAndRefusesWhatDoesNotFit)
{
    struct Case {
        int width, decimals;
        QVariant value;
        const char *stored; // nullptr: refused
    };
    // Rounding happens before the width check: 999.995 becomes 1000.00, seven characters for a
    // width of six, and is refused, while 999.994 fits as 999.99. Halves are rounded as the
    // decimal number reads, so 1.005 gives 1.01 although the nearest double lies slightly below
    // it. A minus sign takes a place, so -1000 does not fit in four, and a value that rounds to
    // zero loses its sign.
    const Case cases[] = {
        {5, 0, qint64(12), "   12"},
        {5, 0, qint64(99999), "99999"},
        {5, 0, qint64(100000), nullptr},
        {4, 0, -999, "-999"},
        {4, 0, -1000, nullptr},
        {6, 2, 3.14159, "  3.14"},
        {6, 2, -1.5, " -1.50"},
        {6, 2, 1.005, "  1.01"},
        {6, 2, 2.675, "  2.68"},
        {6, 0, 2.5, "     3"},
        {6, 2, -0.001, "  0.00"},
        {6, 2, 999.995, nullptr},
        {6, 2, 999.994, "999.99"},
        {6, 2, QStringLiteral("2.5"), "  2.50"},
        {6, 2, QStringLiteral(" "), "      "},
        {6, 2, QStringLiteral("doi"), nullptr},
        {6, 2, 7, "  7.00"},
        {12, 0, qint64(123456789012), "123456789012"},
        {12, 0, 1e300, nullptr},
        {12, 0, std::numeric_limits<double>::quiet_NaN(), nullptr},
    };
    for (const Case &c : cases) {
        // The loop variable is a reference into the array, so subtracting the array gives the
        // row's index and with it a separate file per row. A copy in the loop would break this.
        const QString name = file(QStringLiteral("n%1.dbf").arg(&c - cases));
        Table t = Table::create(name, {Column::decimal("V", c.width, c.decimals)});
        const QString error = errorOf([&] { t.append({c.value}); });
        if (!c.stored) {
            // The message has to name both the column and the file, and the refused append must
            // not leave a record behind.
            EXPECT_TRUE(error.contains(QStringLiteral("\"V\""))) << c.value.toString().toStdString();
            EXPECT_TRUE(error.contains(name)) << error.toStdString();
            EXPECT_EQ(t.recordCount(), 0);
            continue;
        }
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // The first byte of a raw record is the deletion mark, so the field starts at 1.
        EXPECT_EQ(t.readRaw(0).mid(1), QByteArray(c.stored)) << c.value.toString().toStdString();
    }
}

TEST_F(DbfTable, ReadsForeignFieldBytes)
{
    struct Case {
        char type;
        int width, decimals;
        QByteArray bytes;
        QVariant expected; // invalid: null
    };
    // Unreadable content gives null instead of an error: asterisks, zero bytes, or a date with
    // month 13. What is in the field outweighs the declared decimals, so 1.50 in a column with
    // none is still read as 1.5. Values with zero bytes pass their length explicitly, as the
    // literal would otherwise end at the first one.
    const Case cases[] = {
        {'N', 6, 0, "  -42 ", qint64(-42)},
        {'N', 6, 0, "      ", {}},
        {'N', 6, 0, "******", {}},
        {'N', 6, 2, "  1.50", 1.5},
        {'N', 6, 0, "  1.50", 1.5},
        {'N', 6, 0, QByteArray("\0\0\0\0\0\0", 6), {}},
        {'F', 8, 3, "   1.250", 1.25},
        {'D', 8, 0, "20200102", QDate(2020, 1, 2)},
        {'D', 8, 0, "00000000", {}},
        {'D', 8, 0, "        ", {}},
        {'D', 8, 0, "20201341", {}},
        {'L', 1, 0, "T", true},
        {'L', 1, 0, "n", false},
        {'L', 1, 0, "?", {}},
        {'C', 4, 0, QByteArray("ab\0\0", 4), QStringLiteral("ab")},
    };
    for (const Case &c : cases) {
        const QString name = file(QStringLiteral("f%1.dbf").arg(&c - cases));
        // The blank in front is the deletion mark. The field bytes must be exactly as long as the
        // declared width, or the record would not match the record length in the header.
        ASSERT_TRUE(testsupport::writeFile(
            name, rawdbf::build({{"V", c.type, c.width, c.decimals}}, {QByteArray(" ") + c.bytes})));
        Table t = Table::open(name, OpenMode::ReadOnly);
        const QVariant v = t.read(0).values[0];
        if (!c.expected.isValid())
            EXPECT_TRUE(v.isNull()) << c.bytes.toStdString();
        else
            EXPECT_EQ(v, c.expected) << c.bytes.toStdString();
    }
}

TEST_F(DbfTable, ReadsLevelSevenAndFoxProFiles)
{
    // With level7 set, the builder starts the descriptors at 68 instead of 32, makes them 48 bytes
    // long and gives names 32 bytes. The 22-letter name below could not be held in the older 11.
    rawdbf::Options seven;
    seven.version = 0x04;
    seven.level7 = true;
    ASSERT_TRUE(testsupport::writeFile(
        file("seven.dbf"),
        rawdbf::build({{"DENUMIRE_LUNGA_DE_CAMP", 'C', 5}, {"OK", 'L', 1}, {"VAL", 'F', 8, 2}},
                      {QByteArray(" abc  T    2.50"), QByteArray("*xy   F        ")}, seven)));
    Table t = Table::open(file("seven.dbf"), OpenMode::ReadOnly);
    ASSERT_EQ(t.columns().size(), 3);
    EXPECT_EQ(t.columns()[0].name, QStringLiteral("DENUMIRE_LUNGA_DE_CAMP"));
    EXPECT_EQ(t.columns()[1].type, dbf::ColumnType::Logical);
    // The 15 bytes split into the mark, 5 of text, 1 logical and 8 of number.
    EXPECT_EQ(t.read(0).values, (QVariantList{QStringLiteral("abc"), true, 2.5}));
    const dbf::Record second = t.read(1);
    // A deleted record can still be read and its values decoded; only the flag tells it apart.
    EXPECT_TRUE(second.deleted);
    EXPECT_EQ(second.values[1], QVariant(false));
    EXPECT_TRUE(second.values[2].isNull());

    rawdbf::Options fox;
    // Only the version byte differs here. The descriptors keep the 32-byte layout.
    fox.version = 0x30;
    ASSERT_TRUE(testsupport::writeFile(file("fox.dbf"), rawdbf::build({{"A", 'C', 2}}, {QByteArray(" hi")}, fox)));
    EXPECT_EQ(Table::open(file("fox.dbf")).read(0).values[0], QVariant(QStringLiteral("hi")));
}

TEST_F(DbfTable, DamagedAndUnknownFilesGiveAClearError)
{
    const QList<rawdbf::Field> fields = {{"IDID", 'N', 10}, {"NUME", 'C', 20}};
    const QByteArray record = QByteArray(" ") + QByteArray(10, '1') + QByteArray(20, 'x');
    // The valid starting file is 160 bytes: a header of 97, two records of 31 and the end marker.
    // The offsets and cuts in the cases depend on these sizes.
    const QByteArray good = rawdbf::build(fields, {record, record});
    QList<rawdbf::Field> manyFields;
    // 2000 fields give a header of 64033 bytes, which still fits the 16-bit length. The file is
    // therefore consistent, and the number of fields is the reason for refusing it.
    for (int i = 0; i < 2000; ++i)
        manyFields.append({"F" + QByteArray::number(i), 'C', 1});
    // Takes the array by value, so the changed byte goes into a copy and the good file stays
    // usable for the next row.
    auto withByte = [](QByteArray b, int at, char v) {
        b[at] = v;
        return b;
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *mentions;
    };
    // Most rows spoil one thing in the good file. Setting byte 9 to 0x7F claims a header of 32609
    // bytes; 4 and 0 in bytes 8 and 9 claim one of 4. Cutting 20 bytes leaves one whole record and
    // part of the second, and cutting 63 leaves just the 97 bytes of header. Moving the header
    // length by 32 or by -1 makes it disagree with the two descriptors.
    const Case cases[] = {
        {"empty file", QByteArray(), "antetul"},
        {"truncated header", good.left(20), "antetul"},
        {"descriptors past the end", good.left(50), "antetul"},
        {"header length past the end", withByte(good, 9, char(0x7F)), "antetul"},
        {"header length too small", withByte(withByte(good, 8, 4), 9, 0), "antetul"},
        {"record length disagrees", withByte(good, 10, 40), "lungimea inregistrarii"},
        {"not a dBase file", QByteArray("PK\x03\x04") + QByteArray(200, 'z'), "nu este o tabela dBase"},
        {"encrypted", withByte(good, 15, 1), "criptata"},
        {"memo field", rawdbf::build({{"OBS", 'M', 10}}, {}), "\"OBS\""},
        {"field width zero", rawdbf::build({{"A", 'C', 0}}, {}), "\"A\""},
        {"date of odd width", rawdbf::build({{"D1", 'D', 6}}, {}), "\"D1\""},
        {"nameless field", rawdbf::build({{"", 'C', 3}}, {}), "nu are nume"},
        {"cut inside the records", good.left(good.size() - 20), "mai scurt decat cele 2 inregistrari"},
        {"cut to the header", good.left(good.size() - 63), "mai scurt decat cele 2 inregistrari"},
        {"header length one field too long", withByte(good, 8, char(good[8] + 32)), "lungimea antetului"},
        {"header length shorter than the fields", withByte(good, 8, char(good[8] - 1)), "lungimea antetului"},
        {"more fields than a table may have", rawdbf::build(manyFields, {}), "255"},
    };
    for (const Case &c : cases) {
        const QString name = file(QStringLiteral("bad%1.dbf").arg(&c - cases));
        ASSERT_TRUE(testsupport::writeFile(name, c.bytes));
        const QString error = errorOf([&] { Table::open(name, OpenMode::ReadOnly); });
        // The path must be in the message for damaged files too, together with the fragment that
        // tells this kind of damage from the others.
        EXPECT_TRUE(error.contains(name)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mentions))) << c.what << ": " << error.toStdString();
    }
    EXPECT_TRUE(errorOf([&] { Table::open(file("absent.dbf")); }).contains(QStringLiteral("nu exista")));
}

TEST_F(DbfTable, OpensForeignFilesAndTrustsWhatTheFileHolds)
{
    const QList<rawdbf::Field> fields = {{"IDID", 'N', 4}};
    const QList<QByteArray> records = {" 0001", " 0002", " 0003"};
    struct Case {
        const char *what;
        rawdbf::Options options;
        qint64 count;
    };
    rawdbf::Options junk;
    junk.afterEnd = QByteArray(23, 'j');
    rawdbf::Options noMarker;
    noMarker.endMarker = false;
    rawdbf::Options padded;
    padded.headerPadding = 1;
    rawdbf::Options countTooLow;
    countTooLow.countDelta = -1;
    // The count in the header decides how many records there are, not the file size. With a count
    // of 2 over three stored records the third is not seen, and the append below takes its place
    // at index 2.
    const Case cases[] = {
        {"bytes after the end marker", junk, 3},
        {"no end marker", noMarker, 3},
        {"count smaller than the file", countTooLow, 2},
        {"a zero byte after the field terminator", padded, 3},
    };
    for (const Case &c : cases) {
        const QString name = file(QStringLiteral("foreign%1.dbf").arg(&c - cases));
        ASSERT_TRUE(testsupport::writeFile(name, rawdbf::build(fields, records, c.options)));
        Table t = Table::open(name);
        EXPECT_EQ(t.recordCount(), c.count) << c.what;
        // Appending goes right after the records the header counts, and ends the file properly.
        const qint64 at = t.append({qint64(9)});
        EXPECT_EQ(at, c.count) << c.what;
        // A second handle reads the header anew, so this checks what reached the file, not what
        // the first handle remembers.
        Table again = Table::open(name, OpenMode::ReadOnly);
        EXPECT_EQ(again.recordCount(), c.count + 1) << c.what;
        EXPECT_EQ(again.read(at).values[0].toLongLong(), 9) << c.what;
        // Records are 5 bytes here. For three records and a 65-byte header, the marker after the
        // append belongs at 65 + 4 * 5 = 85. The header length is taken from the handle because
        // one case has a padding byte.
        EXPECT_EQ(testsupport::readFile(name).at(again.headerLength() + (c.count + 1) * 5), 0x1A) << c.what;
    }
}

TEST_F(DbfTable, RecordsPastTheHeadersCountAreFoundUpToTheEndMarker)
{
    const QList<rawdbf::Field> fields = {{"IDID", 'N', 4}};
    const QList<QByteArray> records = {" 0001", " 0302", "*0400", " 0003"};
    struct Case {
        const char *what;
        int countDelta;
        QByteArray afterEnd;
        qsizetype past;
        qint64 largest;
    };
    // A delta of -3 leaves one of four records counted. The other three are found, and the deleted
    // one counts as well, which is why the largest value is 400. In the first and last rows 0999
    // lies behind the end marker and must not be found.
    const Case cases[] = {
        {"all counted", 0, QByteArray(" 0999"), 0, 0},
        {"three past the count, one deleted", -3, {}, 3, 400},
        {"one past the count, then the marker and junk", -1, QByteArray(" 0999"), 1, 3},
    };
    for (const Case &c : cases) {
        const QString name = file(QStringLiteral("past%1.dbf").arg(&c - cases));
        rawdbf::Options options;
        options.countDelta = c.countDelta;
        options.afterEnd = c.afterEnd;
        ASSERT_TRUE(testsupport::writeFile(name, rawdbf::build(fields, records, options)));
        EXPECT_EQ(dbf::RecordsPastCount(name).size(), c.past) << c.what;
        // The column name is matched without regard to case. A column the table lacks gives 0, the
        // same as no records past the count.
        EXPECT_EQ(dbf::LargestPastCount(name, QStringLiteral("idid")), c.largest) << c.what;
        EXPECT_EQ(dbf::LargestPastCount(name, QStringLiteral("NONE")), 0) << c.what;
    }
}

TEST_F(DbfTable, ProductionIndexFlagIsIgnoredForReadingAndClearedAtTheFirstWrite)
{
    rawdbf::Options indexed;
    indexed.mdxFlag = 1;
    ASSERT_TRUE(testsupport::writeFile(file("Cap3.dbf"), rawdbf::build({{"IDID", 'N', 4}}, {" 0001"}, indexed)));
    // The index file's name differs in case from the table's, and it still has to be found when
    // the flag is cleared.
    ASSERT_TRUE(testsupport::writeFile(file("CAP3.MDX"), "index"));
    Table t = Table::open(file("Cap3.dbf"));
    EXPECT_TRUE(t.productionIndexFlag());
    EXPECT_EQ(t.read(0).values[0].toLongLong(), 1);
    // Opening for writing and reading a record must leave the index alone; only the update below
    // removes it and zeroes header byte 28.
    EXPECT_TRUE(QFile::exists(file("CAP3.MDX")));
    t.update(0, {qint64(2)});
    EXPECT_EQ(testsupport::readFile(file("Cap3.dbf")).at(28), 0);
    EXPECT_FALSE(QFile::exists(file("CAP3.MDX")));
}

TEST_F(DbfTable, ClearMdxFlagActsOnlyOnTablesItCanOpen)
{
    rawdbf::Options indexed;
    indexed.mdxFlag = 1;
    const QByteArray table = rawdbf::build({{"IDID", 'N', 4}}, {" 0001"}, indexed);
    ASSERT_TRUE(testsupport::writeFile(file("Cap9.DBF"), table));
    ASSERT_TRUE(testsupport::writeFile(file("cap9.mdx"), "index"));
    EXPECT_TRUE(dbf::clearMdxFlag(file("Cap9.DBF")));
    EXPECT_EQ(testsupport::readFile(file("Cap9.DBF")).at(28), 0);
    EXPECT_FALSE(QFile::exists(file("cap9.mdx")));
    EXPECT_TRUE(dbf::clearMdxFlag(file("Cap9.DBF"))); // no index file left: no error

    // The content is the same valid table, so only the file name can be the reason for the
    // refusal. The file must stay as it was, byte for byte.
    ASSERT_TRUE(testsupport::writeFile(file("Raport.xls"), table));
    EXPECT_FALSE(dbf::clearMdxFlag(file("Raport.xls")));
    EXPECT_EQ(testsupport::readFile(file("Raport.xls")), table);
    EXPECT_FALSE(dbf::clearMdxFlag(file("Lipsa.dbf")));

    ASSERT_TRUE(testsupport::writeFile(file("Blocat.dbf"), table));
    ASSERT_TRUE(testsupport::writeFile(file("Blocat.mdx"), "index"));
    QFile::setPermissions(file("Blocat.dbf"), QFile::ReadOwner);
    // The permission change has no effect for a user such as root, so the test first tries to open
    // the file for writing and skips the checks if that works.
    if (!QFile(file("Blocat.dbf")).open(QIODevice::ReadWrite)) { // not when rights ignore permissions
        EXPECT_FALSE(dbf::clearMdxFlag(file("Blocat.dbf")));
        // Without write access the flag in the table cannot be cleared, so the index it refers to
        // has to stay.
        EXPECT_TRUE(QFile::exists(file("Blocat.mdx")));
    }
}

TEST_F(DbfTable, UpdatesDeletesAndPacksInPlace)
{
    {
        Table t = Table::create(file("Cap2B.dbf"), sampleColumns());
        for (int i = 0; i < 6; ++i)
            t.append({qint64(i), QStringLiteral("r%1").arg(i), i * 0.5});
        t.update(1, {qint64(10), QStringLiteral("unu")});
        // Values go with columns by their position in the two lists: 9.75 to column 2 and the text
        // to column 1. The columns need not be in ascending order.
        t.updateFields(2, {2, 1}, {9.75, QStringLiteral("doi")});
        t.setDeleted(0);
        t.setDeleted(3);
        t.setDeleted(3, false);
        t.setDeleted(5);
        // With four decimals 1e9 takes 15 characters, and SUP has 10.
        EXPECT_TRUE(errorOf([&] { t.updateFields(2, {2}, {1e9}); }).contains(QStringLiteral("\"SUP\"")));
        EXPECT_DOUBLE_EQ(t.read(2).values[2].toDouble(), 9.75); // unchanged by the refused write
        // Indexes start at 0 in the code but at 1 in messages, so index 6 is reported as record 7.
        EXPECT_TRUE(errorOf([&] { t.read(6); }).contains(QStringLiteral("inregistrarea 7")));
        // The handle came from create and is not exclusive, so packing through it is refused.
        EXPECT_TRUE(errorOf([&] { t.pack(); }).contains(QStringLiteral("exclusiv")));
        EXPECT_TRUE(t.read(0).deleted);
        // The full update of record 1 gave only two values, which blanked SUP instead of keeping
        // its earlier 0.5.
        EXPECT_TRUE(t.read(1).values[2].isNull());
        EXPECT_EQ(t.read(2).values[1].toString(), QStringLiteral("doi"));
    }
    dbf::packTable(file("cap2b.DBF"));
    Table t = Table::open(file("Cap2B.dbf"), OpenMode::ReadOnly);
    ASSERT_EQ(t.recordCount(), 4);
    QList<qint64> ids;
    // The callback gets the record's raw bytes, and decode picks one column out of them. Returning
    // true lets the scan go on.
    t.scan([&](qint64, const char *raw) {
        EXPECT_FALSE(Table::isDeleted(raw));
        ids.append(t.decode(raw, 0).toLongLong());
        return true;
    });
    // Records 0 and 5 were deleted and 3 was restored, so 1 to 4 remain in their old order. Record
    // 1 shows the 10 written by the update.
    EXPECT_EQ(ids, (QList<qint64>{10, 2, 3, 4}));
    // 193 + 4 * 50 + 1 = 394 bytes: packing shortens the file and does not just lower the count.
    EXPECT_EQ(testsupport::readFile(file("Cap2B.dbf")).size(), t.headerLength() + 4 * t.recordLength() + 1);
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.removeIf([](const QString &f) { return dbf::journal::isLayerFile(f); }); // the rebuilt index file
    // No temporary file may remain, and the table keeps the case of its name although it was
    // packed under another spelling.
    EXPECT_EQ(files, QStringList{QStringLiteral("Cap2B.dbf")});
}

TEST_F(DbfTable, MarksSeveralRecordsAtOnceChangingOnlyTheirMarks)
{
    Table t = Table::create(file("Cap2B.dbf"), sampleColumns());
    for (int i = 0; i < 8; ++i)
        t.append({qint64(i), QStringLiteral("r%1").arg(i), i * 0.5});
    const QByteArray before = testsupport::readFile(file("Cap2B.dbf"));
    const quint32 counter = t.stamp().counter;
    // The list mixes neighbours (1, 2, 3) with single records (5, 7), so both runs and gaps are
    // covered.
    t.setDeleted(std::vector<qint64>{1, 2, 3, 5, 7});
    const QByteArray after = testsupport::readFile(file("Cap2B.dbf"));
    ASSERT_EQ(after.size(), before.size());
    for (qint64 r = 0; r < 8; ++r) {
        const qint64 at = t.headerLength() + r * t.recordLength();
        EXPECT_EQ(t.read(r).deleted, r == 1 || r == 2 || r == 3 || r == 5 || r == 7) << r;
        // Skips the mark and compares the other 49 bytes. Record 5, for example, starts at 193 + 5
        // * 50 = 443, so bytes 444 to 492 must be unchanged.
        EXPECT_EQ(after.mid(at + 1, t.recordLength() - 1), before.mid(at + 1, t.recordLength() - 1)) << r;
    }
    // The counter goes up by one for each record marked, even though they were passed in one call.
    EXPECT_EQ(t.stamp().counter, counter + 5);
    t.setDeleted(std::vector<qint64>{2, 3}, false);
    EXPECT_FALSE(t.read(2).deleted);
    EXPECT_FALSE(t.read(3).deleted);
    // Record 7 exists but 8 does not; one bad index is enough for an error, which names it
    // counting from 1.
    EXPECT_TRUE(errorOf([&] { t.setDeleted(std::vector<qint64>{7, 8}); }).contains(QStringLiteral("inregistrarea 9")));
}

TEST_F(DbfTable, RestructureKeepsDataAddsColumnsAndWidensText)
{
    {
        Table t = Table::create(file("Cap11.dbf"), {Column::decimal("IDID", 10), Column::character("DET", 5)});
        t.append({qint64(1), QStringLiteral("abcde")});
        t.append({qint64(2), QStringLiteral("xy")});
        t.setDeleted(1);
    }
    Table t = Table::open(file("Cap11.dbf"), OpenMode::Exclusive);
    t.restructure({Column::decimal("IDID", 10), Column::character("DET", 254), Column::character("FISIER", 240),
                   Column::decimal("S28", 12)});
    EXPECT_EQ(t.columns().size(), 4);
    EXPECT_EQ(t.columns()[1].width, 254);
    // 200 characters would have been cut to 5 before, so reading them back shows that the wider
    // column is really in use.
    t.updateFields(0, {1}, {QString(200, u'z')});
    const dbf::Record first = t.read(0);
    EXPECT_EQ(first.values[0].toLongLong(), 1);
    EXPECT_EQ(first.values[1].toString(), QString(200, u'z'));
    // In records from before the change, a new text column reads as an empty string and a new
    // number column as null.
    EXPECT_EQ(first.values[2].toString(), QString());
    EXPECT_TRUE(first.values[3].isNull());
    EXPECT_TRUE(t.read(1).deleted);
    EXPECT_EQ(t.read(1).values[1].toString(), QStringLiteral("xy"));

    // A value that no longer fits leaves the table as it was.
    const QByteArray before = testsupport::readFile(file("Cap11.dbf"));
    // Six digits cannot go into the width of 3 asked for below, so the conversion has to fail on
    // the second record, after the first would have fitted.
    t.updateFields(1, {0}, {qint64(123456)});
    const QByteArray changed = testsupport::readFile(file("Cap11.dbf"));
    EXPECT_FALSE(errorOf([&] { t.restructure({Column::decimal("IDID", 3)}); }).isEmpty());
    EXPECT_EQ(testsupport::readFile(file("Cap11.dbf")), changed);
    EXPECT_EQ(t.columns().size(), 4);
    // Shows that the update did reach the file; otherwise the comparison with the changed bytes
    // would prove little.
    EXPECT_NE(before, changed);
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.removeIf([](const QString &f) { return dbf::journal::isLayerFile(f); }); // the rebuilt index file
    EXPECT_EQ(files.size(), 1);
}

TEST_F(DbfTable, CreateRefusesBadColumnListsAndExistingFiles)
{
    dbf::Columns many;
    for (int i = 0; i < 256; ++i)
        many.append(Column::decimal(QStringLiteral("N%1").arg(i), 9));
    const struct {
        const char *what;
        dbf::Columns columns;
    } cases[] = {
        {"no field", {}},
        {"256 fields", many},
        {"name too long", {Column::character("NUMEFOARTELUNG", 3)}},
        {"twice", {Column::character("A", 3), Column::character("a", 4)}},
        {"char too wide", {Column::character("A", 256)}},
        {"decimals too many", {Column::decimal("A", 4, 3)}},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(errorOf([&] { Table::create(file("x.dbf"), c.columns); }).isEmpty()) << c.what;
    // The refusals must leave no file behind, not even a partly written one.
    EXPECT_FALSE(QFile::exists(file("x.dbf")));

    // Down to 255 fields, the largest number accepted, so both sides of the limit are checked.
    many.removeLast();
    EXPECT_EQ(Table::create(file("Wide.dbf"), many).columns().size(), 255);
    // An existing table blocks creation under a name that differs only in case, also where the
    // file system would allow both.
    EXPECT_TRUE(errorOf([&] { Table::create(file("WIDE.DBF"), {Column::date("D")}); }).contains(QStringLiteral("exista")));
    EXPECT_TRUE(errorOf([&] { Table::create(file("lipsa/T.dbf"), {Column::date("D")}); }).contains(QStringLiteral("folderul")));
}

TEST_F(DbfTable, ExclusiveOpenFailsWhileAnotherHandleHoldsTheTable)
{
    Table::create(file("Cap16.dbf"), {Column::decimal("IDID", 10)}).close();
    {
        // Even a handle that only reads keeps others from opening exclusively. The block ends its
        // life so that the same open succeeds afterwards.
        Table reader = Table::open(file("Cap16.dbf"), OpenMode::ReadOnly);
        const QString error = errorOf([&] { Table::open(file("Cap16.dbf"), OpenMode::Exclusive); });
        EXPECT_TRUE(error.contains(file("Cap16.dbf"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("exclusiv"))) << error.toStdString();
        EXPECT_TRUE(errorOf([&] { reader.append({1}); }).contains(QStringLiteral("citire")));
    }
    Table alone = Table::open(file("Cap16.dbf"), OpenMode::Exclusive);
    alone.append({1});
    EXPECT_EQ(alone.recordCount(), 1);
}

TEST_F(DbfTable, ChangeStampsSeeOtherHandlesAndReplacedFiles)
{
    Table mine = Table::create(file("Log.dbf"), {Column::decimal("IDLOG", 10), Column::character("ACTIUNE", 20)});
    mine.append({1, QStringLiteral("a")});
    // stamp is what the handle last took in, and currentStamp is what the file has now. The
    // handle's own append must leave them equal, or it would see its own writes as foreign
    // changes.
    EXPECT_EQ(mine.currentStamp(), mine.stamp());
    EXPECT_FALSE(mine.refresh());
    EXPECT_EQ(dbf::readStamp(file("LOG.dbf")), mine.stamp());

    Table other = Table::open(file("Log.dbf"));
    // Neither the size nor the number of records changes, so a stamp built on those alone would
    // miss this write.
    other.updateFields(0, {1}, {QStringLiteral("b")}); // same size, same count
    EXPECT_NE(mine.currentStamp(), mine.stamp());
    EXPECT_TRUE(mine.refresh());
    EXPECT_EQ(mine.read(0).values[1].toString(), QStringLiteral("b"));
    other.append({2, QStringLiteral("c")});
    mine.append({3, QStringLiteral("d")}); // others' append in between: the stamp stays behind
    // The append went after the other handle's record, giving 3, although this handle had not been
    // refreshed.
    EXPECT_EQ(mine.recordCount(), 3);
    // Taking over the new stamp during the append would have hidden the other handle's record from
    // whoever relies on refresh to report changes.
    EXPECT_TRUE(mine.refresh());
    EXPECT_FALSE(mine.refresh());
    other.close();

    // A file put in place of the table is read anew.
    Table::create(file("New.dbf"), {Column::character("X", 3)}).append({QStringLiteral("nou")});
    // The first handle stays open across the swap and still belongs to the removed file, which is
    // the situation tested here.
    ASSERT_TRUE(QFile::remove(file("Log.dbf")));
    ASSERT_TRUE(QFile::rename(file("New.dbf"), file("Log.dbf")));
    EXPECT_NE(mine.currentStamp(), mine.stamp());
    // Writing through the old handle is refused until refresh has taken in the new file with its
    // different columns.
    EXPECT_TRUE(errorOf([&] { mine.append({4, QStringLiteral("e")}); }).contains(QStringLiteral("inlocuit")));
    EXPECT_TRUE(mine.refresh());
    EXPECT_EQ(mine.columns().size(), 1);
    EXPECT_EQ(mine.read(0).values[0].toString(), QStringLiteral("nou"));
    EXPECT_FALSE(dbf::readStamp(file("Absent.dbf")).valid());
}

TEST_F(DbfTable, FindsFilesWithoutRegardToCase)
{
    Table::create(file("Volume.dbf"), {Column::decimal("IDVOL", 10)}).close();
    // The result has the spelling found on disk, not the one asked for.
    EXPECT_EQ(dbf::findFile(file("VOLUME.dbf")), file("Volume.dbf"));
    EXPECT_EQ(dbf::findFile(file("volume.DBF")), file("Volume.dbf"));
    EXPECT_TRUE(dbf::tableExists(file("VOLUME.DBF")));
    EXPECT_EQ(Table::open(file("VOLUME.dbf")).path(), file("Volume.dbf"));
    // A shorter name is no match, and a missing folder gives an empty result instead of an error.
    EXPECT_TRUE(dbf::findFile(file("Volum.dbf")).isEmpty());
    EXPECT_TRUE(dbf::findFile(dir.filePath("nu/Volume.dbf")).isEmpty());
}

} // namespace

// A writer that holds its header bumps moves the counter once for all its record writes, by as
// many, before its stamp is read or an append; a field list known from an
// earlier handle is taken only while the header's descriptors are the same.
TEST_F(DbfTable, HeldHeaderBumpsAndAKnownFieldList)
{
    Table mine = Table::create(file("Log.dbf"), {Column::decimal("IDLOG", 10), Column::character("ACTIUNE", 20)});
    mine.appendMany({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {3, QStringLiteral("c")}});
    const quint32 start = dbf::readStamp(file("Log.dbf")).counter;
    const dbf::HeaderShape shape = mine.shape();

    Table held = Table::openHeld(file("Log.dbf"), OpenMode::ReadWrite, shape);
    held.holdHeaderBumps();
    held.setDeleted(0);
    held.updateFields(1, {1}, {QStringLiteral("x")});
    // Must come before the stamp is asked for: that call writes the two waiting bumps, and reading
    // the file later would show start + 2.
    EXPECT_EQ(dbf::readStamp(file("Log.dbf")).counter, start); // waiting
    EXPECT_EQ(held.stamp().counter, start + 2);
    EXPECT_EQ(dbf::readStamp(file("Log.dbf")), held.stamp());
    held.setDeleted(2);
    held.append({4, QStringLiteral("d")});
    // The waiting bump of the deletion and the append's own make two more, from start + 2 to start
    // + 4.
    EXPECT_EQ(dbf::readStamp(file("Log.dbf")).counter, start + 4);
    held.updateFields(3, {1}, {QStringLiteral("y")});
    held.flushHeader();
    EXPECT_EQ(dbf::readStamp(file("Log.dbf")).counter, start + 5);
    held.setDeleted(3); // a write that fails before its stamp: its bump is dropped at the close
    held.close();
    EXPECT_EQ(dbf::readStamp(file("Log.dbf")).counter, start + 5);
    Table check = Table::open(file("Log.dbf"), OpenMode::ReadOnly);
    EXPECT_TRUE(check.read(0).deleted);
    EXPECT_EQ(check.read(1).values[1].toString(), QStringLiteral("x"));
    EXPECT_EQ(check.read(3).values[1].toString(), QStringLiteral("y"));
    // The deletion mark did reach the file; only its counter step was dropped, so the counter
    // stayed at start + 5.
    EXPECT_TRUE(check.read(3).deleted);
    check.close();
    mine.close();

    // Restructured meanwhile: the list known before no longer holds.
    {
        Table exclusive = Table::open(file("Log.dbf"), OpenMode::Exclusive);
        exclusive.restructure({Column::decimal("IDLOG", 10), Column::character("ACTIUNE", 20), Column::character("ROL", 9)});
    }
    Table again = Table::openHeld(file("Log.dbf"), OpenMode::ReadWrite, shape);
    // The shape passed in described two columns. Three here means it was set aside and the
    // descriptors were read from the file.
    EXPECT_EQ(again.columns().size(), 3);
    EXPECT_EQ(again.columnIndex(QStringLiteral("rol")), 2);
    again.updateFields(1, {2}, {QStringLiteral("R")});
    EXPECT_EQ(again.read(1).values[2].toString(), QStringLiteral("R"));
}

// The holder of the writer lock writes a record from the bytes it read: only the span that
// differs goes to the file, and the state it leaves is the file's own.
TEST_F(DbfTable, ARecordRewrittenFromItsReadBytesChangesOnlyWhatDiffers)
{
    Table t = Table::create(file("Cap2A.dbf"), sampleColumns());
    t.appendMany({{1, QStringLiteral("a"), 1.5}, {2, QStringLiteral("b"), 2.5}});
    t.holdHeaderBumps();
    const QByteArray before = t.readRaw(1);
    // Only SUP differs, "    2.5000" against "    9.2500", so the span runs from the first changed
    // digit to the last one. PRET is blank in both versions.
    QByteArray after = t.encode({2, QStringLiteral("b"), 9.25});
    {
        // Bytes outside the span that differs, changed behind the handle's back, stay.
        Table other = Table::open(file("Cap2A.dbf"));
        other.updateFields(1, {4}, {7.5});
    }
    // The other handle's update moved the counter. The bytes read earlier are kept on purpose and
    // are now out of date in PRET.
    EXPECT_TRUE(t.refresh());
    t.rewriteRecord(1, before, after);
    t.rewriteRecord(0, t.readRaw(0), t.readRaw(0)); // nothing differs: nothing written, no bump
    EXPECT_FALSE(t.ownState()) << "a bump still waits";
    t.flushHeader();
    const std::optional<Table::OwnState> own = t.ownState();
    ASSERT_TRUE(own);
    const QByteArray bytes = testsupport::readFile(file("Cap2A.dbf"));
    EXPECT_EQ(own->prefix, bytes.left(32));
    EXPECT_EQ(own->size, bytes.size());
    EXPECT_EQ(t.stamp(), dbf::readStamp(file("Cap2A.dbf")));
    const dbf::Record r = Table::open(file("Cap2A.dbf"), OpenMode::ReadOnly).read(1);
    EXPECT_EQ(r.values[2].toDouble(), 9.25);
    // Writing the whole record would have put the blanks back over this 7.5.
    EXPECT_EQ(r.values[4].toDouble(), 7.5);
    // The two versions must be equally long to be compared byte by byte, so a shortened one is
    // refused.
    EXPECT_FALSE(errorOf([&] { t.rewriteRecord(1, before.left(5), after); }).isEmpty());
}
