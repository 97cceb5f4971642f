#include "core/handover/HandOver.h"
#include "core/ui/ProductName.h"

#include "platform/shell/InUse.h"
#include "platform/shell/RecordingShell.h"
#include "platform/shell/SystemShell.h"
#include "platform/signature/PackageSignature.h"
#include "tests/support/TestRegister.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Waits (a few seconds at most) for a file that a started program writes.
QByteArray waitForFile(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(path) && clock.elapsed() < 5000)
        QThread::msleep(20);
    return testsupport::readFile(path);
}

class HandOverTest : public ::testing::Test {
protected:
    QString inProgram(const QString &name) const { return dir.filePath(name); }
    QString package() const { return inProgram(UpdatePackageName()); }
    QString flag() const { return context.ReadMachineSetting("UPGRADE"); }

    testsupport::TestRegister reg{testsupport::TestRegister::Tables::None};
    const QTemporaryDir &dir = reg.root;
    reg::RegisterContext &context = reg.context;
};

} // namespace

TEST_F(HandOverTest, UpdaterIsWrittenAndGetsEveryArgumentWhole)
{
    struct Case {
        const char *county;
        const char *commune;
        QByteArray received;
    };
    const Case cases[] = {
        {nullptr, "Sat \"Nou\"  Mare", "[86]\n[1.0183]\n[]\n[Sat \"Nou\"  Mare]\n[Anexa_2]\n"},
        {"12", "", "[86]\n[1.0183]\n[12]\n[nespecificata]\n[Anexa_2]\n"},
    };
    for (const Case &c : cases) {
        QFile::remove(inProgram("args.txt"));
        if (c.county)
            context.WriteSetting("CONST", "JUDET", c.county);
        if (c.commune)
            context.WriteSetting("CONST", "COMUNA", c.commune);
        ASSERT_TRUE(handover::StartUpdater(context));
        EXPECT_EQ(waitForFile(inProgram("args.txt")), c.received);
        EXPECT_EQ(testsupport::readFile(inProgram("UpGrade.exe")), testsupport::readFile(":/res/UPDATE/UPDATE"));
        EXPECT_TRUE(QFileInfo(inProgram("UpGrade.exe")).isExecutable());
    }
}

TEST_F(HandOverTest, AnUpdaterStillRunningIsNeitherReplacedNorStarted)
{
    testsupport::writeFile(inProgram("UpGrade.exe"), "running updater");
    shell::RecordingShell recorder;
    shell::ScopedDesktop scoped(recorder);
    {
        shell::InUseLock running(inProgram("UpGrade.exe"));
        ASSERT_TRUE(running.isHeld());
        EXPECT_FALSE(handover::StartUpdater(context));
        EXPECT_EQ(testsupport::readFile(inProgram("UpGrade.exe")), "running updater");
        EXPECT_TRUE(recorder.requests.isEmpty());
    }
    EXPECT_TRUE(handover::StartUpdater(context));
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].path, inProgram("UpGrade.exe"));
    EXPECT_EQ(recorder.requests[0].folder, dir.path());
    EXPECT_EQ(recorder.requests[0].arguments, handover::UpdaterArguments("", ""));
}

TEST_F(HandOverTest, PackageThatRanBeforeIsDeleted)
{
    shell::RecordingShell recorder;
    shell::ScopedDesktop scoped(recorder);
    context.WriteMachineSetting("UPGRADE", "DA");
    testsupport::writeFile(package(), "old package");
    EXPECT_FALSE(handover::RunWaitingInstaller(context));
    EXPECT_FALSE(QFile::exists(package()));
    EXPECT_EQ(flag(), "NU");

    context.WriteMachineSetting("UPGRADE", "DA");
    EXPECT_FALSE(handover::RunWaitingInstaller(context));
    EXPECT_EQ(flag(), "NU");

    EXPECT_FALSE(handover::RunWaitingInstaller(context)); // "NU" and no package: nothing
    EXPECT_EQ(flag(), "NU");
    EXPECT_TRUE(recorder.requests.isEmpty());
}

