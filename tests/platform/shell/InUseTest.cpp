/*
 * Exercises the in-use checks against the ways a file can be held: an office lock file beside it,
 * a lock of this process, a lock of a second process and a byte-range lock taken by Python. The
 * pattern is to create a file in a temporary folder, take the hold, expect it to be reported, then
 * release it and expect the file to be free. Where another process holds the lock, its first
 * output line must be read before the checks, because only that line shows that the lock attempt
 * is over.
 */
#include "platform/shell/InUse.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed write is recorded as a test failure, but the path still comes back and the test goes
// on.
QString makeFile(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(testsupport::writeFile(path, "x"));
    return path;
}

// Starts the lock holder on a file and waits until it reports.
struct Holder {
    QProcess process;
    // Stays empty when the child does not start or prints nothing in time, so comparing it with
    // "held" also catches a failed start.
    QByteArray answer;

    Holder(const QString &file, const QString &mode = QStringLiteral("shared"))
    {
        process.start(QDir(qEnvironmentVariable("HALMEX_TEST_BIN")).filePath(QStringLiteral("shell_lock_holder")),
                      {file, mode});
        if (process.waitForStarted(10000) && process.waitForReadyRead(10000))
            answer = process.readLine().trimmed();
    }
    ~Holder()
    {
        // The child reads its standard input until the end, so closing the channel makes it exit
        // and drop its lock; kill() is for a child that has not gone after 10 seconds.
        process.closeWriteChannel();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(1000);
    }
};

} // namespace

TEST(InUse, OfficeLockFilesBesideTheFile)
{
    // In the third case the mark replaces the first two letters: Adeverinta12.rtf loses "Ad" and
    // gains "~$". In the other two it goes in front of the full name.
    struct Case { const char *file; const char *lock; };
    const Case cases[] = {
        {"Rap0.xls", ".~lock.Rap0.xls#"},    // the office suite of the desktop
        {"Rap0.xls", "~$Rap0.xls"},          // spreadsheet program
        {"Adeverinta12.rtf", "~$everinta12.rtf"}, // word processor, long name shortened
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString file = makeFile(dir, QString::fromLatin1(c.file));
        EXPECT_FALSE(shell::isInUse(file)) << c.lock;
        makeFile(dir, QString::fromLatin1(c.lock));
        EXPECT_TRUE(shell::isInUse(file)) << c.lock;
        EXPECT_FALSE(shell::removeUnlessInUse(file)) << c.lock;
        EXPECT_TRUE(QFile::exists(file)) << c.lock;
        EXPECT_TRUE(shell::isTreeInUse(dir.path())) << c.lock;
    }
}

TEST(InUse, AbsentOrFreeFiles)
{
    QTemporaryDir dir;
    EXPECT_FALSE(shell::isInUse(dir.filePath("none.rtf")));
    EXPECT_TRUE(shell::removeUnlessInUse(dir.filePath("none.rtf")));
    // A lock file of another name does not count.
    makeFile(dir, ".~lock.Rap1.xls#");
    const QString file = makeFile(dir, "Rap0.xls");
    EXPECT_FALSE(shell::isInUse(file));
    EXPECT_TRUE(shell::removeUnlessInUse(file));
    EXPECT_FALSE(QFile::exists(file));
}

TEST(InUse, LockOfThisProcess)
{
    QTemporaryDir dir;
    const QString file = makeFile(dir, "Cap1.dbf");
    {
        shell::InUseLock lock(file);
        ASSERT_TRUE(lock.isHeld());
        EXPECT_TRUE(shell::isInUse(file));
        EXPECT_TRUE(shell::isTreeInUse(dir.path()));
        EXPECT_FALSE(shell::removeUnlessInUse(file));
        // Readers share; a writer waits for them all.
        shell::InUseLock second(file);
        EXPECT_TRUE(second.isHeld());
        EXPECT_FALSE(shell::InUseLock(file, shell::InUseLock::Mode::Exclusive).isHeld());
        // Moving hands the hold over, so the source must stop reporting it; both objects go at the
        // end of the block, and the checks after it expect a free file.
        shell::InUseLock moved(std::move(second));
        EXPECT_TRUE(moved.isHeld());
        EXPECT_FALSE(second.isHeld());
    }
    EXPECT_FALSE(shell::isInUse(file));
    EXPECT_FALSE(shell::isTreeInUse(dir.path()));
    EXPECT_FALSE(shell::InUseLock(dir.filePath("absent.dbf")).isHeld());
}

TEST(InUse, NamedPipeDoesNotHang)
{
    // Opening a pipe for reading normally blocks until a writer opens the other end, and no writer
    // ever comes here.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    const auto made = testsupport::runProgram(QStringLiteral("mkfifo"), {fifo}, 10000);
    if (!made.started || made.exitCode != 0)
        GTEST_SKIP() << "mkfifo is not available";
    EXPECT_FALSE(shell::isInUse(fifo));
    EXPECT_FALSE(shell::isTreeInUse(dir.path()));
}

TEST(InUse, LockHeldByASecondProcess)
{
    QTemporaryDir dir;
    const QString file = makeFile(dir, "Rap0.xls");
    {
        Holder holder(file, QStringLiteral("exclusive"));
        ASSERT_EQ(holder.answer, "held");
        EXPECT_TRUE(shell::isInUse(file));
        EXPECT_FALSE(shell::removeUnlessInUse(file));
        EXPECT_FALSE(shell::InUseLock(file).isHeld());
        // Nor can a third process share it.
        Holder other(file, QStringLiteral("shared"));
        EXPECT_EQ(other.answer, "refused");
    }
    // The lock ends with the process.
    EXPECT_FALSE(shell::isInUse(file));
    EXPECT_TRUE(shell::removeUnlessInUse(file));
}

TEST(InUse, RecordLockOfAnotherProgramCounts)
{
    // A byte-range lock far into the file, as a table layer takes on one record.
    if (!QFile::exists(testsupport::systemPython()))
        GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir dir;
    const QString file = makeFile(dir, "Volume.dbf");
    QProcess python;
    // The file holds one byte, yet the lock covers one byte at offset 1000000000, which record
    // locks allow. LOCK_NB makes a refused lock fail at once, "held" is printed only after
    // success, and sys.stdin.read() keeps the lock until the channel is closed below.
    python.start(testsupport::systemPython(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import fcntl,sys\nf=open(sys.argv[1],'r+b')\n"
                                 "fcntl.lockf(f,fcntl.LOCK_EX|fcntl.LOCK_NB,1,1000000000)\n"
                                 "print('held',flush=True)\nsys.stdin.read()\n"),
                  file});
    ASSERT_TRUE(python.waitForStarted(10000));
    ASSERT_TRUE(python.waitForReadyRead(10000));
    EXPECT_EQ(python.readLine().trimmed(), "held");
    EXPECT_TRUE(shell::isInUse(file));
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_FALSE(shell::isInUse(file));
}
