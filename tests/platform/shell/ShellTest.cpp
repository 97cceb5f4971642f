/*
 * Checks folder removal, the files that tie a file type to the program, the replaceable desktop
 * object, and printing. The association tests look first at the texts built in memory, then at the
 * files written from them, which the system's own desktop tools also read where installed.
 * Printing is followed from the argument list to a real PDF and to a queue of shell jobs; both run
 * in other processes, so the tests must wait for their output before reading it. Output goes to
 * temporary folders, and tests that need an optional program skip or end early without it.
 */
#include "platform/shell/AssociationFiles.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InUse.h"
#include "platform/shell/PrintQueue.h"
#include "platform/shell/RecordingShell.h"
#include "platform/shell/SystemShell.h"
#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

TEST(ShellFolders, RemoveTree)
{
    QTemporaryDir dir;
    const QString tree = dir.filePath("Temp");
    ASSERT_TRUE(testsupport::writeFile(tree + "/TmpRA/a.dbf", "a"));
    ASSERT_TRUE(testsupport::writeFile(tree + "/b.rtf", "b"));
    {
        // A file in use anywhere in the tree keeps the whole tree.
        shell::InUseLock lock(tree + "/TmpRA/a.dbf");
        ASSERT_TRUE(lock.isHeld());
        EXPECT_FALSE(shell::removeTree(tree, false));
        // b.rtf is not locked itself. Its survival shows the rule that a removal is refused before
        // the first delete and does not stop halfway.
        EXPECT_TRUE(QFile::exists(tree + "/b.rtf"));
    }
    EXPECT_TRUE(shell::removeTree(tree, false));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(shell::removeTree(tree, false)) << "an absent path leaves nothing to delete";

    // A single file, and the paths that must never be taken as a tree.
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("c.xls"), "c"));
    EXPECT_TRUE(shell::removeTree(dir.filePath("c.xls"), false));
    EXPECT_FALSE(QFile::exists(dir.filePath("c.xls")));
    // An absent path counts as success, but empty, blank and root paths must be refused. QDir
    // reads an empty path as the current folder, so accepting one could delete whatever folder the
    // program runs in.
    EXPECT_FALSE(shell::removeTree(QString(), false));
    EXPECT_FALSE(shell::removeTree(QStringLiteral("  "), false));
    EXPECT_FALSE(shell::removeTree(QDir::rootPath(), false));
}

TEST(ShellFolders, RemoveTreeLeavesWhatALinkPointsAt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("kept/data.dbf"), "d"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tree")));
    // The link leads to a folder outside the tree. A removal that descended through it would
    // delete kept/data.dbf, so only the link itself may go.
    ASSERT_TRUE(QFile::link(dir.filePath("kept"), dir.filePath("tree/link")));
    EXPECT_TRUE(shell::removeTree(dir.filePath("tree"), false));
    EXPECT_TRUE(QFile::exists(dir.filePath("kept/data.dbf")));
}

