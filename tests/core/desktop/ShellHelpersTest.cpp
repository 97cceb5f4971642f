/*
 * Checks the desktop helpers for opening, printing, picking folders, deleting, moving and starting
 * programs. A RecordingShell stands in for the desktop: it logs each request and gives the answer
 * the test has set, so no real program or dialog is started. The file tests also look at the disk,
 * in a temporary folder made afresh for each test.
 */
#include "core/desktop/ShellHelpers.h"
#include "core/ui/ScriptedAnswers.h"
#include "platform/base/Error.h"
#include "platform/shell/InUse.h"
#include "platform/shell/RecordingShell.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ShellHelpers : public ::testing::Test {
protected:
    QTemporaryDir dir;
    shell::RecordingShell fake;
    // Declared after fake because it refers to it: members are destroyed in reverse order, so the
    // scope ends while fake still exists.
    shell::ScopedDesktop scope{fake};
};

} // namespace

TEST_F(ShellHelpers, OpenOrPrintHandsTheFileToTheDesktop)
{
    const QString file = dir.filePath("Rap0.xls");
    EXPECT_TRUE(desktop::OpenOrPrint(file, false));
    EXPECT_TRUE(desktop::OpenOrPrint(file, true));
    // A desktop that cannot take the file: the user is told.
    fake.answer = false;
    TErori box;
    // One scripted answer for each of the two failing calls below; the boxes are then read back in
    // call order, print first and open second.
    TScriptedAnswers answers(box, {TErori::ResultOK, TErori::ResultOK});
    EXPECT_FALSE(desktop::OpenOrPrint(file, true));
    EXPECT_FALSE(desktop::OpenOrPrint(file, false));
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[0].Title, QStringLiteral("Listare"));
    EXPECT_TRUE(answers.shown()[0].Text.contains(QStringLiteral("Nu pot lista documentul ") + file));
    EXPECT_EQ(answers.shown()[0].Kind, TErori::Error);
    EXPECT_EQ(answers.shown()[1].Title, QStringLiteral("Deschidere"));
    // Refused requests are logged too, so two accepted and two refused calls make four.
    ASSERT_EQ(fake.requests.size(), 4);
    EXPECT_EQ(fake.requests[0].action, QStringLiteral("open"));
    EXPECT_EQ(fake.requests[1].action, QStringLiteral("print"));
    EXPECT_EQ(fake.requests[1].path, file);
}

TEST_F(ShellHelpers, SelectFolder)
{
    QString folder = QStringLiteral("/kept");
    EXPECT_FALSE(desktop::SelectFolder(folder)); // cancelled
    EXPECT_EQ(folder, QStringLiteral("/kept"));
    // Until a folder is set here the fake acts as a cancelled picker, and the caller's string must
    // then stay untouched.
    fake.pickedFolder = QStringLiteral("/srv/Data");
    EXPECT_TRUE(desktop::SelectFolder(folder));
    EXPECT_EQ(folder, QStringLiteral("/srv/Data"));
    ASSERT_EQ(fake.requests.size(), 2);
    EXPECT_EQ(fake.requests[0].action, QStringLiteral("pickFolder"));
    EXPECT_EQ(fake.requests[0].path, QStringLiteral("Indicati baza de date"));
    EXPECT_TRUE(fake.requests[0].folder.isEmpty());
}

TEST_F(ShellHelpers, DeleteTree)
{
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("TMPReg/DIR1/Data/Cap1.dbf"), "x"));
    {
        // The lock is on one file two levels below the folder being deleted, yet the whole tree
        // must stay. It ends with this block, which lets the same delete succeed afterwards.
        shell::InUseLock held(dir.filePath("TMPReg/DIR1/Data/Cap1.dbf"));
        EXPECT_FALSE(desktop::DeleteTree(dir.filePath("TMPReg/DIR1")));
        EXPECT_TRUE(QFile::exists(dir.filePath("TMPReg/DIR1/Data/Cap1.dbf")));
    }
    EXPECT_TRUE(desktop::DeleteTree(dir.filePath("TMPReg/DIR1")));
    EXPECT_FALSE(QDir(dir.filePath("TMPReg/DIR1")).exists());
    EXPECT_TRUE(desktop::DeleteTree(dir.filePath("photo.jpg"), true));
    // The delete refused because of the lock counts as a request as well, so the trash request is
    // the third, at index 2.
    ASSERT_EQ(fake.requests.size(), 3);
    EXPECT_TRUE(fake.requests[2].toTrash);
}

TEST_F(ShellHelpers, MoveFile)
{
    // The period of 251 does not line up with usual block sizes, so a lost, repeated or swapped
    // block would change the content. For example byte 1000 is 247, not 0 as at the start.
    QByteArray big;
    for (int i = 0; i < 2500; ++i)
        big.append(static_cast<char>(i % 251));
    const QString source = dir.filePath("a.dbf");
    const QString dest = dir.filePath("DataBAK/a.dbf");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("DataBAK")));
    ASSERT_TRUE(testsupport::writeFile(source, big));
    ASSERT_TRUE(testsupport::writeFile(dest, "older and longer than nothing"));
    EXPECT_TRUE(desktop::MoveFile(source, dest));
    EXPECT_EQ(testsupport::readFile(dest), big);
    EXPECT_FALSE(QFile::exists(source));

    // Nothing to read, or nowhere to write: nothing moves.
    EXPECT_FALSE(desktop::MoveFile(source, dir.filePath("b.dbf")));
    // dest now holds the only copy, since source went away with the first move; a failed move must
    // not cost that copy.
    EXPECT_FALSE(desktop::MoveFile(dest, dir.filePath("none/b.dbf")));
    EXPECT_TRUE(QFile::exists(dest));
    // Onto itself the file stays whole.
    EXPECT_TRUE(desktop::MoveFile(dest, dir.filePath("DataBAK/../DataBAK/a.dbf")));
    EXPECT_EQ(testsupport::readFile(dest), big);
}

TEST_F(ShellHelpers, RegisterSaveExtensionAndStartProgram)
{
    EXPECT_TRUE(desktop::RegisterSaveExtension(QStringLiteral("hbk"), QStringLiteral("/opt/Halmex/Halmex"), dir.path()));
    EXPECT_TRUE(desktop::StartProgram(dir.filePath("UpGrade"), {"86", "1.0183", "", "nespecificata", "Anexa_2"}, dir.path()));
    ASSERT_EQ(fake.requests.size(), 2);
    // A reference into the request list, valid because nothing more is recorded after it is taken.
    const shell::Association &a = fake.requests[0].association;
    EXPECT_EQ(a.extension, QStringLiteral("hbk"));
    EXPECT_EQ(a.programPath, QStringLiteral("/opt/Halmex/Halmex"));
    EXPECT_EQ(a.iconPath, dir.filePath("ico1.ico"));
    // An empty argument stays an argument of its own.
    EXPECT_EQ(fake.requests[1].arguments.size(), 5);
    EXPECT_EQ(fake.requests[1].folder, dir.path());
}
