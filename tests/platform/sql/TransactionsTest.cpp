// Transactions over several table files: all or nothing, after errors, kills and between processes.
#include "tests/platform/sql/SqlTestSupport.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <string_view>
#include <vector>

using namespace sqltest;

namespace {

QString child() { return QCoreApplication::applicationDirPath() + QStringLiteral("/platform_sql_child"); }

// Three tables: A holds amounts, B receives them in new rows, C counts the moves.
struct Ledger : Folder {
    QString a = path(QStringLiteral("Cap2a.dbf"));
    QString b = path(QStringLiteral("Cap2b.dbf"));
    QString c = path(QStringLiteral("Contor.dbf"));
    static constexpr int kRows = 20;
    static constexpr int kTotal = kRows * 1000;

    Ledger()
    {
        for (const QString &f : {a, b})
            db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(sql::table(f)));
        db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), N DECIMAL(8,0))").arg(sql::table(c)));
        sql::Transaction tx(*db);
        for (int i = 1; i <= kRows; ++i)
            db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (?, 1000)").arg(sql::table(a)), {i});
        db->execute(QStringLiteral("INSERT INTO %1 (ID, N) VALUES (1, 0)").arg(sql::table(c)));
        tx.commit();
    }

    // The three files' bytes, told apart where they differ from an earlier look.
    std::vector<std::string> bytes() const
    {
        std::vector<std::string> out;
        for (const QString &f : {a, b, c})
            out.push_back(str(QFileInfo(f).fileName()) + ' ' + testsupport::readFile(f).toHex().toStdString());
        return out;
    }

    // Journals and masters left, and the folder's redo log when it holds changes not yet in
    // the tables.
    QStringList layerFiles() const
    {
        QStringList out = QDir(dir.path()).entryList({QStringLiteral("*.hxj"), QStringLiteral("*.hxm")}, QDir::Files);
        const QByteArray log = testsupport::readFile(path(QStringLiteral("halmex.hxr")));
        if (log.size() >= 32 && log.mid(16, 8) != log.mid(24, 8))
            out.append(QStringLiteral("halmex.hxr"));
        return out;
    }

    // Sum of A and B, and the rows of B less the moves counted: kTotal and 0 whenever every
    // transaction is whole. One statement, so both sides are seen at one moment.
    std::pair<qint64, qint64> invariant(sql::Database &on)
    {
        sql::Dataset r = on.select(QStringLiteral("SELECT (SELECT SUM(V) FROM %1) + COALESCE((SELECT SUM(V) FROM %2), 0), "
                                                  "(SELECT COUNT(*) FROM %2) - (SELECT N FROM %3)")
                                       .arg(sql::table(a), sql::table(b), sql::table(c)));
        r.first();
        return {r.value(0).toLongLong(), r.value(1).toLongLong()};
    }
};

void waitForLine(QProcess &p, const QByteArray &line)
{
    QByteArray out;
    while (!out.contains(line)) {
        ASSERT_TRUE(p.waitForReadyRead(30000)) << "no \"" << line.toStdString() << "\": " << out.toStdString()
                                               << p.readAllStandardError().toStdString();
        out += p.readAllStandardOutput();
    }
}

void kill9(QProcess &p)
{
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished(10000);
}

} // namespace

TEST(SqlTransactions, AnErrorAtAnyStatementLeavesEveryFileAsItWas)
{
    Ledger l;
    const QString A = sql::table(l.a), B = sql::table(l.b), C = sql::table(l.c);
    const QStringList steps{
        QStringLiteral("UPDATE %1 SET V = V - 7 WHERE ID <= 5").arg(A),
        QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 35)").arg(B),
        QStringLiteral("INSERT INTO %1 (ID, V) SELECT ID + 100, V FROM %2 WHERE ID > 15").arg(B, A),
        QStringLiteral("DELETE FROM %1 WHERE ID = 20").arg(A),
        QStringLiteral("UPDATE %1 SET N = N + 1").arg(C),
        QStringLiteral("DELETE FROM %1 WHERE ID = 1").arg(C),
        QStringLiteral("UPDATE %1 SET V = 0 WHERE ID = 116").arg(B),
    };
    // A value that does not fit its column: the statement fails after the others wrote.
    const QString failing = QStringLiteral("UPDATE %1 SET V = 9999999 WHERE ID = 3").arg(A);
    const std::vector<std::string> before = l.bytes();
    for (int at = 0; at <= steps.size(); ++at) {
        SCOPED_TRACE(at);
        const QString error = errorOf([&] {
            sql::Transaction tx(*l.db);
            for (int i = 0; i < steps.size(); ++i) {
                if (i == at)
                    l.db->execute(failing);
                l.db->execute(steps[i]);
            }
            if (at == steps.size())
                l.db->execute(failing);
            tx.commit();
        });
        EXPECT_TRUE(error.contains(QStringLiteral("Cap2a.dbf"))) << str(error);
        EXPECT_EQ(l.bytes(), before);
        EXPECT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));
        // This database reads the restored files as they are.
        EXPECT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
        EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(A)).toInt(), Ledger::kRows);
    }
    // Without the error it lands whole.
    {
        sql::Transaction tx(*l.db);
        for (const QString &s : steps)
            l.db->execute(s);
        tx.commit();
    }
    EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(B)).toInt(), 6);
    EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(C)).toInt(), 0);
    EXPECT_TRUE(l.layerFiles().isEmpty());
}

