/*
 * Sets up a register on disk for the tests and reads it back with plain SQL. Volumes and ordinary
 * positions are made through AddVolume and AddPosition, while bare positions, contracts and
 * certificates are inserted straight into their tables. The ids returned by one helper feed the
 * next: a volume row gives the idVol its positions need, and position ids go into contracts,
 * certificates and lookups. Everything works on the one database and store held by the struct.
 */
#include "tests/editor/positions/RegisterFixture.h"

#include "core/helpers/Vocab.h"
#include "core/schema/TableShapes.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace positionstest {

// The store takes its context and root from reg, so reg has to stay declared before store: C++
// initialises members in the order of declaration, whatever this list says.
Register::Register()
    : store{reg.context, positions::registerYears(), reg.root.filePath(QStringLiteral("Adev")), {}}
{
    // The folder has to exist before addCertificate writes a file into it.
    QDir().mkpath(store.certificatesFolder);
}

QStringList Register::logRows()
{
    return testsupport::LogRows(db, reg.context);
}

QString Register::tableFile(const QString &table) const
{
    return schema::tableFile(dataFolder(), table);
}

// The where text is pasted in as it stands, so it must bring its own WHERE; its question marks are
// bound from params. Left empty, it counts the whole table.
qint64 Register::count(const QString &table, const QString &where, const QVariantList &params)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(store.table(table), where), params).toLongLong();
}

// The column is also the sort key, so the list rises by value whatever the order of insertion, and
// duplicates stay in it.
QList<qint64> Register::numbers(const QString &table, const QString &column, const QString &where,
                                const QVariantList &params)
{
    QList<qint64> list;
    sql::Dataset rows =
        db.select(QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY %1").arg(column, store.table(table), where), params);
    for (rows.first(); !rows.eof(); rows.next())
        list << positions::wholeNumber(rows.value(0));
    return list;
}

QMap<QString, QByteArray> Register::snapshot() const
{
    QMap<QString, QByteArray> files;
    // Siruta is left out, so a change to that table alone does not show when two snapshots are
    // compared.
    for (const QString &table : schema::creationOrder())
        if (table != u"Siruta")
            files.insert(table, testsupport::readFile(tableFile(table)));
    return files;
}

positions::VolumeRow Register::addVolume(const QString &localit, int tipra, qint64 volum, qint64 nrfile,
                                         const QString &siruta)
{
    const positions::VolumeFields fields{localit, tipra, siruta, volum, nrfile};
    // The fields returned are those passed in, not read back, so the row goes stale once the
    // volume is modified.
    return {positions::AddVolume(store, fields, store.yearBeforeRegister()), fields};
}

QString Register::addPosition(const positions::VolumeRow &volume, qint64 poz, int anulIn, const QString &rol)
{
    // The final false adds the position without shifting the others; tests that need the shift
    // call AddPosition themselves.
    return positions::AddPosition(
        store, volume, {volume.idVol, poz, 0, rol, QStringLiteral("NU"), anulIn ? anulIn : store.yearBeforeRegister()},
        false);
}

QString Register::addBarePosition(const positions::VolumeRow &volume, qint64 poz)
{
    // The id comes from the store's own numbering, so bare positions and real ones can share a
    // volume.
    const QString idId = store.nextId(QStringLiteral("IDID"));
    db.execute(QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ, ROL, ANULAT, ANULIN) VALUES (?, ?, ?, '0', 'NU', 2019)")
                   .arg(store.table(QStringLiteral("Identificare"))),
               {idId.toLongLong(), volume.idVol.toLongLong(), poz});
    return idId;
}

positions::PositionRow Register::position(const QString &idId)
{
    sql::Dataset rows = db.select(QStringLiteral("SELECT I.POZ, I.ROL, I.PAG, I.ANULAT, I.ANULIN, I.PROBLEME, V.IDVOL, "
                                                 "V.LOCALIT, V.TIPRA, V.SIRUTA, V.VOLUM, V.NRFILE FROM %1 I, %2 V "
                                                 "WHERE I.IDVOL = V.IDVOL AND I.IDID = ?")
                                      .arg(store.table(QStringLiteral("Identificare")),
                                           store.table(QStringLiteral("Volume"))),
                                  {idId.toLongLong()});
    positions::PositionRow row;
    // An unknown id, or a position whose volume row is gone, finds nothing in the join and gives a
    // default row.
    if (rows.isEmpty())
        return row;
    rows.first();
    using positions::wholeNumber;
    row.idId = idId;
    row.poz = wholeNumber(rows.value(0));
    row.rol = rows.value(1).toString();
    row.pag = wholeNumber(rows.value(2));
    row.anulat = rows.value(3).toString();
    row.anulIn = int(wholeNumber(rows.value(4)));
    row.problem = !rows.value(5).toString().isEmpty();
    // Columns 6 to 11 must keep the order of the SELECT above, which follows the order of the
    // fields in VolumeFields.
    row.volume = {QString::number(wholeNumber(rows.value(6))),
                  {rows.value(7).toString(), int(wholeNumber(rows.value(8))), rows.value(9).toString(),
                   wholeNumber(rows.value(10)), wholeNumber(rows.value(11))}};
    return row;
}

QString Register::firstPosition(const positions::VolumeRow &volume)
{
    // IDID breaks the tie when two positions of the volume share a number.
    return db.scalar(QStringLiteral("SELECT IDID FROM %1 WHERE IDVOL = ? ORDER BY POZ, IDID")
                         .arg(store.table(QStringLiteral("Identificare"))),
                     {volume.idVol.toLongLong()})
        .toString();
}

void Register::addLease(const QString &giver, const QString &taker, qint64 id)
{
    const QString statement = QStringLiteral("INSERT INTO %1 (IDID, IDID2, ID15A, SUPDATA, SUPPRIM) VALUES (?, ?, ?, ?, ?)")
                                  .arg(store.table(QStringLiteral("Cap15A")));
    db.execute(statement, {giver.toLongLong(), taker.toLongLong(), id, 1.5, 0});
    // The second row swaps the two ids and moves the 1.5 from SUPDATA to SUPPRIM, under the same
    // contract id.
    db.execute(statement, {taker.toLongLong(), giver.toLongLong(), id, 0, 1.5});
}

QString Register::addCertificate(const QString &idId, qint64 idAdevel)
{
    db.execute(QStringLiteral("INSERT INTO %1 (IDADEVEL, IDID) VALUES (?, ?)").arg(store.table(QStringLiteral("AdevElib"))),
               {idAdevel, idId.toLongLong()});
    // The file is named after the certificate's id, so id 77 gives 77.rtf; the path is returned
    // for tests to check whether the file survives.
    const QString file = QDir(store.certificatesFolder).filePath(QString::number(idAdevel) + QStringLiteral(".rtf"));
    EXPECT_TRUE(testsupport::writeFile(file, "{\\rtf1 adeverinta}"));
    return file;
}

} // namespace positionstest
