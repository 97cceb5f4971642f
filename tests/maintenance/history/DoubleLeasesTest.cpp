/*
 * Fills the lease table with contracts that differ in a few chosen fields and checks which are
 * reported as a parcel leased twice within March 2024. The constructor creates two households in
 * one volume, and a helper turns each reported group into a short text of position, name, parcel
 * and count. The last test checks the wording of the period by itself.
 */
#include "maintenance/history/DoubleLeases.h"

#include "tests/support/TestRegister.h"

#include <gtest/gtest.h>

namespace {

struct Lease {
    qint64 idid;
    QDate per0, per1;
    double given, taken;
    int categ;
    QString nrParc;
};

struct LeaseFixture : ::testing::Test {
    testsupport::TestRegister reg;
    LeaseFixture()
    {
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (1, 'SAT', 1, 3)").arg(reg.table("Volume")));
        // Household 10 gets position 1 and household 11 position 2, which is how they can be told
        // apart in the result.
        for (qint64 idid : {10, 11})
            reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ, NUME1) VALUES (?, 1, ?, ?)").arg(reg.table("Identificare")),
                           {idid, idid - 9, QStringLiteral("POP %1").arg(idid)});
    }
    // Block and plot are fixed in the statement, so two leases can differ only in what the Lease
    // carries: household, period, areas, category and parcel number.
    void add(const Lease &l)
    {
        // Static, so the ids go on rising from one lease to the next and no two rows share one.
        static qint64 id = 0;
        reg.db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDID2, ID15A, PER0, PER1, SUPDATA, SUPPRIM, CATEG, BLOCF, TARLA, "
                                      "NRTARLA, NRPARC) VALUES (?, 0, ?, ?, ?, ?, ?, ?, 'B1', 'T', '4', ?)")
                           .arg(reg.table("Cap15A")),
                       {l.idid, ++id, l.per0, l.per1, l.given, l.taken, l.categ, l.nrParc});
    }
    // The period is fixed at 1 to 31 March 2024; the dates in the tests are chosen around these
    // two days.
    QStringList groups()
    {
        QStringList out;
        sql::Dataset rows = history::DoubleLeases(reg.db, reg.dataFolder(), QDate(2024, 3, 1), QDate(2024, 3, 31));
        for (rows.first(); !rows.eof(); rows.next())
            out << QStringLiteral("%1 %2 %3 %4").arg(rows.value("POZ").toString(), rows.value("NUME").toString(),
                                                     rows.value("NRPARC").toString(), rows.value("NRA").toString());
        return out;
    }
};

TEST_F(LeaseFixture, TwoContractsOnOneParcelTouchingThePeriodsEdgesCountTwice)
{
    add({10, QDate(2023, 1, 1), QDate(2024, 3, 1), 1.5, 0, 1, "7"});   // ends on the first day
    add({10, QDate(2024, 3, 31), QDate(2025, 1, 1), 1.5, 0, 1, "7"});  // starts on the last day
    add({10, QDate(2024, 3, 31), QDate(2025, 1, 1), 0, 1.5, 1, "7"});  // the taker's mirror
    // The first two contracts touch the period by a single day and both count. The third has an
    // area taken and none given, so the number is 2 and not 3.
    EXPECT_EQ(groups(), QStringList{"1 POP 10 7 2"});
}

// The first lease is the one the others are measured against. Each of the rest misses it by one
// trait, so no group reaches two and the list stays empty.
TEST_F(LeaseFixture, AnotherCategoryHouseholdOrPeriodMakesNoGroup)
{
    add({10, QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 0, 1, "7"});
    add({10, QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 0, 2, "7"});   // another category
    add({11, QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 0, 1, "7"});   // another household
    add({10, QDate(2024, 4, 1), QDate(2024, 12, 31), 1, 0, 1, "7"});   // starts after the period
    // 2024 is a leap year, so 29 February is the day right before the period.
    add({10, QDate(2023, 1, 1), QDate(2024, 2, 29), 1, 0, 1, "7"});    // ended before it
    add({11, QDate(2024, 1, 1), QDate(2024, 12, 31), 0, 1, 1, "7"});   // mirrors are not counted
    EXPECT_TRUE(groups().isEmpty());
}

TEST(DoubleLeasePeriod, NamesBothDays)
{
    EXPECT_EQ(history::DoubleLeasePeriodText(QDate(2024, 3, 1), QDate(2024, 3, 31)), "in perioada 01.03.2024 - 31.03.2024");
}

} // namespace
