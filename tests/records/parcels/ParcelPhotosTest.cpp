/*
 * Drives the photo functions of the parcels at three levels: the stored path in the register, the
 * file on disk, and the path as plain text. The register tests go through `parcelstest::Register`,
 * whose store is passed to each function and whose helpers then read back the row count and the
 * log. The file tests need only a temporary folder, and the path test touches neither. Every test
 * builds its own data, so none depends on the order in which they run.
 */
#include "records/parcels/ParcelPhotos.h"

#include "tests/records/parcels/ParcelFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace records;
using parcelstest::Year;

TEST(ParcelPhotos, ChoosingReplacesAndRemovingLeavesTheFile)
{
    // The 4 given to the household comes back as "Poz.4" in the log rows below, and the parcel
    // code 1 as "Rand 1".
    parcelstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addParcel(1, 1);
    const QString file = r.root.filePath(QStringLiteral("poze/a.jpg"));
    ASSERT_TRUE(testsupport::writeFile(file, "x"));
    // No file stands at this path, yet the choice is stored and logged: choosing does not require
    // the picture to exist.
    ChoosePhoto(r.store, h, Year, 1, QStringLiteral("/old.jpg"));
    ChoosePhoto(r.store, h, Year, 1, file);
    EXPECT_EQ(r.count(QStringLiteral("Fisiere")), 1);
    EXPECT_EQ(PhotoPath(r.store, 1, Year, 1), file);
    RemovePhoto(r.store, h, Year, 1);
    // After removal there is no path at all, which is not the same as an empty one.
    EXPECT_FALSE(PhotoPath(r.store, 1, Year, 1));
    EXPECT_TRUE(QFile::exists(file));
    // Replacing a photo is logged as a second choice, not as a removal and a choice, so three
    // actions leave three rows.
    EXPECT_EQ(r.logRows(), (QStringList{QStringLiteral("R1|Alegere Poza Parcela Cap.2 b) SAT TIP 1 Vol.1 Poz.4 Rand 1"),
                                      QStringLiteral("R1|Alegere Poza Parcela Cap.2 b) SAT TIP 1 Vol.1 Poz.4 Rand 1"),
                                      QStringLiteral("R1|Stergere Poza Parcela Cap.2 b) SAT TIP 1 Vol.1 Poz.4 Rand 1")}));
}

TEST(ParcelPhotos, StateOfAStoredPath)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(testsupport::writeFile(file, "x"));
    EXPECT_EQ(StateOfPhoto(file), PhotoState::Present);
    EXPECT_EQ(StateOfPhoto(dir.filePath(QStringLiteral("b.jpg"))), PhotoState::FileMissing);
    // The folder "gone" was never made. A missing folder is told apart from a missing file in a
    // folder that exists, as with b.jpg above.
    EXPECT_EQ(StateOfPhoto(dir.filePath(QStringLiteral("gone/b.jpg"))), PhotoState::FolderMissing);
}

TEST(ParcelPhotos, OnlyPicturesAreShown)
{
    QTemporaryDir dir;
    // These 16 bytes are enough to count as a picture; no image data has to follow them.
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    const QString picture = dir.filePath(QStringLiteral("a.png"));
    const QString script = dir.filePath(QStringLiteral("a.sh"));
    const QString disguised = dir.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(testsupport::writeFile(picture, png));
    ASSERT_TRUE(testsupport::writeFile(script, "#!/bin/sh\necho x\n"));
    ASSERT_TRUE(testsupport::writeFile(disguised, "#!/bin/sh\necho x\n"));
    EXPECT_TRUE(IsPictureFile(picture));
    EXPECT_FALSE(IsPictureFile(script));
    // The content decides, not the extension: b.png holds the same script text as a.sh.
    EXPECT_FALSE(IsPictureFile(disguised));
    EXPECT_FALSE(IsPictureFile(dir.path()));
}

TEST(ParcelPhotos, RepointedPathReplacesAWholeFolderPrefix)
{
    struct Case {
        const char *path, *oldFolder, *newFolder;
        std::optional<QString> expected;
    };
    // The folder must match up to a separator, whatever its letter case or trailing slash:
    // "/POZE/sub/a.jpg" with "/poze/" to "/e" keeps "/sub/a.jpg" and gives "/e/sub/a.jpg".
    // "/poze2" only begins with the same letters, "/alt/poze" has the folder further in, and
    // "/poze" alone names no file inside it, so these three give nothing.
    const Case cases[] = {
        {"/poze/a.jpg", "/poze", "/mnt/poze", QStringLiteral("/mnt/poze/a.jpg")},
        {"/POZE/sub/a.jpg", "/poze/", "/e", QStringLiteral("/e/sub/a.jpg")},
        {"/poze2/a.jpg", "/poze", "/e", std::nullopt},
        {"/alt/poze/a.jpg", "/poze", "/e", std::nullopt},
        {"/poze", "/poze", "/e", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RepointedPath(QLatin1String(c.path), QLatin1String(c.oldFolder), QLatin1String(c.newFolder)), c.expected)
            << c.path;
}

TEST(ParcelPhotos, RepointOneOrEveryPhotoOfTheFolder)
{
    parcelstest::Register r;
    r.addPhoto(1, 1, QStringLiteral("/poze/a.jpg"));
    // Another household, another year and another letter case, so that the folder repointing below
    // is seen to cross all three.
    r.addPhoto(2, 1, QStringLiteral("/POZE/sub/b.jpg"), Year + 1);
    r.addPhoto(3, 1, QStringLiteral("/poze2/c.jpg"));
    RepointPhoto(r.store, 1, Year, 1, QStringLiteral("/e/a.jpg")); // "No": only this one
    EXPECT_EQ(PhotoPath(r.store, 1, Year, 1), QStringLiteral("/e/a.jpg"));
    EXPECT_EQ(PhotoPath(r.store, 2, Year + 1, 1), QStringLiteral("/POZE/sub/b.jpg"));

    // The count is of the paths changed: household 1 already points to "/e" and "/poze2" is
    // another folder, which leaves only household 2.
    EXPECT_EQ(RepointFolder(r.store, QStringLiteral("/poze"), QStringLiteral("/e")), 1); // "Yes"
    EXPECT_EQ(PhotoPath(r.store, 2, Year + 1, 1), QStringLiteral("/e/sub/b.jpg"));
    EXPECT_EQ(PhotoPath(r.store, 3, Year, 1), QStringLiteral("/poze2/c.jpg"));
}
