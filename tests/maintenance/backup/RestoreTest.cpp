/*
 * Builds backup archives byte by byte and restores them through the backup window, checking the
 * files, the messages and the leftovers. The helpers le32, stream and entry compose an archive, so
 * a test can spoil one chosen part of it. SetUp fills the data folder and takes a snapshot;
 * restore() writes the archive and runs it, and expectRefused() compares the data with that
 * snapshot. The last test unpacks into a separate folder instead, where a damaged archive must
 * leave no files.
 */
#include "tests/maintenance/backup/BackupFixture.h"

#include "maintenance/archive/HbkArchive.h"
#include "platform/shell/InUse.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <zlib.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Lowest byte first whatever the machine's own order: le32(4) gives the bytes 04 00 00 00.
QByteArray le32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

QByteArray stream(const QByteArray &content)
{
    // compressBound gives the worst case for the buffer; compress2 then puts the real length into
    // the same variable, and the resize cuts off the unused rest.
    uLongf length = compressBound(uLong(content.size()));
    QByteArray out(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(content.constData()),
              uLong(content.size()), 9);
    out.resize(qsizetype(length));
    return out;
}

// Layout: name length, name, unpacked size, zlib stream. A size of 0 or more is written as given,
// even if it disagrees with the content; the default -1 writes the true one.
QByteArray entry(const QByteArray &name, const QByteArray &content, std::int64_t size = -1)
{
    return le32(std::uint32_t(name.size())) + name + le32(std::uint32_t(size < 0 ? content.size() : size)) + stream(content);
}

class BackupRestore : public BackupFixture {
protected:
    void SetUp() override
    {
        writeFile(data() + "/Volume.dbf", "old volume");
        writeFile(data() + "/Cap1.dbf", "old members");
        writeFile(data() + "/Notes.txt", "old notes");
        writeFile(data() + "/Cap2A.dbf", "");
        writeFile(program() + "/DataBAK/Stale.dbf", "from an earlier restore");
        // The leading 4 is the entry count. The name's literal is split because a hex escape would
        // swallow the "a" that follows; the byte 0xDE must come out as U+0162 in the restored file
        // name.
        goodArchive = le32(4) + entry("Volume.dbf", "new volume") + entry("Cap2A.dbf", "new land")
                      + entry("Halmex.set", "[CONST]") + entry("\xde" "arc.rtf", "model");
        before = tree(data());
    }

    bool restore(const QByteArray &archive)
    {
        writeFile(path("in.hbk"), archive);
        return form21.RestoreArchive(path("in.hbk"));
    }

    // Looks at the last message, since others may come before it. Call it only once any lock on a
    // data file is gone, because it reads every file there.
    void expectRefused(const QString &what)
    {
        SCOPED_TRACE(what.toStdString());
        EXPECT_FALSE(form21.Restored);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().last().Title, "Restaurare date");
        EXPECT_TRUE(shown().last().Text.startsWith("Restaurare esuata!"));
        // tree() goes into subfolders, so files left behind in a work folder under Data would fail
        // this too.
        EXPECT_EQ(tree(data()), before);
        EXPECT_TRUE(QDir(program() + "/Temp").entryList({"Kvx*"}, QDir::Dirs).isEmpty());
    }

    QByteArray goodArchive;
    QMap<QString, QByteArray> before;
};

TEST_F(BackupRestore, ReplacesTheDataFilesAndKeepsTheOldOnesInDataBak)
{
    EXPECT_TRUE(restore(goodArchive));
    EXPECT_TRUE(form21.Restored);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Informatie");
    EXPECT_EQ(shown()[0].Text, "Restaurare incheiata cu succes !\r\nVa rog sa porniti programul din nou !");

    const QMap<QString, QByteArray> restored{{"Volume.dbf", "new volume"}, {"Cap2A.dbf", "new land"}, {"Halmex.set", "[CONST]"},
                                                {QString::fromUtf8("\u0162arc.rtf"), "model"}};
    EXPECT_EQ(tree(data()), restored);
    const QMap<QString, QByteArray> saved{{"Volume.dbf", "old volume"}, {"Cap1.dbf", "old members"}, {"Notes.txt", "old notes"}};
    EXPECT_EQ(tree(program() + "/DataBAK"), saved);
    EXPECT_TRUE(QDir(program() + "/Temp").entryList({"Kvx*"}, QDir::Dirs).isEmpty());
}

