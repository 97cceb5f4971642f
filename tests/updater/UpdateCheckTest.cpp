#include "FakeScreens.h"
#include "UpdateServer.h"

#include "core/startup/Unit1.h"
#include "platform/signature/PackageSignature.h"
#include "tests/support/TestSupport.h"
#include "updater/UpdateCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace upgrade;

namespace {

const QString ListPath = QStringLiteral("/demo/UpList.php");
const QString ErrorText = QStringLiteral("Actualizare program|Eroare la actualizare!|1");
const QString ReopenText = QStringLiteral("Actualizare program|Redeschideti programul pentru a fi actualizat!|0");

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.started())
            GTEST_SKIP() << "the stand-in update server (python3 http.server) does not start: "
                         << server.failure().toStdString();
        arguments.productCode = "86";
        arguments.version = 10183;
        arguments.county = "";
        arguments.commune = "Sat \"Nou\" & Mare";
        arguments.remark = "Anexa_2";
    }

    std::unique_ptr<UpdateCheck> makeCheck(int timeoutMs = 5000)
    {
        auto check = std::make_unique<UpdateCheck>(
            screens, CheckSettings{server.url(), folder.path(), maker.publicKey, timeoutMs});
        check->schedule(arguments);
        return check;
    }

    // A list offering version 1.0190 from the path, and that path serving the package.
    void offer(const QByteArray &package, const QString &path = QStringLiteral("/kit/Kit.exe"))
    {
        server.serve(ListPath, "[86]\nVER=1.0190\n// Liste noi\nFILE=" + server.url(path).toString().toUtf8()
                                   + "\nSIZE=4\nVER=1.0183\n// veche\n");
        server.serve(path, package);
    }

    QString inFolder(const QString &name) const { return folder.filePath(name); }
    QStringList folderFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
    UpdateServer server;
    FakeScreens screens;
    UpdaterArguments arguments;
    signature::KeyPair maker = signature::generateKeyPair();
    QByteArray program = QByteArray("#!/bin/sh\necho installed\n") + QByteArray(5000, 'x');
};

} // namespace

TEST_F(UpdateCheckTest, NewerVersionAcceptedIsDownloadedUnderThePackageName)
{
    const QByteArray package = signature::signPackage(program, maker.secretKey);
    offer(package);
    makeCheck()->CheckUpTimer();

    EXPECT_EQ(screens.statusTexts, (QStringList{"Actualizare program...", "Actualizare program..."}));
    EXPECT_EQ(screens.offers, 1);
    EXPECT_EQ(screens.offered.verOld, "1.0183");
    EXPECT_EQ(screens.offered.verNou, "1.0190");
    EXPECT_EQ(screens.offered.changes, QStringList{"Liste noi"});
    EXPECT_EQ(screens.barMaximum, 4);
    EXPECT_EQ(screens.slideUps, 1);
    EXPECT_EQ(screens.messages, QStringList{ReopenText});
    EXPECT_TRUE(screens.closerStarted);
    EXPECT_TRUE(screens.hints.contains("Am preluat 5Kb..."));
    EXPECT_EQ(screens.hints.last(), "Finalizare actualizare...");

    // Saved as the name the main program looks for, not the address's Kit.exe; info.txt is gone.
    EXPECT_EQ(PackageFileName, TForm1::UpdatePackage());
    EXPECT_EQ(testsupport::readFile(inFolder(TForm1::UpdatePackage())), package);
    EXPECT_EQ(folderFiles(), QStringList{TForm1::UpdatePackage()});

    const QJsonArray seen = server.requests();
    ASSERT_EQ(seen.size(), 2);
    const QUrlQuery query(seen[0].toObject()["query"].toString());
    EXPECT_EQ(seen[0].toObject()["path"].toString(), ListPath);
    EXPECT_EQ(query.toString(QUrl::FullyEncoded).section('&', 0, 0), "pr=86");
    EXPECT_EQ(query.queryItemValue("nj", QUrl::FullyDecoded), "");
    EXPECT_EQ(query.queryItemValue("lc", QUrl::FullyDecoded), arguments.commune);
    EXPECT_EQ(query.queryItemValue("ver", QUrl::FullyDecoded), "1.0183");
    EXPECT_EQ(query.queryItemValue("obs", QUrl::FullyDecoded), "Anexa_2");
    for (const auto &request : seen)
        EXPECT_EQ(request.toObject()["agent"].toString(), "Actualizare");
}