// A table changed earlier in the transaction is read as the transaction has it, without a write
// under a journal before the commit.
TEST(SqlTransactions, LaterStatementsReadTheChangesKeptBackForTheCommit)
{
    Ledger l;
    const QString A = sql::table(l.a);
    auto count = [&] { return l.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(A)).toInt(); };
    auto sum = [&] { return l.db->scalar(QStringLiteral("SELECT SUM(V) FROM %1").arg(A)).toLongLong(); };
    auto journals = [&] { return QDir(l.dir.path()).entryList({QStringLiteral("*.hxj"), QStringLiteral("*.hxm")}, QDir::Files); };
    const std::vector<std::string> before = l.bytes();
    auto run = [&] {
        l.db->execute(QStringLiteral("UPDATE %1 SET V = V - 10 WHERE ID <= 4").arg(A));
        l.db->execute(QStringLiteral("DELETE FROM %1 WHERE ID = 3").arg(A));
        // Row 3 is gone already: 4 and 5 go, 4 as the update left it.
        EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT SUM(V) FROM %1 WHERE ID BETWEEN 3 AND 5").arg(A)).toInt(), 1990);
        EXPECT_EQ(l.db->execute(QStringLiteral("DELETE FROM %1 WHERE ID BETWEEN 3 AND 5").arg(A)), 2);
        l.db->execute(QStringLiteral("UPDATE %1 SET V = V + 1 WHERE ID = 1").arg(A));
        EXPECT_EQ(count(), Ledger::kRows - 3);
        EXPECT_EQ(sum(), Ledger::kTotal - 3000 - 20 + 1);
        EXPECT_TRUE(journals().isEmpty()) << str(journals().join(u' '));
        // A row added after them: the earlier changes are written first, then it is seen too.
        l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (99, 5)").arg(A));
        EXPECT_EQ(count(), Ledger::kRows - 2);
        EXPECT_EQ(sum(), Ledger::kTotal - 3000 - 20 + 1 + 5);
    };
    {
        sql::Transaction tx(*l.db);
        run();
    }
    EXPECT_EQ(l.bytes(), before);
    EXPECT_EQ(count(), Ledger::kRows);
    {
        sql::Transaction tx(*l.db);
        run();
        tx.commit();
    }
    EXPECT_TRUE(l.layerFiles().isEmpty());
    sql::Database other(l.dir.filePath(QStringLiteral("engine2")));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SUM(V) FROM %1").arg(A)).toLongLong(), Ledger::kTotal - 3000 - 20 + 1 + 5);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID BETWEEN 3 AND 5").arg(A)).toInt(), 0);
}

TEST(SqlTransactions, RowsAddedInATransactionTakeTheirTableOnlyAtTheCommit)
{
    Ledger l;
    const QString B = sql::table(l.b);
    sql::Database other(l.dir.filePath(QStringLiteral("engine2")));
    auto rowsOf = [&](sql::Database &on) {
        QStringList out;
        sql::Dataset r = on.select(QStringLiteral("SELECT ID, V FROM %1 ORDER BY ID").arg(B));
        for (r.first(); !r.eof(); r.next())
            out.append(r.value(0).toString() + u'=' + r.value(1).toString());
        return str(out.join(u' '));
    };
    const std::vector<std::string> before = l.bytes();
    {
        // Rolled back: nothing was written, also not the rows a later statement read.
        sql::Transaction tx(*l.db);
        l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 10), (2, 20)").arg(B));
        EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT SUM(V) FROM %1").arg(B)).toInt(), 30);
    }
    EXPECT_EQ(l.bytes(), before);

    sql::Transaction tx(*l.db);
    l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 10), (2, 20)").arg(B));
    // Another workstation adds its own row meanwhile, at once: the table is not held yet.
    QElapsedTimer took;
    took.start();
    other.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (3, 30)").arg(B));
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(rowsOf(other), "3=30");
    tx.commit();
    // Ours come after it, none written over it.
    EXPECT_EQ(rowsOf(other), "1=10 2=20 3=30");
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT V FROM %1 WHERE rowid = 1").arg(B)).toInt(), 30);
    EXPECT_TRUE(l.layerFiles().isEmpty());
}

