/*
 * Checks three lease and building reports against a small register of lessors, lessees and one
 * cancelled lessor. Contracts go in as pairs of chapter rows, one for each party, because the
 * reports read names and surfaces from both sides. The situation and statistic tests read back the
 * workbook last requested from the shell; the ESOP test opens the file its report returns.
 */
#include "reports/LeaseReports.h"

#include "core/fillers/xls/ExpXLSOLEU.h"
#include "tests/reports/ReportFixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// The letters i to m in fifth place give the classes 1 to 5 in either case. Any other letter, or a
// type that is too short, gives 0, which stands for no class.
TEST(LeaseReports, EsopBuildingClassOfTheFifthCharacter)
{
    const std::pair<const char *, int> cases[] = {
        {"1111i", 1}, {"1111J", 2}, {"2222k", 3}, {"3333l", 4}, {"4444M", 5}, {"1111a", 0}, {"111i", 0}, {"", 0}, {"1111n", 0},
    };
    for (const auto &[type, buildingClass] : cases)
        EXPECT_EQ(reports::EsopBuildingClass(type), buildingClass) << type;
}

struct Leases : ::testing::Test {
    ReportFixture f;
    // A fixed day, handed to the situation report, keeps the cases "ends today" and "ended
    // yesterday" independent of the clock.
    const QDate today{2021, 6, 15};
    int nextId = 1;

    Leases()
    {
        f.volume(1, "Dealu", 1);
        f.volume(3, "Vale", 3);
        f.volume(4, "Vale", 4);
        f.position(1, 1, "GIVER A");
        f.position(2, 1, "GIVER B");
        f.position(3, 3, "TAKER SRL", "NU", 3);
        f.position(4, 4, "TAKER DOI", "NU", 4);
        f.position(5, 1, "GIVER ANULAT", "DA");
    }
    // One contract entry: the lessor's row and its mirror; mirror false leaves the mirror out.
    void lease(int giver, int taker, const QString &number, double surface, const QDate &end, int category = 1,
               const QDate &start = QDate(2020, 1, 1), bool mirror = true)
    {
        // Both rows of an entry share this number. Two entries of the same contract get different
        // ones, so the contract number is what joins them in a report.
        const int id = nextId++;
        const QString giverName = QStringLiteral("GIVER%1").arg(giver);
        const QString takerName = QStringLiteral("TAKER%1").arg(taker);
        // Each row names the other party: the lessor's row holds the lessee's name and the surface
        // in SUPDATA, the mirror holds the lessor's name and the surface in SUPPRIM.
        f.insert("Cap15A", {{"IDID", giver}, {"IDID2", taker}, {"ID15A", id}, {"NUME", takerName}, {"NRCON", number},
                            {"DATACON", QDate(2020, 1, 1)}, {"PER0", start}, {"PER1", end}, {"SUPDATA", surface}, {"SUPPRIM", 0},
                            {"CATEG", category}, {"REDEVENTA", 100}});
        if (mirror)
            f.insert("Cap15A", {{"IDID", taker}, {"IDID2", giver}, {"ID15A", id}, {"NUME", giverName}, {"NRCON", number},
                                {"DATACON", QDate(2020, 1, 1)}, {"PER0", start}, {"PER1", end}, {"SUPDATA", 0},
                                {"SUPPRIM", surface}, {"CATEG", category}});
    }
    std::string report(int fromRow, int columns) { return ReportFixture::sheet(f.shell.requests.last().path, fromRow, columns); }
};

TEST_F(Leases, SituationListsRunningContractsInBothLayouts)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    lease(1, 3, "10", 1.5, today);            // ends today: running
    lease(1, 3, "10", 0.5, today);            // the same contract's second parcel
    lease(2, 3, "11", 2, today.addDays(-1));  // ended yesterday
    lease(2, 4, "12", 3, today.addYears(1));
    lease(1, 4, "13", 1, today.addYears(1), 1, QDate(2020, 1, 1), false); // its mirror row is missing
    lease(5, 4, "14", 7, today.addYears(1));  // a cancelled lessor
    reports::LeaseSituation(f.context, f.filler, 1, "DEALU", "OLT", today, true);
    // Contract 10 is one row of 1.5 + 0.5 = 2.0. Contract 13 is absent because the lessor's name
    // stands only in the mirror row, which it lacks. 43831 is the sheet's serial number for 1
    // January 2020.
    EXPECT_EQ(report(2, 8), "1.0|DEALU|OLT|10|43831.0|GIVER1|TAKER3|2.0\n"
                            "2.0|DEALU|OLT|12|43831.0|GIVER2|TAKER4|3.0");
    // The second layout adds up per lessee and does without the mirror: TAKER4 has 3 from contract
    // 12 plus 1 from contract 13. The 7 of the cancelled lessor stay out here as well.
    reports::LeaseSituation(f.context, f.filler, 2, "DEALU", "OLT", today, true);
    EXPECT_EQ(report(2, 3), "1.0|TAKER3|2.0\n2.0|TAKER4|4.0");
}

