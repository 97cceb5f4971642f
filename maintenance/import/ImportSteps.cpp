#include "maintenance/import/ImportSteps.h"

#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "maintenance/import/VolumeRebuild.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"

#include <QFile>

namespace importgen {

namespace hs = settings::halmexset;

namespace {

// The tables whose register years move, in the order they are moved.
const QStringList &yearTables()
{
    static const QStringList tables = {
        QStringLiteral("Cap1"),   QStringLiteral("Cap2a"),  QStringLiteral("Cap2b"),  QStringLiteral("Fisiere"),
        QStringLiteral("Cap3"),   QStringLiteral("Cap4a"),  QStringLiteral("Cap4a1"), QStringLiteral("Cap4b1"),
        QStringLiteral("Cap4b2"), QStringLiteral("Cap4c"),  QStringLiteral("Cap5a"),  QStringLiteral("Cap5b"),
        QStringLiteral("Cap5c"),  QStringLiteral("Cap5d"),  QStringLiteral("Cap6"),   QStringLiteral("Cap7"),
        QStringLiteral("Cap8"),   QStringLiteral("Cap9"),   QStringLiteral("Cap10a"), QStringLiteral("Cap10b"),
    };
    return tables;
}

// "P<from> = value, ..., P<to> = value" for each prefix.
QStringList assignments(const QStringList &prefixes, int from, int to, const QString &value)
{
    QStringList sets;
    for (int n = from; n <= to; ++n)
        for (const QString &prefix : prefixes)
            sets << QStringLiteral("%1%2 = %3").arg(prefix).arg(n).arg(value);
    return sets;
}

QStringList prefixes(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QLatin1String(name);
    return list;
}

// The later years' chapter cells set to 0, table by table.
struct ZeroedCells {
    const char *table;
    QStringList sets;
};

QList<ZeroedCells> laterYearCells()
{
    const QString zero = QStringLiteral("0");
    auto cells = [&](std::initializer_list<const char *> families, int rows) {
        return assignments(prefixes(families), 1, rows, zero);
    };
    return {
        {"Cap2a", cells({"TOT", "LOC", "ALTE", "INTRA", "EXTRA"}, 18)},
        {"Cap3", cells({"S"}, 17)},
        {"Cap4A", cells({"S"}, 181)},
        {"Cap4A1", cells({"S"}, 25)},
        {"Cap4B1", cells({"S"}, 23)},
        {"Cap4B2", cells({"S"}, 24)},
        {"Cap4C", cells({"S"}, 27)},
        {"Cap5A", cells({"T", "R"}, 14)},
        {"Cap5B", cells({"S", "N"}, 27)},
        {"Cap5C", cells({"S"}, 5)},
        {"Cap5D", cells({"S"}, 14)},
        {"Cap6", cells({"S"}, 25)},
        {"Cap7", cells({"SEMI", "SEMII"}, 121)},
        {"Cap8", cells({"SEMI", "SEMII"}, 85)},
        {"Cap9", cells({"N"}, 61)},
        {"Cap10A", cells({"S", "C"}, 11)},
        {"Cap10B", cells({"TS", "TC", "AZS", "AZC", "FOS", "FOC", "POS", "POC"}, 20)},
    };
}

class Conversion {
public:
    Conversion(const reg::RegisterContext &context, const ImportOptions &options, const ImportProgress &progress)
        : context_(context), db_(context.Database(QStringLiteral("Preluare date"))), options_(options), progress_(progress)
    {
    }

    void run()
    {
        if (progress_.restart)
            progress_.restart(int(yearTables().size()) + 26);
        emptyLog();
        say(QStringLiteral("Schimb anii..."));
        for (const QString &table : yearTables()) {
            if (present(table)) {
                say(QStringLiteral("Schimb anii in ") + table);
                ShiftYears(db_, file(table));
            }
            step();
        }
        if (present(QStringLiteral("Cap11")))
            db_.execute(QStringLiteral("UPDATE %1 SET SUPRAF1 = SUPRAF5, TIP1 = TIP5, ANULT1 = ANULT5").arg(table(QStringLiteral("Cap11"))));
        removeAnnulled();
        blankLaterYears();
        if (options_.reorder)
            rebuildVolumes();
        if (present(QStringLiteral("Cap7"))) {
            QStringList sets;
            for (int n = 1; n <= 72; ++n)
                sets << QStringLiteral("SEMI%1 = SEMII%1, SEMII%1 = 0").arg(n);
            db_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ANUL = 2020").arg(table(QStringLiteral("Cap7")), sets.join(QStringLiteral(", "))));
        }
        // The next start packs every table and opens the year list on 2020.
        context_.WriteSettingNumber(hs::Const, hs::LastPack, Currency());
        context_.WriteSetting(hs::Const, hs::Anul, QStringLiteral("0"));
        context_.WriteLog({}, QStringLiteral("S-au importat datele din 2019."));
    }

private:
    QString file(const QString &name) const { return schema::tableFile(context_.DataFolder, name); }
    QString table(const QString &name) const { return sql::table(file(name)); }
    bool present(const QString &name) const { return dbf::tableExists(file(name)); }
    void say(const QString &text) const
    {
        if (progress_.text)
            progress_.text(text);
    }
    void step() const
    {
        if (progress_.step)
            progress_.step();
    }

