/*
 * Converts the previous generation's tables where they lie, in the data folder of the context it
 * gets. Years are moved first; buildings, annulled positions, volumes and chapter 7 follow in a
 * fixed order, since later steps read what earlier ones wrote. SQL statements alternate with
 * direct rewrites of the table files, and the database releases a file before each such rewrite.
 * No transaction spans the steps: a failure halfway leaves some tables converted, so the folder
 * must be a copy that can be thrown away.
 */
#include "maintenance/import/ImportSteps.h"

#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/settings/RegisterSettings.h"
#include "maintenance/import/InPlace.h"
#include "maintenance/import/VolumeRebuild.h"
#include "maintenance/import/YearMove.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/sql/Database.h"

#include <QHash>
#include <QSet>

namespace importgen {

namespace hs = settings::halmexset;

namespace {

// "P<from> = value, ..., P<to> = value" for each prefix.
QStringList assignments(const QStringList &prefixes, int from, int to, const QString &value)
{
    QStringList sets;
    // Grouped by number: SUPRAF and ANULT from 2 to 5 with "0" give SUPRAF2 = 0, ANULT2 = 0,
    // SUPRAF3 = 0 and so on, eight in all. The value goes in as SQL text, so it can be NULL too.
    for (int n = from; n <= to; ++n)
        for (const QString &prefix : prefixes)
            sets << QStringLiteral("%1%2 = %3").arg(prefix).arg(n).arg(value);
    return sets;
}

class Conversion {
public:
    Conversion(const reg::RegisterContext &context, const ImportOptions &options, const ImportProgress &progress)
        : context_(context), db_(context.Database(QStringLiteral("Preluare date"))), options_(options), progress_(progress)
    {
    }

    void run()
    {
        // One step per year table and one per table of removeAnnulled(). Both loops call step()
        // for absent tables too, so the count holds whatever the folder contains. rebuildVolumes()
        // restarts the count for its own positions.
        if (progress_.restart)
            progress_.restart(int(YearTables().size()) + 26);
        emptyLog();
        // Each table's later years are blanked in the pass that moves its years: a pass over
        // every record of a table is what the conversion costs.
        say(QStringLiteral("Schimb anii..."));
        for (const QString &table : YearTables()) {
            if (present(table)) {
                say(QStringLiteral("Schimb anii in ") + table);
                moveYears(table);
            }
            step();
        }
        // Has to run before blankLaterBuildings(), which zeroes slot 5 and drops rows by SUPRAF1.
        // With SUPRAF1 80 and SUPRAF5 120, the building goes on with 120.
        if (present(QStringLiteral("Cap11")))
            db_.execute(QStringLiteral("UPDATE %1 SET SUPRAF1 = SUPRAF5, TIP1 = TIP5, ANULT1 = ANULT5").arg(table(QStringLiteral("Cap11"))));
        removeAnnulled();
        blankLaterBuildings();
        if (options_.reorder)
            rebuildVolumes();
        if (present(QStringLiteral("Cap7")))
            moveSecondSemester();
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

    // A table of the connection's own (no file: the conversion's work rows need no store of
    // their own), made empty and dropped however the step ends.
    class WorkTable {
    public:
        WorkTable(sql::Database &db, const QString &name, const QString &columns) : db_(db), name_(QStringLiteral("temp.") + name)
        {
            // A table of this name left on the connection would make the CREATE fail.
            db_.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name_));
            db_.execute(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(name_, columns));
        }
        ~WorkTable()
        {
            // An exception that leaves a destructor ends the program, so a failed drop is
            // swallowed.
            try {
                db_.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name_));
            } catch (const platform::Error &) {
                // Gone with the connection at the latest.
            }
        }
        // A copy would drop the table while the original still uses it.
        WorkTable(const WorkTable &) = delete;
        WorkTable &operator=(const WorkTable &) = delete;
        const QString &name() const { return name_; }

