// The chapter-7 save (242 columns and its log row, in its transaction) on a generated register,
// against native SQLite doing the same UPDATE and INSERT on a copy of the same rows.
//
// Native SQLite: one file, WAL journal, synchronous=FULL (each commit flushed, as ours is), an
// index on (IDID, ANUL), statements prepared once, each save one transaction. Each household is
// saved by both sides in turn, the order alternating from one household to the next, with the
// same values (the page loaded and its cell changed first, untimed); every save, of either side,
// starts kPaceMs after the one before.
#include "bench/chapter/ChapterSaveRun.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"

#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"
#include "editor/logic/ChapterCells.h"
#include "editor/save/ChapterSave.h"
#include "editor/save/StoredRow.h"
#include "platform/sql/Database.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTime>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace chapterbench {

namespace {
constexpr int Year = 2022;
} // namespace

Result measure(const QString &rootFolder, const QString &data, int saves)
{
    const QDir root(rootFolder);

    const chapters::ChapterInfo &chapter = chapters::info(chapters::Chapter::Cap7);
    const QString file = schema::tableFile(data, chapter.tableName());
    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = data;
    context.LocalDataFolder = data;
    context.UserLabel = QStringLiteral("bench");
    context.Db = &db;

    // The households of the year, in a fixed random order.
    QList<qint64> ids;
    sql::Dataset rows = db.select(QStringLiteral("SELECT IDID FROM %1 WHERE ANUL = ?").arg(sql::table(file)), {Year});
    for (rows.first(); !rows.eof(); rows.next())
        ids.append(rows.value(0).toLongLong());
    QRandomGenerator random(7);
    std::shuffle(ids.begin(), ids.end(), random);
    ids = ids.mid(0, saves);

    QWidget owner;
    TChapterGrids grids(&owner, {});
    TChapterSave::Environment env;
    env.context = &context;
    env.grid = [&](chapters::Chapter c) -> grids::GridCells * { return &grids.Grid(c)->CellModel(); };
    TChapterSave save(env);

    // Native: the same rows copied into one SQLite file before either side writes.
    benchsupport::NativeDatabase native(root.filePath(QStringLiteral("chapter-native.db")));
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL"));
    const QStringList columns = chapter.columnNames();
    native.Exec(QStringLiteral("CREATE TABLE Cap7 (IDID INTEGER, ANUL INTEGER, %1 INTEGER)").arg(columns.join(QStringLiteral(" INTEGER, "))));
    native.Exec(QStringLiteral("CREATE INDEX Cap7Key ON Cap7 (IDID, ANUL)"));
    native.Exec(QStringLiteral("CREATE TABLE Log (IDLOG INTEGER, DATAL TEXT, ORA TEXT, ROL TEXT, ACTIUNE TEXT, UTILIZATOR TEXT)"));
    {
        native.Exec(QStringLiteral("BEGIN"));
        benchsupport::NativeStatement insert(
            native.Handle(), QStringLiteral("INSERT INTO Cap7 VALUES (?%1)").arg(QStringLiteral(", ?").repeated(columns.size() + 1)));
        sql::Dataset all = db.select(QStringLiteral("SELECT IDID, ANUL, %1 FROM %2").arg(columns.join(QStringLiteral(", ")), sql::table(file)));
        for (all.first(); !all.eof(); all.next()) {
            insert.Reset();
            for (int i = 0; i < all.fieldCount(); ++i)
                sqlite3_bind_int64(insert.Handle(), i + 1, all.value(i).toLongLong());
            insert.Step();
        }
        native.Exec(QStringLiteral("COMMIT"));
    }
    QStringList set;
    for (const QString &c : columns)
        set.append(c + QStringLiteral(" = ?"));
    benchsupport::NativeStatement update(native.Handle(),
                                         QStringLiteral("UPDATE Cap7 SET %1 WHERE IDID = ? AND ANUL = ?").arg(set.join(QStringLiteral(", "))));
    benchsupport::NativeStatement log(native.Handle(), QStringLiteral("INSERT INTO Log VALUES (?, ?, ?, ?, ?, ?)"));
    benchsupport::NativeStatement begin(native.Handle(), QStringLiteral("BEGIN"));
    benchsupport::NativeStatement commit(native.Handle(), QStringLiteral("COMMIT"));
    // Ours: load the page and change one cell (untimed), then both sides save the same values.
    std::vector<double> ours, nativeTimes;
    TNiceGrid &grid = *grids.Grid(chapter.id);
    benchsupport::Pacer pace(kPaceMs);
    qint64 idlog = 1;
    const QByteArray action = QByteArrayLiteral("Modificare la loc.SAT TIP 1 Vol.1 Poz.1 ROL 1 : BENCH CAP.7, randul 3");
    for (int k = 0; k < ids.size(); ++k) {
        const qint64 idid = ids[k];
        const QList<QStringList> cells = editor::ReadChapterCells(db, data, chapter, idid, Year);
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                grid.SetCells(c + 2, r, cells[r][c]);
        save.Loaded(chapter.id, QString::number(idid), QString::number(Year));
        grid.SetCells(2, 3, QString::number(idid % 50 + 1));
        const QList<qint64> values = save::StoredValues(chapter, grid.CellModel());
        ChapterEdit edit;
        edit.idid = QString::number(idid);
        edit.year = QString::number(Year);
        edit.rol = QStringLiteral("1");
        edit.householdName = QStringLiteral("BENCH");
        edit.chapter = chapter.id;
        edit.column = 2;
        edit.row = 3;
        auto oursSave = [&] {
            pace.WaitTurn();
            QElapsedTimer t;
            t.start();
            save.Save(edit);
            ours.push_back(t.nsecsElapsed() / 1e6);
        };
        auto nativeSave = [&] {
            pace.WaitTurn();
            QElapsedTimer t;
            t.start();
            begin.Reset();
            begin.Step();
            update.Reset();
            sqlite3_stmt *u = update.Handle();
            for (int i = 0; i < values.size(); ++i)
                sqlite3_bind_int64(u, i + 1, values[i]);
            sqlite3_bind_int64(u, int(values.size()) + 1, idid);
            sqlite3_bind_int64(u, int(values.size()) + 2, Year);
            update.Step();
            log.Reset();
            sqlite3_stmt *l = log.Handle();
            sqlite3_bind_int64(l, 1, idlog++);
            const QByteArray date = QDate::currentDate().toString(Qt::ISODate).toUtf8();
            const QByteArray time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
            sqlite3_bind_text(l, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(l, 3, time.constData(), int(time.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(l, 4, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(l, 5, action.constData(), int(action.size()), SQLITE_STATIC);
            sqlite3_bind_text(l, 6, "bench", 5, SQLITE_STATIC);
            log.Step();
            commit.Reset();
            commit.Step();
            nativeTimes.push_back(t.nsecsElapsed() / 1e6);
        };
        if (k % 2 == 0) {
            oursSave();
            nativeSave();
        } else {
            nativeSave();
            oursSave();
        }
    }
    return {benchsupport::Median(ours), benchsupport::Median(nativeTimes)};
}

} // namespace chapterbench