TEST(SqlTransactions, AnInnerTransactionJoinsTheOuterOne)
{
    Ledger l;
    const QString A = sql::table(l.a);
    const std::vector<std::string> before = l.bytes();
    auto inner = [&](bool commitIt) {
        sql::Transaction tx(*l.db);
        l.db->execute(QStringLiteral("UPDATE %1 SET V = 1 WHERE ID = 1").arg(A));
        if (commitIt)
            tx.commit();
    };
    {
        sql::Transaction outer(*l.db);
        inner(true);
        EXPECT_TRUE(l.db->inTransaction()); // the inner's commit landed nothing by itself
    }
    EXPECT_EQ(l.bytes(), before);
    EXPECT_FALSE(l.db->inTransaction());

    // An inner one that rolls back undoes the whole; the outer cannot land any more.
    const QString error = errorOf([&] {
        sql::Transaction outer(*l.db);
        l.db->execute(QStringLiteral("UPDATE %1 SET V = 2 WHERE ID = 2").arg(A));
        inner(false);
        outer.commit();
    });
    EXPECT_TRUE(error.contains(QStringLiteral("anulata"))) << str(error);
    EXPECT_EQ(l.bytes(), before);
    EXPECT_FALSE(l.db->inTransaction());

    // Changing a table's structure is refused inside one.
    sql::Transaction tx(*l.db);
    EXPECT_TRUE(errorOf([&] { l.db->execute(QStringLiteral("ALTER TABLE %1 ADD X DECIMAL(3,0)").arg(A)); })
                    .contains(QStringLiteral("tranzactii")));
}

TEST(SqlTransactions, OtherWritersWaitAndFailNamingTheTable)
{
    Ledger l;
    sql::Database other;
    sql::Transaction tx(*l.db);
    l.db->execute(QStringLiteral("UPDATE %1 SET V = 1 WHERE ID = 1").arg(sql::table(l.a)));
    // Another database (as another workstation would) waits for the table, then gives up.
    const QString error =
        errorOf([&] { other.execute(QStringLiteral("UPDATE %1 SET V = 2 WHERE ID = 2").arg(sql::table(l.a))); });
    EXPECT_TRUE(error.contains(l.a) && error.contains(QStringLiteral("incercati din nou"))) << str(error);
    tx.commit();
    EXPECT_EQ(other.execute(QStringLiteral("UPDATE %1 SET V = 2 WHERE ID = 2").arg(sql::table(l.a))), 1);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT SUM(V) FROM %1").arg(sql::table(l.a))).toInt(),
              Ledger::kTotal - 999 - 998);
}

TEST(SqlTransactions, AKilledWriterLeavesEveryTableWhollyBeforeOrAfter)
{
    Ledger l;
    QRandomGenerator random(20261229);
    qint64 moves = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(child(), {l.a, QStringLiteral("move"), l.b, l.c, QStringLiteral("0"), QString::number(round)});
        ASSERT_TRUE(writer.waitForStarted(10000));
        waitForLine(writer, "go");
        QThread::usleep(random.bounded(150000));
        kill9(writer);
        // A kill falls inside a transaction nearly always (the writer does nothing else), but
        // only seldom while its commit is written: the steps of a commit are each killed below.
        const auto [total, unmatched] = l.invariant(*l.db);
        ASSERT_EQ(total, Ledger::kTotal);
        ASSERT_EQ(unmatched, 0);
        const qint64 n = l.db->scalar(QStringLiteral("SELECT N FROM %1").arg(sql::table(l.c))).toLongLong();
        ASSERT_GE(n, moves);
        moves = n;
        ASSERT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));
    }
    EXPECT_GT(moves, 0);
}

