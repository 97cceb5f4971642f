/*
 * Builds a throwaway installation for the administration tests: temporary Windows, program and
 * data folders, a code table of six invented localities, and the windows connected to them. The
 * constructor sets the folders before anything touches the settings, because the helpers take
 * their file names from the form. Those helpers read and write the files directly, so a test can
 * prepare a state and later compare the exact bytes.
 */
#include "tests/core/admin/AdminFixture.h"

#include "core/helpers/Vocab.h"
#include "core/sirutatable/CodeTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace admintest {

namespace {

// Codes made up for the tests, in the form of the carried list.
const QByteArray CodeList = "1,ALBA,C,10,ABRUD,1151,ABRUD-SAT,1179\r\n"
                            "1,ALBA,C,10,ABRUD,1151,GURA CORNEI,1188\r\n"
                            "1,ALBA,M,10,AIUD,1213,AIUD,1222\r\n"
                            "1,ALBA,M,10,AIUD,1213,MAGINA,1240\r\n"
                            "1,ALBA,R,10,ALBA IULIA,1017,ALBA IULIA,1026\r\n"
                            "2,ARAD,O,29,CURTICI,9468,DOROBANTI,9495\r\n";

} // namespace

void whenShown(QWidget &window, std::function<void()> act)
{
    testsupport::whenShown(window, std::move(act), testsupport::LeftOpen::IsAFailure);
}

// root is declared before db, so the temporary folder exists when the database path is taken from
// it.
Admin::Admin()
    : db(root.filePath(QStringLiteral("TmpSQL")))
{
    form.Context.WindowsFolder = path(QStringLiteral("windows"));
    form.Context.ProgramFolder = path(QStringLiteral("program"));
    form.Context.DataFolder = path(QStringLiteral("program/Data"));
    // Equal folders mean local data; a test plays a network client by changing DataFolder alone.
    form.Context.LocalDataFolder = form.Context.DataFolder;
    form.Context.TempFolder = path(QStringLiteral("program/Temp"));
    QDir().mkpath(form.Context.WindowsFolder);
    QDir().mkpath(form.Context.DataFolder);
    form.Context.Db = &db;
    siruta::buildCodeTable(QDir(form.Context.DataFolder).filePath(QStringLiteral("Siruta.dbf")), CodeList);
    // With no roots, loading the settings makes no default folders outside the temporary one.
    admin.DefaultFolderRoots = {};
    admin.PasswordIterations = 1000;
    // The sleeper keeps a pointer to this object, which therefore has to stay where it was
    // constructed.
    admin.PasswordDelay.SetSleeper([this](int ms) { waits.append(ms); });
    admin.ConnectSirutaPicker(codes);
}

QByteArray Admin::settingsFile() const
{
    return testsupport::readFile(form.SettingsFile());
}

QByteArray Admin::machineFile() const
{
    return testsupport::readFile(form.MachineSettingsFile());
}

void Admin::writeSettings(const QByteArray &text) const
{
    ASSERT_TRUE(testsupport::writeFile(form.SettingsFile(), text));
}

void Admin::writeMachine(const QByteArray &text) const
{
    ASSERT_TRUE(testsupport::writeFile(form.MachineSettingsFile(), text));
}

void Admin::makeDataFolder(const QString &folder, const QStringList &leftOut) const
{
    QDir().mkpath(folder);
    bool lower = false;
    for (const QString &table : TableNames()) {
        if (leftOut.contains(table, Qt::CaseInsensitive))
            continue;
        // Names in either case, as folders copied between systems have them.
        const QString name = (lower ? table.toLower() : table) + QStringLiteral(".dbf");
        // Flipped only for tables that are written, so the files made really alternate in case
        // whatever is left out.
        lower = !lower;
        ASSERT_TRUE(testsupport::writeFile(QDir(folder).filePath(name), "x"));
    }
}

} // namespace admintest