TEST_F(UpdateCheckTest, DeclinedOrNoNewerVersionDownloadsNothing)
{
    offer(signature::signPackage(program, maker.secretKey));
    screens.acceptUpdate = false;
    makeCheck()->CheckUpTimer();
    EXPECT_EQ(screens.offers, 1);
    EXPECT_TRUE(screens.messages.isEmpty());
    EXPECT_TRUE(screens.closerStarted);
    EXPECT_EQ(server.requests().size(), 1);

    const char *lists[] = {"[86]\nVER=1.0183\n//x\nFILE=http://127.0.0.1:1/a.exe", "[86]\nVER=1.0190\n// no address",
                           "[85]\nVER=2\nFILE=http://127.0.0.1:1/a.exe", ""};
    for (const char *list : lists) {
        screens = FakeScreens();
        server.serve(ListPath, list);
        makeCheck()->CheckUpTimer();
        EXPECT_EQ(screens.statusTexts.last(), "Aveti deja ultima versiune a programului.") << list;
        EXPECT_GE(screens.barPosition, screens.barMaximum) << list; // the list was read: a full bar
        EXPECT_EQ(screens.offers, 0) << list;
        EXPECT_TRUE(screens.closerStarted) << list;
        EXPECT_TRUE(folderFiles().isEmpty()) << list;
    }
}

TEST_F(UpdateCheckTest, ErrorPagesStatusErrorsAndSilenceAreConnectionErrors)
{
    struct Case {
        const char *name;
        std::function<void()> serve;
    };
    const Case cases[] = {
        {"error page", [&] { server.serve(ListPath, "<!DOCTYPE html>\n<html>[86]\nVER=2\nFILE=http://h/a.exe</html>"); }},
        {"error status", [&] { server.serve(ListPath, "[86]\nVER=2\nFILE=http://h/a.exe", 500); }},
        {"not found", [&] { server.serve("/elsewhere", "x"); }},
        {"cut short", [&] { server.serveTruncated(ListPath, "[86]\nVER=2\nFILE=http://h/a.exe\n", 8); }},
        {"no answer", [&] { server.serveNothing(ListPath); }},
    };
    for (const Case &c : cases) {
        screens = FakeScreens();
        c.serve();
        QElapsedTimer clock;
        clock.start();
        makeCheck(700)->CheckUpTimer();
        EXPECT_LT(clock.elapsed(), 5000) << c.name;
        EXPECT_EQ(screens.statusTexts.last(), "Eroare de conectare.") << c.name;
        EXPECT_EQ(screens.barPosition, 0) << c.name; // not a full bar beside the error
        EXPECT_EQ(screens.offers, 0) << c.name;
        EXPECT_TRUE(screens.closerStarted) << c.name;
        EXPECT_TRUE(folderFiles().isEmpty()) << c.name; // no info.txt left
    }

    screens = FakeScreens();
    const CheckSettings unreachable{QUrl("http://127.0.0.1:1"), folder.path(), maker.publicKey, 2000};
    UpdateCheck check(screens, unreachable);
    check.schedule(arguments);
    check.CheckUpTimer();
    EXPECT_EQ(screens.statusTexts.last(), "Eroare de conectare.");
    EXPECT_EQ(screens.barPosition, 0);
}

TEST_F(UpdateCheckTest, AFileThatCannotBeWrittenIsAWriteError)
{
    server.serve(ListPath, "[86]\nVER=2\nFILE=http://h/a.exe");
    ASSERT_TRUE(QDir(folder.path()).mkdir("info.txt"));
    makeCheck()->CheckUpTimer();
    EXPECT_EQ(screens.statusTexts.last(), "Eroare scriere fisier.");
    EXPECT_TRUE(screens.closerStarted);
}

