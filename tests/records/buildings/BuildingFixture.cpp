/*
 * Adds the Cap11 table to the parcels' register and fills it by direct SQL, so that a test's
 * starting rows do not depend on the add, modify or move code it checks. The constructor makes the
 * table before a test can insert into it. Reading back goes through the records functions on the
 * same store.
 */
#include "tests/records/buildings/BuildingFixture.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace buildingstest {

Register::Register()
{
    schema::createIfMissing(schema::tableFile(dataFolder(), QStringLiteral("Cap11")), schema::shapeOf(QStringLiteral("Cap11")));
}

void Register::addBuilding(qint64 idid, qint64 rand, const std::array<double, 5> &areas, const QString &address,
                           const QString &remarks, const QString &photo)
{
    QString columns = QStringLiteral("IDID, RAND, ADRESA, ZONA, DET, FISIER");
    QVariantList values{idid, rand, address, QStringLiteral("B"), remarks, photo};
    for (int s = 1; s <= 5; ++s) {
        columns += QStringLiteral(", SUPRAF%1, TIP%1, ANULT%1").arg(s);
        const double area = areas[s - 1];
        // A year without area gets an empty code and completion year 0. The others get 1980 + s,
        // so set 3, which is 2022, has 1983 and a test can tell which year a value came from.
        values << area << (area > 0 ? QStringLiteral("B.2.i.") : QString()) << (area > 0 ? 1980 + s : 0);
    }
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(store.table(QStringLiteral("Cap11")), columns, marks.join(u',')),
               values);
}

QList<qint64> Register::buildingCodes(qint64 idid)
{
    QList<qint64> codes;
    for (const records::Building &b : records::ReadBuildings(store, idid))
        codes << b.rand;
    return codes;
}

records::Building Register::building(qint64 idid, qint64 rand)
{
    // A missing row comes back as an empty Building and not as a failure, so a test that needs the
    // row to exist should also check the codes or a filled field.
    return records::ReadBuilding(store, idid, rand).value_or(records::Building{});
}

records::BuildingFields fields(double area, const QString &address)
{
    return {address, QStringLiteral("A"), {area, QStringLiteral("A.1.a."), 1990}, QStringLiteral("obs")};
}

} // namespace buildingstest
