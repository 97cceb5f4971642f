// Native SQLite doing what the editor's actions do, statement for statement: the chapter-7 row
// updated whole with its log row; a position's rows inserted in (and deleted from) every table,
// its log row first on delete; a contract's two rows; a parcel given the target's largest code + 1
// with its photo rows. synchronous=FULL: each commit is flushed, as ours flushes its redo log.
#include "bench/workstations/NativeWorkstation.h"

#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "core/helpers/Vocab.h"
#include "platform/dbf/Files.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace workstations {

namespace {

// Takes the name from the file found, not from the word passed in. CopyToNative also names its
// tables after the file, so the two agree.
QString nameIn(const QString &data, const QString &table)
{
    return QFileInfo(dbf::findFile(QDir(data).filePath(table + QStringLiteral(".dbf")))).completeBaseName();
}

// Reads the first column of the result as whole numbers; further columns would be ignored.
QList<qint64> wholeColumn(benchsupport::NativeDatabase &db, const QString &statement, const QVariantList &values)
{
    benchsupport::NativeStatement st(db.Handle(), statement);
    for (int i = 0; i < values.size(); ++i)
        st.Bind(i + 1, values[i]);
    QList<qint64> out;
    while (st.Step())
        out.append(sqlite3_column_int64(st.Handle(), 0));
    return out;
}

// Field 1 of each table_info row is the column's name, and the rows come in table order. An
// unknown table gives an empty list, not an error.
QStringList columnsOf(benchsupport::NativeDatabase &db, const QString &table)
{
    benchsupport::NativeStatement st(db.Handle(), QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList out;
    while (st.Step())
        out.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.Handle(), 1))));
    return out;
}

} // namespace

NativeTables NativeTablesOf(const QString &data)
{
    NativeTables t;
    // The position's tables are the entries of TableNames from index 1 up to and including
    // DECLARATII; entry 0 is left out. A table moved across these bounds changes what a position
    // add and delete touch.
    const int last = TableNames().indexOf(QStringLiteral("DECLARATII"));
    for (int i = 1; i <= last; ++i)
        t.position.append(nameIn(data, TableNames().at(i)));
    t.contracts = nameIn(data, QStringLiteral("CAP15A"));
    t.concessions = nameIn(data, QStringLiteral("CAP15B"));
    t.log = nameIn(data, QStringLiteral("LOG"));
    t.parcels = nameIn(data, QStringLiteral("CAP2B"));
    t.photos = nameIn(data, QStringLiteral("FISIERE"));
    t.chapter = nameIn(data, QStringLiteral("CAP7"));
    return t;
}

// Builds the database the workstations then open. It has to start without these tables, since
// CopyToNative creates each one.
void MakeNativeCopy(const QString &file, const QString &data)
{
    benchsupport::NativeDatabase native(file);
    // WAL mode is stored in the database file, so later connections get it too, unlike the
    // synchronous setting, which each connection makes for itself.
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    const NativeTables t = NativeTablesOf(data);
    QStringList tables = t.position;
    // Some of these may already be among the position's tables; creating a table twice would fail.
    for (const QString &more : {t.contracts, t.concessions, t.log, t.parcels, t.photos, t.chapter})
        if (!tables.contains(more))
            tables.append(more);
    for (const QString &table : std::as_const(tables))
        benchsupport::CopyToNative(native, QDir(data).filePath(table + QStringLiteral(".dbf")));
}

