/*
 * Saves a data folder to an archive through the backup window and checks the archive, the messages
 * and what is left on disk. Successful saves are read back with hbk::ReadArchive. The failing ones
 * check that an earlier archive survives or that the temporary SaveRA folders and the windows are
 * tidied up.
 */
#include "tests/maintenance/backup/BackupFixture.h"

#include "maintenance/archive/HbkArchive.h"
#include "platform/base/Error.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

using BackupSave = BackupFixture;

TEST_F(BackupSave, ArchiveHoldsFlagClearedCopiesWithoutTheirIndexesAndLiveDataStays)
{
    writeFile(data() + "/Volume.dbf", table("volume rows"));
    writeFile(data() + "/Volume.mdx", "index of volume");
    writeFile(data() + "/Orphan.mdx", "index without its table");
    writeFile(data() + "/Halmex.set", "[CONST]\r\n");
    writeFile(data() + "/Empty.dbf", "");
    writeFile(data() + QString::fromUtf8("/\u0162arc.rtf"), "model");
    const auto before = tree(data());

    ASSERT_TRUE(form21.SaveArchive(path("a.hbk")));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(tree(data()), before);
    EXPECT_TRUE(QDir(program() + "/Temp").entryList({"SaveRA*"}, QDir::Dirs).isEmpty());

    QDir().mkpath(path("out"));
    ASSERT_EQ(hbk::ReadArchive(path("a.hbk"), path("out")).code, 0);
    const auto out = tree(path("out"));
    // Volume.mdx is left out because its table is saved, Orphan.mdx stays because it has none, and
    // the empty table is skipped. QMap keys come sorted, hence this order.
    EXPECT_EQ(out.keys(), (QStringList{"Halmex.set", "Orphan.mdx", "Volume.dbf", QString::fromUtf8("\u0162arc.rtf")}));
    // Cleared in the copy only: the live table, compared above, still has 1 here.
    EXPECT_EQ(out["Volume.dbf"][28], '\0');
    EXPECT_EQ(out["Volume.dbf"].mid(32), "volume rows");
}

TEST_F(BackupSave, NothingToSaveSaysSoAndWritesNothing)
{
    // An empty file does not count as data, so this folder has nothing to save.
    writeFile(data() + "/Empty.dbf", "");
    EXPECT_FALSE(form21.SaveArchive(path("a.hbk")));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Salvare");
    EXPECT_EQ(shown()[0].Text, "Nu pot scrie pe harddisk!!");
    EXPECT_FALSE(QFileInfo::exists(path("a.hbk")));
}

TEST_F(BackupSave, AFileThatCannotBeCopiedIsNamedAndTheEarlierArchiveStays)
{
    writeFile(data() + "/Volume.dbf", table("v"));
    writeFile(data() + "/Cap4A.dbf", table(QByteArray(300000, 'x')));
    writeFile(path("a.hbk"), "earlier archive");
    {
        // Volume.dbf with its 33 bytes fits under the limit, Cap4A.dbf with 300032 does not. The
        // block lifts the limit before the checks.
        FileSizeLimit full(100000);
        EXPECT_FALSE(form21.SaveArchive(path("a.hbk")));
    }
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Salvare");
    EXPECT_TRUE(shown()[0].Text.contains("Cap4A.dbf")) << shown()[0].Text.toStdString();
    EXPECT_EQ(readFile(path("a.hbk")), "earlier archive");
    EXPECT_TRUE(QDir(program() + "/Temp").entryList({"SaveRA*"}, QDir::Dirs).isEmpty());
}

TEST_F(BackupSave, AnArchiveThatCannotBeWrittenRaisesAndTidiesUp)
{
    writeFile(data() + "/Volume.dbf", table("v"));
    writeFile(path("a.hbk"), "earlier archive");
    // Unlike a failed copy, this reaches the caller as an exception, so the window and the
    // temporary folder must be restored on that path too.
    EXPECT_THROW(form21.SaveArchive(path("missing folder/a.hbk")), platform::Error);
    EXPECT_TRUE(form21.isEnabled());
    EXPECT_FALSE(contor.isVisible());
    EXPECT_TRUE(QDir(program() + "/Temp").entryList({"SaveRA*"}, QDir::Dirs).isEmpty());
}

TEST_F(BackupSave, OverAnExistingArchiveReplacesItWhole)
{
    writeFile(data() + "/Volume.dbf", table("v"));
    writeFile(path("a.hbk"), "earlier archive");
    ASSERT_TRUE(form21.SaveArchive(path("a.hbk")));
    QDir().mkpath(path("out"));
    // One entry, so the new archive was not added to the old content.
    EXPECT_EQ(hbk::ReadArchive(path("a.hbk"), path("out")).entries, 1);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"a.hbk"});
}

} // namespace
