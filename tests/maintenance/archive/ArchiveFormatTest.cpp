/*
 * Pins down the archive layout and the file handling around it. Archives from WriteArchive are
 * compared with hand-built bytes and with those of a Python writer, and each side unpacks what the
 * other wrote. The remaining tests cover which files a folder listing takes, what emptying a
 * folder leaves, what a failed or empty save does to the target, and the positions reported as
 * progress. Each test works in a temp folder of its own and usually passes the output of
 * ListFolderFiles straight to WriteArchive.
 */
#include "maintenance/archive/HbkArchive.h"
#include "tests/maintenance/archive/ArchiveFixtures.h"
#include "tests/support/TestSupport.h"

#include "platform/base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace archivefixtures;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// An archive writer of its own, from the format alone: each file whole through zlib at level 9.
const char *const PythonWriter = R"(
import os, struct, sys, zlib
files = sys.argv[2:]
with open(sys.argv[1], 'wb') as out:
    out.write(struct.pack('<i', len(files)))
    for f in files:
        data = open(f, 'rb').read()
        name = os.path.basename(f).encode('cp1250')
        out.write(struct.pack('<I', len(name)) + name + struct.pack('<I', len(data)))
        out.write(zlib.compress(data, 9))
)";

class ArchiveFormat : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }
    // Creates the folder as well as naming it, which the tests need for output folders before
    // anything is unpacked there.
    QString folder(const QString &name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }
    QStringList listed(const QString &dir) const
    {
        QStringList files;
        hbk::ListFolderFiles(dir, files);
        return files;
    }
    // A data folder of the register's shape: tables of several sizes, settings, a model.
    QString dataFolder()
    {
        const QString data = folder(QStringLiteral("Data"));
        writeFile(data + "/Volume.dbf", tableLike(40, 120, 1));
        // 9000 * 900 + 33 = 8100033 bytes, the largest file of the set.
        writeFile(data + "/Cap4A.dbf", tableLike(9000, 900, 2));   // several MB, many chunks
        writeFile(data + "/Cap1.dbf", tableLike(3000, 200, 3));
        writeFile(data + "/Halmex.set", "[CONST]\r\nCOMUNA=Tara\r\n");
        writeFile(data + "/Opis.xls", QByteArray(70000, '\x11'));
        writeFile(data + QString::fromUtf8("/\u0162arc.dbf"), "x");   // a cp1250 name
        return data;
    }

    QTemporaryDir tmp;
};

TEST_F(ArchiveFormat, OneFileIsExactlyTheDocumentedBytes)
{
    const QString data = folder("Data");
    writeFile(data + "/X.dbf", "abc");
    writeFile(data + "/Empty.dbf", "");
    QDir(data).mkdir("Sub");
    writeFile(data + "/Sub/Inner.dbf", "inner");
    const QStringList files = listed(data);
    // The empty file and the one in the sub-folder are not listed, which leaves X.dbf alone.
    ASSERT_EQ(files, QStringList{data + "/X.dbf"});

    hbk::WriteArchive(path("a.hbk"), files);
    // The count is 1, the name length 5 and the size 3, each as four bytes with the lowest first;
    // the zlib stream follows the size directly, with no length of its own.
    const QByteArray expected = QByteArray::fromHex("01000000" "05000000") + "X.dbf"
                                + QByteArray::fromHex("03000000") + zlibStream("abc");
    EXPECT_EQ(readFile(path("a.hbk")).toHex(), expected.toHex());
}

TEST_F(ArchiveFormat, OneThreadWritesTheSameBytesAsAnIndependentWriter)
{
    const QString data = dataFolder();
    const QStringList files = listed(data);
    ASSERT_EQ(files.size(), 6);
    // Both writers get the same list in the same order, since entries are stored in the order
    // given.
    const auto py = testsupport::runPython(PythonWriter, QStringList{path("py.hbk")} + files);
    ASSERT_EQ(py.exitCode, 0) << py.err.constData();

    hbk::WriteOptions options;
    // One thread is essential here. With more, a large file may be cut into blocks, and its stream
    // then still inflates to the same content but need not match zlib.compress byte for byte.
    options.threads = 1;
    hbk::WriteArchive(path("ours.hbk"), files, options);
    EXPECT_TRUE(readFile(path("ours.hbk")) == readFile(path("py.hbk")));
}

TEST_F(ArchiveFormat, IndependentReaderUnpacksOursAndWeUnpackTheirs)
{
    const QString data = dataFolder();
    const QStringList files = listed(data);
    hbk::WriteArchive(path("ours.hbk"), files);

    const QString theirOut = folder("TheirOut");
    const auto py = testsupport::runPython(PythonReader, {path("ours.hbk"), theirOut});
    ASSERT_EQ(py.exitCode, 0) << py.err.constData();
    EXPECT_EQ(py.out.trimmed(), "6");

    ASSERT_EQ(testsupport::runPython(PythonWriter, QStringList{path("py.hbk")} + files).exitCode, 0);
    const QString ourOut = folder("OurOut");
    // One file in the destination shares its name with an entry and must be replaced; the other is
    // in no archive and must survive.
    writeFile(ourOut + "/Cap1.dbf", "old content, replaced");
    writeFile(ourOut + "/Other.txt", "left alone");
    const hbk::ReadResult r = hbk::ReadArchive(path("py.hbk"), ourOut);
    EXPECT_EQ(r.code, 0) << r.reason.toStdString();
    EXPECT_EQ(r.entries, 6);

    for (const QString &f : files) {
        const QString name = QFileInfo(f).fileName();
        EXPECT_TRUE(readFile(theirOut + "/" + name) == readFile(f)) << name.toStdString();
        EXPECT_TRUE(readFile(ourOut + "/" + name) == readFile(f)) << name.toStdString();
    }
    EXPECT_EQ(readFile(ourOut + "/Other.txt"), "left alone");
}

