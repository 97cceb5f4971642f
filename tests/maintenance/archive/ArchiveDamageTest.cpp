/*
 * Feeds hand-built archives with one thing wrong to ReadArchive and checks the result code, the
 * number of whole entries and what lies on disk afterwards. The byte strings come from the
 * archivefixtures builders, which accept counts, lengths and sizes that contradict the content.
 * Each read goes through the fixture's read(), which rewrites a.hbk and unpacks into the same
 * destination, so files from an earlier read stay there unless a test clears them. Sound archives
 * appear beside the damaged ones as a control.
 */
#include "maintenance/archive/HbkArchive.h"
#include "tests/maintenance/archive/ArchiveFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace archivefixtures;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class ArchiveDamage : public ::testing::Test {
protected:
    // The destination lies two levels down so that a name such as "../x" would land in Box, still
    // under the temp folder, where tree() can see it.
    void SetUp() override
    {
        QDir(tmp.path()).mkpath("Box/Dest");
        dest = tmp.path() + "/Box/Dest";
    }

    hbk::ReadResult read(const QByteArray &bytes)
    {
        writeFile(tmp.path() + "/a.hbk", bytes);
        return hbk::ReadArchive(tmp.path() + "/a.hbk", dest);
    }

    // Every file under the temp folder but the archive, with its content.
    QMap<QString, QByteArray> tree() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // The archive is left out because read() rewrites it for each case, which would make
            // every comparison of two trees fail.
            if (!f.endsWith("/a.hbk"))
                files.insert(f.mid(tmp.path().size()), readFile(f));
        }
        return files;
    }

    QTemporaryDir tmp;
    QString dest;
};

TEST_F(ArchiveDamage, EmptyCountsReadAsEmptySuccessOnlyWithNothingAfter)
{
    // A count of zero or below means no entries, whatever its size; -1 is stored as ff ff ff ff.
    // The same count with an entry behind it must give code 1, so that a damaged count does not
    // pass for an empty archive.
    for (std::int32_t count : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        const hbk::ReadResult empty = read(archive(count, ""));
        EXPECT_EQ(empty.code, 0);
        EXPECT_EQ(empty.entries, 0);
        const hbk::ReadResult followed = read(archive(count, entry("A.dbf", "not counted")));
        EXPECT_EQ(followed.code, 1) << count;
    }
    EXPECT_TRUE(tree().isEmpty());
}

TEST_F(ArchiveDamage, EveryTruncationIsDamageAndKeepsTheWholeEntriesBefore)
{
    const QByteArray first = entry("A.dbf", "alpha alpha alpha");
    const QByteArray whole = archive(2, first + entry("B.dbf", tableLike(50, 80, 7)));
    ASSERT_EQ(read(whole).code, 0);
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Each cut starts with an empty destination, so nothing unpacked by the previous cut is
        // there to be replaced.
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        const hbk::ReadResult r = read(whole.left(cut));
        EXPECT_EQ(r.code, 1);
        // A.dbf is whole once the 4 bytes of the count and all of the first entry are present. At
        // exactly that cut nothing of B.dbf remains, yet the count still promises 2 entries, so
        // the code is 1 with one entry read.
        EXPECT_EQ(r.entries, cut >= 4 + first.size() ? 1 : 0);
    }
}

TEST_F(ArchiveDamage, FlippedBitInTheSecondStreamKeepsTheFirstFile)
{
    const QByteArray first = entry("A.dbf", "first file");
    QByteArray bytes = archive(2, first + entry("B.dbf", tableLike(30, 60, 9)));
    // Skips the count, the whole first entry, then B's name length (4), its name (5) and its size
    // (4), which leaves the first byte of B's zlib stream.
    const qsizetype streamOfB = 4 + first.size() + 4 + 5 + 4;
    // The three places are the stream's header, its compressed data and the last byte of its
    // Adler-32 checksum. In the header the flip turns 78 into 68, which breaks the header's own
    // check bits.
    for (qsizetype at : {streamOfB, streamOfB + 20, qsizetype(bytes.size() - 1)}) {
        SCOPED_TRACE(at);
        QByteArray damagedBytes = bytes;
        damagedBytes[at] = char(damagedBytes[at] ^ 0x10);
        const hbk::ReadResult r = read(damagedBytes);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.entries, 1);
        EXPECT_EQ(r.failedEntry, "B.dbf");
        EXPECT_EQ(readFile(dest + "/A.dbf"), "first file");
    }
}

