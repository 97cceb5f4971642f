// The index files beside the tables: kept by our writers, rebuilt only when another program
// wrote, and looked up in key order (MAX, MIN).
#include "tests/platform/sql/SqlTestSupport.h"

#include "tests/support/TestSupport.h"

#include "platform/dbf/FileIo.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/KeyIndex.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace sqltest;

namespace {

// Checks that lookups by key stay right, and that the index file beside a table is kept or built
// anew as it should be. Keyed fills a table whose rows can be told apart by IDID and by CNP; idsBy
// looks records up through a database already open or through a new one. indexFileId tells the
// outcomes apart: the same number before and after means the file was kept, another that a new
// file took its place. Around these the tests write through several databases, with a foreign
// program, by packing, or straight into the index file's bytes.
struct Keyed : Folder {
    QString file = path(QStringLiteral("Cap1.dbf"));
    QString t = sql::table(file);
    explicit Keyed(int rows)
    {
        db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), ANUL DECIMAL(6,0), CNP CHAR(13), SUP DECIMAL(10,2))").arg(t));
        sql::Transaction tx(*db);
        // Row i has ANUL 2020 + (i % 3) and a CNP of 1 followed by i in twelve digits: row 12 gets
        // 2020 and 1000000000012.
        for (int i = 1; i <= rows; ++i)
            db->execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(t),
                        {i, 2020 + i % 3, QStringLiteral("1%1").arg(i, 12, 10, QLatin1Char('0')), i});
        tx.commit();
    }
    // The records a key names, as a fresh database finds them.
    QString idsBy(const QString &where, const QVariantList &values, sql::Database *on = nullptr)
    {
        // A new database has no index open from before, so it must judge the file on disk by
        // itself. It is opened even when another is passed in, and is then not queried.
        sql::Database fresh(path(QStringLiteral("engine2")));
        // Sorted, so the joined text does not depend on the order in which the records are found.
        sql::Dataset rows = (on ? *on : fresh).select(QStringLiteral("SELECT IDID FROM %1 WHERE %2 ORDER BY IDID").arg(t, where), values);
        QStringList ids;
        for (rows.first(); !rows.eof(); rows.next())
            ids.append(rows.value(0).toString());
        return ids.join(u',');
    }
    quint64 indexFileId() const
    {
        // The id belongs to the file and not to its name: writes into the file keep it, a new file
        // under the same name gets another. 0 means there is no index file.
        dbf::io::FileInfo info;
        return dbf::io::infoOfPath(dbf::keyindex::indexOf(file), &info) ? info.id : 0;
    }
};

} // namespace

