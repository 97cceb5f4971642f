/*
 * Checks the folder choices made at startup against real folders in temporary directories. The
 * tests build a folder state on disk, call one function and compare its answer, with a lambda
 * standing in for the attempt to delete an occupied working folder. The states within the first
 * test build on each other, so their order matters.
 */
#include "core/startup/StartupFolders.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace startup;

TEST(StartupFolders, WorkingFolderIsTheFirstFreeOrDeletableOfNinetyNine)
{
    QTemporaryDir dir;
    const QString tmpReg = dir.filePath("TMPReg");
    EXPECT_EQ(chooseWorkingFolder(tmpReg, [](const QString &) { return false; }), QDir(tmpReg).filePath("DIR1"));

    // DIR1 held by another program, DIR2 absent.
    QDir().mkpath(QDir(tmpReg).filePath("DIR1"));
    // An absent folder is free without asking the callback's consent, so its false here rules out
    // DIR1 only.
    EXPECT_EQ(chooseWorkingFolder(tmpReg, [](const QString &) { return false; }), QDir(tmpReg).filePath("DIR2"));
    // This callback really deletes DIR1, which then wins over the equally free DIR2 because lower
    // numbers are tried first.
    EXPECT_EQ(chooseWorkingFolder(tmpReg, [](const QString &f) { return QDir(f).removeRecursively(); }),
              QDir(tmpReg).filePath("DIR1"));

    // DIR1 to DIR99 all held: none, and DIR100 is never tried.
    QStringList asked;
    for (int n = 1; n <= 99; ++n)
        QDir().mkpath(QDir(tmpReg).filePath(QStringLiteral("DIR%1").arg(n)));
    // The callback records each folder it is asked about, and an empty string means that no folder
    // was found.
    EXPECT_EQ(chooseWorkingFolder(tmpReg, [&](const QString &f) { asked << f; return false; }), QString());
    EXPECT_EQ(asked.size(), 99);
}

TEST(StartupFolders, ServerFolderNeedsVolumeIdentificationAndMembers)
{
    struct Case {
        QStringList files;
        bool usable;
    };
    const QList<Case> cases = {
        {{"Volume.dbf", "Identificare.dbf", "Cap1.dbf"}, true},
        {{"VOLUME.DBF", "IDENTIFICARE.dbf", "cap1.dbf"}, true},
        {{"Volume.dbf", "Identificare.dbf"}, false},
        {{"Identificare.dbf", "Cap1.dbf"}, false},
        {{}, false},
    };
    for (const Case &c : cases) {
        // A new directory for each case keeps one case's files from making the next one usable.
        QTemporaryDir dir;
        for (const QString &f : c.files)
            testsupport::writeFile(dir.filePath(f), "x");
        EXPECT_EQ(isUsableServerFolder(dir.path()), c.usable) << c.files.join(',').toStdString();
    }
    // An empty path must be refused outright, since QDir would take it for the current directory.
    EXPECT_FALSE(isUsableServerFolder(QString()));
    EXPECT_FALSE(isUsableServerFolder("/nonexistent/halmex/server"));
}

TEST(StartupFolders, WorkModeTextAndArchiveNames)
{
    // Equal folders mean local work and different ones network work, but a given archive takes
    // precedence even when the folders are equal.
    EXPECT_EQ(workModeText("/p/Data", "/p/Data", {}), "Lucru local.");
    EXPECT_EQ(workModeText("/srv/date", "/p/Data", {}), "Lucru in retea: /srv/date");
    EXPECT_EQ(workModeText("/p/TMPReg/DIR1/Data", "/p/TMPReg/DIR1/Data", "/home/u/copy.Hbk"), "Lucru in salvarea: COPY.HBK.");

    for (const char *name : {"COPY.HBK", "/a/b/x.hbk", "y.HbK"})
        EXPECT_TRUE(isArchiveFile(name)) << name;
    // Only a final .hbk extension counts, not one further inside the name, a bare name or a
    // folder.
    for (const char *name : {"copy.hbk.txt", "copy.zip", "hbk", "/a/hbk/x"})
        EXPECT_FALSE(isArchiveFile(name)) << name;
}
