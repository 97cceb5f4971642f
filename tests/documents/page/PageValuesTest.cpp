/*
 * Builds register pages from rows put into a temporary register and checks the flat list of values
 * that BuildPageValues returns. A value has no name there, only its place, so the tests find it by
 * slot number. Slots up to 78 are fixed; from 79 on, the member rows can grow and push the later
 * groups along, which is why the helpers work out each start from the page itself. What does not
 * fit on the page is checked through annexParcels and leftOut.
 */
#include "documents/model/RaModelLayout.h"
#include "documents/page/PageValues.h"
#include "platform/base/Error.h"
#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

namespace {

using namespace documents::page;
using namespace documents::ramodel;
using chapters::Chapter;

// Gives each test a register of its own with two volumes: IDVOL 1 of type 1, whose positions are
// households, and IDVOL 3 of type 3, whose positions are legal entities. The clock and the year in
// work are pinned, because the printed date, the new-position mark and the semester rule depend on
// them.
class Page : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    PageSettings settings;
    qint64 nextId = 100;

    Page()
    {
        settings.dataFolder = reg.dataFolder();
        settings.county = QStringLiteral("CLUJ");
        settings.commune = QStringLiteral("FLORESTI");
        settings.yearInWork = 2023;
        settings.now = QDateTime(QDate(2023, 9, 1), QTime(10, 30));
        insert("Volume", {{"IDVOL", 1}, {"LOCALIT", "SAT"}, {"TIPRA", 1}, {"VOLUM", 2}, {"SIRUTA", "1234"}});
        insert("Volume", {{"IDVOL", 3}, {"LOCALIT", "SAT"}, {"TIPRA", 3}, {"VOLUM", 1}, {"SIRUTA", "1234"}});
    }

    void insert(const QString &table, const QVariantMap &values)
    {
        // One mark per column. keys() and values() of a map come in the same key order, so each
        // value is bound to its own column.
        QStringList marks(values.size(), QStringLiteral("?"));
        reg.db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(reg.table(table), values.keys().join(", "), marks.join(", ")),
                       values.values());
    }

    // Adds a position and returns its new IDID, the key that ties the rows of the other tables to
    // it. Positions may share a volume and number, as those of the loop over member counts do.
    // ANULIN is 2020 unless extra sets it, so by default the position is not new in 2023.
    qint64 household(int idvol = 1, int pos = 12, QVariantMap extra = {})
    {
        const qint64 id = ++nextId;
        extra.insert("IDID", id);
        extra.insert("IDVOL", idvol);
        extra.insert("POZ", pos);
        if (!extra.contains("ANULIN"))
            extra.insert("ANULIN", 2020);
        insert("Identificare", extra);
        return id;
    }

    // Adds members with RAND 1 to count in the year in work. The first has COD 1, the head of the
    // household, and the others COD 3; DENUM is the same for all, which shows that the head's
    // printed relation does not come from it.
    void members(qint64 id, int count)
    {
        for (int r = 1; r <= count; ++r)
            insert("Cap1", {{"IDID", id}, {"ANUL", settings.yearInWork}, {"RAND", r}, {"NUME", "POP"},
                            {"PRENUME", QStringLiteral("ION%1").arg(r)}, {"COD", r == 1 ? "1" : "3"},
                            {"DENUM", "fiu/fiica"}});
    }

    PageValues page(qint64 id) { return BuildPageValues(reg.db, settings, id); }
};

// Counts the slots of the member group. memberCopies is the number of rows added to the model's
// MemberRows, so 2 copies make 5 rows; with fewer members the group still keeps its MemberRows,
// hence the max.
int memberSlots(const PageValues &p, bool household = true)
{
    return household ? std::max(p.memberCopies + MemberRows, MemberRows) * MemberValues : 4 * MemberValues;
}

// Where a group starts in the value list.
int gridStart(const PageValues &p, Chapter chapter)
{
    // The three fixed groups end at slot 78, so the member rows start at 79.
    int at = IdentificationSlots + HouseholdSlots + LegalEntitySlots + memberSlots(p);
    for (const YearGrid &grid : YearGrids) {
        if (grid.chapter == chapter)
            return at;
        at += yearGridSlots(grid);
        // The parcel lines are printed right after Cap2a but are not a year grid, so they have to
        // be stepped over here for the later chapters to be found.
        if (grid.chapter == Chapter::Cap2a)
            at += Cap2bLines * Cap2bValues;
    }
    // Reached only for a chapter that is not in YearGrids; the result is then no valid slot.
    return -1;
}

// Counts back from Cap3, the grid that follows the parcel lines.
int cap2bStart(const PageValues &p) { return gridStart(p, Chapter::Cap3) - Cap2bLines * Cap2bValues; }
// Records start after the Cap10b grid and the buildings of Cap11. The 800 is a literal, so unlike
// gridStart it does not follow a change in the size of that grid.
int recordsStart(const PageValues &p) { return gridStart(p, Chapter::Cap10b) + 800 + Cap11Buildings * Cap11Values; }