TEST_F(HandOverTest, VerifiedPackageRunsAsAPrivateCopyOfTheCheckedBytes)
{
    const signature::KeyPair maker = signature::generateKeyPair();
    const QByteArray program = "#!/bin/sh\necho installer\n";
    testsupport::writeFile(package(), signature::signPackage(program, maker.secretKey));
    shell::RecordingShell recorder;
    shell::ScopedDesktop scoped(recorder);

    EXPECT_FALSE(handover::RunWaitingInstaller(context)); // the maker's build key did not sign it
    EXPECT_FALSE(QFile::exists(package()));

    testsupport::writeFile(package(), signature::signPackage(program, maker.secretKey));
    ASSERT_TRUE(handover::RunWaitingInstaller(context, maker.publicKey));
    EXPECT_EQ(flag(), "DA");
    ASSERT_EQ(recorder.requests.size(), 1);
    const auto &start = recorder.requests[0];
    EXPECT_EQ(start.arguments, QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_EQ(start.folder, dir.path());
    EXPECT_NE(start.path, package());
    EXPECT_TRUE(start.path.startsWith(context.TempFolder + "/"));
    EXPECT_EQ(testsupport::readFile(start.path), program);
    EXPECT_EQ(QFileInfo(start.path).permissions() & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther), 0);
    EXPECT_TRUE(QFileInfo(start.path).isExecutable());
    EXPECT_TRUE(QFile::exists(package())); // deleted at the next start, after it ran
}

TEST_F(HandOverTest, PackagesThatFailTheCheckAreDeletedAndNeverRun)
{
    const signature::KeyPair maker = signature::generateKeyPair();
    const signature::KeyPair stranger = signature::generateKeyPair();
    const QByteArray program = "#!/bin/sh\necho installer\n";
    QByteArray tampered = signature::signPackage(program, maker.secretKey);
    tampered[12] = 'X';
    const QByteArray packages[] = {program, signature::signPackage(program, stranger.secretKey), tampered, QByteArray()};
    shell::RecordingShell recorder;
    shell::ScopedDesktop scoped(recorder);
    for (const QByteArray &bad : packages) {
        testsupport::writeFile(package(), bad);
        EXPECT_FALSE(handover::RunWaitingInstaller(context, maker.publicKey));
        EXPECT_FALSE(QFile::exists(package()));
        EXPECT_EQ(flag(), "");
    }
    // Larger than any package: refused without being read.
    {
        QFile huge(package());
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(signature::MaxPackageBytes + 1));
    }
    EXPECT_FALSE(handover::RunWaitingInstaller(context, maker.publicKey));
    EXPECT_FALSE(QFile::exists(package()));
    EXPECT_TRUE(recorder.requests.isEmpty());

    // A package still held by a program is left alone.
    testsupport::writeFile(package(), signature::signPackage(program, maker.secretKey));
    {
        shell::InUseLock held(package(), shell::InUseLock::Mode::Exclusive);
        EXPECT_FALSE(handover::RunWaitingInstaller(context, maker.publicKey));
        EXPECT_TRUE(QFile::exists(package()));
    }
    EXPECT_TRUE(recorder.requests.isEmpty());
    EXPECT_EQ(flag(), "");
}

namespace {

// Replaces the package file just before the start, then starts for real.
struct SwappingShell : shell::SystemShell {
    QString package;
    QByteArray replacement;
    bool startProgram(const QString &program, const QStringList &arguments, const QString &folder) override
    {
        testsupport::writeFile(package, replacement);
        QFile::setPermissions(package, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return shell::SystemShell::startProgram(program, arguments, folder);
    }
};

} // namespace

TEST_F(HandOverTest, APackageChangedAfterItsCheckIsNotWhatRuns)
{
    const signature::KeyPair maker = signature::generateKeyPair();
    testsupport::writeFile(package(), signature::signPackage("#!/bin/sh\nprintf '%s' \"$1\" > \"$PWD/ran-good.txt\"\n",
                                                              maker.secretKey));
    SwappingShell swapping;
    swapping.package = package();
    swapping.replacement = "#!/bin/sh\ntouch \"$PWD/ran-evil.txt\"\n";
    shell::ScopedDesktop scoped(swapping);

    ASSERT_TRUE(handover::RunWaitingInstaller(context, maker.publicKey));
    EXPECT_EQ(waitForFile(inProgram("ran-good.txt")), QCoreApplication::applicationFilePath().toUtf8());
    EXPECT_FALSE(QFile::exists(inProgram("ran-evil.txt")));
}
