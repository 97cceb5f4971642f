// The layer's own files beside the tables damaged after a writer was killed: whole parts are
// used, the rest reported, and nothing is half done in silence.
#include "tests/platform/sql/SqlTestSupport.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <functional>

#include <csignal>

using namespace sqltest;

namespace {

// Kills a child process at its work on real tables, damages the files it leaves behind, and checks
// what later readers report and still find. KilledMove fills three tables from this process and
// lets a child die at a named step; the journal test starts its own child and kills it from
// outside. Damage is written into the files once the child is dead. Reads then go through new
// child processes and through databases in this process, since both must see the same outcome.
QString child() { return QCoreApplication::applicationDirPath() + QStringLiteral("/platform_sql_child"); }

// A moves 1 to a new row of B, counted in C; one move, the writer killed at `step`.
struct KilledMove : Folder {
    QString a = path(QStringLiteral("Cap2a.dbf"));
    QString b = path(QStringLiteral("Cap2b.dbf"));
    QString c = path(QStringLiteral("Contor.dbf"));

    // The setup commits five rows of 1000 in A and a zero counter, then a child makes the move.
    // Whatever survives the kill, the sum over A and B must stay 5000.
    explicit KilledMove(const char *step)
    {
        for (const QString &f : {a, b})
            db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(sql::table(f)));
        db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), N DECIMAL(8,0))").arg(sql::table(c)));
        sql::Transaction tx(*db);
        for (int i = 1; i <= 5; ++i)
            db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (?, 1000)").arg(sql::table(a)), {i});
        db->execute(QStringLiteral("INSERT INTO %1 (ID, N) VALUES (1, 0)").arg(sql::table(c)));
        tx.commit();
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set in the child's environment alone, so this process, which goes on using the same
        // layer, does not stop at that step.
        env.insert(QStringLiteral("HALMEX_KILL_AT"), QString::fromLatin1(step));
        writer.setProcessEnvironment(env);
        writer.start(child(), {a, QStringLiteral("move"), b, c, QStringLiteral("1"), QStringLiteral("3")});
        writer.waitForFinished(30000);
        // A death by signal shows as CrashExit, or as exit code 137, which is 128 + 9 for SIGKILL
        // as a shell passes it on. A child that ran to its end leaves this false, and the tests
        // assert it before going on.
        killed = writer.exitStatus() == QProcess::CrashExit || writer.exitCode() == 137;
    }
    bool killed = false;

    // "<sum of A and B> <rows of B> <moves counted>" as another process reads it.
    testsupport::ProcessResult readByAnother() const
    {
        return testsupport::runProgram(child(), {b, QStringLiteral("sumv")}, 60000);
    }
    QString state(sql::Database &on) const
    {
        // COALESCE is needed while B is empty: SUM over no rows is NULL and would turn the whole
        // total into NULL. A played move gives 4999 + 1 and so "5000 1 1", a lost one "5000 0 0".
        sql::Dataset r = on.select(QStringLiteral("SELECT (SELECT SUM(V) FROM %1) + COALESCE((SELECT SUM(V) FROM %2), 0), "
                                                  "(SELECT COUNT(*) FROM %2), (SELECT N FROM %3)")
                                       .arg(sql::table(a), sql::table(b), sql::table(c)));
        r.first();
        return QStringLiteral("%1 %2 %3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
    }
};