TEST(SqlKeyIndex, OurWritersKeepTheIndexFileSoNobodyBuildsItAgain)
{
    Keyed k(40);
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {7}), QStringLiteral("7"));
    const quint64 built = k.indexFileId();
    // Without this, a file missing both before and after would compare 0 with 0 and pass.
    ASSERT_NE(built, 0u);

    sql::Database other(k.path(QStringLiteral("engine3")));
    // These writes come from a second database, so k.db has to learn of them. Together they move a
    // key, add one, remove one, and change rows without touching IDID or CNP.
    other.execute(QStringLiteral("UPDATE %1 SET IDID = 500, CNP = 'X' WHERE IDID = 5").arg(k.t));
    other.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, CNP) VALUES (41, 2021, 'Y')").arg(k.t));
    other.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = 9").arg(k.t));
    other.execute(QStringLiteral("UPDATE %1 SET SUP = 0 WHERE ANUL = 2021").arg(k.t));

    // The old keys 5 and 9 must find nothing, the new 500 and X the moved row. The text "41" finds
    // the number 41, a pair needs both parts to fit, and a null parameter equals nothing.
    const struct {
        QString where;
        QVariantList values;
        QString ids;
    } cases[] = {
        {QStringLiteral("IDID = ?"), {5}, QString()},
        {QStringLiteral("IDID = ?"), {500}, QStringLiteral("500")},
        {QStringLiteral("IDID = ?"), {QStringLiteral("41")}, QStringLiteral("41")},
        {QStringLiteral("IDID = ?"), {9}, QString()},
        {QStringLiteral("IDID = ? AND ANUL = ?"), {41, 2021}, QStringLiteral("41")},
        {QStringLiteral("IDID = ? AND ANUL = ?"), {41, 2020}, QString()},
        {QStringLiteral("CNP = ?"), {QStringLiteral("X")}, QStringLiteral("500")},
        {QStringLiteral("CNP = ?"), {QStringLiteral("1000000000012")}, QStringLiteral("12")},
        {QStringLiteral("IDID IN (?, ?, ?)"), {3, 9, 41}, QStringLiteral("3,41")},
        {QStringLiteral("IDID = ?"), {QVariant()}, QString()},
    };
    for (const auto &c : cases) {
        // Asked of a new database, then of the one that filled the table but did not make these
        // changes.
        EXPECT_EQ(k.idsBy(c.where, c.values), c.ids) << str(c.where);
        EXPECT_EQ(k.idsBy(c.where, c.values, k.db.get()), c.ids) << str(c.where);
    }
    EXPECT_EQ(k.indexFileId(), built);

    EXPECT_EQ(k.db->scalar(QStringLiteral("SELECT MAX(IDID) FROM %1").arg(k.t)).toInt(), 500);
    EXPECT_EQ(k.db->scalar(QStringLiteral("SELECT MIN(IDID) FROM %1").arg(k.t)).toInt(), 1);
    other.execute(QStringLiteral("DELETE FROM %1 WHERE IDID = 500").arg(k.t));
    // The ends move inwards: with 500 deleted the highest is the inserted 41, and the nulled key 1
    // no longer counts, so the lowest is 2.
    other.execute(QStringLiteral("UPDATE %1 SET IDID = NULL WHERE IDID = 1").arg(k.t));
    EXPECT_EQ(k.db->scalar(QStringLiteral("SELECT MAX(IDID) FROM %1").arg(k.t)).toInt(), 41);
    EXPECT_EQ(k.db->scalar(QStringLiteral("SELECT MIN(IDID) FROM %1").arg(k.t)).toInt(), 2);
    EXPECT_EQ(k.indexFileId(), built);
}

// Each writer keeps the index file open with what its last write left in it; another's write
// in between must make it read the file again, or its keys would go over the other's.
TEST(SqlKeyIndex, TwoWritersTakingTurnsKeepEveryKeyTheOtherMoved)
{
    Keyed k(30);
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {7}, k.db.get()), QStringLiteral("7"));
    const quint64 built = k.indexFileId();
    sql::Database other(k.path(QStringLiteral("engine3")));
    // The order matters: the turns pass back and forth, k.db once writes twice in a row, and
    // writes that move no key stand between those that do. Both databases thus write to an index
    // changed since their own last turn.
    const struct {
        sql::Database *on;
        QString set;
    } turns[] = {
        {k.db.get(), QStringLiteral("SUP = 1 WHERE IDID = 2")},
        {&other, QStringLiteral("IDID = 302 WHERE IDID = 3")},
        {k.db.get(), QStringLiteral("IDID = 304 WHERE IDID = 4")},
        {k.db.get(), QStringLiteral("SUP = 2 WHERE IDID = 2")},
        {&other, QStringLiteral("SUP = 3 WHERE IDID = 6")},
        {k.db.get(), QStringLiteral("IDID = 308 WHERE IDID = 8")},
        {&other, QStringLiteral("IDID = 310 WHERE IDID = 10")},
    };
    // One row each time: a record missed by its key, or found twice, would show in the count.
    for (const auto &turn : turns)
        EXPECT_EQ(turn.on->execute(QStringLiteral("UPDATE %1 SET %2").arg(k.t, turn.set)), 1) << str(turn.set);
    // The null pointer makes idsBy use a new database; the cast gives the list a single element
    // type.
    for (sql::Database *on : {k.db.get(), &other, static_cast<sql::Database *>(nullptr)}) {
        // A range, a list and single keys over the same rows. Of the five old keys just 2 is left,
        // since 3, 4, 8 and 10 became 302, 304, 308 and 310.
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID >= ? AND IDID < ?"), {300, 400}, on), QStringLiteral("302,304,308,310"));
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID IN (?, ?, ?, ?, ?)"), {2, 3, 4, 8, 10}, on), QStringLiteral("2"));
        for (int id : {302, 304, 308, 310})
            EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {id}, on), QString::number(id));
    }
    EXPECT_EQ(k.db->scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 2").arg(k.t)).toInt(), 2);
    EXPECT_EQ(k.indexFileId(), built);
}

