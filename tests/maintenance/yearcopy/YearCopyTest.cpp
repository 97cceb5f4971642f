/*
 * Runs the yearly maintenance operations on a small register of four households and checks the
 * rows they leave. The fixture fills Volume and Identificare, and each test adds the chapter rows
 * it needs before calling into maint. Rows are given values that differ between source and target,
 * so an untouched row can be told from a copied or zeroed one. Besides the copied figures, the
 * tests pin down what must stay the same: other years, households outside the choice, unticked
 * chapters, and all checked data after a failure.
 */
#include "maintenance/yearcopy/YearCopy.h"
#include "maintenance/zones/ChapterSevenAndZones.h"

#include "platform/base/Error.h"
#include "tests/support/TestRegister.h"

#include <QFile>
#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

// Households: 1 (vol 3, Deal, type 1), 2 (vol 3, Vale, type 2), 3 (vol 4, Deal), 4 (vol 3, Deal, annulled).
class Commune : public ::testing::Test {
protected:
    TestRegister r;

    void SetUp() override
    {
        // The semester operations take no year argument and work on this one, while the year copy
        // takes its years from the plan.
        r.context.YearInWork = 2023;
        exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (?, ?, ?, ?)", "Volume", {10, "Deal", 1, 3});
        exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (?, ?, ?, ?)", "Volume", {20, "Vale", 2, 3});
        exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (?, ?, ?, ?)", "Volume", {30, "Deal", 1, 4});
        household(1, 10, 1, "NU");
        // A blank mark counts as not annulled: this household is included in copies that leave out
        // the annulled ones.
        household(2, 20, 1, "");
        household(3, 30, 1, "NU");
        household(4, 10, 2, "DA");
    }
    void household(int idid, int idvol, int poz, const char *annulled)
    {
        exec("INSERT INTO %1 (IDID, IDVOL, POZ, ANULAT) VALUES (?, ?, ?, ?)", "Identificare",
             {idid, idvol, poz, QString::fromLatin1(annulled)});
    }
    // %1 in the statement is replaced by the register's name for the table; values go in as bound
    // parameters.
    int exec(const char *statement, const char *table, const QVariantList &params = {})
    {
        return r.db.execute(QString::fromLatin1(statement).arg(r.table(QLatin1String(table))), params);
    }
    // The value of a column of a household's row of a year (-1 for no row, -2 for a blank).
    qint64 cell(const char *table, int idid, int year, const QString &column)
    {
        // Needs a table with an ANUL column. Cap11 is queried separately in these tests, as its
        // rows are written without a year.
        sql::Dataset d = r.db.select(QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? AND ANUL = ?")
                                         .arg(column, r.table(QLatin1String(table))),
                                     {idid, year});
        if (d.isEmpty())
            return -1;
        return d.value(0).isNull() ? -2 : d.value(0).toLongLong();
    }
    qint64 rows(const char *table, int idid, int year)
    {
        return r.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDID = ? AND ANUL = ?").arg(r.table(QLatin1String(table))),
                           {idid, year})
            .toLongLong();
    }
    // The indexes are positions in the list of years, where 1 stands for 2021 and 2 for 2022. All
    // households not annulled are chosen unless the test narrows plan.households.
    maint::YearCopyPlan plan2021To2022(const QSet<int> &boxes)
    {
        maint::YearCopyPlan plan;
        plan.fromIndex = 1;
        plan.toIndex = 2;
        plan.tickedBoxes = boxes;
        return plan;
    }
};

