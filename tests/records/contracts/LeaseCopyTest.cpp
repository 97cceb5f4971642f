/*
 * Checks the copying of a whole lease onto new terms, below the dialog that offers it.
 * FillLeaseCopyTable first gathers the matching contracts in a work table, from which single ones
 * may be taken out. CopyLease then closes the originals at a given date and adds a new contract
 * for each one still in the work table. The work table must be filled before a copy, and it
 * decides which contracts are touched.
 */
#include "records/contracts/LeaseCopy.h"

#include "platform/base/Error.h"
#include "tests/records/contracts/ContractFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace records;

namespace {

// Lessor 1 leases three parcels to lessee 2 under "12/A"; lessor 3 leases one more to 2 under
// the same number and date; household 4 holds an unrelated lease "12/A" from lessor 1.
struct Copy : contractstest::Register {
    // In id order from 1, so h[0] is household 1 and h[2] is household 3.
    QList<Household> h;
    QString work;
    Copy()
    {
        for (qint64 idid = 1; idid <= 5; ++idid)
            h << addHousehold(idid, idid);
        for (const char *parcel : {"7", "8", "9"})
            AddContract(store, ContractKind::Lease, h[0], contract(1, 2, QStringLiteral("1"), QLatin1String(parcel)));
        AddContract(store, ContractKind::Lease, h[2], contract(3, 2, QStringLiteral("2")));
        AddContract(store, ContractKind::Lease, h[0], contract(1, 4, QStringLiteral("5")));
        work = root.filePath(QStringLiteral("CopyTmp0.dbf"));
    }
    // The dates are, in order, the signing, start and end of the new contracts and the day on
    // which the old ones end. The number has blanks on purpose: it must be stored as "20/B".
    LeaseCopyTerms terms(qint64 lessee, const QString &name) const
    {
        return {QStringLiteral(" 20 / B"), QDate(2026, 12, 1), QDate(2027, 1, 1), QDate(2031, 12, 31), QDate(2026, 6, 30),
                lessee, name};
    }
};

} // namespace

TEST(LeaseCopy, TakesThePairsOfTheLesseeAndGivesEachANewId)
{
    Copy r;
    // Three from lessor 1 and one from lessor 3; contract 5 has the same number and date but
    // another lessee, so it is not taken.
    EXPECT_EQ(FillLeaseCopyTable(r.db, r.dataFolder(), r.work, 2, QStringLiteral("12/A"), QDate(2021, 12, 20)), 4);
    EXPECT_EQ(CopyLessors(r.db, r.work), (QList<qint64>{1, 3}));
    RemoveCopyPair(r.db, r.work, 4); // lessor 3's parcel stays out
    // Ids go on after 5, the last one used. Contract 4 was taken out of the work table, so below
    // it is neither closed nor copied and keeps 31.12.2026.
    EXPECT_EQ(CopyLease(r.store, r.work, 2, r.terms(2, QStringLiteral("NUME 2"))), (QList<qint64>{6, 7, 8}));
    EXPECT_EQ(r.rows(), (QStringList{
                            QStringLiteral("1 2 1 LUAT 2 1 0 30.06.2026"), QStringLiteral("2 1 1 DAT 1 0 1 30.06.2026"),
                            QStringLiteral("1 2 2 LUAT 2 1 0 30.06.2026"), QStringLiteral("2 1 2 DAT 1 0 1 30.06.2026"),
                            QStringLiteral("1 2 3 LUAT 2 1 0 30.06.2026"), QStringLiteral("2 1 3 DAT 1 0 1 30.06.2026"),
                            QStringLiteral("2 3 4 DAT 3 0 2 31.12.2026"), QStringLiteral("3 2 4 LUAT 2 2 0 31.12.2026"),
                            QStringLiteral("1 4 5 LUAT 4 5 0 31.12.2026"), QStringLiteral("4 1 5 DAT 1 0 5 31.12.2026"),
                            QStringLiteral("1 2 6 NUME 2 1 0 31.12.2031"), QStringLiteral("2 1 6 DAT 1 0 1 31.12.2031"),
                            QStringLiteral("1 2 7 NUME 2 1 0 31.12.2031"), QStringLiteral("2 1 7 DAT 1 0 1 31.12.2031"),
                            QStringLiteral("1 2 8 NUME 2 1 0 31.12.2031"), QStringLiteral("2 1 8 DAT 1 0 1 31.12.2031")}));
    // Three new contracts of two rows each, with the number cleaned of its blanks.
    EXPECT_EQ(r.count(QStringLiteral("Cap15A"), QStringLiteral("WHERE NRCON = ? AND DATACON = ? AND PER0 = ?"),
                      {QStringLiteral("20/B"), QDate(2026, 12, 1), QDate(2027, 1, 1)}),
              6);
    EXPECT_EQ(r.logRows().size(), 5); // the copy writes no log row
}

TEST(LeaseCopy, ANewLesseeTakesBothSidesAndTheOldOneKeepsTheClosedContract)
{
    Copy r;
    FillLeaseCopyTable(r.db, r.dataFolder(), r.work, 2, QStringLiteral("12/A"), QDate(2021, 12, 20));
    CopyLease(r.store, r.work, 2, r.terms(5, QStringLiteral("NUME 5")));
    // No row of the old lessee may run past the closing date, so nothing of the new contracts went
    // to household 2.
    EXPECT_EQ(r.count(QStringLiteral("Cap15A"), QStringLiteral("WHERE IDID = 2 AND PER1 > ?"), {QDate(2026, 6, 30)}), 0);
    // Four contracts give four rows on the new lessee's side, and as many on the lessors' side,
    // where the new name must appear.
    EXPECT_EQ(r.count(QStringLiteral("Cap15A"), QStringLiteral("WHERE IDID = 5 AND IDID2 IN (1, 3) AND SUPPRIM > 0")), 4);
    EXPECT_EQ(r.count(QStringLiteral("Cap15A"), QStringLiteral("WHERE IDID IN (1, 3) AND IDID2 = 5 AND NUME = ?"),
                      {QStringLiteral("NUME 5")}),
              4);
}

TEST(LeaseCopy, IsRefusedWithoutANumberWithAnInvertedPeriodOrToALessor)
{
    Copy r;
    FillLeaseCopyTable(r.db, r.dataFolder(), r.work, 2, QStringLiteral("12/A"), QDate(2021, 12, 20));
    const QStringList before = r.rows();
    LeaseCopyTerms noNumber = r.terms(2, QStringLiteral("X"));
    noNumber.number = QStringLiteral("  ");
    LeaseCopyTerms inverted = r.terms(2, QStringLiteral("X"));
    // A period that ends on the day it starts is already refused, not just one that ends earlier.
    inverted.per1 = inverted.per0;
    // Household 3 is among the lessors in the work table, and so would be leasing to itself.
    LeaseCopyTerms toLessor = r.terms(3, QStringLiteral("X"));
    for (const LeaseCopyTerms &t : {noNumber, inverted, toLessor})
        EXPECT_THROW(CopyLease(r.store, r.work, 2, t), platform::Error);
    EXPECT_EQ(r.rows(), before);
}