    void emptyLog()
    {
        if (present(QStringLiteral("Log")))
            db_.execute(QStringLiteral("DELETE FROM %1").arg(table(QStringLiteral("Log"))));
    }

    // A table of the temp folder, dropped however the step ends.
    struct WorkTable {
        sql::Database &db;
        QString path;
        ~WorkTable()
        {
            try {
                db.execute(QStringLiteral("DROP TABLE %1").arg(sql::table(path)));
            } catch (const platform::Error &) {
            }
            QFile::remove(path);
        }
    };

    QString workTableName(const QString &prefix) const
    {
        const QString path = context_.TempFileName(prefix, QStringLiteral(".dbf"));
        if (path.isEmpty())
            throw platform::Error(QStringLiteral("Nu pot scrie pe harddisk!"));
        return path;
    }

    void removeAnnulled()
    {
        say(QStringLiteral("Sterg pozitiile anulate..."));
        const WorkTable annulled{db_, workTableName(QStringLiteral("tmp"))};
        db_.execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0))").arg(sql::table(annulled.path)));
        db_.execute(QStringLiteral("INSERT INTO %1 (IDID) SELECT IDID FROM %2 WHERE ANULAT = :DA")
                        .arg(sql::table(annulled.path), table(QStringLiteral("Identificare"))),
                    QVariantMap{{QStringLiteral("DA"), hs::Yes}});
        for (const QString &name : TableNames().mid(1, 26)) {
            if (present(name)) {
                try {
                    db_.execute(QStringLiteral("DELETE FROM %1 WHERE IDID IN (SELECT IDID FROM %2)")
                                    .arg(table(name), sql::table(annulled.path)));
                } catch (const platform::Error &) {
                    // A table of another shape keeps its rows; the others are still cleared.
                }
            }
            step();
        }
    }

    void blankLaterYears()
    {
        say(QStringLiteral("Sterg anii 2021..2024"));
        const QString later = QStringLiteral(" WHERE ANUL <> 2020");
        if (present(QStringLiteral("Cap1"))) {
            const QString cap1 = table(QStringLiteral("Cap1"));
            db_.execute(QStringLiteral("DELETE FROM %1%2 AND COALESCE(RAND, 0) <> 1").arg(cap1, later));
            db_.execute(QStringLiteral("UPDATE %1 SET DECEDAT = :NU, NUME = NULL, INIT = NULL, PRENUME = NULL, CNP = NULL, "
                                       "MENTIUNI = NULL, CODSEX = '1', COD = '1'%2")
                            .arg(cap1, later),
                        QVariantMap{{QStringLiteral("NU"), hs::No}});
        }
        for (const char *name : {"Cap2b", "Fisiere"})
            if (present(QLatin1String(name)))
                db_.execute(QStringLiteral("DELETE FROM %1%2").arg(table(QLatin1String(name)), later));
        for (const ZeroedCells &cells : laterYearCells())
            if (present(QLatin1String(cells.table)))
                db_.execute(QStringLiteral("UPDATE %1 SET %2%3").arg(table(QLatin1String(cells.table)), cells.sets.join(QStringLiteral(", ")), later));
        if (present(QStringLiteral("Cap11"))) {
            const QString cap11 = table(QStringLiteral("Cap11"));
            // A blank area is no area.
            db_.execute(QStringLiteral("DELETE FROM %1 WHERE COALESCE(SUPRAF1, 0) = 0").arg(cap11));
            QStringList sets = assignments({QStringLiteral("SUPRAF"), QStringLiteral("ANULT")}, 2, 5, QStringLiteral("0"));
            sets += assignments({QStringLiteral("TIP")}, 2, 5, QStringLiteral("NULL"));
            db_.execute(QStringLiteral("UPDATE %1 SET %2").arg(cap11, sets.join(QStringLiteral(", "))));
        }
    }

