/*
 * Checks the rules for a household's buildings at the level of stored rows: numbering, deletion or
 * annulment, changes to one year, the code texts and the photos. Most tests put rows into a fresh
 * register, call one operation and then compare the rows read back, the lines the page would show
 * and the last log entry. The tests of codes and row numbers are plain calculations and need no
 * register.
 */
#include "records/buildings/BuildingCodes.h"
#include "records/buildings/BuildingPhotos.h"
#include "records/buildings/Buildings.h"

#include "editor/logic/RecordPages.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "tests/records/buildings/BuildingFixture.h"

#include <gtest/gtest.h>

using namespace records;
using buildingstest::fields;

namespace {

// "code:title:file" of the page's display rows for the household.
QStringList displayRows(buildingstest::Register &r, qint64 idid)
{
    // Uses the page's own query and row builder, so one stored building becomes three lines,
    // numbered from its code. Titles are cut to four characters to keep the expected lists short.
    const editor::PageQuery q = editor::BuildingsQuery(r.dataFolder(), idid);
    sql::Dataset rows = r.db.select(q.statement, q.params);
    QStringList shown;
    for (const editor::BuildingRow &row : editor::BuildingDisplayRows(rows))
        shown << QStringLiteral("%1:%2:%3").arg(row.code).arg(row.title.left(4), row.file);
    return shown;
}

} // namespace

TEST(Buildings, CodesRunOneFourSevenAndADeletedMiddleOneMovesTheThirdDown)
{
    buildingstest::Register r;
    const Household h = r.addHousehold(1, 4);
    for (const char *address : {"UNU", "DOI", "TREI"})
        AddBuilding(r.store, h, 2020, fields(50, QLatin1String(address)));
    EXPECT_EQ(r.buildingCodes(1), (QList<qint64>{1, 4, 7}));
    EXPECT_EQ(displayRows(r, 1),
              (QStringList{"1:Supr:", "2:Tipu:", "3:Anul:", "4:Supr:", "5:Tipu:", "6:Anul:", "7:Supr:", "8:Tipu:", "9:Anul:"}));
    EXPECT_EQ(r.building(1, 1).years[0].code, u"A.1.a.");
    EXPECT_EQ(r.building(1, 1).years[1].area, 0); // only the year in work's set

    // Codes must stay without gaps, so when 4 goes, the building at 7 moves down to 4. A code is
    // therefore no lasting identity: one kept from before a deletion may then mean another
    // building.
    EXPECT_EQ(DeleteBuilding(r.store, h, 2020, 4), Removal::Deleted);
    EXPECT_EQ(r.buildingCodes(1), (QList<qint64>{1, 4}));
    EXPECT_EQ(r.building(1, 4).address, u"TREI");
    EXPECT_EQ(displayRows(r, 1).mid(3), (QStringList{"4:Supr:", "5:Tipu:", "6:Anul:"}));
    EXPECT_EQ(r.logRows().last(), u"R1|Stergere Constructie Cap.11 loc.SAT TIP 1 Vol.1 Poz.4 Cod rand 4 ROL: R1");
    EXPECT_EQ(r.logRows().first(), u"R1|Adaugare Constructie Cap.11 loc.SAT TIP 1 Vol.1 Poz.4 Cod rand 1 ROL: R1");

    // A new one goes after the last, never onto a code in use.
    EXPECT_EQ(AddBuilding(r.store, h, 2020, fields(10)), 7);
}

TEST(Buildings, DeletingInALaterYearAnnulsWhatExistedTheYearBefore)
{
    buildingstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addBuilding(1, 1, {10, 20, 30, 40, 50});
    r.addBuilding(1, 4, {0, 0, 30, 40, 0});

    // Building 1 had an area of 20 in 2021, so it is only annulled for 2022. Only that year's
    // area, code and completion year are cleared; 2021 keeps 20 and 2023 keeps 40.
    EXPECT_EQ(DeleteBuilding(r.store, h, 2022, 1), Removal::Annulled);
    const Building annulled = r.building(1, 1);
    EXPECT_EQ(annulled.years[2].area, 0);
    EXPECT_TRUE(annulled.years[2].code.isEmpty());
    EXPECT_EQ(annulled.years[2].finished, 0);
    EXPECT_EQ(annulled.years[1].area, 20);
    EXPECT_EQ(annulled.years[3].area, 40);
    EXPECT_TRUE(r.logRows().last().startsWith(u"R1|Anulare Constructie Cap.11 SAT TIP 1"));

    // Building 4 had no area in 2021, so the whole row goes, even though it has an area of 40 for
    // 2023.
    EXPECT_EQ(DeleteBuilding(r.store, h, 2022, 4), Removal::Deleted);
    EXPECT_EQ(r.buildingCodes(1), (QList<qint64>{1}));

    // In 2020 there is no year before: a building is always deleted.
    r.addBuilding(1, 4, {10, 20, 0, 0, 0});
    EXPECT_EQ(DeleteBuilding(r.store, h, 2020, 4), Removal::Deleted);
}

