#include "bench/maintenance/NativeImport.h"

#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/helpers/Vocab.h"
#include "maintenance/import/YearMove.h"
#include "maintenance/import/VolumeRebuild.h"

#include <QElapsedTimer>
#include <QSet>
#include <QStringList>

namespace benchnative {

namespace {

using benchsupport::NativeDatabase;
using benchsupport::NativeStatement;

QStringList assignments(const QStringList &prefixes, const QString &value)
{
    QStringList sets;
    for (int n = 2; n <= 5; ++n)
        for (const QString &prefix : prefixes)
            sets << QStringLiteral("%1%2 = %3").arg(prefix).arg(n).arg(value);
    return sets;
}

// The import's year move as statements: the later years' rows that go deleted, then one UPDATE
// moving the years and blanking the later ones.
void moveYears(NativeDatabase &native, const QString &table, const importgen::YearRule &rule)
{
    using Later = importgen::YearRule::Later;
    const QString later = QStringLiteral(" WHERE ANUL <> 2019 AND ANUL <> 2020");
    if (rule.later == Later::Dropped)
        native.Run(QStringLiteral("DELETE FROM %1%2").arg(table, later));
    else if (rule.later == Later::KeptFirstRow)
        native.Run(QStringLiteral("DELETE FROM %1%2 AND COALESCE(RAND, 0) <> 1").arg(table, later));
    QStringList sets{QStringLiteral("ANUL = CASE WHEN ANUL = 2019 THEN 2020 ELSE ANUL + 6 END")};
    QVariantList values;
    for (const auto &[column, value] : rule.laterValues) {
        sets << QStringLiteral("%1 = CASE WHEN ANUL = 2019 THEN %1 ELSE ? END").arg(column);
        values << value;
    }
    native.Run(QStringLiteral("UPDATE %1 SET %2 WHERE ANUL <> 2020").arg(table, sets.join(QStringLiteral(", "))), values);
}

void rebuildVolumes(NativeDatabase &native, int perVolume)
{
    native.Exec(QStringLiteral("CREATE TEMP TABLE T (LOCALIT TEXT, TIPRA INTEGER, SIRUTA TEXT, VOLUM INTEGER, IDID INTEGER, "
                               "POZ INTEGER, STRADA TEXT, NR INTEGER, NRC TEXT)"));
    {
        NativeStatement positions(native.Handle(),
                                  QStringLiteral("SELECT V.LOCALIT, V.TIPRA, V.SIRUTA, V.VOLUM, I.IDID, I.POZ, I.STRADA1, "
                                                 "I.STRADA2, I.STRADA3, I.STRADA4, I.NR1, I.NR2, I.NR3, I.NR4 FROM Identificare I "
                                                 "LEFT JOIN Volume V ON V.IDVOL = I.IDVOL"));
        const QList<QVariantList> rows = positions.Rows();
        native.Exec(QStringLiteral("BEGIN"));
        NativeStatement insert(native.Handle(), QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariantList &row : rows) {
            QVariantList v = row.mid(0, 6);
            const qint64 type = row[1].toLongLong();
            const bool typed = type >= 1 && type <= 4;
            v << (typed ? row[int(5 + type)] : QVariant()) << importgen::HouseNumber(typed ? row[int(9 + type)].toString() : QString())
              << (typed ? row[int(9 + type)] : QVariant());
            insert.Run(v);
        }
        native.Exec(QStringLiteral("COMMIT"));
    }
    native.Run(QStringLiteral("DELETE FROM Volume"));
    NativeStatement ordered(native.Handle(), QStringLiteral("SELECT IDID, LOCALIT, TIPRA, SIRUTA FROM T ORDER BY LOCALIT, TIPRA, VOLUM, POZ"));
    const QList<QVariantList> rows = ordered.Rows();
    QList<importgen::PlacedRow> placed;
    for (const QVariantList &row : rows)
        placed.append({row[1].toString(), row[2].toLongLong()});
    const QList<importgen::Placement> places = importgen::PlaceInVolumes(placed, perVolume);
    native.Exec(QStringLiteral("CREATE TEMP TABLE P (IDID INTEGER, IDVOL INTEGER, POZ INTEGER)"));
    native.Exec(QStringLiteral("BEGIN"));
    NativeStatement addVolume(native.Handle(), QStringLiteral("INSERT INTO Volume (IDVOL, LOCALIT, TIPRA, SIRUTA, VOLUM, NRFILE) "
                                                              "VALUES (?, ?, ?, ?, ?, ?)"));
    NativeStatement place(native.Handle(), QStringLiteral("INSERT INTO P VALUES (?, ?, ?)"));
    qint64 volumeId = 0;
    for (int i = 0; i < places.size(); ++i) {
        if (places[i].newVolume)
            addVolume.Run({++volumeId, rows[i][1], rows[i][2], rows[i][3], places[i].volume, perVolume});
        place.Run({rows[i][0], volumeId, places[i].position});
    }
    native.Exec(QStringLiteral("COMMIT"));
    native.Run(QStringLiteral("UPDATE Identificare AS I SET IDVOL = P.IDVOL, POZ = P.POZ FROM P WHERE P.IDID = I.IDID"));
}

} // namespace

double RunImportStatements(const QString &file, int perVolume)
{
    NativeDatabase native(file);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"));
    QSet<QString> present;
    {
        NativeStatement tables(native.Handle(), QStringLiteral("SELECT UPPER(name) FROM sqlite_master WHERE type = 'table'"));
        for (const QVariantList &row : tables.Rows())
            present.insert(row[0].toString());
    }
    QElapsedTimer t;
    t.start();
    native.Run(QStringLiteral("DELETE FROM Log"));
    for (const QString &table : importgen::YearTables())
        if (present.contains(table.toUpper()))
            moveYears(native, table, importgen::YearRuleOf(table));
    native.Run(QStringLiteral("UPDATE Cap11 SET SUPRAF1 = SUPRAF5, TIP1 = TIP5, ANULT1 = ANULT5"));
    native.Exec(QStringLiteral("CREATE TEMP TABLE A (IDID INTEGER)"));
    native.Run(QStringLiteral("INSERT INTO A SELECT IDID FROM Identificare WHERE ANULAT = ?"), {QStringLiteral("DA")});
    for (const QString &table : TableNames().mid(1, 26))
        if (present.contains(table.toUpper()))
            native.Run(QStringLiteral("DELETE FROM %1 WHERE IDID IN (SELECT IDID FROM A)").arg(table));
    native.Run(QStringLiteral("DELETE FROM Cap11 WHERE COALESCE(SUPRAF1, 0) = 0"));
    native.Run(QStringLiteral("UPDATE Cap11 SET %1")
                   .arg((assignments({QStringLiteral("SUPRAF"), QStringLiteral("ANULT")}, QStringLiteral("0"))
                         + assignments({QStringLiteral("TIP")}, QStringLiteral("NULL")))
                            .join(QStringLiteral(", "))));
    rebuildVolumes(native, perVolume);
    QStringList sets;
    for (int n = 1; n <= 72; ++n)
        sets << QStringLiteral("SEMI%1 = SEMII%1, SEMII%1 = 0").arg(n);
    native.Run(QStringLiteral("UPDATE Cap7 SET %1 WHERE ANUL = 2020").arg(sets.join(QStringLiteral(", "))));
    return benchsupport::Ms(t);
}

} // namespace benchnative