// Our writer writes the state of a write that moves no key into the index file it keeps, without
// a look at the path: a file built anew in its place meanwhile is left naming the state before,
// and so is built again, never taken as current.
TEST(SqlKeyIndex, AnIndexFileBuiltAnewBetweenOurWritesIsNeverTakenForCurrent)
{
    Keyed k(30);
    EXPECT_EQ(k.db->execute(QStringLiteral("UPDATE %1 SET SUP = 1 WHERE IDID = 2").arg(k.t)), 1);
    dbf::keyindex::Rebuild(k.file);
    // A write that moves no key, one that does, and again one that does not. The rebuilt file is
    // older than all three: taken as current, it would still find 4 and miss 304.
    EXPECT_EQ(k.db->execute(QStringLiteral("UPDATE %1 SET SUP = 2 WHERE IDID = 2").arg(k.t)), 1);
    EXPECT_EQ(k.db->execute(QStringLiteral("UPDATE %1 SET IDID = 304 WHERE IDID = 4").arg(k.t)), 1);
    EXPECT_EQ(k.db->execute(QStringLiteral("UPDATE %1 SET SUP = 3 WHERE IDID = 304").arg(k.t)), 1);
    sql::Database other(k.path(QStringLiteral("engine3")));
    // The database that made the writes, one opened after them, and a new one for each lookup.
    for (sql::Database *on : {k.db.get(), &other, static_cast<sql::Database *>(nullptr)}) {
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {304}, on), QStringLiteral("304"));
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {4}, on), QString());
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID IN (?, ?)"), {2, 3}, on), QStringLiteral("2,3"));
    }
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = 304").arg(k.t)).toInt(), 3);
}

TEST(SqlKeyIndex, AnIndexFileMadeStaleByAnotherProgramIsNoticedAndBuiltAgain)
{
    REQUIRE_PYTHON_MODULE("dbf");
    Keyed k(30);
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {7}, k.db.get()), QStringLiteral("7"));
    const quint64 built = k.indexFileId();
    // The script changes the table through the Python dbf library, which knows nothing of the
    // index file, so that file is left with key 7 and without 107 and 200.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_WRITE)
for rec in t:
    if rec.idid == 7:
        with rec:
            rec.idid = 107
            rec.cnp = 'Z'
t.append((200, 2022, 'W', 1))
t.close()
)"), {k.file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // k.db goes first: it used the index before the foreign write and must notice the change by
    // itself. The new databases come after it.
    for (sql::Database *on : {k.db.get(), static_cast<sql::Database *>(nullptr)}) {
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {7}, on), QString());
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {107}, on), QStringLiteral("107"));
        EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {200}, on), QStringLiteral("200"));
        EXPECT_EQ(k.idsBy(QStringLiteral("CNP = ?"), {QStringLiteral("Z")}, on), QStringLiteral("107"));
    }
    // Here a new file is required, where the tests of our own writers want the id to stay.
    EXPECT_NE(k.indexFileId(), built);
    EXPECT_EQ(k.db->scalar(QStringLiteral("SELECT MAX(IDID) FROM %1").arg(k.t)).toInt(), 200);
}

TEST(SqlKeyIndex, PackRebuildDropAndRemoveKeepTheIndexFileRight)
{
    Keyed k(20);
    k.db->execute(QStringLiteral("DELETE FROM %1 WHERE IDID <= 10").arg(k.t));
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {15}, k.db.get()), QStringLiteral("15"));
    // Packing renumbers the records: with the first ten gone, 15 moves from record 14 to record 4,
    // so positions from before would be wrong. The id taken next is that of the file the pack
    // left, and the lookups must keep using it.
    dbf::packTable(k.file);
    const quint64 packed = k.indexFileId();
    ASSERT_NE(packed, 0u);
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {15}, k.db.get()), QStringLiteral("15"));
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {5}), QString());
    EXPECT_EQ(k.indexFileId(), packed);

    dbf::keyindex::Remove(k.file);
    EXPECT_FALSE(QFileInfo::exists(dbf::keyindex::indexOf(k.file)));
    // With no index file at all the lookup must still give the right answer.
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {16}), QStringLiteral("16"));
    dbf::keyindex::Rebuild(k.file);
    // A file from an explicit rebuild is accepted as it stands; the lookup that follows does not
    // replace it.
    const quint64 rebuilt = k.indexFileId();
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {17}), QStringLiteral("17"));
    EXPECT_EQ(k.indexFileId(), rebuilt);

    // The index goes with its table, so a later table of the same name does not find an old one
    // beside it.
    k.db->execute(QStringLiteral("DROP TABLE %1").arg(k.t));
    EXPECT_FALSE(QFileInfo::exists(dbf::keyindex::indexOf(k.file)));
}