QList<QByteArray> slice(const PageValues &p, int from, int count) { return p.values.mid(from, count); }

TEST_F(Page, AHouseholdOfTwoMembersFillsItsGroupsAndOneRowOfDashes)
{
    const qint64 id = household(1, 7, {{"ANULIN", 2023}, {"NUME1", "POP ION"}, {"STRADA1", "Lunga"}, {"TIPEXPLOAT", 2},
                                       {"ROL", "0"}});
    members(id, 2);
    const PageValues p = page(id);
    EXPECT_EQ(p.values.size(), totalSlots());
    // ANULIN equals the year in work, so the position is marked as new, and its number is padded
    // to three digits.
    EXPECT_EQ(slice(p, 0, 8), (QList<QByteArray>{"CLUJ", "FLORESTI", "SAT", "1234", "1", "2", "007 - Pozitie noua",
                                                 "........."}));
    EXPECT_EQ(slice(p, 8, 3), (QList<QByteArray>{"POP ION", "Lunga", ""}));
    // The marks for a household's holding type start at slot 18, one per type, so type 2 marks
    // slot 19.
    EXPECT_EQ(slice(p, 18, 2), (QList<QByteArray>{"", "X"})) << "holding type 2";
    EXPECT_EQ(slice(p, 22, 4), (QList<QByteArray>(4, "-"))) << "type 1 has no fiscal domicile";
    // These 48 slots, 31 to 78, belong to the legal entity and hold dashes for a household.
    EXPECT_EQ(slice(p, 31, 48), (QList<QByteArray>(48, "-")));
    // Three rows of six values: two members, then a row of dashes.
    const QList<QByteArray> rows = slice(p, 79, 18);
    EXPECT_EQ(rows.mid(0, 6), (QList<QByteArray>{"POP ION1", "01", "", "Cap gospodarie/Cap exploatatie agricola fara "
                                                 "personalitate juridica", "1", "-"}));
    EXPECT_EQ(rows.mid(6, 4), (QList<QByteArray>{"POP ION2", "02", "", "fiu/fiica"}));
    EXPECT_EQ(rows.mid(12), (QList<QByteArray>(6, "-")));
    EXPECT_LT(p.memberCopies, 1);
    EXPECT_EQ(p.description, "localitatea : SAT, tip 1, vol.2, poz.7, anul 2023");
    EXPECT_EQ(p.values.last(), "01.09.2023 10:30");
}

TEST_F(Page, FiveMembersAddTwoRowsAndSixtyAddFiftySeven)
{
    for (const int count : {5, 60}) {
        const qint64 id = household();
        members(id, count);
        const PageValues p = page(id);
        EXPECT_EQ(p.memberCopies, count - 3);
        // Six slots a member: the fifth member's name is at 79 + 4 * 6 = 103, and the two added
        // rows make the list 12 longer.
        EXPECT_EQ(p.values[79 + (count - 1) * 6], QStringLiteral("POP ION%1").arg(count).toLatin1());
        EXPECT_EQ(p.values.size(), totalSlots() + (count - 3) * 6);
    }
}

TEST_F(Page, ALegalEntityShowsItsNameThenDashesAndFourDashRows)
{
    // NUME1 is filled as well, to show that a legal entity's name is taken from NUME3.
    const qint64 id = household(3, 4, {{"NUME3", "AGRO SRL"}, {"LOC3", "DEJ"}, {"TIPEXPLOAT", 5}, {"NUME1", "X"}});
    const PageValues p = page(id);
    EXPECT_EQ(p.values[8], "AGRO SRL");
    EXPECT_EQ(slice(p, 9, 22), (QList<QByteArray>(22, "-")));
    EXPECT_EQ(slice(p, 31, 3), (QList<QByteArray>{"AGRO SRL", "", "DEJ"}));
    // The nine marks stand for types 3 to 11 and start at slot 65, so type 5 is at index 5 - 3 =
    // 2.
    const QList<QByteArray> marks = slice(p, 31 + 34, 9);
    EXPECT_EQ(marks.indexOf("X"), 2) << "type 5 is the third of types 3 to 11";
    EXPECT_EQ(marks.count("X"), 1);
    // Four rows of six dashes are one more than the model has, hence the single copy.
    EXPECT_EQ(slice(p, 79, 24), (QList<QByteArray>(24, "-")));
    EXPECT_EQ(p.memberCopies, 1);
}

