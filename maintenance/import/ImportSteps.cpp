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
#include <QHash>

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

// The chapter cells that start at 0 in the later years, by table (upper case).
QHash<QString, QStringList> laterYearCells()
{
    auto cells = [](std::initializer_list<const char *> families, int rows) {
        QStringList names;
        for (int n = 1; n <= rows; ++n)
            for (const char *family : families)
                names << QLatin1String(family) + QString::number(n);
        return names;
    };
    return {
        {QStringLiteral("CAP2A"), cells({"TOT", "LOC", "ALTE", "INTRA", "EXTRA"}, 18)},
        {QStringLiteral("CAP3"), cells({"S"}, 17)},
        {QStringLiteral("CAP4A"), cells({"S"}, 181)},
        {QStringLiteral("CAP4A1"), cells({"S"}, 25)},
        {QStringLiteral("CAP4B1"), cells({"S"}, 23)},
        {QStringLiteral("CAP4B2"), cells({"S"}, 24)},
        {QStringLiteral("CAP4C"), cells({"S"}, 27)},
        {QStringLiteral("CAP5A"), cells({"T", "R"}, 14)},
        {QStringLiteral("CAP5B"), cells({"S", "N"}, 27)},
        {QStringLiteral("CAP5C"), cells({"S"}, 5)},
        {QStringLiteral("CAP5D"), cells({"S"}, 14)},
        {QStringLiteral("CAP6"), cells({"S"}, 25)},
        {QStringLiteral("CAP7"), cells({"SEMI", "SEMII"}, 121)},
        {QStringLiteral("CAP8"), cells({"SEMI", "SEMII"}, 85)},
        {QStringLiteral("CAP9"), cells({"N"}, 61)},
        {QStringLiteral("CAP10A"), cells({"S", "C"}, 11)},
        {QStringLiteral("CAP10B"), cells({"TS", "TC", "AZS", "AZC", "FOS", "FOC", "POS", "POC"}, 20)},
    };
}

// What a column of a moved row becomes: its own value in 2019's row, blank in the later years'.
QString keptIn2019(const QString &column, const QString &blank)
{
    return QStringLiteral("%1 = CASE WHEN ANUL = 2019 THEN %1 ELSE %2 END").arg(column, blank);
}

const QString kNewYear = QStringLiteral("ANUL = CASE WHEN ANUL = 2019 THEN 2020 ELSE ANUL + 6 END");
// The rows of the old later years, which the move makes the new later years.
const QString kOldLaterYears = QStringLiteral(" WHERE ANUL <> 2019 AND ANUL <> 2020");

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
        // Each table's later years are blanked in the pass that moves its years: a pass over
        // every row of a table is what the conversion costs.
        say(QStringLiteral("Schimb anii..."));
        const QHash<QString, QStringList> cells = laterYearCells();
        for (const QString &table : yearTables()) {
            if (present(table)) {
                say(QStringLiteral("Schimb anii in ") + table);
                moveYears(table, cells.value(table.toUpper()));
            }
            step();
        }
        if (present(QStringLiteral("Cap11")))
            db_.execute(QStringLiteral("UPDATE %1 SET SUPRAF1 = SUPRAF5, TIP1 = TIP5, ANULT1 = ANULT5").arg(table(QStringLiteral("Cap11"))));
        removeAnnulled();
        blankLaterBuildings();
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

    // The years of one table moved and its later years blanked: the members other than the
    // head and the parcels and their files of those years go, the head keeps no name, and the
    // chapter cells start at 0.
    void moveYears(const QString &name, const QStringList &zeroed)
    {
        const QString t = table(name);
        const QString upper = name.toUpper();
        if (upper == u"CAP1") {
            db_.execute(QStringLiteral("DELETE FROM %1%2 AND COALESCE(RAND, 0) <> 1").arg(t, kOldLaterYears));
            QStringList sets{kNewYear, keptIn2019(QStringLiteral("DECEDAT"), QStringLiteral(":NU")),
                             keptIn2019(QStringLiteral("CODSEX"), QStringLiteral("'1'")),
                             keptIn2019(QStringLiteral("COD"), QStringLiteral("'1'"))};
            for (const char *column : {"NUME", "INIT", "PRENUME", "CNP", "MENTIUNI"})
                sets << keptIn2019(QLatin1String(column), QStringLiteral("NULL"));
            db_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ANUL <> 2020").arg(t, sets.join(QStringLiteral(", "))),
                        QVariantMap{{QStringLiteral("NU"), hs::No}});
        } else if (upper == u"CAP2B" || upper == u"FISIERE") {
            db_.execute(QStringLiteral("DELETE FROM %1%2").arg(t, kOldLaterYears));
            ShiftYears(db_, file(name));
        } else if (!zeroed.isEmpty()) {
            QStringList sets{kNewYear};
            for (const QString &column : zeroed)
                sets << keptIn2019(column, QStringLiteral("0"));
            db_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ANUL <> 2020").arg(t, sets.join(QStringLiteral(", "))));
        } else {
            ShiftYears(db_, file(name));
        }
    }

    void blankLaterBuildings()
    {
        say(QStringLiteral("Sterg anii 2021..2024"));
        if (!present(QStringLiteral("Cap11")))
            return;
        const QString cap11 = table(QStringLiteral("Cap11"));
        // A blank area is no area.
        db_.execute(QStringLiteral("DELETE FROM %1 WHERE COALESCE(SUPRAF1, 0) = 0").arg(cap11));
        QStringList sets = assignments({QStringLiteral("SUPRAF"), QStringLiteral("ANULT")}, 2, 5, QStringLiteral("0"));
        sets += assignments({QStringLiteral("TIP")}, 2, 5, QStringLiteral("NULL"));
        db_.execute(QStringLiteral("UPDATE %1 SET %2").arg(cap11, sets.join(QStringLiteral(", "))));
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