TEST(SqlKeyIndex, APackKeepsTheLiveRecordsInOrderAndWritesTheIndexFileARebuildWould)
{
    // Records of about 1 KB, so that the table spans several of the pack's blocks and some of the
    // deleted runs cross from one to the next.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Cap2B.dbf"));
    constexpr int kRecords = 9000;
    {
        // 1033 bytes of fields and the deletion flag make 1034 bytes a record, about 9.3 MB for
        // the 9000.
        dbf::Table t = dbf::Table::create(file, {dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ANUL", 6),
                                                 dbf::Column::decimal("RAND", 4), dbf::Column::character("CNP", 13),
                                                 dbf::Column::character("TEXT", 250), dbf::Column::character("MAI", 250),
                                                 dbf::Column::character("MULT", 250), dbf::Column::character("LOC", 250)});
        QList<QVariantList> rows;
        // IDID is 9000 - i, negative at multiples of 5 and blank at multiples of 97: i = 5 gives
        // -8995, i = 97 a blank. CNP takes 1000 values with nine records to each, so the index
        // also holds equal keys, whose order the pack and a rebuild must agree on.
        for (int i = 0; i < kRecords; ++i) {
            // Whole numbers of every kind the index keeps: negative, blank, a foreign fraction below.
            const QVariant idid = i % 97 == 0 ? QVariant() : QVariant(qint64(kRecords - i) * (i % 5 == 0 ? -1 : 1));
            rows.append({idid, qint64(2020 + i % 5), qint64(i % 7), QStringLiteral("%1").arg(i * 31 % 1000, 13),
                         QStringLiteral("rand %1").arg(i), QString(), QString(), QStringLiteral("ș")});
        }
        t.appendMany(rows);
    }
    {
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
        const dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
        // Record 11, counted from 0, plus 1 to pass the deletion flag. IDID is the first field,
        // and the ten characters written below fill it exactly.
        const qint64 at = t.headerLength() + 11 * qint64(t.recordLength()) + 1;
        ASSERT_TRUE(raw.seek(at));
        raw.write("      12.5"); // a fraction another program left in a field without decimals
    }
    std::vector<bool> deleted(kRecords, false);
    // The first three records, a lone one and the very last.
    for (int i : {0, 1, 2, 500, kRecords - 1})
        deleted[size_t(i)] = true;
    // At 1034 bytes a record this run covers roughly bytes 4.14 to 4.55 million of the table.
    for (int i = 4000; i < 4400; ++i) // across the first block's end
        deleted[size_t(i)] = true;
    // Every third record, which leaves many short runs of two live records to be moved.
    for (int i = 6000; i < kRecords; i += 3)
        deleted[size_t(i)] = true;
    std::vector<QByteArray> live;
    {
        dbf::Table t = dbf::Table::open(file);
        std::vector<qint64> marked;
        // Live records are copied byte for byte in table order, which is the order the pack must
        // keep. The others are collected and marked in one call.
        for (int i = 0; i < kRecords; ++i)
            if (deleted[size_t(i)])
                marked.push_back(i);
            else
                live.push_back(t.readRaw(i));
        t.setDeleted(marked);
    }

    dbf::packTable(file);
    const dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    // 5 + 400 + 1000 records are deleted, so 7595 stay. This has to stop the test when it fails:
    // the loop below indexes live by the table's own count and could run past its end.
    ASSERT_EQ(t.recordCount(), qint64(live.size()));
    for (qint64 r = 0; r < t.recordCount(); ++r)
        ASSERT_EQ(t.readRaw(r), live[size_t(r)]) << r;
    // After the last record comes one end-of-file byte, and nothing of the old, longer file.
    EXPECT_EQ(QFileInfo(file).size(), t.headerLength() + t.recordCount() * t.recordLength() + 1);
    // Read before Rebuild writes its own file in the same place.
    const QByteArray packed = testsupport::readFile(dbf::keyindex::indexOf(file));
    dbf::keyindex::Rebuild(file);
    EXPECT_TRUE(packed == testsupport::readFile(dbf::keyindex::indexOf(file))); // (a byte dump says no more)
}