// Declarations and year columns go by the row's year, not by its rank.
TEST_F(Page, DeclarationsGoByYear)
{
    const qint64 id = household();
    insert("Declaratii", {{"IDID", id}, {"ANUL", 2020}, {"NRDATA", "12/2020"}});
    insert("Declaratii", {{"IDID", id}, {"ANUL", 2021}, {"NRDATA", "5/2021"}});
    // Slots 26 to 30 are the years 2020 to 2024. A year up to the one in work without a
    // declaration of its own says it was carried over; 2024 is still ahead and gets a dash.
    EXPECT_EQ(slice(page(id), 26, 5),
              (QList<QByteArray>{"12/2020", "5/2021", "Report din oficiu", "Report din oficiu", "-"}));

    // With 2022 alone, filling by rank would put it in the first slot; by year it goes to 26 + 2 =
    // 28.
    const qint64 gap = household();
    insert("Declaratii", {{"IDID", gap}, {"ANUL", 2022}, {"NRDATA", "7/2022"}});
    EXPECT_EQ(slice(page(gap), 26, 5),
              (QList<QByteArray>{"Report din oficiu", "Report din oficiu", "7/2022", "Report din oficiu", "-"}));
}

TEST_F(Page, EveryYearGridFillsTheColumnOfTheRowsYear)
{
    const qint64 id = household();
    members(id, 1);
    for (const YearGrid &grid : YearGrids) {
        const chapters::ChapterInfo &info = chapters::info(grid.chapter);
        const chapters::Family &family = info.families[0];
        // The stored number depends on the unit: 20000 square metres print as 2 hectares, a whole
        // 7 as 7, and 500 as 5.00 in hundredths or 0.500 in the remaining unit.
        const int stored = family.unit == chapters::StoredUnit::AreaPair ? 20000
                         : family.unit == chapters::StoredUnit::Whole    ? 7
                                                                         : 500;
        // Leaving out 2021 tells a column chosen by year from one chosen by the order of the rows.
        for (const int year : {2020, 2022})
            insert(info.table, {{"IDID", id}, {"ANUL", year}, {QLatin1String(family.prefix) + "1", stored}});
    }
    const PageValues p = page(id);
    for (const YearGrid &grid : YearGrids) {
        const chapters::ChapterInfo &info = chapters::info(grid.chapter);
        const chapters::Family &family = info.families[0];
        const QByteArray expected = family.unit == chapters::StoredUnit::AreaPair ? "2"
                                  : family.unit == chapters::StoredUnit::Whole    ? "7"
                                  : family.unit == chapters::StoredUnit::Hundredths ? "5.00"
                                                                                    : "0.500";
        // Finds the slot of the first row's first value for year 2020 + y. The years of a row
        // normally lie side by side, v values each. Cap10b is split into two tables: its later
        // years start only after all rows of the first table.
        auto column = [&](int y) {
            const int v = grid.values;
            const int slot = grid.chapter == Chapter::Cap10b && y >= Cap10bFirstTableYears
                                 ? info.rowCount() * Cap10bFirstTableYears * v + (y - Cap10bFirstTableYears) * v
                                 : y * v;
            return p.values[gridStart(p, grid.chapter) + slot];
        };
        EXPECT_EQ(column(0), expected) << info.name;
        EXPECT_EQ(column(1), "") << info.name << ": no row for 2021";
        EXPECT_EQ(column(2), expected) << info.name << ": 2022 in its own column";
        EXPECT_EQ(column(3), "") << info.name;
    }
}

TEST_F(Page, ChapterEightLeavesTheCurrentYearsSecondSemesterBlankUntilJuly)
{
    settings.yearInWork = 2024;
    const qint64 id = household();
    insert("Cap8", {{"IDID", id}, {"ANUL", 2024}, {"SEMI1", 3}, {"SEMII1", 4}});
    insert("Cap8", {{"IDID", id}, {"ANUL", 2023}, {"SEMI1", 5}, {"SEMII1", 6}});
    // Only a date after 1 July shows the second semester of the current year: on 1 July it is
    // still blank, on 2 July it prints 4.
    const struct {
        QDate today;
        QByteArray second2024;
    } cases[] = {{QDate(2024, 3, 15), ""}, {QDate(2024, 7, 1), ""}, {QDate(2024, 7, 2), "4"}};
    for (const auto &c : cases) {
        settings.now = QDateTime(c.today, QTime(9, 0));
        const PageValues p = page(id);
        const int at = gridStart(p, Chapter::Cap8);
        // Two values a year from 2020 on, so 2023 starts at 3 * 2 = 6 and 2024 follows. The past
        // year shows both semesters whatever the date.
        EXPECT_EQ(slice(p, at + 6, 4), (QList<QByteArray>{"5", "6", "3", c.second2024})) << c.today.toString().toStdString();
    }
}