    private:
        sql::Database &db_;
        QString name_;
    };

    void removeAnnulled()
    {
        say(QStringLiteral("Sterg pozitiile anulate..."));
        // The ids are collected in full before any table is cleared, so the order of the tables
        // doesn't matter.
        QSet<qint64> annulled;
        sql::Dataset rows = db_.select(QStringLiteral("SELECT IDID FROM %1 WHERE ANULAT = :DA").arg(table(QStringLiteral("Identificare"))),
                                       QVariantMap{{QStringLiteral("DA"), hs::Yes}});
        for (rows.first(); !rows.eof(); rows.next())
            if (!rows.value(0).isNull())
                annulled.insert(rows.value(0).toLongLong());
        // Skips the first name and takes up to 26 after it, the number run() adds to the progress
        // total.
        for (const QString &name : TableNames().mid(1, 26)) {
            if (!annulled.isEmpty() && present(name)) {
                try {
                    removeRows(name, annulled);
                } catch (const platform::Error &) {
                    // A table of another shape keeps its rows; the others are still cleared.
                }
            }
            step();
        }
    }

    // Drops the records whose IDID is in the set. A record with a null IDID stays, and a table
    // without that column is left as it is.
    void removeRows(const QString &name, const QSet<qint64> &positions)
    {
        db_.release(file(name));
        InPlaceTable t(file(name));
        const int idid = t.findColumn(QStringLiteral("IDID"));
        if (idid < 0)
            return;
        t.rewrite([&](QByteArray &record) {
            const QVariant id = t.decode(record.constData(), idid);
            return id.isNull() || !positions.contains(id.toLongLong());
        });
    }

    // In 2020 rows 1 to 72 of chapter 7 take the second semester as their first.
    void moveSecondSemester()
    {
        const QString cap7 = file(QStringLiteral("Cap7"));
        db_.release(cap7);
        InPlaceTable t(cap7);
        const int year = t.column(QStringLiteral("ANUL"));
        QList<std::pair<int, int>> semesters;
        // Only the SEMII columns get a value. The encoded record is a source of zeros in stored
        // form, made once and copied from for each record.
        QVariantList zeros(t.columnCount());
        for (int n = 1; n <= 72; ++n) {
            semesters.append({t.column(QStringLiteral("SEMI%1").arg(n)), t.column(QStringLiteral("SEMII%1").arg(n))});
            zeros[semesters.last().second] = qint64(0);
        }
        const QByteArray zero = t.encode(zeros);
        t.rewrite([&](QByteArray &record) {
            // Compares ANUL as the year pass left it, so this step has to come after moveYears().
            const QVariant stored = t.decode(record.constData(), year);
            if (stored.isNull() || stored.toLongLong() != 2020)
                return true;
            // The order matters: with SEMI1 3 and SEMII1 8 the record ends as 8 and 0, while
            // zeroing first would lose the 8. A second run over the same table would leave 0 in
            // both.
            for (const auto &[first, second] : std::as_const(semesters)) {
                t.move(record, first, second);
                t.copy(record, second, zero);
            }
            return true;
        });
    }

    void moveYears(const QString &name)
    {
        // The pass writes the file itself: the database lets go of what it keeps of it first.
        db_.release(file(name));
        MoveYears(file(name), YearRuleOf(name));
    }

    // Relies on slot 1 already holding the values of slot 5. A building whose SUPRAF1 is then 0 or
    // null is deleted, whatever area its other slots hold.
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

    // Sorts the positions in a work table, empties Volume, cuts the sorted list into volumes and
    // writes the new IDVOL and POZ back to Identificare. Once Volume is emptied, its localities
    // and types survive only in the work table, so the order of these parts is fixed.
    void rebuildVolumes()
    {
        say(QStringLiteral("Ordonez pozitiile..."));
        // The texts order as the register's columns do.
        const WorkTable order(db_, QStringLiteral("ImportOrder"),
                              QStringLiteral("LOCALIT TEXT COLLATE RO, TIPRA INTEGER, SIRUTA TEXT, VOLUM INTEGER, IDID INTEGER, "
                                             "POZ INTEGER, STRADA TEXT COLLATE RO, NR INTEGER, NRC TEXT COLLATE RO"));
        const QString tmp = order.name();
        const QString identificare = table(QStringLiteral("Identificare"));
        const QString volume = table(QStringLiteral("Volume"));
        {
            // The LEFT JOIN keeps a position whose volume is missing; its locality, type and
            // volume are then null.
            sql::Dataset positions = db_.select(
                QStringLiteral("SELECT V.LOCALIT, V.TIPRA, V.SIRUTA, V.VOLUM, I.IDID, I.POZ, I.STRADA1, I.STRADA2, I.STRADA3, "
                               "I.STRADA4, I.NR1, I.NR2, I.NR3, I.NR4 FROM %1 I LEFT JOIN %2 V ON V.IDVOL = I.IDVOL")
                    .arg(identificare, volume));
            if (progress_.restart)
                progress_.restart(positions.recordCount());
            sql::Transaction transaction(db_);
            sql::Query insert(db_, QStringLiteral("INSERT INTO %1 (LOCALIT, TIPRA, SIRUTA, VOLUM, IDID, POZ, STRADA, NR, NRC) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .arg(tmp));
            for (positions.first(); !positions.eof(); positions.next()) {
                insert.clearBindings();
                // The first six columns go over unchanged. The streets follow at 6 to 9 and the
                // numbers at 10 to 13, so type 3 takes 5 + 3 = 8, STRADA3, and 9 + 3 = 12, NR3.
                for (int i = 0; i < 6; ++i)
                    insert.addBindValue(positions.value(i));
                // The street and number of the address group of the position's register type.
                const qint64 type = positions.value(1).toLongLong();
                // A null type converts to 0 and fails this test, so a position without a volume
                // gets a null street and NRC.
                const bool typed = type >= 1 && type <= 4;
                const QString number = typed ? positions.value(int(9 + type)).toString() : QString();
                insert.addBindValue(typed ? positions.value(int(5 + type)) : QVariant());
                // NR sorts as a whole number, putting 9 before 10, where text would put 10 first;
                // NRC then orders entries that share a NR.
                insert.addBindValue(HouseNumber(number));
                insert.addBindValue(typed ? positions.value(int(9 + type)) : QVariant());
                insert.exec();
                step();
            }
            transaction.commit();
        }

        db_.execute(QStringLiteral("DELETE FROM %1").arg(volume));
        say(QStringLiteral("Refac volumele..."));
        // Criterion 1 sorts by address; any other value keeps the old order of volumes and
        // positions. LOCALIT and TIPRA lead in both, so positions of one locality and type reach
        // PlaceInVolumes together.
        sql::Dataset ordered = db_.select(
            QStringLiteral("SELECT IDID, LOCALIT, TIPRA, SIRUTA FROM %1 ORDER BY %2")
                .arg(tmp, options_.criterion == 1 ? QStringLiteral("LOCALIT, TIPRA, STRADA, NR, NRC")
                                                  : QStringLiteral("LOCALIT, TIPRA, VOLUM, POZ")));
        QList<PlacedRow> rows;
        rows.reserve(ordered.recordCount());
        for (ordered.first(); !ordered.eof(); ordered.next())
            rows.append({ordered.value(1).toString(), ordered.value(2).toLongLong()});
        // The loop below needs one placement per row, in row order, since it steps through both
        // side by side.
        const QList<Placement> placed = PlaceInVolumes(rows, options_.perVolume);

        // The new places go into Identificare in one pass over its records: one update per
        // position would cost a look-up each.
        QHash<qint64, std::pair<qint64, int>> places; // IDID: new IDVOL and POZ
        qint64 volumeId = 0;
        {
            sql::Batch batch(db_);
            sql::Transaction transaction(db_);
            sql::Query addVolume(db_, QStringLiteral("INSERT INTO %1 (IDVOL, LOCALIT, TIPRA, SIRUTA, VOLUM, NRFILE) "
                                                     "VALUES (?, ?, ?, ?, ?, ?)")
                                          .arg(volume));
            ordered.first();
            for (const Placement &p : placed) {
                // The volume takes its locality, type and SIRUTA from the position that opens it.
                // The first placement must open one, since volumeId is 0 until then.
                if (p.newVolume) {
                    ++volumeId;
                    addVolume.clearBindings();
                    for (const QVariant &v : QVariantList{volumeId, ordered.value(1), ordered.value(2), ordered.value(3), p.volume,
                                                          options_.perVolume})
                        addVolume.addBindValue(v);
                    addVolume.exec();
                }
                // A position whose id another shares keeps the first place, as a look-up found it.
                const QVariant id = ordered.value(0);
                if (!id.isNull() && !places.contains(id.toLongLong()))
                    places.insert(id.toLongLong(), {volumeId, p.position});
                // Advances for ids that were passed over too, or the later placements would meet
                // the wrong positions.
                ordered.next();
            }
            transaction.commit();
        }
        // The volumes are numbered from 1 in the working copy, whose counters nobody else takes
        // from: one write of the counter, not a locked take per volume.
        context_.SetId(QStringLiteral("IDVOL"), Currency::fromInt(volumeId + 1));
        db_.release(file(QStringLiteral("Identificare")));
        InPlaceTable positions(file(QStringLiteral("Identificare")));
        const int idid = positions.column(QStringLiteral("IDID")), idvol = positions.column(QStringLiteral("IDVOL")),
                  poz = positions.column(QStringLiteral("POZ"));
        // A record with a null IDID isn't looked up and keeps its values; the callback returns
        // true throughout, so no record is dropped here.
        positions.rewrite([&](QByteArray &record) {
            const QVariant id = positions.decode(record.constData(), idid);
            const auto it = id.isNull() ? places.constEnd() : places.constFind(id.toLongLong());
            if (it != places.constEnd()) {
                positions.put(record, idvol, it->first);
                positions.put(record, poz, it->second);
            }
            return true;
        });
    }

    const reg::RegisterContext &context_;
    sql::Database &db_;
    const ImportOptions &options_;
    const ImportProgress &progress_;
};

} // namespace

void ConvertOldData(const reg::RegisterContext &context, const ImportOptions &options, const ImportProgress &progress)
{
    Conversion(context, options, progress).run();
}

} // namespace importgen
