/*
 * Checks the import's calculations on plain values, without a register: the number taken from a
 * house number's text, the new year for an old one, and the spread of rows over volumes.
 */
#include "maintenance/import/VolumeRebuild.h"

#include <gtest/gtest.h>

namespace {

using importgen::Placement;

TEST(VolumeRebuild, HouseNumbersKeepTheirDigitsOnly)
{
    // All digits are joined, so "3-5" gives 35 and not 3, and a text without digits gives 0.
    const std::pair<const char *, qint64> cases[] = {
        {"12A", 12}, {"3-5", 35}, {"bl. 4", 4}, {"", 0}, {"fn", 0}, {"0012", 12}, {"1234567890", 1234567890},
        {"12345678901", 0}, // more digits than the column holds
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(importgen::HouseNumber(QString::fromLatin1(text)), number) << text;
}

TEST(VolumeRebuild, TheLastOldYearBecomesTheFirstNewOne)
{
    // 2019 moves by one year and the others by six, so 2015 to 2018 land on 2021 to 2024, behind
    // 2020, and no two years meet.
    EXPECT_EQ(importgen::ShiftedYear(2019), 2020);
    EXPECT_EQ(importgen::ShiftedYear(2015), 2021);
    EXPECT_EQ(importgen::ShiftedYear(2018), 2024);
}

TEST(VolumeRebuild, FiftyPerVolumeAndEachLocalityAndTypeFromVolumeOne)
{
    QList<importgen::PlacedRow> rows;
    for (int i = 0; i < 120; ++i)
        rows.append({QStringLiteral("SAT"), 1});
    rows.append({QStringLiteral("SAT"), 2});
    rows.append({QStringLiteral("Sat"), 2}); // another locality by its case
    const QList<Placement> placed = importgen::PlaceInVolumes(rows, 50);
    ASSERT_EQ(placed.size(), 122);
    QList<int> sizes;
    // A row marked newVolume opens the next count, so the first row must carry the mark or last()
    // would have nothing to add to.
    for (const Placement &p : placed.mid(0, 120)) {
        if (p.newVolume)
            sizes << 0;
        ++sizes.last();
    }
    EXPECT_EQ(sizes, (QList<int>{50, 50, 20}));
    EXPECT_EQ(placed[49].volume, 1);
    EXPECT_EQ(placed[49].position, 50);
    EXPECT_EQ(placed[50].volume, 2);
    EXPECT_EQ(placed[50].position, 1);
    EXPECT_EQ(placed[119].volume, 3);
    EXPECT_EQ(placed[119].position, 20);
    for (int i : {120, 121}) {
        EXPECT_TRUE(placed[i].newVolume);
        EXPECT_EQ(placed[i].volume, 1);
        EXPECT_EQ(placed[i].position, 1);
    }
}

} // namespace