// Plays one workstation on its own connection: it picks its share of households and parcels,
// prepares its statements, then hands RunMix a callback that performs one action per call. The
// callback keeps the ids of the added position and contract between calls, so a round's deletes
// remove what its adds made.
Tally RunNative(const QString &file, const QString &data, qint64 templatePosition, int worker, int workers,
                int seconds, const std::function<void()> &ready)
{
    benchsupport::NativeDatabase db(file);
    // busy_timeout lets a workstation wait up to 10 seconds for another's write lock before the
    // statement fails.
    db.Exec(QStringLiteral("PRAGMA synchronous=FULL; PRAGMA busy_timeout=10000"));
    const NativeTables t = NativeTablesOf(data);

    // The fixed order by IDID gives every workstation the same list to cut its share from,
    // provided they read the same rows.
    const QList<qint64> mine = ShareOf(
        wholeColumn(db, QStringLiteral("SELECT IDID FROM %1 WHERE ANUL = ? ORDER BY IDID").arg(t.chapter), {kYear}),
        worker, workers);
    // The parcels of this share's households as pairs of IDID and RAND, collected once. Each pair
    // is used for at most one move.
    QList<QPair<qint64, qint64>> parcels;
    {
        benchsupport::NativeStatement st(
            db.Handle(), QStringLiteral("SELECT IDID, RAND FROM %1 WHERE ANUL = ? ORDER BY IDID, RAND").arg(t.parcels));
        st.Bind(1, kYear);
        while (st.Step())
            if (mine.contains(sqlite3_column_int64(st.Handle(), 0)))
                parcels.append({sqlite3_column_int64(st.Handle(), 0), sqlite3_column_int64(st.Handle(), 1)});
    }

    // Statements prepared once, as the layer keeps its compiled ones.
    using Statement = std::unique_ptr<benchsupport::NativeStatement>;
    auto prepare = [&](const QString &text) { return std::make_unique<benchsupport::NativeStatement>(db.Handle(), text); };
    const Statement begin = prepare(QStringLiteral("BEGIN IMMEDIATE"));
    const Statement commit = prepare(QStringLiteral("COMMIT"));
    // Leaves out the first two columns, taken to be the keys IDID and ANUL, which the statements
    // below put in their WHERE instead.
    const QStringList chapterColumns = columnsOf(db, t.chapter).mid(2);
    QStringList set;
    for (const QString &c : chapterColumns)
        set.append(c + QStringLiteral(" = ?"));
    // The read and the update use the same column list, so value i read belongs to place i + 1 of
    // the update. With two columns the cells take places 1 and 2, IDID and ANUL places 3 and 4.
    const Statement readChapter = prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE IDID = ? AND ANUL = ?").arg(chapterColumns.join(u','), t.chapter));
    const Statement updateChapter =
        prepare(QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?").arg(t.chapter, set.join(u',')));
    const Statement log = prepare(
        QStringLiteral("INSERT INTO %1 (IDLOG, DATAL, ORA, ROL, ACTIUNE, UTILIZATOR) VALUES (?, ?, ?, '1', ?, ?)").arg(t.log));
    std::vector<Statement> copyPosition, deletePosition;
    // Copies a position inside each table by replacing IDID in the select list with the new id.
    // For columns IDID and ANUL this gives INSERT INTO T (IDID,ANUL) SELECT ?1,ANUL FROM T WHERE
    // IDID = ?2. Each of these tables must therefore have an IDID column.
    for (const QString &table : t.position) {
        QStringList columns = columnsOf(db, table), from = columns;
        from.replace(from.indexOf(QStringLiteral("IDID")), QStringLiteral("?1"));
        copyPosition.push_back(prepare(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE IDID = ?2")
                                           .arg(table, columns.join(u','), from.join(u','))));
        deletePosition.push_back(prepare(QStringLiteral("DELETE FROM %1 WHERE IDID = ?").arg(table)));
    }
    // Contract rows that name the position as the other party, in IDID2, go as well.
    for (const QString &table : {t.contracts, t.concessions})
        deletePosition.push_back(prepare(QStringLiteral("DELETE FROM %1 WHERE IDID2 = ?").arg(table)));
    const Statement addContract = prepare(
        QStringLiteral("INSERT INTO %1 (ID15A, IDID, IDID2, NUME, NRCON, DATACON, PER0, PER1, SUPDATA, SUPPRIM, CATEG) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)")
            .arg(t.contracts));
    const Statement deleteContract =
        prepare(QStringLiteral("DELETE FROM %1 WHERE ID15A = ? AND (IDID = ? OR IDID2 = ?)").arg(t.contracts));
    const Statement remarks =
        prepare(QStringLiteral("SELECT MENTIUNI FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(t.parcels));
    // COALESCE turns the null maximum of a household without parcels into 0, so its first parcel
    // gets code 1.
    const Statement largestCode =
        prepare(QStringLiteral("SELECT COALESCE(MAX(RAND), 0) FROM %1 WHERE IDID = ? AND ANUL = ?").arg(t.parcels));
    const Statement moveParcel = prepare(
        QStringLiteral("UPDATE %1 SET IDID = ?, RAND = ?, MENTIUNI = ? WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(t.parcels));
    const Statement movePhotos =
        prepare(QStringLiteral("UPDATE %1 SET IDID = ?, RAND = ? WHERE IDID = ? AND ANUL = ? AND RAND = ?").arg(t.photos));

    // Runs a statement that returns no rows and gives the number of rows it changed. That number
    // means something only after an insert, update or delete, because other statements leave the
    // previous count standing. The closing reset leaves the statement ready for its next use.
    auto run = [](const Statement &st, const QVariantList &values) {
        st->Reset();
        for (int i = 0; i < values.size(); ++i)
            st->Bind(i + 1, values[i]);
        st->Step();
        const int changed = sqlite3_changes(sqlite3_db_handle(st->Handle()));
        st->Reset();
        return changed;
    };
    // Ids of this workstation's own, past any in the register.
    qint64 nextId = 50'000'000 + qint64(worker) * 1'000'000;
    // Log rows, positions and contracts all draw from the one counter. Worker 2 starts at
    // 52,000,000 and has a million ids before it would reach worker 3's range.
    auto writeLog = [&](const QString &action) {
        const QDateTime now = QDateTime::currentDateTime();
        run(log, {nextId++, now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), action,
                  QStringLiteral("bench%1").arg(worker)});
    };
    // A transaction: begun IMMEDIATE (a deferred one would fail at once on a lock upgrade), rolled
    // back when a statement fails.
    auto whole = [&](const std::function<void()> &work) {
        // Begun outside the try, since a failed begin leaves nothing to roll back. The commit is
        // inside, so a commit that fails is rolled back as well.
        run(begin, {});
        try {
            work();
            run(commit, {});
        } catch (...) {
            // Called directly and its result ignored: Exec could throw here and hide the error
            // that caused the rollback. That error goes on to RunMix, which counts the failure.
            sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    };

    // What the add actions leave for the delete actions; 0 means there is nothing to delete.
    qint64 addedPosition = 0, addedContract = 0;
    int nextParcel = 0;
    return RunMix(seconds, ready, [&](Action action, int round) {
        // The round walks through the share and wraps round. With 40 households, round 39 pairs
        // index 39 with index 0, and round 41 pairs 1 with 2. The share must not be empty, and it
        // takes two households for the pair to differ.
        const qint64 household = mine[round % mine.size()];
        const qint64 other = mine[(round + 1) % mine.size()];
        switch (action) {
        case Action::ChapterSave: {
            // The page loaded, then the row stored whole with one cell changed.
            QVariantList values;
            readChapter->Reset();
            readChapter->Bind(1, household);
            readChapter->Bind(2, kYear);
            if (readChapter->Step())
                for (int i = 0; i < chapterColumns.size(); ++i)
                    values.append(qint64(sqlite3_column_int64(readChapter->Handle(), i)));
            // The read stopped on its row and is still open. Ending it here lets the transaction
            // below start on the current state; an old read snapshot could not be turned into a
            // write once another workstation had committed.
            readChapter->Reset();
            if (values.isEmpty())
                return false;
            // Runs from 1 to 50: round 49 writes 50 and round 50 writes 1.
            values[0] = round % 50 + 1;
            // The keys go last, matching the places of the update's WHERE.
            values << household << kYear;
            whole([&] {
                run(updateChapter, values);
                writeLog(QStringLiteral("Modificare CAP.7, randul 3"));
            });
            return true;
        }
        case Action::PositionAdd:
            addedPosition = nextId++;
            // All the copies and the log row share one transaction, so a position is added to
            // every table or to none.
            whole([&] {
                for (const Statement &st : copyPosition)
                    run(st, {addedPosition, templatePosition});
                writeLog(QStringLiteral("Adaugare pozitie"));
            });
            return true;
        case Action::PositionDelete:
            if (addedPosition == 0)
                return false;
            whole([&] {
                writeLog(QStringLiteral("Stergere pozitie"));
                for (const Statement &st : deletePosition)
                    run(st, {addedPosition});
            });
            // Reached only after the commit, as a failure leaves by the exception.
            addedPosition = 0;
            return true;
        case Action::ContractAdd: {
            addedContract = nextId++;
            const QString number = QStringLiteral("B%1").arg(round);
            const QDate on(kYear, 1, 10);
            // One contract is two mirrored rows under the same ID15A: each party is IDID in its
            // own row and IDID2 in the other's, and the area of 1.0 stands in SUPDATA for one and
            // SUPPRIM for the other. The term runs from 10 January 2022 to 10 January 2025.
            whole([&] {
                run(addContract, {addedContract, household, other, QStringLiteral("TAKER"), number, on, on,
                                  on.addYears(3), 1.0, 0.0});
                run(addContract, {addedContract, other, household, QStringLiteral("GIVER"), number, on, on,
                                  on.addYears(3), 0.0, 1.0});
            });
            // Written after the transaction, so it is a commit of its own and this action flushes
            // twice.
            writeLog(QStringLiteral("Adaugare Contract"));
            return true;
        }
        case Action::ContractDelete: {
            if (addedContract == 0)
                return false;
            // Household is the same as in this round's add, and it appears in both mirrored rows,
            // as IDID or as IDID2, so one statement removes both. The id is cleared before the
            // delete runs, whatever its outcome.
            const int deleted = run(deleteContract, {std::exchange(addedContract, 0), household, household});
            writeLog(QStringLiteral("Stergere Contract"));
            return deleted > 0;
        }
        case Action::ParcelMove: {
            // Once the list is used up, further moves return false and are counted as failed.
            if (nextParcel >= parcels.size())
                return false;
            const auto [from, code] = parcels[nextParcel++];
            // The target is the next household of the share, the last one going back to the first.
            // Moved parcels get codes above those present, so the pairs still waiting in the list
            // keep their meaning.
            const qint64 to = mine[(mine.indexOf(from) + 1) % mine.size()];
            // The largest code is read inside the transaction that uses it; the write lock is
            // already held, so no other workstation can take the same code in between.
            whole([&] {
                remarks->Reset();
                remarks->Bind(1, from);
                remarks->Bind(2, kYear);
                remarks->Bind(3, code);
                // The text is copied into a QString before the reset, which makes SQLite's pointer
                // invalid. A missing row counts as empty remarks.
                const QString old = remarks->Step() ? QString::fromUtf8(reinterpret_cast<const char *>(
                                                          sqlite3_column_text(remarks->Handle(), 0)))
                                                    : QString();
                remarks->Reset();
                largestCode->Reset();
                largestCode->Bind(1, to);
                largestCode->Bind(2, kYear);
                largestCode->Step();
                // The aggregate returns one row even for no parcels, so the step needs no check: a
                // largest code of 7 gives 8, none gives 1.
                const qint64 newCode = sqlite3_column_int64(largestCode->Handle(), 0) + 1;
                largestCode->Reset();
                // Each move adds an m to the remarks: "old" becomes "old m", and empty remarks
                // become "m" because the leading space is trimmed.
                run(moveParcel, {to, newCode, (old + QStringLiteral(" m")).trimmed(), from, kYear, code});
                // The photo rows carry the parcel's IDID, ANUL and RAND, so they have to take the
                // same new key or they would lose their parcel. A parcel without photos changes no
                // rows here.
                run(movePhotos, {to, newCode, from, kYear, code});
            });
            writeLog(QStringLiteral("Mutare Parcela"));
            return true;
        }
        }
        // Each listed action returns inside the switch; a value outside the enumeration would end
        // here as a failure.
        return false;
    });
}

} // namespace workstations