namespace {

// Every row of a Keyed table is found by its IDID, and its CNP, through the index.
int rowsFoundByKeys(Keyed &k, sql::Database &db, int rows)
{
    int found = 0;
    for (int i = 1; i <= rows; ++i) {
        const QString cnp = QStringLiteral("1%1").arg(i, 12, 10, QLatin1Char('0'));
        // A row counts when both keys find exactly one record, so a lost or a doubled key lowers
        // the result.
        found += db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = ?").arg(k.t), {i}).toInt() == 1
                 && db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CNP = ?").arg(k.t), {cnp}).toInt() == 1;
    }
    return found;
}

void overwrite(const QString &file, qint64 at, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // A negative offset counts back from the end: -16 starts sixteen bytes before it.
    ASSERT_TRUE(f.seek(at < 0 ? f.size() + at : at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(SqlKeyIndex, ADamagedIndexFileIsBuiltAgainNeverUsed)
{
    constexpr int kRows = 600;
    // The two offsets among the sorted keys come to 1192 and 15184, one early and one late in the
    // 600.
    const struct {
        const char *what;
        qint64 at; // from the end when negative
    } cases[] = {
        {"the header", 12},
        {"a sorted key", 1024 + 24 * 7},
        {"a key of the last block", 1024 + 24 * 590},
        {"a change a writer appended", -16},
    };
    for (const auto &c : cases) {
        Keyed k(kRows);
        dbf::keyindex::Rebuild(k.file); // the keys sorted, in blocks
        // Sets 600 to 600: a write after the rebuild, for the last case to damage, that leaves the
        // rows as they were, so the full count can still be expected.
        k.db->execute(QStringLiteral("UPDATE %1 SET IDID = ? WHERE IDID = ?").arg(k.t), {kRows, kRows});
        // The lookups are right before the damage, so a miss later on comes from it.
        EXPECT_EQ(rowsFoundByKeys(k, *k.db, 3), 3) << c.what;
        const quint64 before = k.indexFileId();
        overwrite(dbf::keyindex::indexOf(k.file), c.at, QByteArray("\x5a\x5b\x5c", 3));
        // Opened after the damage, so it has no earlier knowledge of the index to lean on. It is
        // asked for all 600 rows, since three changed bytes may hide just one of them.
        sql::Database fresh(k.path(QStringLiteral("engine2")));
        EXPECT_EQ(rowsFoundByKeys(k, fresh, kRows), kRows) << c.what;
        EXPECT_NE(k.indexFileId(), before) << c.what; // built anew for every reader
    }
}

TEST(SqlKeyIndex, AnIndexFileCutWhileAReaderHasItOpenIsBuiltAgain)
{
    constexpr int kRows = 600;
    Keyed k(kRows);
    dbf::keyindex::Rebuild(k.file);
    sql::Database reader(k.path(QStringLiteral("engine2")));
    // Makes the reader open and use the index while it is still whole.
    EXPECT_EQ(k.idsBy(QStringLiteral("IDID = ?"), {1}, &reader), QStringLiteral("1"));
    // Cut in place, not replaced, so the file the reader has open is itself the short one. By the
    // offsets used above, 1100 bytes leave little more than the part before the sorted keys.
    ASSERT_TRUE(QFile::resize(dbf::keyindex::indexOf(k.file), 1100));
    EXPECT_EQ(rowsFoundByKeys(k, reader, kRows), kRows);
    // The right answers alone could come from the table; the size shows that a fuller index file
    // is back under its name.
    EXPECT_GT(QFileInfo(dbf::keyindex::indexOf(k.file)).size(), 1100);
}