TEST_F(Leases, StatisticTakesArableAndPastureContractsOverlappingTheYear)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    // This contract and the next touch 2021 only at its edges, one ending in January and one
    // starting on 31 December. Both count, since a shared day is enough.
    lease(1, 3, "1", 1, QDate(2021, 1, 31), 1, QDate(2020, 12, 1));
    lease(1, 3, "2", 2, QDate(2025, 1, 1), 2, QDate(2021, 12, 31));
    lease(1, 3, "3", 3, QDate(2020, 12, 31), 1, QDate(2020, 1, 1)); // ended before the year
    lease(1, 3, "4", 4, QDate(2025, 1, 1), 3, QDate(2021, 1, 1));   // another land category
    lease(1, 3, "5", 5, QDate(2025, 1, 1), 1, QDate(2022, 1, 1));   // starts after the year
    lease(1, 3, "6", 6, QDate(2025, 1, 1), 0, QDate(2021, 1, 1));   // a category outside the list
    reports::LeaseStatistic(f.context, f.filler, true);
    EXPECT_EQ(report(2, 6), "Dealu|1|01.12.2020 - 31.01.2021|1.0|Arabil|100.0\n"
                            "Dealu|2|31.12.2021 - 01.01.2025|2.0|Pasune|100.0");
}

TEST_F(Leases, EsopCountsClassesPerHolderGroupAndWritesZerosAsNumbers)
{
    REQUIRE_PYTHON_MODULE("xlrd");
    auto building = [&](int idid, const QString &type, double surface) {
        f.insert("Cap11", {{"IDID", idid}, {"RAND", 1}, {"TIP2", type}, {"SUPRAF2", surface}});
    };
    // Lower and upper case fall in the same class, so the first row expects 2 buildings and 20 +
    // 30 = 50.
    building(1, "1111i", 20);
    building(2, "1111I", 30);
    building(1, "111i", 99);  // too short: no class
    building(4, "2222m", 40); // type 4 counts with the legal entities
    building(5, "2222m", 50); // a cancelled position
    f.insert("Cap9", {{"IDID", 1}, {"ANUL", 2021}, {"N1", 2}, {"N61", 1}});
    f.insert("Cap9", {{"IDID", 3}, {"ANUL", 2021}, {"N1", 1}});
    f.insert("Cap9", {{"IDID", 4}, {"ANUL", 2021}, {"N1", 4}});
    // A row of another year, whose 8 must not reach the sums.
    f.insert("Cap9", {{"IDID", 2}, {"ANUL", 2020}, {"N1", 8}});
    TExpXLSOLE filler([&] { return f.context.TempFileName("XLSTmp", ".xls"); });
    const QString file = reports::EsopReport(f.context, filler, false, false);
    // repr tells a written 0.0 from an empty cell, which str would blur with an empty text. The
    // last print lists the cells still starting with "#", so a marker left unfilled fails the
    // test.
    const std::string sheet = xlstest::xlrd(file, R"(
s = book.sheet_by_index(0)
print(s.cell_value(0, 1))
for r in (4, 8, 13, 73):
    print('|'.join(repr(s.cell_value(r, c)) for c in range(2, 8)))
left = [s.cell_value(r, c) for r in range(s.nrows) for c in range(s.ncols) if isinstance(s.cell_value(r, c), str) and s.cell_value(r, c).startswith('#')]
print(left)
)").trimmed().toStdString();
    // Each holder group takes two columns. N1 gives 2 for the persons and 1 + 4 = 5 for the legal
    // entities of types 3 and 4; N61 stands 60 rows below N1.
    EXPECT_EQ(sheet, "2021.0\n"
                     "2.0|50.0|0.0|0.0|0.0|0.0\n"
                     "0.0|0.0|0.0|0.0|1.0|40.0\n"
                     "2.0|''|0.0|''|5.0|''\n"
                     "1.0|''|0.0|''|0.0|''\n"
                     "[]");
}

} // namespace