TEST(SqlTransactions, AWriterKilledAtAnyStepOfItsCommitLeavesItWhollyBeforeOrAfter)
{
    struct Case {
        const char *step;
        bool landed;
    };
    const Case cases[] = {
        {"redo-before-commit", false},      // the entry written, the commit not
        {"redo-before-flush", true},        // committed, not yet flushed (the system keeps it)
        {"redo-after-commit", true},        // committed, no table written
        {"table-written:Cap2b.dbf", true},  // some tables written
        {"redo-before-applied", true},      // every table written, the log not told
        {"redo-checkpoint", true},          // the last user's checkpoint: tables flushed, log not emptied
    };
    // Who meets the log first: another process opening it, this one with the log open and its
    // statement compiled (one look at the log for the tables it enters), this one holding
    // the tables for a transaction (one look for the tables it holds), or a write statement of
    // this one that read the counter before (its hold's look comes before the play-back).
    enum class First { AnotherProcess, AReader, AWriter, AStatement };
    const QString bump = QStringLiteral("UPDATE %1 SET N = N + 1");
    for (const First first : {First::AnotherProcess, First::AReader, First::AWriter, First::AStatement})
        for (const Case &c : cases) {
            // The last user's checkpoint never comes while this process has the log open.
            if (first != First::AnotherProcess && std::string_view(c.step) == "redo-checkpoint")
                continue;
            SCOPED_TRACE(testing::Message() << c.step << " first " << int(first));
            Ledger l;
            if (first != First::AnotherProcess)
                ASSERT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
            if (first == First::AStatement) {
                l.db->execute(bump.arg(sql::table(l.c)));
                l.db->execute(QStringLiteral("UPDATE %1 SET N = N - 1").arg(sql::table(l.c)));
            }
            QProcess writer;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HALMEX_KILL_AT"), QString::fromLatin1(c.step));
            writer.setProcessEnvironment(env);
            writer.start(child(), {l.a, QStringLiteral("move"), l.b, l.c, QStringLiteral("1"), QStringLiteral("3")});
            ASSERT_TRUE(writer.waitForFinished(30000));
            ASSERT_TRUE(writer.exitStatus() == QProcess::CrashExit || writer.exitCode() == 137)
                << writer.readAllStandardError().toStdString();
            if (first == First::AnotherProcess) {
                // It puts the tables as the log says.
                const testsupport::ProcessResult r = testsupport::runProgram(child(), {l.b, QStringLiteral("sumv")}, 60000);
                ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
                EXPECT_EQ(QString::fromUtf8(r.out).trimmed(), c.landed ? QStringLiteral("1 1") : QStringLiteral("0 0"));
            } else if (first == First::AWriter) {
                sql::Transaction tx(*l.db);
                l.db->lockForWrite({l.a, l.b, l.c});
                EXPECT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
                tx.commit();
            } else if (first == First::AStatement) {
                l.db->execute(bump.arg(sql::table(l.c)));
                EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT N FROM %1").arg(sql::table(l.c))).toInt(), c.landed ? 2 : 1);
                l.db->execute(QStringLiteral("UPDATE %1 SET N = N - 1").arg(sql::table(l.c)));
            }
            EXPECT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
            EXPECT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));
            EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT N FROM %1").arg(sql::table(l.c))).toInt(), c.landed ? 1 : 0);
        }
}

