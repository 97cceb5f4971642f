/*
 * Tests table sharing between processes by starting the worker program next to the test binary. In
 * the stress test two workers append to and update one table while this process scans it, and each
 * record must agree with itself at all times. In the locking test a worker holds the table in a
 * given mode until its input is closed, while this process tries to open it. The record layout and
 * the texts derived from counters come from StressRecords.h, so writer and reader agree on what a
 * whole record looks like.
 */
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "tests/platform/dbf/StressRecords.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString worker()
{
    // Built beside the test binary.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dbf_test_worker");
}

// Checks that a record read while others write is whole.
void expectWhole(const dbf::Table &t, const char *raw)
{
    const qint64 who = t.decode(raw, 0).toLongLong();
    const qint64 seq = t.decode(raw, 1).toLongLong();
    // Each worker has a counter and a text derived from it. An update caught half done would show
    // a text that does not fit its counter.
    for (int w = 1; w <= 2; ++w) {
        const qint64 n = t.decode(raw, t.columnIndex(stress::counterColumn(w))).toLongLong();
        ASSERT_EQ(t.decode(raw, t.columnIndex(stress::textColumn(w))).toString(), stress::textFor(n));
    }
    // The padding depends on who appended the record and its sequence number: worker 2 with number
    // 5 gives textFor(2005). Seed records have 0 in the first column and use textFor(0) whatever
    // their number.
    const QString pad = stress::textFor(who == 0 ? 0 : who * 1000 + seq);
    for (int i = 0; i < stress::kPadFields; ++i)
        ASSERT_EQ(t.decode(raw, t.columnIndex(QStringLiteral("PAD%1").arg(i))).toString(), pad);
}

TEST(DbfConcurrency, TwoProcessesAppendingAndUpdatingLoseAndTearNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Cap7.dbf");
    {
        dbf::Table t = dbf::Table::create(path, stress::columns());
        ASSERT_GT(t.recordLength(), 3000); // several KB, as the widest register tables
        for (int i = 0; i < stress::kSharedRecords; ++i) {
            QVariantList v = stress::appended(0, i);
            // Values from index 6 on are set to the text for 0, which expectWhole demands of seed
            // records.
            for (int p = 6; p < v.size(); ++p)
                v[p] = stress::textFor(0);
            t.append(v);
        }
    }
    constexpr int kEach = 300;
    QProcess a, b;
    // Worker errors go straight to the test's own error output, so a failing worker can be
    // diagnosed.
    for (QProcess *p : {&a, &b})
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    a.start(worker(), {"stress", path, "1", QString::number(kEach)});
    b.start(worker(), {"stress", path, "2", QString::number(kEach)});
    ASSERT_TRUE(a.waitForStarted(10000)) << worker().toStdString();
    ASSERT_TRUE(b.waitForStarted(10000));

    // Read along while they write.
    dbf::Table reader = dbf::Table::open(path, dbf::OpenMode::ReadOnly);
    // Bounds the loop if a worker hangs; the check after it then reports that the workers did not
    // end.
    QDeadlineTimer deadline(60000);
    int scans = 0;
    while ((a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) && !deadline.hasExpired()) {
        // Refreshing before each scan lets the reader take in records appended since the last one.
        reader.refresh();
        reader.scan([&](qint64, const char *raw) {
            expectWhole(reader, raw);
            // A fatal assertion inside expectWhole only leaves that function, so the scan must be
            // stopped by returning false and the test ended after it.
            return !::testing::Test::HasFatalFailure();
        });
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ++scans;
        a.waitForFinished(2); // QProcess learns of the end only inside a wait
        b.waitForFinished(2);
    }
    for (QProcess *p : {&a, &b})
        if (p->state() != QProcess::NotRunning)
            p->waitForFinished(1000);
    ASSERT_TRUE(a.state() == QProcess::NotRunning && b.state() == QProcess::NotRunning) << "workers did not end in time";
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_GT(scans, 0);

    reader.refresh();
    // Lost appends would make this smaller: both workers add 300 records each to the seeds.
    ASSERT_EQ(reader.recordCount(), stress::kSharedRecords + 2 * kEach);
    QSet<qint64> seen;
    reader.scan([&](qint64 recno, const char *raw) {
        expectWhole(reader, raw);
        // Appends go after the seeds, so the record number tells them apart. Worker and sequence
        // number form one key, for example 1 and 7 give 100007, and a repeated key would leave the
        // set short of 600.
        if (recno >= stress::kSharedRecords)
            seen.insert(reader.decode(raw, 0).toLongLong() * 100000 + reader.decode(raw, 1).toLongLong());
        return true;
    });
    EXPECT_EQ(seen.size(), 2 * kEach);
    for (int r = 0; r < stress::kSharedRecords; ++r) {
        const dbf::Record rec = reader.read(r);
        // Each worker spreads its 300 updates evenly over the shared records. A lost update would
        // leave a counter too low, and kEach must stay a multiple of kSharedRecords for this
        // division to be exact.
        EXPECT_EQ(rec.values[reader.columnIndex("C1")].toLongLong(), kEach / stress::kSharedRecords) << r;
        EXPECT_EQ(rec.values[reader.columnIndex("C2")].toLongLong(), kEach / stress::kSharedRecords) << r;
    }
}

TEST(DbfConcurrency, ExclusiveOpenFailsWhileAnotherProcessHoldsTheTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Cap11.dbf");
    // Closed at once, so that this process holds nothing when the worker opens the table.
    dbf::Table::create(path, {dbf::Column::decimal("IDID", 10)}).close();
    for (const char *how : {"ro", "rw", "ex"}) {
        QProcess holder;
        holder.start(worker(), {"hold", path, how});
        // The worker's ready line shows that it has the table open; trying earlier could succeed
        // and fail the test.
        ASSERT_TRUE(holder.waitForReadyRead(10000)) << how;
        ASSERT_EQ(holder.readLine().trimmed(), "ready");
        try {
            // Exclusive access must be refused even if the other process only reads, and the error
            // has to name the table.
            dbf::Table::open(path, dbf::OpenMode::Exclusive);
            ADD_FAILURE() << "exclusive open succeeded while held " << how;
        } catch (const platform::Error &e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
        // Closing the worker's input is its signal to let go and exit, so it must come before the
        // wait for its end.
        holder.closeWriteChannel();
        if (std::string(how) == "ex") { // a shared open waits for the exclusive holder to finish
            EXPECT_NO_THROW(dbf::Table::open(path, dbf::OpenMode::ReadOnly));
        }
        ASSERT_TRUE(holder.waitForFinished(10000));
        // Once the holder has exited no lock may linger, whichever mode it used.
        EXPECT_NO_THROW(dbf::Table::open(path, dbf::OpenMode::Exclusive)) << how;
    }
}

} // namespace