TEST_F(ArchiveDamage, SizeMustMatchWhatTheStreamGives)
{
    // The text is 12 bytes long, so the declared sizes are one too few, one too many and far too
    // few. The read with 12 at the end proves that the stream itself is sound.
    const QByteArray stream = zlibStream("twelve bytes");
    for (std::uint32_t size : {11u, 13u, 1u}) {
        SCOPED_TRACE(size);
        const hbk::ReadResult r = read(archive(1, entry("A.dbf", size, stream)));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.entries, 0);
    }
    EXPECT_EQ(read(archive(1, entry("A.dbf", 12, stream))).code, 0);
}

TEST_F(ArchiveDamage, HostileEntriesAreRefusedBeforeAnythingIsWritten)
{
    // This is the file that "../x" would overwrite; a changed content shows in tree() just as a
    // new file would.
    writeFile(tmp.path() + "/Box/x", "outside");
    writeFile(dest + "/Keep.dbf", "kept");
    const auto before = tree();
    // Seven bytes, the size declared in the name cases, so that there the name alone is at fault.
    const QByteArray small = zlibStream("payload");
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // The NUL case passes its length of 3 because a plain literal would end at the NUL and give
    // the valid name "a". The length 0x7fffffff promises 2147483647 name bytes where 3 follow, and
    // 0xffffffff covers a reader that takes the field as signed.
    const Case cases[] = {
        {"parent", archive(1, entry("..", 7, small))},
        {"dot", archive(1, entry(".", 7, small))},
        {"up and out", archive(1, entry("../x", 7, small))},
        {"slash", archive(1, entry("Sub/x", 7, small))},
        {"absolute", archive(1, entry("/tmp/x", 7, small))},
        {"backslash", archive(1, entry("..\\x", 7, small))},
        {"drive", archive(1, entry("C:x", 7, small))},
        {"empty name", archive(1, entry("", 7, small))},
        {"nul in name", archive(1, entry(QByteArray("a\0b", 3), 7, small))},
        {"name longer than a file name", archive(1, entry(QByteArray(300, 'a'), 7, small))},
        {"name longer than the archive", le32(1) + le32(0x7fffffff) + "abc"},
        {"name length -1", le32(1) + le32(0xffffffff) + "abc"},
        {"size beyond what the rest can hold", archive(1, entry("Big.dbf", 0xffffffffu, small))},
        {"count far beyond the entries", archive(1000000, entry("Keep.dbf", "kept"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const hbk::ReadResult r = read(c.bytes);
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_EQ(tree(), before);
    }
}

TEST_F(ArchiveDamage, OddButSoundEntriesReadAndBytesAfterTheLastOneAreDamage)
{
    // A zero-size entry with an empty stream, a name with blanks.
    const QByteArray entries = entry("Empty.txt", "") + entry("Nume cu spatii.rtf", "x");
    // A size of 0 still has a stream behind it, 8 bytes for empty input, which the reader must
    // consume to find the second entry's name length.
    hbk::ReadResult r = read(archive(2, entries));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(readFile(dest + "/Nume cu spatii.rtf"), "x");

    // Bytes after the last counted entry: a count lowered by a flipped bit, or anything appended.
    for (const QByteArray &bytes : {archive(1, entries), archive(2, entries) + "tail"}) {
        r = read(bytes);
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.reason.isEmpty());
    }
}

} // namespace
