/*
 * Checks how chapter rows of the register become cells of the heating aid and minimum income
 * sheets. The first tests feed hand-made column values to the cell functions and look up single
 * cells in the result by row and column. The AidRead tests put rows into a test register and read
 * them through ReadChapterRows, one of them passing what was read on to the cell functions. The
 * semester prefix chosen from the date decides which animal columns count.
 */
#include "documents/aid/AidCells.h"
#include "documents/aid/AidRead.h"
#include "platform/base/Error.h"
#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

namespace {

using namespace documents::aid;

QVariant CellAt(const QList<CellWrite> &cells, int row, int column)
{
    for (const CellWrite &c : cells)
        if (c.row == row && c.column == column)
            return c.value;
    // An invalid value means that the cell is not written at all, which is different from a
    // written 0: the template's own content stays in such a cell.
    return {};
}

TEST(AidSemester, SecondSemesterOnlyAfterTheFirstOfJulyOfTheYear)
{
    // The whole date is compared with 1 July of the given year, and 1 July itself still belongs to
    // the first semester.
    struct Case {
        QDate today;
        const char *expected;
    } cases[] = {
        {QDate(2024, 7, 1), "SEMI"},
        {QDate(2024, 7, 2), "SEMII"},
        {QDate(2024, 1, 10), "SEMI"},
        {QDate(2025, 3, 1), "SEMII"}, // a later year is past the date
        {QDate(2023, 12, 31), "SEMI"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SemesterPrefix(c.today, 2024), QLatin1String(c.expected)) << c.today.toString().toStdString();
}

TEST(AidCounty, CodesFollowTheAdministrationList)
{
    // ALBA is entry 0; MURES, TELEORMAN and TULCEA are 27, 35 and 37; BUCURESTI, the last, is Ilfov's.
    EXPECT_EQ(CountyCodes().size(), 42);
    EXPECT_EQ(CountyCode(0), "AB");
    EXPECT_EQ(CountyCode(27), "MS");
    EXPECT_EQ(CountyCode(35), "TR");
    EXPECT_EQ(CountyCode(37), "TL");
    EXPECT_EQ(CountyCode(40), "VN");
    EXPECT_EQ(CountyCode(41), "IF");
    // Valid entries run from 0 to 41; outside that range the code is empty rather than an error.
    EXPECT_TRUE(CountyCode(-1).isEmpty());
    EXPECT_TRUE(CountyCode(42).isEmpty());
}

TEST(HeatingAidCells, AreasInHectaresAnimalsOfTheSemesterAsWholeNumbers)
{
    // Square metres become hectares: 5000 / 10000 = 0.5, and S4 and S5 together (1000 + 500) /
    // 10000 = 0.15. A row whose columns are missing from the input is written as 0.
    const QList<CellWrite> wheat = HeatingAidQuantities("Cap4A", {{"S2", 5000}, {"S4", 1000}, {"S5", 500}}, "SEMI");
    EXPECT_DOUBLE_EQ(CellAt(wheat, 2, 4).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(CellAt(wheat, 3, 4).toDouble(), 0.15); // S4 + S5
    EXPECT_DOUBLE_EQ(CellAt(wheat, 39, 4).toDouble(), 0);
    EXPECT_FALSE(CellAt(wheat, 8, 4).isValid()); // D8 keeps the template's content

    // Chapter 4b2 counts hundredths of a square metre, its mushroom line hundreds of square metres.
    const QList<CellWrite> covered = HeatingAidQuantities("Cap4B2", {{"S1", 2500000}, {"S24", 30000}}, "SEMI");
    EXPECT_DOUBLE_EQ(CellAt(covered, 30, 4).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(CellAt(covered, 31, 4).toDouble(), 3);

    EXPECT_DOUBLE_EQ(CellAt(HeatingAidQuantities("Cap2A", {{"TOT2", 25000}}, "SEMI"), 42, 4).toDouble(), 2.5);
    // Four columns go into one cell: 100 + 200 + 300 + 400 = 1000 square metres, or 0.1 hectares.
    EXPECT_DOUBLE_EQ(CellAt(HeatingAidQuantities("Cap5B", {{"S13", 100}, {"S14", 200}, {"S15", 300}, {"S17", 400}}, "SEMI"), 45, 4).toDouble(), 0.1);

    const QVariantMap animals{{"SEMI56", 3}, {"SEMII56", 5}, {"SEMII2", 2}};
    EXPECT_EQ(CellAt(HeatingAidQuantities("Cap7", animals, "SEMI"), 53, 4), QVariant(qint64(3)));
    EXPECT_EQ(CellAt(HeatingAidQuantities("Cap7", animals, "SEMII"), 53, 4), QVariant(qint64(5)));
    EXPECT_EQ(CellAt(HeatingAidQuantities("Cap7", animals, "SEMII"), 55, 4), QVariant(qint64(2)));
    EXPECT_EQ(CellAt(HeatingAidQuantities("Cap8", {{"SEMI55", 4}}, "SEMI"), 74, 4), QVariant(qint64(4)));

    // Each table writes its own cells only; the 46 D cells of the map are spread over the eight tables.
    int total = 0;
    // Empty input still produces each table's cells, filled with zeros, so the sizes add up to the
    // full map.
    for (const QString &t : HeatingAidTables())
        total += HeatingAidQuantities(t, {}, "SEMI").size();
    EXPECT_EQ(total, 46);
}

TEST(HeatingAidCells, TheLabelsCarryTheirCaptions)
{
    const QList<CellWrite> cells = HeatingAidLabels({"Satu Mic", "3", "12", "Pop Ion"});
    EXPECT_EQ(CellAt(cells, 15, 5), "Localitatea : Satu Mic");
    EXPECT_EQ(CellAt(cells, 16, 5), "Volumul : 3");
    EXPECT_EQ(CellAt(cells, 17, 5), "Pozitia : 12");
    EXPECT_EQ(CellAt(cells, 18, 5), "Titular : Pop Ion");
}

TEST(MinimumIncomeCells, SumsOverTablesInHectaresWithZerosForMissingRows)
{
    ChapterRows rows;
    rows["Cap4B1"] = {{"S18", 25000}, {"S1", 123456}};
    rows["Cap4A"] = {{"S169", 1000}, {"S1", 12345}};
    rows["Cap7"] = {{"SEMI23", 2}, {"SEMII23", 4}, {"SEMII78", 10}};
    const QList<CellWrite> first = MinimumIncomeQuantities(rows, "SEMI");
    // Two tables with different units meet in one cell: 25000 hundredths of a square metre are
    // 0.025 hectares, 1000 square metres are 0.1, together 0.125.
    EXPECT_DOUBLE_EQ(CellAt(first, 18, 2).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(CellAt(first, 4, 2).toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(CellAt(first, 11, 2).toDouble(), 0.1235); // 0.123456 rounded to four decimals
    EXPECT_DOUBLE_EQ(CellAt(first, 21, 2).toDouble(), 2);
    EXPECT_DOUBLE_EQ(CellAt(first, 26, 2).toDouble(), 0);
    EXPECT_FALSE(CellAt(first, 20, 2).isValid()); // the animals' heading stays
    EXPECT_EQ(first.size(), 23);

    const QList<CellWrite> second = MinimumIncomeQuantities(rows, "SEMII");
    EXPECT_DOUBLE_EQ(CellAt(second, 21, 2).toDouble(), 4);
    EXPECT_DOUBLE_EQ(CellAt(second, 26, 2).toDouble(), 10);

    for (const CellWrite &c : MinimumIncomeQuantities({}, "SEMI"))
        EXPECT_EQ(c.value.toDouble(), 0) << c.row;
}

TEST(MinimumIncomeCells, CountyAndLabelsAreTrimmedTexts)
{
    const QList<CellWrite> cells = MinimumIncomeLabels(" MS ", {"Satu Mic", "3", "12", "Pop Ion"});
    EXPECT_EQ(CellAt(cells, 1, 2), "MS");
    EXPECT_EQ(CellAt(cells, 30, 2), "Satu Mic");
    EXPECT_EQ(CellAt(cells, 33, 2), "Pop Ion");
}

class AidRead : public ::testing::Test {
protected:
    testsupport::TestRegister reg;
    // Fixed to household 7 and the year 2024; rows with another IDID or ANUL must not come
    // through.
    documents::cert::ChapterSource source{reg.db, reg.dataFolder(), 7, 2024, QDate(2024, 7, 2)};

    void insert(const QString &table, qint64 idid, int year, const QString &column, const QVariant &value)
    {
        // Table and column names cannot be bound as parameters, so they are put into the text; the
        // three values are bound.
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, %2) VALUES (?, ?, ?)").arg(reg.table(table), column),
                       {idid, year, value});
    }
};

TEST_F(AidRead, TakesTheHouseholdsRowOfTheYearAndAnEmptyOneWithout)
{
    // The second and third rows each differ in one key only, the year or the household. Had either
    // been taken, the cell below would show 0.9 or 0.7 instead of 0.5.
    insert("Cap4A", 7, 2024, "S2", 5000);
    insert("Cap4A", 7, 2023, "S2", 9000);
    insert("Cap4A", 8, 2024, "S2", 7000);
    insert("Cap7", 7, 2023, "SEMII56", 4);
    QStringList order;
    ChapterRows rows;
    // The callback also runs for a table without a matching row and then gets an empty map, so the
    // order has both names.
    ReadChapterRows(source, {"Cap4A", "Cap7"}, [&](const QString &t, const QVariantMap &row) {
        order << t;
        rows.insert(t, row);
    });
    EXPECT_EQ(order, QStringList({"Cap4A", "Cap7"}));
    EXPECT_DOUBLE_EQ(CellAt(HeatingAidQuantities("Cap4A", rows["Cap4A"], "SEMI"), 2, 4).toDouble(), 0.5);
    EXPECT_TRUE(rows["Cap7"].isEmpty());
    EXPECT_EQ(CellAt(HeatingAidQuantities("Cap7", rows["Cap7"], "SEMII"), 53, 4), QVariant(qint64(0)));
}

TEST_F(AidRead, ADatabaseErrorStopsAfterWhatWasRead)
{
    QStringList order;
    // Cap4A is handed over before the missing table is tried, and the error then ends the reading,
    // so Cap7 is never reached. A caller that writes cells in the callback has to expect a partly
    // filled result.
    EXPECT_THROW(ReadChapterRows(source, {"Cap4A", "NoSuchTable", "Cap7"},
                                 [&](const QString &t, const QVariantMap &) { order << t; }),
                 platform::Error);
    EXPECT_EQ(order, QStringList({"Cap4A"}));
}

} // namespace