TEST(ShellAssociation, FilesNameTheProgramAndTheType)
{
    QTemporaryDir home;
    // The space in the program path matters: Exec is split into arguments and needs quotes around
    // the path, while Icon is one plain value and is written without them.
    const shell::Association hbk{QStringLiteral("hbk"), QStringLiteral("/opt/Halmex 2/Halmex"),
                                 QStringLiteral("/opt/Halmex 2/ico1.ico")};
    const shell::AssociationFiles files = shell::associationFiles(hbk, home.path());
    EXPECT_EQ(files.mimeType, QStringLiteral("application/x-halmex-hbk"));
    EXPECT_EQ(files.desktopEntryPath, home.filePath("applications/halmex-hbk.desktop"));
    EXPECT_EQ(files.mimePackagePath, home.filePath("mime/packages/halmex-hbk.xml"));
    const QString entry = QString::fromUtf8(files.desktopEntry);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    // The launcher puts the path of the opened file in place of %f, which has to stay outside the
    // quotes to be recognised. The newline at the start of the pattern ties the key to the
    // beginning of a line; without it, a search for Name= would also be met by a key such as
    // GenericName=.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Halmex 2/Halmex\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nIcon=/opt/Halmex 2/ico1.ico\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-halmex-hbk;\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    // A visible menu entry of its own, not only the archives' handler.
    EXPECT_TRUE(entry.contains("\nName=Halmex\n"));
    EXPECT_TRUE(entry.contains("\nCategories=Office;\n"));
    // NoDisplay would hide the entry from the menus.
    EXPECT_FALSE(entry.contains("NoDisplay"));
    const QString mime = QString::fromUtf8(files.mimePackage);
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-halmex-hbk\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.hbk\"/>"));

    // Ends the test as passed, not skipped, because the checks above have already run and count
    // without xmllint.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/xmllint")))
        return;
    ASSERT_TRUE(testsupport::writeFile(home.filePath("check.xml"), files.mimePackage));
    const auto lint = testsupport::runProgram(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), home.filePath("check.xml")}, 30000);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

TEST(ShellAssociation, DesktopToolsAcceptTheFiles)
{
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (validate.isEmpty() || mimeTool.isEmpty())
        GTEST_SKIP() << "desktop-file-validate or update-mime-database is not installed "
                        "(apt-get install desktop-file-utils shared-mime-info)";
    QTemporaryDir home;
    // The space, the dollar sign and the backslash make the validator judge the quoting of the
    // argument and the escaping of the value together.
    const shell::Association hbk{QStringLiteral("hbk"), QStringLiteral("/opt/Halmex $2/Hal\\mex"),
                                 QStringLiteral("/opt/Halmex/ico1.ico")};
    ASSERT_EQ(shell::writeAssociationFiles(hbk, home.path()), shell::AssociationWrite::Written);
    const auto files = shell::associationFiles(hbk, home.path());
    const auto valid = testsupport::runProgram(validate, {files.desktopEntryPath}, 30000);
    EXPECT_EQ(valid.exitCode, 0) << valid.out.toStdString() << valid.err.toStdString();
    // The validator can print warnings and still exit with 0, so its output must be empty as well.
    EXPECT_TRUE(valid.out.trimmed().isEmpty()) << valid.out.toStdString();

    // The tool is given the mime folder, reads the packages folder inside it and writes globs2
    // beside that. Lines of globs2 have the form weight:type:pattern; the text sought below starts
    // at the type, so the weight does not matter.
    const auto update = testsupport::runProgram(mimeTool, {home.filePath("mime")}, 30000);
    ASSERT_EQ(update.exitCode, 0) << update.err.toStdString();
    EXPECT_TRUE(testsupport::readFile(home.filePath("mime/globs2")).contains("application/x-halmex-hbk:*.hbk"));
}

