/*
 * Checks how a household's parcels are summed into its chapter 2a rows. The first two tests call
 * RebuildCap2a on plain values and look at the sums, the kept cells and the caps. The other two
 * fill a parcelstest::Register, run RecalculateLand with a LandChoice as filter and read the
 * tables back, which also covers chapter 3 and the log. CountLandHouseholds is checked with the
 * same choice before each such run.
 */
#include "records/parcels/LandFromParcels.h"

#include "tests/records/parcels/ParcelFixture.h"

#include <gtest/gtest.h>

using namespace records;
using parcelstest::Year;

namespace {

// The row number is not zero-padded: family LOC and row 1 give the column LOC1.
QString columnOf(const char *family, int row)
{
    return QLatin1String(family) + QString::number(row);
}

qint64 cap2a(parcelstest::Register &r, qint64 idid, const char *family, int row)
{
    return r.value(QStringLiteral("Cap2A"), columnOf(family, row), idid, QStringLiteral("AND ANUL = ?"), {Year}).toLongLong();
}

void setCap2a(parcelstest::Register &r, qint64 idid, const char *family, int row, qint64 value)
{
    // Filters by IDID alone, without the year. That is enough here because addHousehold inserts a
    // single Cap2A row per household.
    r.db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDID = ?").arg(r.store.table(QStringLiteral("Cap2A")), columnOf(family, row)),
                 {value, idid});
}

} // namespace

TEST(LandFromParcels, RebuildsRowsSumsAndLimits)
{
    Cap2aValues existing{};
    existing[Tot][5] = 5000;  // exceeds the rebuilt row 04: becomes its copy
    existing[Loc][5] = 5000;
    existing[Tot][8] = 100;   // within row 07: kept
    existing[Loc][8] = 100;
    existing[Alte][2] = 700;  // kept while other localities are not rebuilt
    existing[Loc][1] = 999;   // rebuilt from zero
    // Each entry holds a category, whether the parcel is in the locality, and the areas inside and
    // outside the built-up zone. Category 4 feeds row 04 and category 5 feeds row 07. The entry
    // marked false can only reach Alte.
    const QList<ParcelSums> sums = {{1, true, 3000, 0}, {4, true, 2000, 1000}, {5, true, 1000, 500}, {2, false, 50, 50},
                                    {12, true, 400, 0}};
    const Cap2aValues v = RebuildCap2a(existing, sums, false);
    EXPECT_EQ(v[Loc][1], 3000);
    EXPECT_EQ(v[Intra][1], 3000);
    EXPECT_EQ(v[Extra][1], 0);
    EXPECT_EQ(v[Tot][1], 3000);
    EXPECT_EQ(v[Loc][7], 1500);
    EXPECT_EQ(v[Intra][7], 1000);
    EXPECT_EQ(v[Extra][7], 500);
    EXPECT_EQ(v[Loc][2], 0);
    EXPECT_EQ(v[Alte][2], 700);
    EXPECT_EQ(v[Tot][2], 700);
    // Row 04 is rebuilt as 2000 + 1000 = 3000. The stored 5000 of row 05 is above that, so row 05
    // takes row 04's value in each family and nothing is left for row 06.
    for (int f = 0; f < FamilyCount; ++f) {
        EXPECT_EQ(v[f][5], v[f][4]) << f;
        EXPECT_EQ(v[f][6], 0) << f;
    }
    EXPECT_EQ(v[Tot][8], 100);
    // Adds rows 01, 02, 04 and 07, giving 8200. Rows 05 and 08 do not count again on top of their
    // parents 04 and 07.
    EXPECT_EQ(v[Tot][10], 3000 + 700 + 3000 + 1500);
    EXPECT_EQ(v[Tot][17], 0); // category 12 left out
    EXPECT_EQ(v[Tot][18], v[Tot][10]);

    // With true as the last argument the stored 700 is dropped and Alte is rebuilt from the
    // category 2 entry, 50 + 50 = 100.
    const Cap2aValues other = RebuildCap2a(existing, sums, true);
    EXPECT_EQ(other[Alte][2], 100);
    EXPECT_EQ(other[Tot][2], 100);
}

// Rows 08 and 12 are capped by their parents 07 and 11: above, the row becomes the parent's copy
// in all five families; at or under, it keeps its values.
TEST(LandFromParcels, RowsEightAndTwelveAreCappedByTheirParents)
{
    struct Case {
        int kept, parent, category;
        qint64 stored, rebuilt;
        bool capped;
    } cases[] = {
        {8, 7, 5, 1500, 1000, true},
        {8, 7, 5, 1000, 1000, false},
        {12, 11, 7, 2500, 2000, true},
        {12, 11, 7, 300, 2000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.kept << " stored " << c.stored);
        Cap2aValues existing{};
        existing[Tot][c.kept] = existing[Loc][c.kept] = existing[Intra][c.kept] = c.stored;
        // The parent is split so that keeping and copying give different results. With 1000
        // rebuilt, the parent has Intra 600 and Extra 400; a stored 1500 turns into that split,
        // while a stored 1000 keeps Intra 1000 and Extra 0.
        const Cap2aValues v = RebuildCap2a(existing, {{c.category, true, c.rebuilt - 400, 400}}, false);
        ASSERT_EQ(v[Tot][c.parent], c.rebuilt);
        for (int f = 0; f < FamilyCount; ++f)
            EXPECT_EQ(v[f][c.kept], c.capped ? v[f][c.parent] : existing[f][c.kept]) << "family " << f;
    }
}