TEST(Buildings, ModifyingWritesTheYearsSetAndTheCommonFields)
{
    buildingstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addBuilding(1, 1, {10, 20, 30, 40, 50}, QStringLiteral("VECHE"), QStringLiteral("vechi"));
    // 2023 is the fourth set, index 3. Address, zone and remarks are common to all years, so they
    // change for the whole building.
    ModifyBuilding(r.store, h, 2023, 1, fields(12.5, QStringLiteral("NOUA")));
    const Building b = r.building(1, 1);
    EXPECT_EQ(b.address, u"NOUA");
    EXPECT_EQ(b.zone, u"A");
    EXPECT_EQ(b.remarks, u"obs");
    EXPECT_DOUBLE_EQ(b.years[3].area, 12.5);
    EXPECT_EQ(b.years[3].code, u"A.1.a.");
    EXPECT_EQ(b.years[3].finished, 1990);
    // The other four years must keep the fixture's values, for example 20 and 1982 for 2021.
    for (int y : {0, 1, 2, 4}) {
        EXPECT_DOUBLE_EQ(b.years[y].area, 10.0 * (y + 1));
        EXPECT_EQ(b.years[y].code, u"B.2.i.");
        EXPECT_EQ(b.years[y].finished, 1981 + y);
    }
    EXPECT_EQ(r.logRows().last(), u"R1|Modificare Constructie Cap.11 loc.SAT TIP 1 Vol.1 Poz.4 Cod rand 1 ROL: R1");

    // A building gone meanwhile is said to be gone, not silently missed.
    EXPECT_THROW(ModifyBuilding(r.store, h, 2023, 4, fields(1)), platform::Error);
    EXPECT_THROW(DeleteBuilding(r.store, h, 2023, 4), platform::Error);
}

TEST(Buildings, BuildingOfAnyDisplayRow)
{
    for (const auto &[row, building] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 4}, {6, 4}, {7, 7}, {9, 7}})
        EXPECT_EQ(BuildingOfRow(row), building) << row;
    // Sets count from 1, as in the column names, while the years array counts from 0: 2020 is set
    // 1 but years[0]. A year outside 2020 to 2024 gives 0, which is no set.
    EXPECT_EQ(YearSet(2020), 1);
    EXPECT_EQ(YearSet(2024), 5);
    EXPECT_EQ(YearSet(2025), 0);
    EXPECT_EQ(YearSet(2019), 0);
}

TEST(BuildingCodes, TheTextsOfACode)
{
    // Both the first part of the code and the case of the last letter may vary; it is the letter a
    // that marks a dwelling.
    EXPECT_TRUE(IsDwelling(QStringLiteral("A.1.a.")));
    EXPECT_TRUE(IsDwelling(QStringLiteral("B.2.A.")));
    EXPECT_FALSE(IsDwelling(QStringLiteral("A.1.b.")));
    EXPECT_FALSE(IsDwelling(QString()));
    // A code without a destination letter and one with an unlisted letter give the same fallback
    // text, and the capital K is still recognised.
    const std::pair<const char *, const char *> types[] = {
        {"C.2.n.", "Garaj"}, {"A.1.q.", "Alta cladire"}, {"A.1.", "Constructie neidentificata"},
        {"A.1.a.", "Locuinta"}, {"D.1.K.", "Magazie / hambar pentru cereale"}, {"A.1.z.", "Constructie neidentificata"}};
    for (const auto &[code, text] : types)
        EXPECT_EQ(BuildingTypeText(QLatin1String(code)), QLatin1String(text)) << code;
    // The destination letter has no say here, so "B.2." is enough. A and C share one material and
    // B and D the other, while 1 stands for all installations and 2 for not all.
    const std::pair<const char *, const char *> materials[] = {
        {"c.2.i.", "din beton/caramida arsa, fara toate instalatiile"},
        {"X.9.a.", "din material nespecificat"},
        {"A.1.a.", "din beton/caramida arsa, cu toate instalatiile"},
        {"D.1.a.", "din lemn/piatra/valatuci, cu toate instalatiile"},
        {"B.2.", "din lemn/piatra/valatuci, fara toate instalatiile"},
        {"", "din material nespecificat"}};
    for (const auto &[code, text] : materials)
        EXPECT_EQ(BuildingMaterialText(QLatin1String(code)), QLatin1String(text)) << code;
}