TEST_F(Page, ThirtyParcelsFillThePageAndLeaveNineForTheAnnex)
{
    const qint64 id = household();
    for (int r = 1; r <= 30; ++r)
        insert("Cap2B", {{"IDID", id}, {"ANUL", 2023}, {"RAND", r}, {"TARLA", "LA VII"}, {"SUPIN", 12345},
                         {"CATEG", 1}, {"ACT", "TP"}, {"NRACT", "12"}, {"DATAELIB", QDate(2001, 5, 4)}});
    // Long texts, to show that nothing is cut to fit the column.
    const QString longTarla(16, u'T'), longParcel(64, u'P'), cadastral(30, u'9');
    insert("Cap2B", {{"IDID", id}, {"ANUL", 2022}, {"RAND", 1}, {"NRTARLA", longTarla}, {"NRPARC", longParcel},
                     {"NRCAD", cadastral}});
    const PageValues p = page(id);
    const QList<QByteArray> lines = slice(p, cap2bStart(p), Cap2bLines * Cap2bValues);
    EXPECT_EQ(lines[0], "\\b ANUL 2022\\b0 ");
    EXPECT_EQ(lines[12 + 6], ("T." + longTarla + " P." + longParcel).toLatin1()) << "printed whole";
    EXPECT_EQ(lines[12 + 7], cadastral.toLatin1());
    EXPECT_EQ(lines[24], "\\b ANUL 2023\\b0 ");
    // 12345 square metres split into 1 hectare and 23.45 ares; the act joins its type, number and
    // date.
    EXPECT_EQ(slice(p, cap2bStart(p) + 36, 12),
              (QList<QByteArray>{"LA VII", "01", "1", "23.45", "", "", "", "", "Teren arabil", "", "TP nr.12/04.05.2001",
                                 ""}));
    EXPECT_EQ(lines[21 * 12 + 1], "19") << "the page ends with the 19th parcel of 2023";
    ASSERT_EQ(p.annexParcels.size(), 11);
    EXPECT_EQ(p.annexParcels.first().rand, "20");
    EXPECT_EQ(p.annexParcels.last().rand, "30");
}

TEST_F(Page, RecordsBeyondTheFourteenRowsOfChapterTwelveAreReported)
{
    const qint64 id = household();
    for (int r = 1; r <= 16; ++r)
        insert("Cap12", {{"IDID", id}, {"ID12", r}, {"AVIZNR", QString::number(r)}});
    insert("Cap13", {{"IDID", id}, {"ID13", 1}, {"NUMED", "POP VASILE"}, {"DATAD", QDate(2020, 2, 3)}});
    const PageValues p = page(id);
    const int at = recordsStart(p);
    EXPECT_EQ(slice(p, at, 11), (QList<QByteArray>{"1", "-", "", "", "", "", "-", "-", "-", "-", "-"}))
        << "an empty date prints a dash";
    // Eleven values a record: the 14th starts at 13 * 11 = 143, and Cap13 follows at 14 * 11 =
    // 154. Records 15 and 16 are the two reported.
    EXPECT_EQ(p.values[at + 13 * 11], "14");
    EXPECT_EQ(slice(p, at + 154, 3), (QList<QByteArray>{"POP VASILE", "03.02.2020", ""}));
    ASSERT_EQ(p.leftOut.size(), 1);
    EXPECT_EQ(p.leftOut[0].chapter, "12");
    EXPECT_EQ(p.leftOut[0].count, 2);
}

// A clerk's text prints as typed: escaped for RTF, never read as a control word.
TEST_F(Page, ClerkTextIsEscapedAndProgramFragmentsAreNot)
{
    const qint64 id = household(1, 12, {{"STRADA1", "nr. 12/b bl. 3"}, {"NR1", "C:\\v {x}"}, {"BLOC1", "# 1"}});
    insert("Cap16", {{"IDID", id}, {"DATAM", QDate(2022, 1, 2)}, {"NRMENT", 1}, {"RAND", 1}, {"OBS", "prima"}});
    insert("Cap16", {{"IDID", id}, {"DATAM", QDate(2022, 1, 3)}, {"NRMENT", 2}, {"RAND", 1}, {"OBS", "a doua"}});
    const PageValues p = page(id);
    // Backslashes and braces are escaped because they have a meaning in RTF. The # stays as it is,
    // although it is also the sign for a slot; PourValues has to cope with it.
    EXPECT_EQ(slice(p, 9, 3), (QList<QByteArray>{"nr. 12/b bl. 3", "C:\\\\v \\{x\\}", "# 1"}));
    // The tab and paragraph words between the entries come from the program, so they keep their
    // single backslash.
    EXPECT_EQ(p.values[p.values.size() - 2], " \\tab 02.01.2022: prima \\par  \\tab 03.01.2022: a doua");
}

TEST_F(Page, AMissingPositionIsAnError)
{
    // The ids given out here start at 101, and no position has 999.
    EXPECT_THROW(page(999), platform::Error);
}

} // namespace