TEST(LandFromParcels, WritesChosenHouseholdsOnly)
{
    parcelstest::Register r;
    r.addHousehold(1, 1);
    r.addHousehold(2, 2);
    r.addHousehold(3, 3, QStringLiteral("SAT"), 1, 1, false, false); // no chapter 3 row
    r.addHousehold(4, 1, QStringLiteral("DEAL"));
    r.addParcel(1, 1, 1, 3000, 0);
    r.addParcel(1, 2, 5, 1000, 0);
    r.addParcel(1, 3, 5, 0, 500);
    // Outside the locality, so its 800 belongs to ALTE: absent after the first run, present after
    // the second, which rebuilds that family.
    r.addParcel(1, 4, 3, 0, 800, QStringLiteral("NU"));
    r.addParcel(1, 5, 13, 100, 0);
    r.addParcel(3, 1, 2, 200, 0);
    r.addParcel(4, 1, 1, 9999, 0);
    r.db.execute(QStringLiteral("UPDATE %1 SET S2 = 100, S9 = 40 WHERE IDID = 1").arg(r.store.table(QStringLiteral("Cap3"))));
    // Household 2 has no parcels, so this old value must be reset to 0 rather than skipped.
    setCap2a(r, 2, "LOC", 1, 77);

    LandChoice choice;
    choice.locality = QStringLiteral("SAT");
    EXPECT_EQ(CountLandHouseholds(r.store, Year, choice), 3);
    const LandReport report = RecalculateLand(r.store, Year, choice, QStringLiteral("R1"));
    EXPECT_EQ(report.households, 3);
    ASSERT_EQ(report.badCategories.size(), 1);
    // The pair is household and category, not the parcel code, which is 5. The 100 of that parcel
    // stays out of the sums: TOT18 is 4500, not 4600.
    EXPECT_EQ(report.badCategories[0], (QPair<qint64, qint64>{1, 13}));
    EXPECT_EQ(r.logRows(), QStringList{QStringLiteral(
                             "R1|Recalculare Cap.2a) si 3, loc.SAT TIP * indiferent * Vol.* indiferent * Pozitia * indiferent *.")});

    EXPECT_EQ(cap2a(r, 1, "LOC", 1), 3000);
    EXPECT_EQ(cap2a(r, 1, "INTRA", 7), 1000);
    EXPECT_EQ(cap2a(r, 1, "EXTRA", 7), 500);
    EXPECT_EQ(cap2a(r, 1, "ALTE", 3), 0);
    EXPECT_EQ(cap2a(r, 1, "TOT", 18), 4500);
    EXPECT_EQ(r.value(QStringLiteral("Cap3"), QStringLiteral("S1"), 1).toLongLong(), 4500);
    // S1 is carried over from TOT18 and the total follows from it: 4500 + 100 (S2) - 40 (S9) =
    // 4560.
    EXPECT_EQ(r.value(QStringLiteral("Cap3"), QStringLiteral("S17"), 1).toLongLong(), 4560);
    EXPECT_EQ(cap2a(r, 2, "LOC", 1), 0);
    EXPECT_EQ(cap2a(r, 3, "LOC", 2), 200);
    EXPECT_EQ(r.count(QStringLiteral("Cap3"), QStringLiteral("WHERE IDID = 3")), 0);
    EXPECT_EQ(cap2a(r, 4, "LOC", 1), 0); // another locality

    // Position 1 is also held by household 4, in DEAL, so the locality still has to narrow the
    // match to one.
    choice = {QStringLiteral("SAT"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), true};
    EXPECT_EQ(CountLandHouseholds(r.store, Year, choice), 1);
    RecalculateLand(r.store, Year, choice, QStringLiteral("R1"));
    EXPECT_EQ(cap2a(r, 1, "ALTE", 3), 800);
    EXPECT_EQ(cap2a(r, 1, "TOT", 3), 800);
    EXPECT_EQ(r.logRows().last(), u"R1|Recalculare Cap.2a) si 3, loc.SAT TIP 1 Vol.1 Pozitia 1.");
}

TEST(LandFromParcels, NoMatchWritesNothing)
{
    parcelstest::Register r;
    r.addHousehold(1, 1);
    r.addParcel(1, 1, 1, 3000, 0);
    const LandChoice choice{QStringLiteral("NICIUNDE"), {}, {}, {}, false};
    EXPECT_EQ(CountLandHouseholds(r.store, Year, choice), 0);
    EXPECT_EQ(RecalculateLand(r.store, Year, choice, QStringLiteral("R1")).households, 0);
    // Would read 3000 if the household had been written despite the empty match.
    EXPECT_EQ(cap2a(r, 1, "LOC", 1), 0);
}
