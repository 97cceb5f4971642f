#include "core/register/RegisterContext.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Program {
    QTemporaryDir root;
    reg::RegisterContext context;
    Program() { context.ProgramFolder = root.path(); }
    QString tmpRA(const QString &name) const { return root.filePath(QStringLiteral("Temp/TmpRA/") + name); }
    QString temp(const QString &name) const { return root.filePath(QStringLiteral("Temp/") + name); }
};

void holdInOffice(const QString &path)
{
    const QFileInfo info(path);
    ASSERT_TRUE(testsupport::writeFile(info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#')), "x"));
}

} // namespace

TEST(TempNames, FileNameReusesOrSkipsExistingFiles)
{
    Program p;
    EXPECT_EQ(p.context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")), p.tmpRA(QStringLiteral("XLSTmp0.xls")));
    EXPECT_TRUE(QDir(p.tmpRA(QString())).exists()); // the folder is made, the file is not
    EXPECT_FALSE(QFile::exists(p.tmpRA(QStringLiteral("XLSTmp0.xls"))));

    ASSERT_TRUE(testsupport::writeFile(p.tmpRA(QStringLiteral("XLSTmp0.xls")), "0"));
    ASSERT_TRUE(testsupport::writeFile(p.tmpRA(QStringLiteral("XLSTmp1.xls")), "1"));
    p.context.TempDeleteAllowed = false;
    EXPECT_EQ(p.context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")), p.tmpRA(QStringLiteral("XLSTmp2.xls")));
    EXPECT_TRUE(QFile::exists(p.tmpRA(QStringLiteral("XLSTmp0.xls"))));
    p.context.TempDeleteAllowed = true;
    EXPECT_EQ(p.context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")), p.tmpRA(QStringLiteral("XLSTmp0.xls")));
    EXPECT_FALSE(QFile::exists(p.tmpRA(QStringLiteral("XLSTmp0.xls"))));

    // A file another program holds is skipped; the next one is deleted and reused.
    ASSERT_TRUE(testsupport::writeFile(p.tmpRA(QStringLiteral("XLSTmp0.xls")), "0"));
    holdInOffice(p.tmpRA(QStringLiteral("XLSTmp0.xls")));
    EXPECT_EQ(p.context.TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls")), p.tmpRA(QStringLiteral("XLSTmp1.xls")));
    EXPECT_TRUE(QFile::exists(p.tmpRA(QStringLiteral("XLSTmp0.xls"))));
    EXPECT_FALSE(QFile::exists(p.tmpRA(QStringLiteral("XLSTmp1.xls"))));
}

// A batch keeps its files: each name is looked for from the one given last, so a name freed
// behind it is not taken again, a name given but not made is given again, and a cleared folder
// starts at 0.
TEST(TempNames, RunKeepingItsFilesGoesOnFromTheLastName)
{
    Program p;
    p.context.TempDeleteAllowed = false;
    const auto next = [&] { return p.context.TempFileName(QStringLiteral("POZ"), QStringLiteral(".rtf")); };
    for (const char *name : {"POZ0.rtf", "POZ1.rtf"}) {
        ASSERT_EQ(next(), p.tmpRA(QLatin1String(name)));
        ASSERT_TRUE(testsupport::writeFile(p.tmpRA(QLatin1String(name)), "page"));
    }
    ASSERT_TRUE(QFile::remove(p.tmpRA(QStringLiteral("POZ0.rtf"))));
    EXPECT_EQ(next(), p.tmpRA(QStringLiteral("POZ2.rtf")));
    EXPECT_EQ(next(), p.tmpRA(QStringLiteral("POZ2.rtf")));
    // Another name keeps its own count.
    EXPECT_EQ(p.context.TempFileName(QStringLiteral("POZ"), QStringLiteral(".xls")), p.tmpRA(QStringLiteral("POZ0.xls")));
    p.context.ClearTempFiles();
    EXPECT_EQ(next(), p.tmpRA(QStringLiteral("POZ0.rtf")));
}

TEST(TempNames, NoUsableProgramFolderGivesNoName)
{
    reg::RegisterContext context;
    EXPECT_EQ(context.TempFileName(QStringLiteral("A"), QStringLiteral(".txt")), QString());
    EXPECT_EQ(context.NewTempFolder(QStringLiteral("SaveRA")), QString());

    // A program folder that is a file: nothing can be made under it.
    QTemporaryDir root;
    context.ProgramFolder = root.filePath(QStringLiteral("file"));
    ASSERT_TRUE(testsupport::writeFile(context.ProgramFolder, "x"));
    EXPECT_EQ(context.TempFileName(QStringLiteral("A"), QStringLiteral(".txt")), QString());
    EXPECT_EQ(context.NewTempFolder(QStringLiteral("SaveRA")), QString());
}

TEST(TempNames, FolderIsMadeNewAndEmpty)
{
    Program p;
    EXPECT_EQ(p.context.NewTempFolder(QStringLiteral("SaveRA")), p.temp(QStringLiteral("SaveRA0")));
    ASSERT_TRUE(testsupport::writeFile(p.temp(QStringLiteral("SaveRA0/sub/old.dbf")), "old"));
    EXPECT_EQ(p.context.NewTempFolder(QStringLiteral("SaveRA")), p.temp(QStringLiteral("SaveRA0")));
    EXPECT_TRUE(QDir(p.temp(QStringLiteral("SaveRA0"))).isEmpty());

    // A folder holding a file in use is left alone.
    ASSERT_TRUE(testsupport::writeFile(p.temp(QStringLiteral("SaveRA0/open.xls")), "open"));
    holdInOffice(p.temp(QStringLiteral("SaveRA0/open.xls")));
    EXPECT_EQ(p.context.NewTempFolder(QStringLiteral("SaveRA")), p.temp(QStringLiteral("SaveRA1")));
    EXPECT_TRUE(QFile::exists(p.temp(QStringLiteral("SaveRA0/open.xls"))));
}

TEST(TempNames, ClearTempFilesRemovesOnlyTmpRA)
{
    Program p;
    ASSERT_TRUE(testsupport::writeFile(p.tmpRA(QStringLiteral("Pag0.rtf")), "page"));
    ASSERT_TRUE(testsupport::writeFile(p.temp(QStringLiteral("Kvx0/a")), "a"));
    p.context.ClearTempFiles();
    EXPECT_FALSE(QDir(p.tmpRA(QString())).exists());
    EXPECT_TRUE(QFile::exists(p.temp(QStringLiteral("Kvx0/a"))));
    p.context.ClearTempFiles(); // nothing left to clear
}
