/*
 * Checks how the areas of active contracts are carried into the Cap3 rows of the households
 * concerned. The usual path is to add contracts with lease, let run find the affected households
 * and recalculate them, then read their rows back with cap3. Areas are entered in hectares and
 * land in the rows as whole square metres. A second recalculation builds on the rows that the
 * first one left.
 */
#include "records/contracts/Cap3FromContracts.h"

#include "records/contracts/ContractTerms.h"
#include "tests/records/contracts/ContractFixture.h"

#include <gtest/gtest.h>

using namespace records;
using contractstest::Year;

namespace {

struct Chapter3 : contractstest::Register {
    int steps = 0;
    Chapter3()
    {
        store.step = [this] { ++steps; };
        for (qint64 idid = 1; idid <= 5; ++idid)
            households << addHousehold(idid, idid);
    }
    QList<Household> households;

    // households[giver - 1] works because the constructor adds ids 1 to 5 in order. The default
    // period, 1.1.2022 to 31.12.2026, covers the dates the test asks about.
    void lease(ContractKind kind, qint64 giver, qint64 taker, const char *area, qint64 categ = 1,
               QDate per1 = QDate(2026, 12, 31))
    {
        Contract c = contract(giver, taker, QLatin1String(area), QStringLiteral("7"), QDate(2022, 1, 1), per1);
        c.parcel.categ = categ;
        AddContract(store, kind, households[giver - 1], c);
    }
    // S1, S2, S3, S6, S9, S10, S13, S17 of a household's row.
    QString cap3(qint64 idid)
    {
        sql::Dataset row = db.select(QStringLiteral("SELECT S1, S2, S3, S6, S9, S10, S13, S17 FROM %1 WHERE IDID = ? AND ANUL = ?")
                                         .arg(store.table(QStringLiteral("Cap3"))),
                                     {idid, Year});
        row.first();
        QStringList values;
        for (int i = 0; i < row.fieldCount(); ++i)
            values << QString::number(row.value(i).toLongLong());
        return values.join(u' ');
    }
    // The households are worked out first, for the given one and its partners at the date, and
    // exactly that list is recalculated.
    void run(ContractKind kind, qint64 household, QDate date)
    {
        Cap3FromContracts(store, kind, HouseholdsToRecalculate(db, dataFolder(), kind, household, date), date, Year);
    }
};

} // namespace

TEST(Cap3FromContracts, TheHouseholdAndItsPartnersAtTheDate)
{
    Chapter3 r;
    // Known starting values: the lease run must replace S3 and S10 but leave S1, S6 and S13 as
    // they are.
    r.db.execute(QStringLiteral("UPDATE %1 SET S1 = 50000, S3 = 999, S6 = 77, S13 = 66").arg(r.store.table(QStringLiteral("Cap3"))));
    r.lease(ContractKind::Lease, 1, 2, "1.5");
    r.lease(ContractKind::Lease, 3, 1, "0.29");                        // 1 receives
    r.lease(ContractKind::Lease, 1, 4, "2", 7);                         // forest: never counted
    r.lease(ContractKind::Lease, 1, 5, "3", 1, QDate(2024, 5, 31));    // ends the day before
    r.lease(ContractKind::Concession, 1, 2, "4");                       // other kind

    const QDate date(2024, 6, 1);
    EXPECT_EQ(HouseholdsToRecalculate(r.db, r.dataFolder(), ContractKind::Lease, 1, date), (QList<qint64>{1, 2, 3}));
    r.run(ContractKind::Lease, 1, date);
    // One step for each household recalculated: 1, 2 and 3.
    EXPECT_EQ(r.steps, 3);
    // S1 S2 S3 S6 S9 S10 S13 S17: 0.29 ha is 2900 square metres exactly.
    EXPECT_EQ(r.cap3(1), u"50000 2977 2900 77 15066 15000 66 37911");
    // The totals follow from their parts: S2 = S3 + S6 = 15000 + 77, S9 = S10 + S13 = 0 + 66, and
    // S17 = S1 + S2 - S9 = 50000 + 15077 - 66 = 65011.
    EXPECT_EQ(r.cap3(2), u"50000 15077 15000 77 66 0 66 65011");
    // Household 3 only leases out, so its old S3 of 999 becomes 0.
    EXPECT_EQ(r.cap3(3), u"50000 77 0 77 2966 2900 66 47111");
    EXPECT_EQ(r.cap3(4), u"50000 0 999 77 0 0 66 0"); // not a partner at the date: untouched
    EXPECT_EQ(r.cap3(5), u"50000 0 999 77 0 0 66 0");

    // Ending on the reference date counts.
    EXPECT_EQ(HouseholdsToRecalculate(r.db, r.dataFolder(), ContractKind::Lease, 1, QDate(2024, 5, 31)),
              (QList<qint64>{1, 2, 3, 5}));
    // The concession run rewrites S6 and S13 and keeps S3 and S10 from the lease run before it.
    r.run(ContractKind::Concession, 1, date);
    // S17 is not cut off at zero: 50000 + 2900 - 55000 = -2100.
    EXPECT_EQ(r.cap3(1), u"50000 2900 2900 0 55000 15000 40000 -2100");
    EXPECT_EQ(r.cap3(2), u"50000 55000 15000 40000 0 0 0 105000");
}

TEST(Cap3FromContracts, AHouseholdWithoutActiveContractsGetsZeroAndAMissingRowIsLeft)
{
    contractstest::Register r;
    const Household a = r.addHousehold(1, 1);
    // Household 2 is set up without a Cap3 row, and the count of 1 below shows that the
    // recalculation does not add one.
    r.addHousehold(2, 2, QStringLiteral("SAT"), 1, 1, false, false);
    r.db.execute(QStringLiteral("UPDATE %1 SET S3 = 1234, S10 = 55").arg(r.store.table(QStringLiteral("Cap3"))));
    Cap3FromContracts(r.store, ContractKind::Lease, {1, 2}, QDate(2024, 1, 1), Year);
    EXPECT_EQ(r.value(QStringLiteral("Cap3"), QStringLiteral("S3"), 1).toLongLong(), 0);
    EXPECT_EQ(r.value(QStringLiteral("Cap3"), QStringLiteral("S10"), 1).toLongLong(), 0);
    EXPECT_EQ(r.count(QStringLiteral("Cap3")), 1);
    EXPECT_EQ(SquareMetres(*Currency::parse(u"0.0001")), 1);
    // As a double, 0.1 + 0.2 lies slightly above 0.3; the conversion must absorb that and still
    // give 3000.
    EXPECT_EQ(SquareMetres(*Currency::fromDouble(0.1 + 0.2)), 3000);
}
