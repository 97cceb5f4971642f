/*
 * Builds a small register in a test data folder and gives the tests short ways to fill and read
 * it. The constructor creates the tables, addHousehold must come before whatever relies on a
 * household's volume, position or chapter rows, and value and count read back what an action
 * wrote. Rows are written with plain SQL, not through the actions under test.
 */
#include "tests/records/parcels/ParcelFixture.h"

#include "core/schema/TableShapes.h"

#include <QDir>

namespace parcelstest {

// The store takes its context from reg, which works because reg is declared before store in the
// header and so is built first.
Register::Register()
    : store{reg.context, positions::registerYears(), {}, {}}
{
    // TestRegister is asked for no tables, so one that an action touches has to be listed here.
    for (const char *table : {"Volume", "Identificare", "Cap2A", "Cap2B", "Fisiere", "Cap3", "Log"})
        schema::createIfMissing(schema::tableFile(dataFolder(), QLatin1String(table)), schema::shapeOf(QLatin1String(table)));
}

records::Household Register::addHousehold(qint64 idid, qint64 poz, const QString &locality, int type, int volume,
                                          bool annulled, bool withCap3)
{
    // Each household gets its own volume row, even when locality, type and volume number repeat.
    // Household 2 has volume id 20, so mixing up the two ids finds no match in these small sets.
    const qint64 idvol = idid * 10;
    db.execute(QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, VOLUM) VALUES (?, ?, ?, ?)").arg(store.table(QStringLiteral("Volume"))),
               {idvol, locality, type, volume});
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ, ROL, ANULAT) VALUES (?, ?, ?, ?, ?)")
                   .arg(store.table(QStringLiteral("Identificare"))),
               {idid, idvol, poz, QStringLiteral("R%1").arg(idid), annulled ? QStringLiteral("DA") : QStringLiteral("NU")});
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (?, ?)").arg(store.table(QStringLiteral("Cap2A"))), {idid, Year});
    if (withCap3)
        db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL) VALUES (?, ?)").arg(store.table(QStringLiteral("Cap3"))), {idid, Year});
    // Repeats the values just stored, so log texts built from it agree with the tables. The name
    // is only in the returned value.
    return {idid, QStringLiteral("R%1").arg(idid), locality, QString::number(type), QString::number(volume),
            QString::number(poz), QStringLiteral("NUME %1").arg(idid)};
}

void Register::addParcel(qint64 idid, qint64 rand, qint64 categ, qint64 supIn, qint64 supEx, const QString &inLoc,
                         const QString &nrParc)
{
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, CATEG, SUPIN, SUPEX, INLOC, NRPARC) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(store.table(QStringLiteral("Cap2B"))),
               {idid, Year, rand, categ, supIn, supEx, inLoc, nrParc});
}

void Register::addPhoto(qint64 idid, qint64 rand, const QString &path, int year)
{
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, ANUL, RAND, FISIER) VALUES (?, ?, ?, ?)").arg(store.table(QStringLiteral("Fisiere"))),
               {idid, year, rand, path});
}

QList<qint64> Register::codes(qint64 idid)
{
    return records::ParcelCodes(store, idid, Year);
}

QVariant Register::value(const QString &table, const QString &column, qint64 idid, const QString &where,
                         const QVariantList &params)
{
    QVariantList all{idid};
    all += params;
    // The household is bound first because its placeholder comes first. The extra condition must
    // begin with AND, and the year is not filtered unless the caller adds it.
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? %3").arg(column, store.table(table), where), all);
}

qint64 Register::count(const QString &table, const QString &where, const QVariantList &params)
{
    // Unlike in value, the condition is a whole clause that includes WHERE; left empty, it counts
    // the full table.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(store.table(table), where), params).toLongLong();
}

} // namespace parcelstest