    void rebuildVolumes()
    {
        say(QStringLiteral("Ordonez pozitiile..."));
        const WorkTable order{db_, workTableName(QStringLiteral("TMP"))};
        const QString tmp = sql::table(order.path);
        db_.execute(QStringLiteral("CREATE TABLE %1 (LOCALIT CHAR(40), TIPRA DECIMAL(6,0), SIRUTA CHAR(8), VOLUM DECIMAL(6,0), "
                                   "IDID DECIMAL(10,0), POZ DECIMAL(6,0), STRADA1 CHAR(32), STRADA2 CHAR(32), "
                                   "STRADA3 CHAR(32), STRADA4 CHAR(32), NR1 CHAR(32), NR2 CHAR(32), NR3 CHAR(32), "
                                   "NR4 CHAR(32), STRADA CHAR(32), NR DECIMAL(10,0), NRC CHAR(32))")
                        .arg(tmp));
        const QString identificare = table(QStringLiteral("Identificare"));
        const QString volume = table(QStringLiteral("Volume"));
        {
            sql::Dataset positions = db_.select(
                QStringLiteral("SELECT V.LOCALIT, V.TIPRA, V.SIRUTA, V.VOLUM, I.IDID, I.POZ, I.STRADA1, I.STRADA2, I.STRADA3, "
                               "I.STRADA4, I.NR1, I.NR2, I.NR3, I.NR4 FROM %1 I LEFT JOIN %2 V ON V.IDVOL = I.IDVOL")
                    .arg(identificare, volume));
            if (progress_.restart)
                progress_.restart(positions.recordCount());
            sql::Batch batch(db_);
            sql::Transaction transaction(db_);
            sql::Query insert(db_, QStringLiteral("INSERT INTO %1 (LOCALIT, TIPRA, SIRUTA, VOLUM, IDID, POZ, STRADA1, STRADA2, "
                                                  "STRADA3, STRADA4, NR1, NR2, NR3, NR4, STRADA, NR, NRC) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .arg(tmp));
            for (positions.first(); !positions.eof(); positions.next()) {
                insert.clearBindings();
                for (int i = 0; i < 14; ++i)
                    insert.addBindValue(positions.value(i));
                // The street and number of the address group of the position's register type.
                const qint64 type = positions.value(1).toLongLong();
                const bool typed = type >= 1 && type <= 4;
                const QString number = typed ? positions.value(int(9 + type)).toString() : QString();
                insert.addBindValue(typed ? positions.value(int(5 + type)) : QVariant());
                insert.addBindValue(HouseNumber(number));
                insert.addBindValue(typed ? positions.value(int(9 + type)) : QVariant());
                insert.exec();
                step();
            }
            transaction.commit();
        }

        db_.execute(QStringLiteral("DELETE FROM %1").arg(volume));
        context_.SetId(QStringLiteral("IDVOL"), Currency::fromInt(1));
        say(QStringLiteral("Refac volumele..."));
        sql::Dataset ordered = db_.select(
            QStringLiteral("SELECT IDID, LOCALIT, TIPRA, SIRUTA FROM %1 ORDER BY %2")
                .arg(tmp, options_.criterion == 1 ? QStringLiteral("LOCALIT, TIPRA, STRADA, NR, NRC")
                                                  : QStringLiteral("LOCALIT, TIPRA, VOLUM, POZ")));
        QList<PlacedRow> rows;
        rows.reserve(ordered.recordCount());
        for (ordered.first(); !ordered.eof(); ordered.next())
            rows.append({ordered.value(1).toString(), ordered.value(2).toLongLong()});
        const QList<Placement> placed = PlaceInVolumes(rows, options_.perVolume);

        // The new places go into a table of their own and then into Identificare in one
        // statement: one update per position would cost a look-up each.
        const WorkTable places{db_, workTableName(QStringLiteral("LOC"))};
        const QString placesTable = sql::table(places.path);
        db_.execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), IDVOL DECIMAL(10,0), POZ DECIMAL(6,0))").arg(placesTable));
        {
            sql::Batch batch(db_);
            sql::Transaction transaction(db_);
            sql::Query addVolume(db_, QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, SIRUTA, VOLUM, NRFILE) "
                                                     "VALUES (?, ?, ?, ?, ?, ?)")
                                          .arg(volume));
            sql::Query place(db_, QStringLiteral("INSERT INTO %1 (IDID, IDVOL, POZ) VALUES (?, ?, ?)").arg(placesTable));
            qint64 volumeId = 0;
            ordered.first();
            for (const Placement &p : placed) {
                if (p.newVolume) {
                    volumeId = context_.NextId(QStringLiteral("IDVOL")).whole();
                    addVolume.clearBindings();
                    for (const QVariant &v : QVariantList{volumeId, ordered.value(1), ordered.value(2), ordered.value(3), p.volume,
                                                          options_.perVolume})
                        addVolume.addBindValue(v);
                    addVolume.exec();
                }
                place.clearBindings();
                place.addBindValue(ordered.value(0));
                place.addBindValue(volumeId);
                place.addBindValue(p.position);
                place.exec();
                ordered.next();
            }
            transaction.commit();
        }
        db_.execute(QStringLiteral("UPDATE %1 SET IDVOL = (SELECT P.IDVOL FROM %2 P WHERE P.IDID = %1.IDID), "
                                   "POZ = (SELECT P.POZ FROM %2 P WHERE P.IDID = %1.IDID)")
                        .arg(identificare, placesTable));
    }

    const reg::RegisterContext &context_;
    sql::Database &db_;
    const ImportOptions &options_;
    const ImportProgress &progress_;
};

} // namespace

void ShiftYears(sql::Database &db, const QString &tableFile)
{
    const QString name = sql::table(tableFile);
    db.execute(QStringLiteral("UPDATE %1 SET ANUL = 2020 WHERE ANUL = 2019").arg(name));
    db.execute(QStringLiteral("UPDATE %1 SET ANUL = ANUL + 6 WHERE ANUL <> 2020").arg(name));
}

void ConvertOldData(const reg::RegisterContext &context, const ImportOptions &options, const ImportProgress &progress)
{
    Conversion(context, options, progress).run();
}

} // namespace importgen