TEST_F(BackupRestore, DamagedOrForeignArchivesLeaveTheDataAsItWas)
{
    const QByteArray good = goodArchive;
    QByteArray flipped = good;
    // A zlib stream ends with a four-byte checksum, and the third byte from the end lies inside
    // it: the content unpacks in full, and only the checksum tells that something is wrong.
    flipped[int(good.size()) - 3] = char(flipped[int(good.size()) - 3] ^ 0x40);
    const QList<std::pair<QString, QByteArray>> cases = {
        {"count 0", le32(0)},
        {"empty file", QByteArray()},
        {"truncated", good.left(good.size() - 5)},
        {"bit flipped in the last stream", flipped},
        {"count lowered by one", le32(3) + good.mid(4)},
        {"bytes after the last entry", good + "tail"},
        {"name climbing out", le32(1) + entry("../Volume.dbf", "evil")},
        {"name with a folder", le32(2) + entry("Volume.dbf", "v") + entry("Sub/Cap1.dbf", "evil")},
        {"size far beyond the archive", le32(1) + entry("Volume.dbf", "v", 0x7fffffff)},
        {"no register table", le32(1) + entry("Halmex.set", "[CONST]")},
    };
    for (const auto &[what, bytes] : cases) {
        // Starts a new list of messages, so expectRefused cannot pass on one left by the previous
        // case.
        answer({});
        EXPECT_FALSE(restore(bytes));
        expectRefused(what);
        // Where "../Volume.dbf" would land from the unpack folder <program>/Temp/Kvx<n>.
        EXPECT_FALSE(QFileInfo::exists(program() + "/Temp/Volume.dbf"));
    }
    answer({});
    EXPECT_FALSE(form21.RestoreArchive(path("no such archive.hbk")));
    expectRefused("missing archive");
}

TEST_F(BackupRestore, AFileInUseUndoesEverythingAndIsNamed)
{
    {
        // The lock lives only in this block: the restore meets it, and the comparison afterwards
        // can read Notes.txt again.
        shell::InUseLock held(data() + "/Notes.txt", shell::InUseLock::Mode::Exclusive);
        ASSERT_TRUE(held.isHeld());
        EXPECT_FALSE(restore(goodArchive));
    }
    expectRefused("data file in use");
    EXPECT_TRUE(shown().last().Text.contains("Notes.txt"));
}

TEST_F(BackupRestore, ATargetThatCannotBeReplacedUndoesEverything)
{
    // The empty Cap2A.dbf stays in the data folder; held, it cannot take the archive's copy.
    {
        shell::InUseLock held(data() + "/Cap2A.dbf", shell::InUseLock::Mode::Exclusive);
        ASSERT_TRUE(held.isHeld());
        EXPECT_FALSE(restore(goodArchive));
    }
    expectRefused("target in use");
    EXPECT_TRUE(shown().last().Text.contains("Cap2A.dbf"));
}

TEST_F(BackupRestore, NoTempFolderSaysSo)
{
    // A plain file of that name keeps the Temp folder from being created, so the restore stops
    // before it unpacks anything.
    writeFile(program() + "/Temp", "a file where the Temp folder should be");
    EXPECT_FALSE(restore(goodArchive));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Incarcare date");
    EXPECT_EQ(shown()[0].Text, "\rNu pot scrie pe harddisk!");
    QFile::remove(program() + "/Temp");
    EXPECT_EQ(tree(data()), before);
}

TEST_F(BackupRestore, ArchiveFromTheCommandLineIsUsedOnlyWhole)
{
    const QString dest = program() + "/TMPReg/DIR1/Data";
    QDir().mkpath(dest);
    writeFile(path("whole.hbk"), goodArchive);
    EXPECT_TRUE(form21.OpenArchive(path("whole.hbk"), dest));
    EXPECT_EQ(readFile(dest + "/Volume.dbf"), "new volume");
    EXPECT_TRUE(shown().isEmpty());

    // Empties the target, so that files from the good archive cannot be taken for remains of the
    // broken one.
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    // Only the last stream is cut, so the entries before it are sound; they must not stay in the
    // folder either.
    writeFile(path("broken.hbk"), goodArchive.left(goodArchive.size() - 2));
    EXPECT_FALSE(form21.OpenArchive(path("broken.hbk"), dest));
    EXPECT_TRUE(tree(dest).isEmpty());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].Title, "Deschidere salvare");
    EXPECT_TRUE(shown()[0].Text.contains("Salvarea indicata este defecta!"));
    EXPECT_FALSE(contor.isVisible());
    EXPECT_FALSE(QApplication::overrideCursor());

    // A count lowered by one reads its first entries whole, then finds the rest: damaged too.
    writeFile(path("short count.hbk"), le32(3) + goodArchive.mid(4));
    EXPECT_FALSE(form21.OpenArchive(path("short count.hbk"), dest));
    EXPECT_TRUE(tree(dest).isEmpty());
    // The script was not renewed after the broken archive, so its message is still counted: one
    // for each refusal.
    EXPECT_EQ(shown().size(), 2);
}

} // namespace