TEST(ShellAssociation, ExecArgumentsAreQuotedForTheLauncher)
{
    struct Case { const char *path; const char *exec; };
    // Even a plain path is quoted. Inside the quotes a backslash goes before a dollar sign,
    // backtick, double quote or backslash, and a percent sign is doubled because a single one
    // starts a field code: 100% becomes 100%%.
    const Case cases[] = {
        {"/usr/bin/Halmex", "\"/usr/bin/Halmex\""},
        {"/a b/$HOME`x`", "\"/a b/\\$HOME\\`x\\`\""},
        {"/a\"b/100%", "\"/a\\\"b/100%%\""},
        {"/a\\b", "\"/a\\\\b\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shell::desktopExecArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;

    // In the file a backslash is written twice more, as every value's escape.
    QTemporaryDir home;
    // For /a\b the argument quoting gives two backslashes and the value escape doubles each of
    // them, so the file holds four; the C++ literal below needs eight. The empty icon path leaves
    // the Icon key out altogether.
    const auto files = shell::associationFiles({QStringLiteral("hbk"), QStringLiteral("/a\\b"), {}}, home.path());
    EXPECT_TRUE(files.desktopEntry.contains("Exec=\"/a\\\\\\\\b\" %f\n")) << files.desktopEntry.toStdString();
    EXPECT_FALSE(files.desktopEntry.contains("Icon="));
}

TEST(ShellAssociation, WrittenOnceAndAgainWhenTheProgramMoves)
{
    QTemporaryDir home;
    const shell::Association first{QStringLiteral("hbk"), QStringLiteral("/opt/one/Halmex"), {}};
    const shell::Association moved{QStringLiteral("hbk"), QStringLiteral("/opt/two/Halmex"), {}};
    EXPECT_EQ(shell::writeAssociationFiles(first, home.path()), shell::AssociationWrite::Written);
    // The same association again must report Unchanged. The new program path in moved changes the
    // Exec line, so the next call has to write again.
    EXPECT_EQ(shell::writeAssociationFiles(first, home.path()), shell::AssociationWrite::Unchanged);
    EXPECT_EQ(shell::writeAssociationFiles(moved, home.path()), shell::AssociationWrite::Written);
    const auto files = shell::associationFiles(moved, home.path());
    EXPECT_EQ(testsupport::readFile(files.desktopEntryPath), files.desktopEntry);
    EXPECT_TRUE(files.desktopEntry.contains("/opt/two/Halmex"));

    // A data folder that cannot be written.
    ASSERT_TRUE(testsupport::writeFile(home.filePath("file"), "x"));
    // The target is a regular file, so no folder can be made below it. This fails whatever the
    // user's rights are, which a write-protected folder would not do for root.
    EXPECT_EQ(shell::writeAssociationFiles(first, home.filePath("file")), shell::AssociationWrite::Failed);

    shell::SystemShell system({{}, {}, {}, home.filePath("data"), false});
    EXPECT_TRUE(system.registerAssociation(first));
    EXPECT_TRUE(QFile::exists(home.filePath("data/applications/halmex-hbk.desktop")));
}

TEST(ShellAssociation, GoesToTheUsersDataFolder)
{
    QTemporaryDir home;
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull() test below keeps the two apart, so the environment is put back
    // exactly; it is shared by the whole process, and later tests would otherwise inherit a folder
    // that is already deleted.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const bool registered = shell::SystemShell({{}, {}, {}, {}, false})
                                .registerAssociation({QStringLiteral("hbk"), QStringLiteral("/opt/Halmex/Halmex"), {}});
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(QFile::exists(home.filePath("applications/halmex-hbk.desktop")));
    EXPECT_TRUE(QFile::exists(home.filePath("mime/packages/halmex-hbk.xml")));
}

TEST(ShellDesktop, StandInRecordsWhatWasAsked)
{
    shell::RecordingShell fake;
    fake.pickedFolder = QStringLiteral("/srv/date");
    {
        // While scope lives, shell::desktop() returns fake; at the end of the block it no longer
        // does. fake is declared outside, so it outlives the scope and its requests can be read
        // afterwards.
        shell::ScopedDesktop scope(fake);
        EXPECT_TRUE(shell::desktop().open(QStringLiteral("/x/Rap0.xls")));
        EXPECT_TRUE(shell::desktop().startProgram(QStringLiteral("/x/UpGrade"), {QStringLiteral("86"), QStringLiteral("Anexa_2")}, QStringLiteral("/x")));
        EXPECT_EQ(shell::desktop().pickFolder(QStringLiteral("Indicati baza de date"), {}), QStringLiteral("/srv/date"));
    }
    EXPECT_NE(&shell::desktop(), &fake);
    // The size is asserted first because the lines below index the list. For pickFolder the
    // recorded path is the dialog's title, not the chosen folder.
    ASSERT_EQ(fake.requests.size(), 3);
    EXPECT_EQ(fake.requests[0].action, QStringLiteral("open"));
    EXPECT_EQ(fake.requests[1].arguments, (QStringList{"86", "Anexa_2"}));
    EXPECT_EQ(fake.requests[1].folder, QStringLiteral("/x"));
    EXPECT_EQ(fake.requests[2].path, QStringLiteral("Indicati baza de date"));
}

TEST(ShellPrint, CommandGoesToTheOfficeSuiteWithoutAShell)
{
    shell::SystemShell system({QStringLiteral("/bin/true"), QStringLiteral("/p/prof"), {}, {}});
    const QStringList command = system.printCommand(QStringLiteral("/d/a b; rm -rf x.rtf"));
    EXPECT_EQ(command, (QStringList{"/bin/true", "-env:UserInstallation=file:///p/prof", "--headless", "--norestore",
                                    "-p", "/d/a b; rm -rf x.rtf"}));
    shell::SystemShell none({QStringLiteral("no-such-office-program"), {}, {}, {}});
    EXPECT_TRUE(none.printCommand(QStringLiteral("/d/a.rtf")).isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("a.rtf"), "{\\rtf1 }"));
    // The document exists here, so the refusal comes from the program that cannot be found; in the
    // next line the program is found and the document is absent.
    EXPECT_FALSE(none.print(dir.filePath("a.rtf")));
    EXPECT_FALSE(system.print(dir.filePath("absent.rtf")));
}

TEST(ShellPrint, PrintsAnRtfDocumentToAFileThroughTheOfficeSuite)
{
    if (shell::SystemShell().officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-writer-nogui)";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("out")));
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("Adev0.rtf"),
                                       "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\r\n"
                                       "\\pard Adeverinta nr. 12\\par\r\n}\r\n"));
    // A separate profile keeps this run apart from an office instance that is already open, which
    // could otherwise take over the job. The third setting is the folder where the PDF appears.
    shell::SystemShell system({{}, dir.filePath("profile"), dir.filePath("out"), {}});
    ASSERT_TRUE(system.print(dir.filePath("Adev0.rtf")));
    // The office suite runs on its own; wait for the whole file.
    const QString pdf = dir.filePath("out/Adev0.pdf");
    QDeadlineTimer deadline(50000);
    QByteArray content;
    // Looks every 100 ms for up to 50 seconds. The file can exist before it is complete, so both
    // the opening mark and the closing %%EOF are needed; trimmed() allows for a line end after the
    // latter.
    while (!deadline.hasExpired()) {
        content = testsupport::readFile(pdf);
        if (content.startsWith("%PDF") && content.trimmed().endsWith("%%EOF"))
            break;
        QThread::msleep(100);
    }
    EXPECT_TRUE(content.startsWith("%PDF")) << "no PDF within the time limit";
    EXPECT_TRUE(content.trimmed().endsWith("%%EOF"));
    // Let the office process leave its profile before the folder goes.
    QThread::msleep(300);
}

// Jobs run one after another in the order given, even when an earlier one takes longer; add()
// does not wait for them.
TEST(PrintQueue, RunsTheJobsOneAfterAnotherInOrder)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("order.txt");
    {
        shell::PrintQueue queue;
        QElapsedTimer clock;
        clock.start();
        // Run side by side, the jobs without a delay would write first and job 1, sleeping 0.4 s,
        // would write last, so the order in the log tells a sequence from parallel runs. order.txt
        // is relative and lands in the job's working folder, the third field.
        for (const char *job : {"1 0.4", "2 0", "3 0.2", "4 0"}) {
            const QStringList parts = QString::fromLatin1(job).split(' ');
            queue.add({"/bin/sh", {"-c", "sleep " + parts[1] + "; echo " + parts[0] + " >> order.txt"}, dir.path()});
        }
        // The limit of 300 ms lies below the 400 ms of the first job, so an add() that waited for
        // even that one job would fail here.
        EXPECT_LT(clock.elapsed(), 300) << "add() returns at once";
        ASSERT_TRUE(queue.waitIdle(20000));
    }
    EXPECT_EQ(testsupport::readFile(log), "1\n2\n3\n4\n");
}