void overwrite(const QString &file, qint64 at, const QByteArray &bytes)
{
    // ReadWrite keeps the rest of the file, and the bytes reach it when f closes on return, before
    // a reader is started. A failed ASSERT leaves just this helper; the caller carries on.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Lowest byte first, as the log stores its numbers: 2^40 becomes five zero bytes, a 1 and two more
// zero bytes.
QByteArray le64(quint64 v)
{
    QByteArray b;
    for (int i = 0; i < 8; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

} // namespace

TEST(DamagedSideFiles, ADamagedRedoLogIsSetAsideWithItsWholeEntriesPlayedAndTheFolderGoesOn)
{
    // An offset of -1 stands for a place inside the killed writer's entry, worked out in the loop.
    // A wrong end mark leaves the entry itself whole, so it must still be played; with a changed
    // header or entry the move is dropped as a whole.
    const struct {
        const char *what;
        qint64 at;
        QByteArray bytes;
        bool played; // the killed writer's whole entry
    } cases[] = {
        {"a committed end of 2^40", 24, le64(quint64(1) << 40), true},
        {"no header of ours", 0, QByteArray("JUNK"), false},
        {"a byte of the entry changed", -1, QByteArray("\x7f", 1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder per case, so the damaged log is the first one set aside there and its name
        // ends in -1.
        KilledMove m("redo-after-commit");
        ASSERT_TRUE(m.killed);
        const QString log = m.path(QStringLiteral("halmex.hxr"));
        qint64 at = c.at;
        if (at < 0) {
            // Inside the killed writer's entry, which begins where the applied mark stands (the
            // setup's own entry may still lie before it).
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray head = f.read(64);
            // The mark is 8 bytes at offset 16, lowest byte first, so the loop starts from byte
            // 23: 00 02 followed by six zeros gives 512.
            qint64 applied = 0;
            for (int i = 7; i >= 0; --i)
                applied = (applied << 8) | quint8(head.at(16 + i));
            ASSERT_TRUE(f.seek(applied));
            // Proves that the offset is the start of an entry before it is used to place the
            // damage.
            ASSERT_EQ(f.read(4), QByteArray("HXRE"));
            // Past the four tag bytes, so the entry still looks like one by its tag and the change
            // has to be noticed in what follows.
            at = applied + 40;
        }
        overwrite(log, at, c.bytes);

        // The first reader hears of it, named, with what to do; the next goes on.
        const testsupport::ProcessResult first = m.readByAnother();
        const QString said = QString::fromUtf8(first.err);
        EXPECT_EQ(first.exitCode, 1) << str(said);
        EXPECT_TRUE(said.contains(QStringLiteral("Jurnalul \"%1\" este deteriorat").arg(log))) << str(said);
        EXPECT_TRUE(said.contains(QStringLiteral("refaceti-le pe cele care lipsesc"))) << str(said);
        const QString aside = m.path(QStringLiteral("halmex.deteriorat-1.hxr"));
        EXPECT_TRUE(said.contains(aside)) << str(said);
        EXPECT_TRUE(QFileInfo::exists(aside));

        const testsupport::ProcessResult next = m.readByAnother();
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(next.out).trimmed(), c.played ? QStringLiteral("1 1") : QStringLiteral("0 0"));
        // m.db was open through the kill and the damage, and must agree with the new process.
        EXPECT_EQ(m.state(*m.db), c.played ? QStringLiteral("5000 1 1") : QStringLiteral("5000 0 0"));
        // A write through that older database, made after the log was set aside, must be seen by
        // one opened later.
        m.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (7, 0)").arg(sql::table(m.b)));
        sql::Database fresh(m.path(QStringLiteral("engine2")));
        EXPECT_EQ(fresh.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 7").arg(sql::table(m.b))).toInt(), 1);
    }
}

TEST(DamagedSideFiles, AFolderCopiedWhileACommitWaitsForItsTablesKeepsIt)
{
    KilledMove m("redo-after-commit");
    ASSERT_TRUE(m.killed);
    QTemporaryDir copy;
    // No reader may touch the folder before the copy: it could play the entry into the tables and
    // leave nothing waiting. The log is copied along with the tables, and its entry must then
    // reach the copies beside it, not the tables in the first folder.
    for (const QString &name : QDir(m.dir.path()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(m.dir.filePath(name), copy.filePath(name)));
    sql::Database reader(copy.filePath(QStringLiteral("engine")));
    sql::Dataset r = reader.select(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1), (SELECT N FROM %2), (SELECT SUM(V) FROM %3)")
                                       .arg(sql::table(copy.filePath(QStringLiteral("Cap2b.dbf"))),
                                            sql::table(copy.filePath(QStringLiteral("Contor.dbf"))),
                                            sql::table(copy.filePath(QStringLiteral("Cap2a.dbf")))));
    r.first();
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toInt(), 1);
    // 5 x 1000 less the 1 moved: the commit is there in full, with the row in B, the count and the
    // reduction in A.
    EXPECT_EQ(r.value(2).toInt(), 4999);
}

TEST(DamagedSideFiles, ATableWhoseJournalIsLostIsSaidAndKeptFromUseUntilRestored)
{
    const struct {
        const char *what;
        const char *said;
        std::function<void(const QString &)> damage;
    } cases[] = {
        {"deleted", "lipseste", [](const QString &j) { QFile::remove(j); }},
        {"cut", "este deteriorat", [](const QString &j) { QFile::resize(j, 20); }},
        {"changed", "este deteriorat", [](const QString &j) { overwrite(j, 30, QByteArray("\x01\x02", 2)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        const QString a = f.path(QStringLiteral("Cap1.dbf")), b = f.path(QStringLiteral("Cap2A.dbf"));
        for (const QString &t : {a, b}) {
            f.db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(sql::table(t)));
            f.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 10)").arg(sql::table(t)));
        }
        // Closed so that the child works on tables this process no longer holds. The bytes read
        // next are B as it was before the transaction, kept for the restore at the end.
        f.db.reset();
        const QByteArray bBefore = testsupport::readFile(b);
        QProcess writer;
        writer.start(child(), {a, QStringLiteral("holdboth"), b});
        ASSERT_TRUE(writer.waitForStarted(10000));
        // The child's first output is the sign to go on; a kill before it could leave no journal
        // to damage.
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished(10000);
        ASSERT_TRUE(QFileInfo::exists(b + QStringLiteral(".hxj")));
        c.damage(b + QStringLiteral(".hxj"));

        const auto count = [&](const QString &t) {
            return testsupport::runProgram(child(), {t, QStringLiteral("sumv")}, 60000);
        };
        // Said at once, naming the table; the other table of the transaction goes back.
        const QString expected = QStringLiteral("Tabela \"%1\" este deteriorata: o tranzactie intrerupta nu a putut "
                                                "fi anulata in ea, pentru ca jurnalul ei \"Cap2A.dbf.hxj\" %2")
                                     .arg(b, QString::fromLatin1(c.said));
        // A is read first although B is the damaged one: the report must come with the first read
        // after the kill, not wait until B is opened.
        const testsupport::ProcessResult first = count(a);
        EXPECT_TRUE(QString::fromUtf8(first.err).contains(expected)) << first.err.toStdString();
        sql::Database db(f.path(QStringLiteral("engine2")));
        // A still had its own journal, so it is back at its one row.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(a))).toInt(), 1);
        // Kept from use: every read of it says so.
        for (int again = 0; again < 2; ++again) {
            // Two new processes in turn, since the first refusal must not wear off.
            const testsupport::ProcessResult read = count(b);
            EXPECT_EQ(read.exitCode, 1);
            EXPECT_TRUE(QString::fromUtf8(read.err).contains(expected)) << read.err.toStdString();
        }
        EXPECT_TRUE(errorOf([&] { db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(b))); })
                        .contains(expected));

        // Restored, it is used again, and nothing of the transaction is left.
        db.release(b);
        ASSERT_TRUE(testsupport::writeFile(b, bBefore));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(b))).toInt(), 1);
        // Once the restored table is accepted, no journal or .hxm file may stay behind to count
        // against it later.
        EXPECT_TRUE(QDir(f.dir.path()).entryList({QStringLiteral("*.hxj"), QStringLiteral("*.hxm")}, QDir::Files).isEmpty());
    }
}