TEST_F(Commune, YearCopyReplacesTheTargetRowsOfTheChosenHouseholdsOnly)
{
    for (int idid : {1, 2, 3, 4}) {
        // Sources hold 10, 20, 30 and 40 and each target holds 99, so a target value shows whether
        // its row was replaced.
        exec("INSERT INTO %1 (IDID, ANUL, S1) VALUES (?, 2021, ?)", "Cap3", {idid, 10 * idid});
        exec("INSERT INTO %1 (IDID, ANUL, S1) VALUES (?, 2022, 99)", "Cap3", {idid});
    }
    // Leaves household 2 with a target row but no source row, the case in which zeros must replace
    // the old 99.
    exec("DELETE FROM %1 WHERE IDID = 2 AND ANUL = 2021", "Cap3");
    exec("INSERT INTO %1 (IDID, ANUL, RAND, NUME) VALUES (1, 2021, 1, 'ION'), (1, 2021, 2, 'ANA')", "Cap1");
    exec("INSERT INTO %1 (IDID, ANUL, N1) VALUES (1, 2021, 5), (1, 2022, 7)", "Cap9");
    // A non-zero start value makes the reset to 0 at the end of the copy visible.
    r.context.WriteSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTPACK"), Currency::fromInt(52));

    maint::YearCopyPlan plan = plan2021To2022({1, 5});
    plan.households.volume = QStringLiteral("3"); // volume 3 of every locality, without the annulled one
    int steps = 0;
    maint::CopyYear(r.context, plan, [&] { ++steps; });

    // Only two boxes are ticked, yet 18 steps are reported, so the progress count does not follow
    // the number of ticks.
    EXPECT_EQ(steps, 18);
    EXPECT_EQ(cell("Cap3", 1, 2022, "S1"), 10);
    // No source row: the chapter gets a row of zeros, so later edits have a row to land in.
    EXPECT_EQ(rows("Cap3", 2, 2022), 1);
    EXPECT_EQ(cell("Cap3", 2, 2022, "S1"), 0);
    EXPECT_EQ(cell("Cap3", 3, 2022, "S1"), 99); // volume 4
    EXPECT_EQ(cell("Cap3", 4, 2022, "S1"), 99); // annulled
    // The source year must keep its row: this is a copy, not a move.
    EXPECT_EQ(cell("Cap3", 1, 2021, "S1"), 10);
    // A list chapter may have several rows per household and year, and both are carried over.
    EXPECT_EQ(rows("Cap1", 1, 2022), 2);
    EXPECT_EQ(rows("Cap1", 2, 2022), 0); // a list chapter gets no empty row
    EXPECT_EQ(cell("Cap9", 1, 2022, "N1"), 7); // box not ticked
    EXPECT_EQ(r.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTPACK")).whole(), 0);
    EXPECT_EQ(testsupport::LogRows(r.db, r.context).last(), QStringLiteral("|Copiere date din anul 2021 in anul 2022"));
}

TEST_F(Commune, YearCopyWithAnnulledAndByLocalityAndType)
{
    for (int idid : {1, 2, 3, 4})
        exec("INSERT INTO %1 (IDID, ANUL, S1) VALUES (?, 2021, ?)", "Cap3", {idid, idid});
    struct Case {
        maint::HouseholdChoice choice;
        QList<int> copied;
    };
    // The choices are, in order of the fields, type, locality, volume, position and whether
    // annulled households count. The last case asks for volume 3, position 2, which fits household
    // 4 alone, and it is annulled, so the flag must be true.
    const QList<Case> cases = {
        {{QString(), QStringLiteral("Deal"), QString(), QString(), false}, {1, 3}},
        {{QString(), QStringLiteral("Deal"), QString(), QString(), true}, {1, 3, 4}},
        {{QStringLiteral("2"), QString(), QString(), QString(), false}, {2}},
        {{QString(), QString(), QStringLiteral("3"), QStringLiteral("2"), true}, {4}},
    };
    for (const Case &c : cases) {
        // Target rows of households outside a choice are left alone, so rows copied by the
        // previous case would otherwise still be there and fail this one.
        exec("DELETE FROM %1 WHERE ANUL = 2022", "Cap3");
        maint::YearCopyPlan plan = plan2021To2022({5});
        plan.households = c.choice;
        maint::CopyYear(r.context, plan);
        // Each source row holds its own household number, so the check also catches a row copied
        // to the wrong household; -1 means no row.
        for (int idid : {1, 2, 3, 4})
            EXPECT_EQ(cell("Cap3", idid, 2022, "S1"), c.copied.contains(idid) ? idid : -1)
                << c.choice.locality.toStdString() << c.choice.tipRA.toStdString() << " household " << idid;
    }
}

TEST_F(Commune, YearCopyShiftsTheSemestersOfChapters7And8AndTheBuildingColumnSets)
{
    // In Cap7 the second semester of the old year becomes the first of the new one and the second
    // is set to zero: 2 and 4 become 4 and 0.
    exec("INSERT INTO %1 (IDID, ANUL, SEMI5, SEMII5, SEMI121, SEMII121) VALUES (1, 2021, 2, 4, 1, 8)", "Cap7");
    // Cap8 does not shift column by column. The closing figure of a group opens the new year: the
    // 12 in SEMII9 goes to columns 1 and 9 of both semesters, the 3 in SEMII17 to SEMI10 and the 2
    // in SEMII85 to SEMI80. Figures in between, such as the 6 in SEMI2, are cleared.
    exec("INSERT INTO %1 (IDID, ANUL, SEMI2, SEMII3, SEMII9, SEMII17, SEMII85, SEMI84) VALUES (1, 2021, 6, 5, 12, 3, 2, 9)", "Cap8");
    // The building row is changed in place: column set 2 is copied over set 3, so 50.5 replaces
    // the 7, and the zone stays.
    exec("INSERT INTO %1 (IDID, RAND, SUPRAF2, ANULT2, TIP2, SUPRAF3, ZONA) VALUES (1, 1, 50.5, 1990, 'C1', 7, 'B')", "Cap11");
    exec("INSERT INTO %1 (IDID, RAND, SUPRAF2, SUPRAF3) VALUES (3, 1, 20, 7)", "Cap11");

    maint::YearCopyPlan plan = plan2021To2022({14, 15, 19});
    plan.households.volume = QStringLiteral("3");
    maint::CopyYear(r.context, plan);

    EXPECT_EQ(cell("Cap7", 1, 2022, "SEMI5"), 4);
    EXPECT_EQ(cell("Cap7", 1, 2022, "SEMII5"), 0);
    EXPECT_EQ(cell("Cap7", 1, 2022, "SEMI121"), 8);
    EXPECT_EQ(cell("Cap7", 1, 2022, "SEMII121"), 0);
    EXPECT_EQ(cell("Cap7", 2, 2022, "SEMI5"), 0); // household 2 had no row: zeros
    for (const char *column : {"SEMI1", "SEMII1", "SEMI9", "SEMII9"})
        EXPECT_EQ(cell("Cap8", 1, 2022, column), 12) << column;
    // Both semesters of the inner columns must be zero, including SEMI2 and SEMII3, which had
    // figures in the source.
    for (int n = 2; n <= 8; ++n) {
        EXPECT_EQ(cell("Cap8", 1, 2022, QStringLiteral("SEMI%1").arg(n)), 0) << n;
        EXPECT_EQ(cell("Cap8", 1, 2022, QStringLiteral("SEMII%1").arg(n)), 0) << n;
    }
    EXPECT_EQ(cell("Cap8", 1, 2022, "SEMI10"), 3);
    EXPECT_EQ(cell("Cap8", 1, 2022, "SEMII17"), 3);
    EXPECT_EQ(cell("Cap8", 1, 2022, "SEMI80"), 2);
    EXPECT_EQ(cell("Cap8", 1, 2022, "SEMI84"), 0);

    sql::Dataset b = r.db.select(QStringLiteral("SELECT IDID, SUPRAF3, ANULT3, TIP3, ZONA, SUPRAF2 FROM %1 ORDER BY IDID")
                                     .arg(r.table(QStringLiteral("Cap11"))));
    EXPECT_DOUBLE_EQ(b.value(1).toDouble(), 50.5);
    EXPECT_EQ(b.value(2).toInt(), 1990);
    EXPECT_EQ(b.value(3).toString(), QStringLiteral("C1"));
    EXPECT_EQ(b.value(4).toString(), QStringLiteral("B"));
    // The dataset already stands on its first row after select, so one step reaches household 3,
    // which the volume choice leaves out.
    b.next();
    EXPECT_DOUBLE_EQ(b.value(1).toDouble(), 7); // household of volume 4
}

TEST_F(Commune, AFailingYearCopyLeavesEveryTableAsItWas)
{
    exec("INSERT INTO %1 (IDID, ANUL, S1) VALUES (1, 2021, 10), (1, 2022, 99)", "Cap3");
    // Box 16 brings in Cap9, whose file is now missing, so the copy cannot complete although Cap3
    // could be copied.
    ASSERT_TRUE(QFile::remove(r.tableFile(QStringLiteral("Cap9"))));
    r.context.WriteSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTPACK"), Currency::fromInt(52));

    EXPECT_THROW(maint::CopyYear(r.context, plan2021To2022({5, 16})), platform::Error);

    EXPECT_EQ(cell("Cap3", 1, 2022, "S1"), 99);
    // Household 2 has no row in either year, and a completed copy would have given it one of
    // zeros; none may remain after the failure.
    EXPECT_EQ(rows("Cap3", 2, 2022), 0);
    EXPECT_EQ(r.context.ReadSettingNumber(QStringLiteral("CONST"), QStringLiteral("LASTPACK")).whole(), 52);
}

TEST_F(Commune, Chapter2aCorrectionsOfOneYear)
{
    // After the three corrections TOT5 is TOT4 less TOT6, 100 - 30 = 70, and LOC5 likewise 40 - 10
    // = 30. TOT8 takes the 55 of TOT7 and ALTE12 the 70 of ALTE11.
    exec("INSERT INTO %1 (IDID, ANUL, TOT4, TOT5, TOT6, LOC4, LOC6, TOT7, TOT8, ALTE11, ALTE12) "
         "VALUES (1, 2023, 100, 1, 30, 40, 10, 55, 0, 70, 0)", "Cap2A");
    // Here 10 - 30 would be negative, so TOT5 must keep its 1.
    exec("INSERT INTO %1 (IDID, ANUL, TOT4, TOT5, TOT6, TOT7, TOT8) VALUES (2, 2023, 10, 1, 30, 0, 0)", "Cap2A");
    // The same figures in another year show that the year argument limits the change.
    exec("INSERT INTO %1 (IDID, ANUL, TOT4, TOT5, TOT6, TOT7, TOT8) VALUES (1, 2022, 100, 1, 30, 55, 0)", "Cap2A");

    maint::VineToYield(r.context, QStringLiteral("2023"));
    maint::OrchardToYield(r.context, QStringLiteral("2023"));
    maint::WoodsToForest(r.context, QStringLiteral("2023"));

    EXPECT_EQ(cell("Cap2A", 1, 2023, "TOT5"), 70);
    EXPECT_EQ(cell("Cap2A", 1, 2023, "LOC5"), 30);
    EXPECT_EQ(cell("Cap2A", 2, 2023, "TOT5"), 1); // TOT4 below TOT6: left alone
    EXPECT_EQ(cell("Cap2A", 1, 2023, "TOT8"), 55);
    EXPECT_EQ(cell("Cap2A", 1, 2023, "ALTE12"), 70);
    EXPECT_EQ(cell("Cap2A", 1, 2022, "TOT5"), 1);
    EXPECT_EQ(cell("Cap2A", 1, 2022, "TOT8"), 0);
}

TEST_F(Commune, SemesterCopyAndMoveTouchTheYearInWorkOnly)
{
    // Identical rows in two years, with 2023 as the year in work; the first and last column
    // numbers stand for the whole range.
    for (int year : {2022, 2023})
        exec("INSERT INTO %1 (IDID, ANUL, SEMI5, SEMII5, SEMI121, SEMII121) VALUES (1, ?, 3, 7, 1, 9)", "Cap7", {year});

    maint::CopySem1ToSem2(r.context);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMI5"), 3);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMII5"), 3);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMII121"), 1);

    // The copy made both semesters equal, so the second gets its own values back. Otherwise a move
    // could not be told from leaving the first semester as it was.
    exec("UPDATE %1 SET SEMII5 = 7, SEMII121 = 9", "Cap7");
    maint::MoveSem2ToSem1(r.context);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMI5"), 7);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMII5"), 0);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMI121"), 9);
    EXPECT_EQ(cell("Cap7", 1, 2023, "SEMII121"), 0);
    EXPECT_EQ(cell("Cap7", 1, 2022, "SEMI5"), 3);
    EXPECT_EQ(cell("Cap7", 1, 2022, "SEMII5"), 7);
}