// Past its memory limit a transaction writes its changes under journals before the commit: an
// error, a rollback or a kill at any of its writes still leaves every table as before, and a kill
// once the master is gone leaves it whole.
TEST(SqlTransactions, ATransactionPastItsMemoryLimitWritesAsItGoesAndStaysWholeOrNothing)
{
    {
        Ledger l;
        l.db->setKeptBackLimit(1);
        const QString A = sql::table(l.a), B = sql::table(l.b), C = sql::table(l.c);
        const std::vector<std::string> before = l.bytes();
        const QString error = errorOf([&] {
            sql::Transaction tx(*l.db);
            l.db->execute(QStringLiteral("UPDATE %1 SET V = V - 7 WHERE ID <= 5").arg(A));
            l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) SELECT ID + 100, V FROM %2").arg(B, A));
            l.db->execute(QStringLiteral("UPDATE %1 SET N = N + 1").arg(C));
            EXPECT_FALSE(l.layerFiles().isEmpty()); // written already, under journals
            l.db->execute(QStringLiteral("UPDATE %1 SET V = 9999999 WHERE ID = 3").arg(A));
            tx.commit();
        });
        EXPECT_TRUE(error.contains(QStringLiteral("Cap2a.dbf"))) << str(error);
        EXPECT_EQ(l.bytes(), before);
        EXPECT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));
        {
            sql::Transaction tx(*l.db);
            l.db->execute(QStringLiteral("UPDATE %1 SET V = V - 1 WHERE ID = 1").arg(A));
            l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 1)").arg(B));
            l.db->execute(QStringLiteral("UPDATE %1 SET N = N + 1").arg(C));
            tx.commit();
        }
        EXPECT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
        EXPECT_TRUE(l.layerFiles().isEmpty());
    }
    struct Case {
        const char *step;
        bool landed;
    };
    const Case cases[] = {
        {"table-written:Cap2a.dbf", false}, // the first statement's change written
        {"table-written:Contor.dbf", false}, // every statement's, not committed
        {"journal-before-commit", false},    // tables flushed, the master still there
        {"journal-after-commit", true},      // the master gone, the journals not yet
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        Ledger l;
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HALMEX_KILL_AT"), QString::fromLatin1(c.step));
        writer.setProcessEnvironment(env);
        writer.start(child(), {l.a, QStringLiteral("move"), l.b, l.c, QStringLiteral("1"), QStringLiteral("3"),
                               QStringLiteral("1")});
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_TRUE(writer.exitStatus() == QProcess::CrashExit || writer.exitCode() == 137)
            << writer.readAllStandardError().toStdString();
        const testsupport::ProcessResult r = testsupport::runProgram(child(), {l.b, QStringLiteral("sumv")}, 60000);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(r.out).trimmed(), c.landed ? QStringLiteral("1 1") : QStringLiteral("0 0"));
        EXPECT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
        EXPECT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));
        EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT N FROM %1").arg(sql::table(l.c))).toInt(), c.landed ? 1 : 0);
    }
}

// The ids each writer printed as committed, and whether every one is in its table once.
struct Acks {
    QString table;
    QList<int> ids;
};

void expectEachOnce(sql::Database &db, const Acks &acks)
{
    for (int id : acks.ids)
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = ?").arg(sql::table(acks.table)), {id}).toInt(), 1)
            << str(acks.table) << " " << id;
}

QList<int> ackedIn(const QByteArray &out)
{
    QList<int> ids;
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith("ack "))
            ids.append(line.mid(4).toInt());
    return ids;
}

TEST(SqlTransactions, WritersKilledWhileOthersCommitLoseNothingAcknowledged)
{
    // Three writers on three tables of one folder commit at once, so that one flush of the log
    // often covers another's entry; they are killed at random moments, also between an entry's
    // append and its flush.
    Ledger l;
    const QString d = l.path(QStringLiteral("Cap3.dbf"));
    l.db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(sql::table(d)));
    const QStringList tables{l.a, l.b, d};
    QRandomGenerator random(20261230);
    QList<Acks> acked{{l.a, {}}, {l.b, {}}, {d, {}}};
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 0; w < 3; ++w) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->start(child(), {tables[w], QStringLiteral("acks"), QString::number(1000 + round * 100000), QStringLiteral("0")});
            ASSERT_TRUE(writers.back()->waitForStarted(10000));
        }
        for (auto &w : writers)
            waitForLine(*w, "ack");
        QThread::usleep(random.bounded(200000));
        for (int w = 0; w < 3; ++w) {
            kill9(*writers[w]);
            acked[w].ids += ackedIn(writers[w]->readAllStandardOutput());
        }
        for (const Acks &a : acked)
            expectEachOnce(*l.db, a);
    }
    EXPECT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));

    // One killed at its first commit, between the append and the flush, while the others go on:
    // its entry is played back by them, and theirs wait for nothing of it.
    QProcess killed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HALMEX_KILL_AT"), QStringLiteral("redo-before-flush"));
    killed.setProcessEnvironment(env);
    std::vector<std::unique_ptr<QProcess>> others;
    for (int w = 1; w < 3; ++w) {
        others.push_back(std::make_unique<QProcess>());
        others.back()->start(child(), {tables[w], QStringLiteral("acks"), QStringLiteral("900000"), QStringLiteral("300")});
    }
    killed.start(child(), {l.a, QStringLiteral("acks"), QStringLiteral("900000"), QStringLiteral("1")});
    ASSERT_TRUE(killed.waitForFinished(30000));
    for (int w = 0; w < 2; ++w) {
        ASSERT_TRUE(others[w]->waitForFinished(60000));
        ASSERT_EQ(others[w]->exitCode(), 0) << others[w]->readAllStandardError().toStdString();
        EXPECT_EQ(ackedIn(others[w]->readAllStandardOutput()).size(), 300);
        expectEachOnce(*l.db, {tables[w + 1], QList<int>{900000, 900299}});
    }
    expectEachOnce(*l.db, {l.a, {900000}});
    EXPECT_TRUE(l.layerFiles().isEmpty()) << str(l.layerFiles().join(u' '));
}

