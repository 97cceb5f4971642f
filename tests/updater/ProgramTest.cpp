#include "platform/shell/InUse.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A copy of the built updater in a folder of its own, as the main program writes it.
QString copyUpdater(const QTemporaryDir &dir)
{
    const QString copy = dir.filePath("UpGrade.exe");
    QFile::copy(QStringLiteral(UPGRADE_FILE), copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return copy;
}

} // namespace

TEST(UpdaterProgram, FourArgumentsEndItQuietlyAndKeepItsFile)
{
    QTemporaryDir dir;
    const QString updater = copyUpdater(dir);
    QElapsedTimer clock;
    clock.start();
    const auto run = testsupport::runProgram(updater, {"86", "1.0183", "", "Sat"}, 10000);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_GE(clock.elapsed(), 1900); // the arguments are read 2 s after the start
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_TRUE(QFile::exists(updater));
}

TEST(UpdaterProgram, ASecondStartEndsAndLeavesTheFirstAlone)
{
    QTemporaryDir dir;
    const QString updater = copyUpdater(dir);
    const QStringList arguments{"86", "1.0183", "3", "Sat Nou", "Anexa_2"};
    QProcess first;
    first.start(updater, arguments);
    ASSERT_TRUE(first.waitForStarted(5000));
    // The first one holds its file while it runs, which tells the main program to leave it.
    QElapsedTimer clock;
    clock.start();
    while (!shell::isInUse(updater) && clock.elapsed() < 5000)
        QThread::msleep(20);
    ASSERT_TRUE(shell::isInUse(updater));

    clock.restart();
    const auto second = testsupport::runProgram(updater, arguments, 10000);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}