TEST_F(ArchiveFormat, SecondEntryStartsRightAfterTheFirstTrailer)
{
    const QString data = folder("Data");
    writeFile(data + "/A.dbf", "first");
    writeFile(data + "/B.dbf", "second");
    hbk::WriteArchive(path("a.hbk"), listed(data));
    const QByteArray first = zlibStream("first");
    const QByteArray bytes = readFile(path("a.hbk"));
    // The first stream starts at 17, after the count (4), name length (4), name (5) and size (4).
    // The second entry begins where that stream ends, with no padding or marker between them, so a
    // reader finds it only by inflating the first to its end.
    const qsizetype second = 4 + 4 + 5 + 4 + first.size();
    EXPECT_EQ(bytes.mid(4 + 4 + 5 + 4, first.size()), first);
    EXPECT_EQ(bytes.mid(second, 4 + 5), le32(5) + "B.dbf");
    EXPECT_EQ(bytes.size(), second + 4 + 5 + 4 + zlibStream("second").size());
}

TEST_F(ArchiveFormat, ListingAndEmptyingSeeHiddenFilesAndLeaveSubFolders)
{
    const QString data = folder("Data");
    writeFile(data + "/.hidden", "h");
    writeFile(data + "/b.dbf", "b");
    writeFile(data + "/A.dbf", "a");
    writeFile(data + "/zero", "");
    writeFile(data + "/Sub/keep.dbf", "k");
    writeFile(data + "/b.dbf.hxj", "journal");
    writeFile(data + "/~tx1-2.hxm", "master");
    writeFile(data + "/b.dbf.hxc", "log");
    writeFile(data + "/b.dbf.hxi", "index");
    // The empty file and the four .hxj, .hxm, .hxc and .hxi files are passed over, and the order
    // is by name: b.dbf was created before A.dbf but comes after it.
    EXPECT_EQ(listed(data), (QStringList{data + "/.hidden", data + "/A.dbf", data + "/b.dbf"}));

    EXPECT_TRUE(hbk::EmptyFolder(data));
    // Emptying goes further than listing: the files that the listing passes over are deleted too,
    // and only the sub-folder with its content remains.
    EXPECT_TRUE(QDir(data).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(readFile(data + "/Sub/keep.dbf"), "k");
    QStringList none;
    // With no file left to list the call returns false, even though the sub-folder still holds
    // one.
    EXPECT_FALSE(hbk::ListFolderFiles(data, none));
    EXPECT_TRUE(none.isEmpty());
}

// An empty list leaves no archive at all, not one with a count of 0.
TEST_F(ArchiveFormat, NoFilesWriteNothing)
{
    hbk::WriteArchive(path("a.hbk"), {});
    EXPECT_FALSE(QFileInfo::exists(path("a.hbk")));
}

TEST_F(ArchiveFormat, FailedWriteKeepsTheEarlierArchive)
{
    const QString data = folder("Data");
    writeFile(data + "/A.dbf", "a");
    writeFile(path("a.hbk"), "earlier archive");
    // The missing file comes second, so the save fails with a readable entry ahead of it and not
    // on an empty start.
    const QStringList files{data + "/A.dbf", data + "/Missing.dbf"};
    EXPECT_THROW(hbk::WriteArchive(path("a.hbk"), files), platform::Error);
    EXPECT_EQ(readFile(path("a.hbk")), "earlier archive");
    // Besides the earlier archive no visible file may remain next to it, so a half-written one
    // must be cleared away when the save throws.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"a.hbk"});

    EXPECT_THROW(hbk::WriteArchive(path("NoSuchFolder/b.hbk"), {data + "/A.dbf"}), platform::Error);
}

class CountingProgress : public hbk::ArchiveProgress {
public:
    void setMaximum(int m) override { maximum = m; }
    void setPosition(int p) override { positions.append(p); }
    // Starts at -1, a value no entry count takes, so a save or read that never sets the maximum is
    // noticed.
    int maximum = -1;
    QList<int> positions;
};

TEST_F(ArchiveFormat, ProgressCountsEntries)
{
    const QString data = folder("Data");
    writeFile(data + "/A.dbf", "a");
    writeFile(data + "/B.dbf", "b");
    CountingProgress writing;
    hbk::WriteArchive(path("a.hbk"), listed(data), {}, &writing);
    EXPECT_EQ(writing.maximum, 2);
    // Writing reports positions from 0 and stops at 1, one below the maximum, while reading
    // reports 1 and 2 and so ends on it. A progress display that waits for the maximum would see
    // it only when reading.
    EXPECT_EQ(writing.positions, (QList<int>{0, 1}));
    CountingProgress reading;
    hbk::ReadArchive(path("a.hbk"), folder("Out"), &reading);
    EXPECT_EQ(reading.maximum, 2);
    EXPECT_EQ(reading.positions, (QList<int>{1, 2}));
}

} // namespace
