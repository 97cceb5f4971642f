#include "core/helpers/Cap3LandRule.h"

#include "tests/platform/sql/SqlTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct LandCase {
    qint64 owned;
    QVariant takenIn;
    QVariant givenAway;
    qint64 inUse;
};

// Row 1 comes from the owned land and row 17 follows it, a blank row 2 or 9 counting as 0;
// bound once as values and once from a joined table's column.
TEST(Cap3LandRule, RowOneFromOwnedLandAndRowSeventeenFollows)
{
    const LandCase cases[] = {
        {10000, 2500, 700, 11800},
        {10000, QVariant(), 700, 9300},
        {10000, 2500, QVariant(), 12500},
        {0, QVariant(), QVariant(), 0},
        {0, 300, 5000, -4700},
    };
    sqltest::Folder f;
    const QString cap3 = f.table(QStringLiteral("Cap3.dbf"));
    const QString owned = f.table(QStringLiteral("Owned.dbf"));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), ANUL DECIMAL(4,0), S1 DECIMAL(10,0), "
                                 "S2 DECIMAL(10,0), S9 DECIMAL(10,0), S17 DECIMAL(10,0))")
                      .arg(cap3));
    f.db->execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), LOC10 DECIMAL(10,0))").arg(owned));
    for (qint64 idid = 1; idid <= qint64(std::size(cases)); ++idid) {
        const LandCase &c = cases[idid - 1];
        f.db->execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, S1, S2, S9, S17) VALUES (?, 2022, 99, ?, ?, 99)").arg(cap3),
            {idid, c.takenIn, c.givenAway});
        f.db->execute(QStringLiteral("INSERT INTO %1 (IDID, LOC10) VALUES (?, ?)").arg(owned), {idid, c.owned});
    }
    const QString check = QStringLiteral("SELECT S1, S17 FROM %1 WHERE IDID = ?").arg(cap3);
    const auto expectAll = [&](const char *how) {
        for (qint64 idid = 1; idid <= qint64(std::size(cases)); ++idid) {
            sql::Dataset row = f.db->select(check, {idid});
            EXPECT_EQ(row.value(QStringLiteral("S1")).toLongLong(), cases[idid - 1].owned) << how << " case " << idid;
            EXPECT_EQ(row.value(QStringLiteral("S17")).toLongLong(), cases[idid - 1].inUse) << how << " case " << idid;
        }
    };

    for (qint64 idid = 1; idid <= qint64(std::size(cases)); ++idid)
        f.db->execute(QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ?").arg(cap3, landuse::Cap3FromOwnedLand(QStringLiteral("?"))),
            {cases[idid - 1].owned, cases[idid - 1].owned, idid});
    expectAll("bound");

    f.db->execute(QStringLiteral("UPDATE %1 SET S1 = 99, S17 = 99").arg(cap3));
    f.db->execute(QStringLiteral("UPDATE %1 AS C SET %3 FROM %2 N WHERE C.IDID = N.IDID")
                      .arg(cap3, owned, landuse::Cap3FromOwnedLand(QStringLiteral("N.LOC10"), QStringLiteral("C"))));
    expectAll("joined");
}

} // namespace
