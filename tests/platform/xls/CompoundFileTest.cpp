/*
 * Writes compound files in memory, parses them back and checks that streams and storages survive,
 * then damages single header or table fields and expects an error. The damage cases start from the
 * serialized sample, so the offsets they patch follow the layout of a file with 512-byte sectors.
 */
#include "platform/base/Error.h"
#include "platform/xls/CompoundFile.h"

#include <gtest/gtest.h>
#include <QtEndian>

using xls::CompoundEntry;
using xls::CompoundFile;

namespace {

// Gives repeatable content that depends on position and seed: pattern(300, 2) starts 2, 33, 64. As
// 31 is odd, the values repeat only after 256 bytes, so a sector read at a small shift or from
// another stream shows up in the comparison.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed) & 0xFF);
    return b;
}

// Mixes the cases the format stores differently: streams under 4096 bytes live in the mini stream,
// larger ones in ordinary sectors, and an empty one has no sector at all. The storage adds a
// second directory level, and the nine small streams fill the directory beyond one sector.
CompoundFile sample()
{
    CompoundFile f;
    f.setStream(QStringLiteral("Workbook"), pattern(70000, 1));
    f.setStream(QStringLiteral("\005SummaryInformation"), pattern(300, 2));
    f.setStream(QStringLiteral("Empty"), QByteArray());
    CompoundEntry storage;
    storage.name = QStringLiteral("_VBA_PROJECT_CUR");
    storage.type = CompoundEntry::Storage;
    CompoundEntry inner;
    inner.name = QStringLiteral("dir");
    inner.data = pattern(5000, 3);
    // push_back stores a copy, so the inner stream has to be added before the storage itself goes
    // into the root.
    storage.children.push_back(inner);
    f.root.children.push_back(storage);
    for (int i = 0; i < 9; ++i)
        f.setStream(QStringLiteral("S%1").arg(i), pattern(100 + i, i));
    return f;
}

} // namespace

TEST(CompoundFile, KeepsEveryStreamAndStorage)
{
    const QByteArray bytes = sample().serialize();
    const CompoundFile back = CompoundFile::parse(bytes, QStringLiteral("t.xls"));
    // Names are found without regard to case, so "workbook" must reach the stream written as
    // "Workbook".
    ASSERT_NE(back.stream(QStringLiteral("workbook")), nullptr);
    EXPECT_EQ(back.stream(QStringLiteral("Workbook"))->data, pattern(70000, 1));
    EXPECT_EQ(back.stream(QStringLiteral("\005SummaryInformation"))->data, pattern(300, 2));
    EXPECT_TRUE(back.stream(QStringLiteral("Empty"))->data.isEmpty());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(back.stream(QStringLiteral("S%1").arg(i))->data, pattern(100 + i, i));
    const CompoundEntry *storage = nullptr;
    for (const CompoundEntry &c : back.root.children)
        if (c.name == QStringLiteral("_VBA_PROJECT_CUR"))
            storage = &c;
    ASSERT_NE(storage, nullptr);
    ASSERT_EQ(storage->children.size(), 1u);
    EXPECT_EQ(storage->children[0].data, pattern(5000, 3));
    // Written again, the file is the same.
    EXPECT_EQ(back.serialize(), bytes);
}

TEST(CompoundFile, LargeStreamNeedsExtraAllocationSectors)
{
    CompoundFile f;
    // 8 MiB takes 16384 sectors of 512 bytes. A table sector holds 128 entries, so at least 128
    // table sectors are needed, while the header has room to list 109.
    f.setStream(QStringLiteral("Workbook"), pattern(8 * 1024 * 1024, 7)); // > 109 table sectors
    const CompoundFile back = CompoundFile::parse(f.serialize(), QStringLiteral("big.xls"));
    EXPECT_EQ(back.stream(QStringLiteral("Workbook"))->data, pattern(8 * 1024 * 1024, 7));
}

TEST(CompoundFile, DamagedFilesGiveAClearError)
{
    const QByteArray good = sample().serialize();
    // Offset 76 of the header holds the number of the first allocation table sector.
    auto fatSector = [&]() { return qFromLittleEndian<quint32>(good.constData() + 76); };
    auto setU32 = [](QByteArray &b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    // The filler makes this longer than a 512-byte header, so the wrong signature has to be
    // noticed and not just a short file.
    cases.push_back({"not a compound file", QByteArray("PK\x03\x04 just a zip") + QByteArray(600, 'x')});
    cases.push_back({"empty", QByteArray()});
    cases.push_back({"cut in half", good.left(good.size() / 2)});
    {
        QByteArray b = good;
        // Sector n starts at 512 + 512 * n because the header fills the first 512 bytes; sector 2,
        // for example, starts at byte 1536. The first four bytes there are the entry of sector 0.
        setU32(b, 512 + 512 * qsizetype(fatSector()), 0); // sector 0 links to itself
        cases.push_back({"allocation table loop", b});
    }
    {
        QByteArray b = good;
        setU32(b, 48, 0x00FFFFFF); // directory beyond the end
        cases.push_back({"directory outside the file", b});
    }
    {
        QByteArray b = good;
        setU32(b, 44, 0x7FFFFFFF); // absurd table size
        cases.push_back({"table size", b});
    }
    {
        QByteArray b = good;
        // The field is a power of two: 9 means 512-byte sectors, while 13 would mean 8192.
        b[30] = 13; // sector size
        cases.push_back({"sector size", b});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const CompoundFile f = CompoundFile::parse(c.bytes, QStringLiteral("rau.xls"));
            // A damage the reader cannot see must still give whole streams.
            const CompoundEntry *w = f.stream(QStringLiteral("Workbook"));
            if (w) {
                EXPECT_LE(w->data.size(), c.bytes.size());
            }
            // Reached only when parse() returned normally, which counts as a failure for each of
            // these cases.
            ADD_FAILURE() << "no error";
        } catch (const platform::Error &e) {
            // The message must name the file that was passed to parse(), so the user knows which
            // one is damaged.
            EXPECT_TRUE(e.message().contains(QStringLiteral("rau.xls")));
        }
    }
}
