// The real program, started as the clerks start it, on the offscreen platform.
#include "core/helpers/Vocab.h"
#include "core/startup/SingleInstance.h"
#include "platform/shell/InUse.h"
#include "platform/sql/Database.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A home of its own for one run: program folder, settings, desktop files.
struct Home {
    QTemporaryDir root;

    QString path(const QString &relative) const { return root.filePath(relative); }
    QString program() const { return path("Halmex"); }

    // Runs Halmex to its end (bounded); the exit code, or -1 when it did not end in time.
    int run(bool closeMainWindow)
    {
        QProcess halmex;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", path("home"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("HALMEX_PROGRAM_FOLDER", program());
        if (closeMainWindow)
            env.insert("HALMEX_CLOSE_MAIN_WINDOW", "1");
        halmex.setProcessEnvironment(env);
        halmex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        halmex.start(QStringLiteral(HALMEX_PROGRAM), {});
        if (!halmex.waitForFinished(45000)) {
            halmex.kill();
            halmex.waitForFinished(5000);
            return -1;
        }
        return halmex.exitStatus() == QProcess::NormalExit ? halmex.exitCode() : -1;
    }
};

} // namespace

TEST(HalmexProgram, ASecondStartOnlyCallsTheRunningOneForward)
{
    Home home;
    startup::SingleInstance running(home.program());
    int asked = 0;
    running.onAnotherStart = [&] { ++asked; };
    ASSERT_TRUE(running.claim());

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(home.run(false), 0);
    EXPECT_LT(clock.elapsed(), 20000);
    while (asked == 0 && clock.elapsed() < 25000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(asked, 1);
    // No file of the program was touched.
    EXPECT_FALSE(QFileInfo::exists(home.program()));
    EXPECT_FALSE(QFileInfo::exists(home.path("config/Halmex")));
    EXPECT_FALSE(QFileInfo::exists(home.path("data/applications")));
}

TEST(HalmexProgram, FirstStartMakesTheDatabaseAndReachesTheMainWindow)
{
    Home home;
    // An updater left running from an earlier start: it is not started again (and no update
    // check leaves this test).
    ASSERT_TRUE(testsupport::writeFile(home.path("Halmex/UpGrade.exe"), "running"));
    shell::InUseLock updater(home.path("Halmex/UpGrade.exe"));

    EXPECT_EQ(home.run(true), 0);

    const QDir data(home.path("Halmex/Data"));
    const QStringList files = data.entryList(QDir::Files);
    for (const QString &table : TableNames()) {
        const bool made = std::any_of(files.begin(), files.end(), [&](const QString &f) {
            return f.compare(table + ".dbf", Qt::CaseInsensitive) == 0;
        });
        EXPECT_TRUE(made) << table.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(data.filePath("Siruta.dbf")));

    const QByteArray settings = testsupport::readFile(data.filePath("Halmex.set"));
    EXPECT_TRUE(settings.contains("[86]")) << settings.constData();
    EXPECT_TRUE(settings.contains("VER=1.0183"));
    EXPECT_TRUE(settings.contains("IDLOG=3")); // two log rows taken after the reset
    EXPECT_TRUE(settings.contains("ANUL=0"));
    const QByteArray machine = testsupport::readFile(home.path("config/Halmex/Kvx.dII"));
    EXPECT_TRUE(machine.contains("CALE=" + home.program().toUtf8())) << machine.constData();
    EXPECT_TRUE(machine.contains("VER=1.0183"));

    // The main window was reached: its log rows are there.
    sql::Database db(home.path("engine"));
    sql::Dataset rows = db.select("SELECT ACTIUNE FROM " + sql::table(data.filePath("Log.dbf")) + " ORDER BY IDLOG");
    QStringList actions;
    for (rows.first(); !rows.eof(); rows.next())
        actions << rows.value("ACTIUNE").toString();
    EXPECT_EQ(actions, QStringList({"Pornire Halmex", "Inchidere program Halmex"}));

    // The archive type is registered; the run's temp folders are gone; the updater kept.
    EXPECT_FALSE(QDir(home.path("data/applications")).entryList({"*.desktop"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(home.path("Halmex/ico1.ico")));
    EXPECT_FALSE(QFileInfo::exists(home.path("Halmex/Temp")));
    EXPECT_FALSE(QFileInfo::exists(home.path("Halmex/TmpSQL")));
    EXPECT_EQ(testsupport::readFile(home.path("Halmex/UpGrade.exe")), "running");
}
