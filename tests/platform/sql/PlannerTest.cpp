// The engine's join order over table files: it follows the tables' sizes and how many records
// share a key, as the index files show them, whatever order the statement names the tables in.
#include "tests/platform/sql/SqlTestSupport.h"

#include "platform/dbf/Table.h"
#include "platform/sql/Dataset.h"

using namespace sqltest;

namespace {

// The tables of the query plan's loops, outermost first ("SCAN A ..." gives "A").
QStringList loopsOf(sql::Database &db, const QString &statement)
{
    QStringList loops;
    sql::Dataset plan = db.select(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
    for (plan.first(); !plan.eof(); plan.next()) {
        const QStringList words = plan.value(plan.fieldCount() - 1).toString().split(u' ');
        if (words.size() > 1 && (words[0] == u"SCAN" || words[0] == u"SEARCH"))
            loops << words[1];
    }
    return loops;
}

} // namespace

TEST(SqlPlanner, AJoinStartsFromTheFewContractsAndLooksUpUniquePositions)
{
    Folder f;
    // 20 volumes of 100 positions each, and contracts on every 40th position, two rows a contract.
    {
        dbf::Table v = dbf::Table::create(f.path(QStringLiteral("Vol.dbf")), {dbf::Column::decimal(QStringLiteral("IDVOL"), 4),
                                                                             dbf::Column::character(QStringLiteral("LOCALIT"), 20)});
        for (int id = 1; id <= 20; ++id)
            v.append({id, QStringLiteral("L%1").arg(id)});
        dbf::Table p = dbf::Table::create(f.path(QStringLiteral("Poz.dbf")), {dbf::Column::decimal(QStringLiteral("IDID"), 8),
                                                                             dbf::Column::decimal(QStringLiteral("IDVOL"), 4)});
        QList<QVariantList> positions;
        for (int id = 1; id <= 2000; ++id)
            positions.append({id, 1 + (id - 1) / 100});
        p.appendMany(positions);
        dbf::Table c = dbf::Table::create(f.path(QStringLiteral("Contr.dbf")), {dbf::Column::decimal(QStringLiteral("IDID"), 8),
                                                                               dbf::Column::decimal(QStringLiteral("NR"), 6),
                                                                               dbf::Column::decimal(QStringLiteral("SUP"), 8)});
        QList<QVariantList> contracts;
        for (int id = 40; id <= 2000; id += 40)
            contracts << QVariantList{id, id, 100} << QVariantList{id, id + 1, 0};
        c.appendMany(contracts);
    }
    // Named from the volumes on: the engine still reads the contracts first.
    const QString statement = QStringLiteral("SELECT A.NR, C.LOCALIT FROM %1 C JOIN %2 B ON B.IDVOL = C.IDVOL "
                                             "JOIN %3 A ON A.IDID = B.IDID WHERE A.SUP > 0 ORDER BY A.NR")
                                  .arg(f.table(QStringLiteral("Vol.dbf")), f.table(QStringLiteral("Poz.dbf")),
                                       f.table(QStringLiteral("Contr.dbf")));
    EXPECT_EQ(loopsOf(*f.db, statement), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    sql::Dataset rows = f.db->select(statement);
    ASSERT_EQ(rows.recordCount(), 50);
    for (int id = 40; id <= 2000; id += 40, rows.next()) {
        EXPECT_EQ(rows.value(0).toInt(), id);
        EXPECT_EQ(rows.value(1).toString(), QStringLiteral("L%1").arg(1 + (id - 1) / 100));
    }
}