TEST_F(Commune, ZoneChangeOfALocalityAndItsList)
{
    // Adds a blank locality, which the list must drop, and a second volume in Deal, which must not
    // list Deal twice.
    exec("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (40, '', 1, 9), (50, 'Deal', 2, 1)", "Volume");
    EXPECT_EQ(maint::BuildingLocalities(r.context), (QStringList{QStringLiteral("Deal"), QStringLiteral("Vale")}));

    for (int idid : {1, 2, 3, 4})
        exec("INSERT INTO %1 (IDID, RAND, ZONA) VALUES (?, 1, 'A')", "Cap11", {idid});
    exec("INSERT INTO %1 (IDID, RAND, ZONA) VALUES (1, 2, 'A')", "Cap11");

    // The result counts building rows, not households: two of household 1 and one of household 3.
    // Household 4 is also in Deal but annulled, so it keeps zone A.
    EXPECT_EQ(maint::ChangeZone(r.context, QStringLiteral("Deal"), QStringLiteral("C")), 3);

    sql::Dataset z = r.db.select(QStringLiteral("SELECT IDID, ZONA FROM %1 ORDER BY IDID, RAND").arg(r.table(QStringLiteral("Cap11"))));
    QStringList zones;
    // Joins household number and zone, giving one short text per building in a fixed order.
    for (z.first(); !z.eof(); z.next())
        zones << z.value(0).toString() + z.value(1).toString();
    EXPECT_EQ(zones, (QStringList{"1C", "1C", "2A", "3C", "4A"}));
    EXPECT_EQ(testsupport::LogRows(r.db, r.context).last(), QStringLiteral("|Zonare constructii loc.Deal zona C"));
}

} // namespace
