// Two processes on one table: what one writes, the next statement of the other sees.
#include "tests/platform/sql/SqlTestSupport.h"

#include "tests/support/TestSupport.h"

#include "platform/dbf/Files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

using namespace sqltest;

namespace {

// The helper program is looked for beside the running test program, so the working directory does
// not matter.
QString child() { return QCoreApplication::applicationDirPath() + QStringLiteral("/platform_sql_child"); }

// Returns once the child has ended, so whatever it wrote is complete before the caller's next
// statement. A failed run is recorded but does not stop the test: the caller still gets what was
// printed. The trim lets callers compare the value without the line end.
QString runChild(const QStringList &args)
{
    const testsupport::ProcessResult r = testsupport::runProgram(child(), args, 60000);
    EXPECT_TRUE(r.started && r.exitCode == 0) << r.err.toStdString();
    return QString::fromUtf8(r.out).trimmed();
}

// A new table with IDID 1 to rows, SUP 1 in each record, and A and B left blank. The member order
// matters: t is made from file, so file has to be declared before it.
struct Shared : Folder {
    QString file = path(QStringLiteral("Cap3.dbf"));
    QString t = sql::table(file);
    explicit Shared(int rows)
    {
        db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), SUP DECIMAL(10,2), A DECIMAL(6,0), B DECIMAL(6,0))").arg(t));
        for (int i = 1; i <= rows; ++i)
            db->execute(QStringLiteral("INSERT INTO %1 (IDID, SUP) VALUES (?, ?)").arg(t), {i, 1});
    }
    // Runs a new statement at each call, so the answer shows what this connection sees at that
    // moment. An IDID that is not there gives a null value.
    QVariant sup(int id) { return db->scalar(QStringLiteral("SELECT SUP FROM %1 WHERE IDID = ?").arg(t), {id}); }
};

} // namespace

TEST(SqlProcesses, EachSeesTheOthersWritesAtTheNextStatement)
{
    Shared s(3);
    // This read comes before the other process writes, so the checks below also show that nothing
    // read earlier is given back in place of the new value.
    EXPECT_EQ(s.sup(2).toDouble(), 1.0);

    runChild({s.file, QStringLiteral("set"), QStringLiteral("2"), QStringLiteral("5.5")});
    EXPECT_EQ(s.sup(2).toDouble(), 5.5);

    runChild({s.file, QStringLiteral("insert"), QStringLiteral("4"), QStringLiteral("2")});
    EXPECT_EQ(s.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(s.t)).toInt(), 4);
    EXPECT_EQ(s.sup(4).toDouble(), 2.0);

    runChild({s.file, QStringLiteral("delete"), QStringLiteral("1")});
    EXPECT_TRUE(s.sup(1).isNull());
    // The records left are 2, 3 and 4: 5.5 + 1 + 2 = 8.5.
    EXPECT_EQ(s.db->scalar(QStringLiteral("SELECT SUM(SUP) FROM %1").arg(s.t)).toDouble(), 8.5);

    // Now the other direction: this process writes and the child, started afterwards, reads.
    s.db->execute(QStringLiteral("UPDATE %1 SET SUP = ? WHERE IDID = ?").arg(s.t), {7.25, 3});
    EXPECT_EQ(runChild({s.file, QStringLiteral("read"), QStringLiteral("3")}), QStringLiteral("7.25"));
    s.db->execute(QStringLiteral("INSERT INTO %1 (IDID, SUP) VALUES (9, 9)").arg(s.t));
    EXPECT_EQ(runChild({s.file, QStringLiteral("read"), QStringLiteral("9")}), QStringLiteral("9"));
}

TEST(SqlProcesses, WritersAtTheSameTimeLoseNothing)
{
    const int rows = 150;
    Shared s(rows);
    // The other process sets B on every row while this one sets A on every row.
    QProcess other;
    other.start(child(), {s.file, QStringLiteral("setb"), QStringLiteral("1"), QString::number(rows), QStringLiteral("2")});
    // Without this wait the loop below could be over before the other process has begun, and the
    // two would never write at the same time.
    ASSERT_TRUE(other.waitForStarted(10000));
    // One statement a row, so the other process can get its own writes in between. Both change the
    // same records, in different fields.
    for (int id = 1; id <= rows; ++id)
        s.db->execute(QStringLiteral("UPDATE %1 SET A = ? WHERE IDID = ?").arg(s.t), {1, id});
    // The counts below need the final state, so the other process must have ended first.
    ASSERT_TRUE(other.waitForFinished(60000));
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    // This process's copy and a fresh reader both hold both changes.
    const QString check = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE A = 1 AND B = 2").arg(s.t);
    // A write that put back an old copy of the whole record would blank the other's field, and the
    // count would fall below 150.
    EXPECT_EQ(s.db->scalar(check).toInt(), rows);
    sql::Database fresh;
    EXPECT_EQ(fresh.scalar(check).toInt(), rows);
}