TEST(SqlTransactions, AHotJournalIsPlayedBackByTheNextProcessThatOpensTheTable)
{
    Ledger l;
    const std::vector<std::string> before = l.bytes();
    QProcess writer;
    writer.start(child(), {l.a, QStringLiteral("hold"), l.b});
    ASSERT_TRUE(writer.waitForStarted(10000));
    waitForLine(writer, "held");
    EXPECT_FALSE(l.layerFiles().isEmpty());
    // While it lives, a reader of the layer waits and then gives up rather than see half.
    EXPECT_TRUE(errorOf([&] { l.invariant(*l.db); }).contains(QStringLiteral("incercati din nou")));
    kill9(writer);
    // Another process reads first: it plays the journal back.
    const testsupport::ProcessResult r =
        testsupport::runProgram(child(), {l.b, QStringLiteral("sumv")}, 60000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.out).trimmed(), QStringLiteral("0 0"));
    EXPECT_EQ(l.bytes(), before);
    EXPECT_TRUE(l.layerFiles().isEmpty());
    EXPECT_EQ(l.invariant(*l.db), std::make_pair(qint64(Ledger::kTotal), qint64(0)));
}

TEST(SqlTransactions, AReaderNeverSeesATransactionHalfDone)
{
    Ledger l;
    QProcess writer;
    // Enough transactions that the reader looks many times while they run, however fast.
    writer.start(child(), {l.a, QStringLiteral("move"), l.b, l.c, QStringLiteral("1000"), QStringLiteral("7")});
    ASSERT_TRUE(writer.waitForStarted(10000));
    waitForLine(writer, "go");
    sql::Database reader;
    int looks = 0;
    while (writer.state() != QProcess::NotRunning) {
        const auto [total, unmatched] = l.invariant(reader);
        ASSERT_EQ(total, Ledger::kTotal);
        ASSERT_EQ(unmatched, 0);
        ++looks;
        writer.waitForFinished(0);
    }
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_GT(looks, 10);
    EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT N FROM %1").arg(sql::table(l.c))).toInt(), 1000);
}

TEST(SqlTransactions, TwoProcessesIncrementingOneFieldLoseNoUpdate)
{
    Ledger l;
    const int times = 2000;
    QProcess first, second;
    for (QProcess *p : {&first, &second}) {
        p->start(child(), {l.c, QStringLiteral("inc"), QString::number(times)});
        ASSERT_TRUE(p->waitForStarted(10000));
    }
    for (QProcess *p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT N FROM %1").arg(sql::table(l.c))).toInt(), 2 * times);
}

TEST(SqlTransactions, APlayBackAfterAPowerCutPutsBackWhatWasLostAndLeavesWhatWasWrittenSince)
{
    REQUIRE_PYTHON_MODULE("dbf");
    Ledger l;
    const QString A = sql::table(l.a);
    const QString logFile = l.path(QStringLiteral("halmex.hxr"));
    const QByteArray tableBefore = testsupport::readFile(l.a);
    {
        sql::Transaction tx(*l.db);
        l.db->execute(QStringLiteral("UPDATE %1 SET V = CASE ID WHEN 1 THEN 10 ELSE 20 END WHERE ID <= 2").arg(A));
        l.db->execute(QStringLiteral("DELETE FROM %1 WHERE ID = 3").arg(A));
        l.db->execute(QStringLiteral("UPDATE %1 SET N = N + 1").arg(sql::table(l.c)));
        tx.commit();
    }
    QByteArray log = testsupport::readFile(logFile);
    ASSERT_GE(log.size(), 64) << str(QDir(l.dir.path()).entryList(QDir::Files).join(u' '));
    l.db.reset(); // the last user empties the log
    // The power cut: the log reached the disk, the table's writes did not (the file is the same
    // one, put back as it was), and the log was not emptied; then another program changed row 2.
    auto putInPlace = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    putInPlace(l.a, tableBefore);
    const testsupport::ProcessResult r = testsupport::runPython(QStringLiteral(R"(
import sys, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_WRITE)
for rec in t:
    if rec.id == 2:
        with rec:
            rec.v = 99
t.close()
)"),
                                                                {l.a});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    putInPlace(logFile, log);

    sql::Database after;
    EXPECT_EQ(after.scalar(QStringLiteral("SELECT V FROM %1 WHERE ID = 1").arg(A)).toInt(), 10);
    EXPECT_EQ(after.scalar(QStringLiteral("SELECT V FROM %1 WHERE ID = 2").arg(A)).toInt(), 99);
    EXPECT_EQ(after.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 3").arg(A)).toInt(), 0);
    EXPECT_EQ(after.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(A)).toInt(), Ledger::kRows - 1);
    const QByteArray emptied = testsupport::readFile(logFile);
    EXPECT_EQ(emptied.mid(16, 8), emptied.mid(24, 8)); // nothing left to play back
}