TEST_F(UpdateCheckTest, FailedOrUnsignedPackagesLeaveNothingAndKeepTheUpdater)
{
    const signature::KeyPair stranger = signature::generateKeyPair();
    QByteArray tampered = signature::signPackage(program, maker.secretKey);
    tampered[20] = 'Y';
    struct Case {
        const char *name;
        std::function<void()> serve;
    };
    const Case cases[] = {
        {"unsigned", [&] { offer(program); }},
        {"signed by another key", [&] { offer(signature::signPackage(program, stranger.secretKey)); }},
        {"changed after signing", [&] { offer(tampered); }},
        {"cut short", [&] {
             offer(QByteArray());
             server.serveTruncated("/kit/Kit.exe", signature::signPackage(program, maker.secretKey), 3000);
         }},
        {"not found", [&] { offer(QByteArray()); server.serve("/kit/Kit.exe", "<!DOCTYPE html>", 404); }},
        {"error page", [&] { offer("<!DOCTYPE html>\n<html>Eroare</html>"); }},
        {"cannot be written", [&] {
             offer(signature::signPackage(program, maker.secretKey));
             QDir(folder.path()).mkdir(TForm1::UpdatePackage() + ".download");
         }},
        {"not an http address", [&] { server.serve(ListPath, "[86]\nVER=2\nFILE=file:///etc/passwd\n"); }},
    };
    for (const Case &c : cases) {
        screens = FakeScreens();
        c.serve();
        makeCheck()->CheckUpTimer();
        EXPECT_EQ(screens.messages, QStringList{ErrorText}) << c.name;
        EXPECT_TRUE(screens.statusHidden) << c.name;
        EXPECT_FALSE(screens.closerStarted) << c.name;
        EXPECT_FALSE(QFile::exists(inFolder(TForm1::UpdatePackage()))) << c.name;
        EXPECT_FALSE(QFile::exists(inFolder("info.txt"))) << c.name;
        QDir(inFolder(TForm1::UpdatePackage() + ".download")).removeRecursively();
    }
}

TEST_F(UpdateCheckTest, StopBeforeTheCheckOrDuringTheTransfer)
{
    offer(signature::signPackage(QByteArray(200 * 1024, 'p'), maker.secretKey));

    // Before the check timer fires: the check never runs.
    auto waiting = makeCheck();
    ASSERT_TRUE(waiting->checkTimer().isActive());
    waiting->RequestStop();
    EXPECT_FALSE(waiting->checkTimer().isActive());
    EXPECT_TRUE(server.requests().isEmpty());

    // During the package transfer: it ends after the current block, leaving no partial file.
    auto running = makeCheck();
    screens.onBlock = [&] {
        if (screens.offers == 1)
            running->RequestStop();
    };
    running->CheckUpTimer();
    EXPECT_LT(screens.barPosition, 200);
    EXPECT_TRUE(screens.messages.isEmpty());
    EXPECT_FALSE(screens.closerStarted);
    EXPECT_TRUE(folderFiles().isEmpty());
}

TEST(UpdatePackageLimit, ListedSizeWithAMarginUnderAnAbsoluteCap)
{
    EXPECT_EQ(packageByteLimit(std::nullopt), signature::MaxPackageBytes);
    EXPECT_EQ(packageByteLimit(4), 4096 + 1024 + 1024 * 1024);
    EXPECT_EQ(packageByteLimit(2000000000), signature::MaxPackageBytes);
}

TEST_F(UpdateCheckTest, OversizedAndEndlessTransfersEndAsFailures)
{
    struct Case {
        const char *name;
        std::function<void()> serve;
        bool package; // the list is fine, the package is not
    };
    const QString kit = QStringLiteral("/kit/Kit.exe");
    const Case cases[] = {
        {"list larger than a list", [&] { server.serveGenerated(ListPath, 3 * 1024 * 1024); }, false},
        {"list announced larger", [&] { server.serveGenerated(ListPath, 10, qint64(300) * 1024 * 1024); }, false},
        {"list trickled", [&] { server.serveTrickle(ListPath, "[86]\nVER=2\nFILE=http://h/a.exe\n", 0.2); }, false},
        {"package beyond its listed size", [&] { offer({}); server.serveGenerated(kit, 20 * 1024 * 1024); }, true},
        {"package announced larger", [&] { offer({}); server.serveGenerated(kit, 10, qint64(3) * 1024 * 1024 * 1024); }, true},
        {"package trickled", [&] { offer({}); server.serveTrickle(kit, signature::signPackage(program, maker.secretKey), 0.2); }, true},
    };
    for (const Case &c : cases) {
        screens = FakeScreens();
        c.serve();
        CheckSettings settings{server.url(), folder.path(), maker.publicKey, 1000};
        settings.listLimitMs = 1500;
        settings.packageLimitMs = 1500;
        UpdateCheck check(screens, settings);
        check.schedule(arguments);
        QElapsedTimer clock;
        clock.start();
        check.CheckUpTimer();
        EXPECT_LT(clock.elapsed(), 8000) << c.name;
        if (c.package) {
            EXPECT_EQ(screens.messages, QStringList{ErrorText}) << c.name;
        } else {
            EXPECT_EQ(screens.statusTexts.last(), "Eroare de conectare.") << c.name;
            EXPECT_EQ(screens.offers, 0) << c.name;
        }
        EXPECT_TRUE(folderFiles().isEmpty()) << c.name << ": " << folderFiles().join(' ').toStdString();
    }
}