TEST(BuildingCodes, ACodeIsTheKindsFourAndTheDestinationsTwoCharacters)
{
    ASSERT_EQ(ConstructionKinds().size(), 8);
    ASSERT_EQ(Destinations().size(), 17);
    EXPECT_EQ(ConstructionKinds().at(4),
              u"C.1. - Cladire-anexa cu cadre din beton armat ori cu pereti exteriori de caramida arsa sau din orice alte "
              u"materiale rezultate in urma unui tratament termic si/sau chimic; CU instalatii de apa, canalizare, electrice "
              u"si incalzire, conditii cumulative.");
    // Both arguments are positions in the lists, counted from 0, so 7 and 16 are the last of the 8
    // kinds and 17 destinations.
    EXPECT_EQ(BuildingCode(0, 0), u"A.1.a.");
    EXPECT_EQ(BuildingCode(7, 16), u"D.2.q.");
    // The way back from a code to list positions: C.2. is the sixth kind, index 5, and n is the
    // fourteenth letter, index 13.
    EXPECT_EQ(KindOfCode(QStringLiteral("C.2.n.")), 5);
    EXPECT_EQ(DestinationOfCode(QStringLiteral("C.2.n.")), 13);
    // An unknown kind, an unlisted letter or a missing one gives -1, so a caller must test for
    // that before using the result as an index.
    EXPECT_EQ(KindOfCode(QStringLiteral("X.9.a.")), -1);
    EXPECT_EQ(DestinationOfCode(QStringLiteral("A.1.z.")), -1);
    EXPECT_EQ(DestinationOfCode(QStringLiteral("A.1.")), -1);
}

TEST(BuildingPhotos, APhotoBelongsToTheBuildingAndShowsOnItsThreeRows)
{
    buildingstest::Register r;
    const Household h = r.addHousehold(1, 4);
    r.addBuilding(1, 1, {10, 0, 0, 0, 0});
    r.addBuilding(1, 4, {10, 0, 0, 0, 0});
    // Chosen while the second display row of the second building (5) was current.
    ChooseBuildingPhoto(r.store, h, BuildingOfRow(5), QStringLiteral("/poze/casa.jpg"));
    EXPECT_EQ(displayRows(r, 1), (QStringList{"1:Supr:", "2:Tipu:", "3:Anul:", "4:Supr:/poze/casa.jpg",
                                               "5:Tipu:/poze/casa.jpg", "6:Anul:/poze/casa.jpg"}));
    EXPECT_EQ(r.logRows().last(), u"R1|Alegere Poza Constructie Cap.11 SAT TIP 1 Vol.1 Poz.4");
    RemoveBuildingPhoto(r.store, h, 4);
    EXPECT_EQ(displayRows(r, 1).at(5), u"6:Anul:");
    EXPECT_EQ(r.logRows().last(), u"R1|Stergere Poza Cap.11 SAT TIP 1 Vol.1 Poz.4");
}

TEST(BuildingPhotos, RepointingOnePhotoOrAWholeFolder)
{
    buildingstest::Register r;
    r.addHousehold(1, 4);
    r.addHousehold(2, 5);
    r.addBuilding(1, 1, {10, 0, 0, 0, 0}, {}, {}, QStringLiteral("/d/POZE/a.jpg"));
    r.addBuilding(1, 4, {10, 0, 0, 0, 0}, {}, {}, QStringLiteral("/d/POZE/b.jpg"));
    // Differs from the folder below only in letter case and still counts as inside it, whereas
    // /d/POZE2 merely begins with the same text and must stay as it is.
    r.addBuilding(2, 1, {10, 0, 0, 0, 0}, {}, {}, QStringLiteral("/d/poze/c.jpg"));
    r.addBuilding(2, 4, {10, 0, 0, 0, 0}, {}, {}, QStringLiteral("/d/POZE2/d.jpg"));

    RepointBuildingPhoto(r.store, 1, 1, QStringLiteral("/e/A/a.jpg"));
    EXPECT_EQ(r.building(1, 1).photo, u"/e/A/a.jpg");
    EXPECT_EQ(r.building(1, 4).photo, u"/d/POZE/b.jpg");

    // Only b.jpg and c.jpg are counted, one from each household: a.jpg was already pointed
    // elsewhere by the single change above.
    EXPECT_EQ(RepointBuildingFolder(r.store, QStringLiteral("/d/POZE"), QStringLiteral("/e/POZE")), 2);
    EXPECT_EQ(r.building(1, 4).photo, u"/e/POZE/b.jpg");
    EXPECT_EQ(r.building(2, 1).photo, u"/e/POZE/c.jpg");
    EXPECT_EQ(r.building(2, 4).photo, u"/d/POZE2/d.jpg");
}