// The committed end the folder's log header holds.
qint64 committedEndOf(const QString &logFile)
{
    const QByteArray head = testsupport::readFile(logFile);
    qint64 end = 0;
    for (int i = 7; i >= 0 && head.size() >= 32; --i)
        end = (end << 8) | static_cast<unsigned char>(head[24 + i]);
    return end;
}

TEST(SqlTransactions, ALogLeftByTheFormerVersionWithEntriesNotWrittenBackIsPlayedBack)
{
    // Made by the former version, its writer killed once the commit was in the log: whole records
    // changed, a record added, a record's deleted mark.
    const struct {
        const char *folder;
        QStringList tables;
        const char *query;
        const char *expected;
    } cases[] = {
        {"redo/former-move", {"Cap2a.dbf", "Cap2b.dbf", "Contor.dbf"},
         "SELECT (SELECT SUM(V) FROM %1) || ' ' || (SELECT COUNT(*) FROM %2) || ' ' || (SELECT N FROM %3)", "4999 1 1"},
        {"redo/former-delete", {"Cap3.dbf"}, "SELECT COUNT(*) || ' ' || SUM(IDID) FROM %1", "3 8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir copy;
        const QDir from(testsupport::fixture(QString::fromLatin1(c.folder)));
        for (const QString &name : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(name), copy.filePath(name)));
        QString query = QString::fromLatin1(c.query);
        for (const QString &name : c.tables)
            query = query.arg(sql::table(copy.filePath(name)));
        sql::Database db(copy.filePath(QStringLiteral("engine")));
        EXPECT_EQ(db.scalar(query).toString(), QString::fromLatin1(c.expected));
        const QByteArray log = testsupport::readFile(copy.filePath(QStringLiteral("halmex.hxr")));
        EXPECT_EQ(log.mid(16, 8), log.mid(24, 8)); // nothing left to play back
    }
}

TEST(SqlTransactions, AnUpdateLogsOnlyTheBytesItChangesAndARecordLeftAsItWasIsNeitherLoggedNorWritten)
{
    Folder f;
    const QString w = f.table(QStringLiteral("Cap7.dbf"));
    const QString logFile = f.path(QStringLiteral("halmex.hxr"));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), NUME CHAR(250), ADRESA CHAR(250), V DECIMAL(6,0))").arg(w));
    f.db->execute(QStringLiteral("INSERT INTO %1 (ID, NUME, ADRESA, V) VALUES (1, 'Popescu', 'Str. Mare', 5)").arg(w));
    const qint64 before = committedEndOf(logFile);
    f.db->execute(QStringLiteral("UPDATE %1 SET V = 17, NUME = 'Popescu Ion' WHERE ID = 1").arg(w));
    const qint64 changed = committedEndOf(logFile);
    // Two spans of a 513-byte record: far less than one image of it.
    EXPECT_GT(changed, before);
    EXPECT_LT(changed - before, 150);

    const QByteArray table = testsupport::readFile(f.path(QStringLiteral("Cap7.dbf")));
    f.db->execute(QStringLiteral("UPDATE %1 SET V = 17, NUME = 'Popescu Ion', ADRESA = ADRESA WHERE ID = 1").arg(w));
    EXPECT_EQ(committedEndOf(logFile), changed);
    EXPECT_EQ(testsupport::readFile(f.path(QStringLiteral("Cap7.dbf"))), table); // its header's stamp too

    f.db.reset();
    sql::Database other(f.path(QStringLiteral("engine2")));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT NUME || '/' || ADRESA || '/' || V FROM %1").arg(w)).toString(),
              QStringLiteral("Popescu Ion/Str. Mare/17"));
}

TEST(SqlTransactions, ALogWhoseMakerDiedBeforeItsHeaderIsTakenAsEmpty)
{
    Folder f;
    const QString t = f.table(QStringLiteral("Cap2a.dbf"));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(t));
    f.db.reset();
    ASSERT_TRUE(testsupport::writeFile(f.path(QStringLiteral("halmex.hxr")), QByteArray()));
    sql::Database db;
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 5)").arg(t)), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT V FROM %1").arg(t)).toInt(), 5);
}