TEST(SqlProcesses, ABatchWritesThroughAndLetsTheTableGoAtItsEnd)
{
    Shared s(5);
    {
        // The batch lasts to the end of this block; its destructor is what ends it.
        sql::Batch batch(*s.db);
        for (int id = 1; id <= 5; ++id)
            s.db->execute(QStringLiteral("UPDATE %1 SET SUP = ? WHERE IDID = ?").arg(s.t), {id * 10, id});
        // The child reads 4 * 10 = 40 while the batch is still open, so the batch does not hold
        // its writes back until its end.
        EXPECT_EQ(runChild({s.file, QStringLiteral("read"), QStringLiteral("4")}), QStringLiteral("40"));
        runChild({s.file, QStringLiteral("set"), QStringLiteral("4"), QStringLiteral("44")});
        EXPECT_EQ(s.sup(4).toDouble(), 44.0);
        // The sum must start from the child's 44 and give 45; starting from the 40 this batch
        // wrote itself would give 41.
        s.db->execute(QStringLiteral("UPDATE %1 SET SUP = SUP + 1 WHERE IDID = 4").arg(s.t));
        EXPECT_EQ(runChild({s.file, QStringLiteral("read"), QStringLiteral("4")}), QStringLiteral("45"));
    }
    // With the batch gone nothing of this process holds the table: it packs.
    s.db->execute(QStringLiteral("DELETE FROM %1 WHERE IDID = 1").arg(s.t));
    EXPECT_NO_THROW(dbf::packTable(s.file));
    EXPECT_EQ(s.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(s.t)).toInt(), 4);
    // The pack dropped the first record, so IDID 5 has moved up one place and must still be found
    // with its 5 * 10.
    EXPECT_EQ(s.sup(5).toDouble(), 50.0);
}

TEST(SqlProcesses, AStatementAloneKeepsNoTableFromAPackAndWritesTheFileAsItIsNow)
{
    Shared s(5);
    s.db->execute(QStringLiteral("UPDATE %1 SET SUP = 10 WHERE IDID = 1").arg(s.t));
    // The record deleted lies before 3, 4 and 5, so the pack moves all three up one place.
    s.db->execute(QStringLiteral("DELETE FROM %1 WHERE IDID = 2").arg(s.t));
    // Between statements the writer kept holds nothing: the pack replaces the file and moves the
    // records, and the next statements write the new file where the records are now.
    EXPECT_NO_THROW(dbf::packTable(s.file));
    // IDID 3 is now the second record. A write at its old place, the third, would land on IDID 4.
    s.db->execute(QStringLiteral("UPDATE %1 SET SUP = 30 WHERE IDID = 3").arg(s.t));
    runChild({s.file, QStringLiteral("set"), QStringLiteral("4"), QStringLiteral("44")});
    s.db->execute(QStringLiteral("UPDATE %1 SET SUP = SUP + 1 WHERE IDID = 4").arg(s.t));
    s.db->execute(QStringLiteral("INSERT INTO %1 (IDID, SUP) VALUES (6, 6)").arg(s.t));
    EXPECT_NO_THROW(dbf::packTable(s.file));
    s.db->execute(QStringLiteral("UPDATE %1 SET SUP = 60 WHERE IDID = 6").arg(s.t));

    sql::Database fresh;
    sql::Dataset rows = fresh.select(QStringLiteral("SELECT IDID, SUP FROM %1 ORDER BY IDID").arg(s.t));
    QStringList seen;
    for (rows.first(); !rows.eof(); rows.next())
        seen.append(QStringLiteral("%1=%2").arg(rows.value(0).toInt()).arg(rows.value(1).toDouble()));
    // 1 and 3 have the values set here, 4 is the child's 44 plus 1, 5 keeps its first value, and 6
    // was added with 6 and then set to 60. 2 was deleted before the first pack.
    EXPECT_EQ(seen.join(u' '), QStringLiteral("1=10 3=30 4=45 5=1 6=60"));
    EXPECT_EQ(runChild({s.file, QStringLiteral("read"), QStringLiteral("4")}), QStringLiteral("45"));
}

TEST(SqlProcesses, AChangeOfAnotherDatabaseAndOneOfAnotherProgramAreBothSeen)
{
    REQUIRE_PYTHON_MODULE("dbf");
    Shared s(50);
    sql::Database other;
    EXPECT_EQ(s.sup(7).toDouble(), 1.0);
    // Another database's change.
    other.execute(QStringLiteral("UPDATE %1 SET SUP = 2 WHERE IDID = 7").arg(s.t));
    EXPECT_EQ(s.sup(7).toDouble(), 2.0);
    // Then another program changes a record, keeping no index file.
    other.execute(QStringLiteral("UPDATE %1 SET SUP = 3 WHERE IDID = 8").arg(s.t));
    // This connection has not read since the change to IDID 8, so its next statement meets two
    // changes at once: one made through the engine and one made past it.
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_WRITE)
for rec in t:
    if rec.idid == 9:
        with rec:
            rec.sup = 9
t.close()
)"), {s.file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(s.sup(8).toDouble(), 3.0);
    EXPECT_EQ(s.sup(9).toDouble(), 9.0);
    // 47 of the 50 records still have 1; the other three have 2, 3 and 9.
    EXPECT_EQ(s.db->scalar(QStringLiteral("SELECT SUM(SUP) FROM %1").arg(s.t)).toDouble(), 47 + 2 + 3 + 9.0);
}
