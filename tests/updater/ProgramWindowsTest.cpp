#include "UpdateServer.h"

#include "platform/signature/PackageSignature.h"
#include "tests/support/TestSupport.h"
#include "updater/UpdaterProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace upgrade;

namespace {

void processEventsUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// The whole run through the program's own windows: the change list accepted, the package
// downloaded and checked, the message shown, then the updater removes itself.
TEST(UpdaterProgramWindows, NewerVersionAcceptedThenTheUpdaterRemovesItself)
{
    UpdateServer server;
    if (!server.started())
        GTEST_SKIP() << "the stand-in update server does not start: " << server.failure().toStdString();
    const signature::KeyPair maker = signature::generateKeyPair();
    const QByteArray package = signature::signPackage("#!/bin/sh\necho nou\n", maker.secretKey);
    server.serve("/demo/UpList.php", "[86]\r\nVER=1.0190\r\n// Liste noi\r\nFILE=" + server.url("/Kit.exe").toString().toUtf8() + "\r\n");
    server.serve("/Kit.exe", package);

    QTemporaryDir dir;
    const QString updater = dir.filePath("UpGrade.exe");
    testsupport::writeFile(updater, "updater");
    UpdaterProgram program(updater, {"86", "1.0183", "", "Sat Nou", "Anexa_2"}, server.url(), maker.publicKey);
    int quits = 0;
    program.form1.quit = [&] { ++quits; };
    QStringList messages;
    program.erori.SetAnswerHook([&](const TErori::Message &message) {
        messages.append(program.erori.windowTitle() + "|" + message.Title + "|" + message.Text + "|"
                        + QString::number(message.Buttons));
        return int(TErori::ResultOK);
    });
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [&] {
        if (program.download.isVisible())
            program.download.MemoBut->click();
    });
    accept.start(20);

    program.form1.Timer1Timer();
    ASSERT_TRUE(program.check.checkTimer().isActive());
    program.check.CheckUpTimer();

    EXPECT_EQ(program.download.VerNou->text(), "1.0190");
    EXPECT_EQ(program.viewUp.Bar->maximum(), 10000); // no "SIZE=" line: the package counts against 10000
    EXPECT_EQ(testsupport::readFile(dir.filePath("UpHalmex.exe")), package);
    EXPECT_EQ(messages, QStringList{"Atentie !|Actualizare program|Redeschideti programul pentru a fi actualizat!|4"});
    EXPECT_TRUE(program.viewUp.isVisible());
    EXPECT_EQ(program.viewUp.Descr->text(), "Actualizare program...");
    ASSERT_TRUE(program.viewUp.Closer.isActive());
    EXPECT_EQ(program.viewUp.Closer.interval(), 4000);

    program.viewUp.Closer.start(10);
    processEventsUntil([&] { return quits > 0; });
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(program.viewUp.isVisible());
    EXPECT_FALSE(QFile::exists(updater));
    EXPECT_TRUE(QFile::exists(dir.filePath("UpHalmex.exe")));
}