TEST(SqlTransactions, WritersTakingTablesInOppositeOrdersNeverWaitEachOtherOut)
{
    Folder f;
    QStringList files;
    for (const char *name : {"Cap1.dbf", "Identificare.dbf", "Log.dbf"}) {
        files.append(f.path(QString::fromLatin1(name)));
        f.db->execute(
            QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(sql::table(files.last())));
    }
    // Each adds its row to the three tables in one order and takes it out in the other; two of
    // them name the tables the other way round.
    const QStringList reversed{files[2], files[1], files[0]};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 4; ++i) {
        const QStringList &order = i % 2 == 0 ? files : reversed;
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(child(), {order[0], QStringLiteral("orders"), order[1], order[2], QStringLiteral("25"),
                                        QString::number(i + 1)});
        ASSERT_TRUE(writers.back()->waitForStarted(10000));
    }
    for (auto &w : writers) {
        ASSERT_TRUE(w->waitForFinished(60000));
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
        // No action waited for another that waited for it (that wait ends only at the lock time-out).
        EXPECT_LT(w->readAllStandardOutput().trimmed().toInt(), 3000);
    }
    for (const QString &file : files)
        EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(file))).toInt(), 0);
}

TEST(SqlTransactions, AStatementOutsideATransactionGivesWayToAWriterOfWhatItReads)
{
    // The statement writes the later table and reads the earlier one, which a writer holds and
    // which then wants the later one.
    Folder f;
    const QString read = f.path(QStringLiteral("Cap1.dbf")), written = f.path(QStringLiteral("Log.dbf"));
    for (const QString &file : {read, written})
        f.db->execute(QStringLiteral("CREATE TABLE %1 (ID DECIMAL(6,0), V DECIMAL(6,0))").arg(sql::table(file)));
    f.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 10)").arg(sql::table(read)));
    const QString copy = QStringLiteral("INSERT INTO %1 (ID, V) SELECT ID + 100, V FROM %2").arg(sql::table(written), sql::table(read));
    // Once before, so that it is known and takes the table it writes before it reads.
    EXPECT_EQ(f.db->execute(copy), 1);
    QProcess writer;
    writer.start(child(), {read, QStringLiteral("holdthen"), written});
    ASSERT_TRUE(writer.waitForStarted(10000));
    waitForLine(writer, "held");
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(f.db->execute(copy), 1);
    EXPECT_LT(took.elapsed(), 3000); // not the lock time-out of a wait on each other
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // It ran after the writer's commit: it copied the writer's change.
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT MAX(V) FROM %1 WHERE ID = 101").arg(sql::table(written))).toInt(), 11);
    EXPECT_EQ(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::table(written))).toInt(), 3);
}

// A writer kept from an earlier statement, while another workstation added and changed rows:
// the next write, alone or in a transaction that took the table first, comes after those rows
// and keeps them.
TEST(SqlTransactions, AKeptWriterWritesAfterWhatAnotherAddedMeanwhile)
{
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
        Ledger l;
        const QString B = sql::table(l.b);
        sql::Database other(l.dir.filePath(QStringLiteral("engine2")));
        l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (1, 10)").arg(B));
        other.execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (2, 20), (3, 30)").arg(B));
        other.execute(QStringLiteral("UPDATE %1 SET V = 11 WHERE ID = 1").arg(B));
        if (inTransaction) {
            sql::Transaction tx(*l.db);
            l.db->lockForWrite({l.b});
            EXPECT_EQ(l.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(B)).toInt(), 3);
            l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (4, 40)").arg(B));
            l.db->execute(QStringLiteral("UPDATE %1 SET V = V + 1 WHERE ID = 2").arg(B));
            tx.commit();
        } else {
            l.db->execute(QStringLiteral("INSERT INTO %1 (ID, V) VALUES (4, 40)").arg(B));
            l.db->execute(QStringLiteral("UPDATE %1 SET V = V + 1 WHERE ID = 2").arg(B));
        }
        sql::Database fresh(l.dir.filePath(QStringLiteral("engine3")));
        QStringList rows;
        sql::Dataset r = fresh.select(QStringLiteral("SELECT rowid, ID, V FROM %1 ORDER BY rowid").arg(B));
        for (r.first(); !r.eof(); r.next())
            rows.append(QStringLiteral("%1:%2=%3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString()));
        EXPECT_EQ(str(rows.join(u' ')), "1:1=11 2:2=21 3:3=30 4:4=40");
    }
}
