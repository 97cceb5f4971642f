// One kind of statement of the local SQL layer repeated on a generated register, with nothing
// else in the process, so that a profiler (perf, strace -c) sees only its cost.
// Usage: sql_statement_bench <lookup|update2|update242|delete|save|worktable|workfile> [runs=2000] [data folder]
// Without a folder (or with one holding no tables) a commune of 10,000 households is made first
// (not for workfile, which needs no register).
#include "bench/chapter/ChapterSaveRun.h"
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeSqlite.h"
#include "core/helpers/Vocab.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Repeats one chosen kind of statement and prints its mean time. main finds or makes the register
// and hands over to run, which sets up a closure for the mode, calls it once untimed and then
// times the whole loop. The two work table modes have loops of their own, which take turns with
// native SQLite, and the save mode is left to chapterbench. Exit codes are 0 for a finished run, 1
// for a platform error and 2 for a wrong call.
constexpr int kYear = 2022;
// Also the range from which ids are drawn and the first id that delete removes, so a folder given
// by the caller should hold a register of this size; ids beyond it would match no record.
constexpr int kHouseholds = 10000;

// The land rebuild's loop: transactions of 100 INSERTs of 73 whole numbers into a work table of
// the connection, against native SQLite doing the same into a TEMP table of its own.
int workTable(sql::Database &db, const QString &root, int runs)
{
    constexpr int kColumns = 72;
    constexpr int kRows = 100;
    QStringList columns;
    for (int c = 0; c < kColumns; ++c)
        columns.append(QStringLiteral("V%1 INTEGER").arg(c));
    const QString create = QStringLiteral("CREATE TEMP TABLE Work (IDID INTEGER PRIMARY KEY, %1)").arg(columns.join(u','));
    // One question mark for IDID and 72 for the V columns, 73 in all, the same number that values
    // returns.
    const QString insert = QStringLiteral("INSERT INTO temp.Work VALUES (?%1)").arg(QStringLiteral(", ?").repeated(kColumns));
    auto values = [](int i, int k) {
        // The key goes on from run to run, so row 7 of run 3 gets 307. It stays unique as long as
        // k is below kRows, which the PRIMARY KEY needs because the table is not emptied between
        // runs.
        QVariantList p{i * kRows + k};
        for (int c = 0; c < kColumns; ++c)
            p.append(k + c);
        return p;
    };
    db.execute(create);
    auto ours = [&](int i) {
        sql::Transaction tx(db);
        // The values are made inside the timing here and in theirs, so their cost is in both times
        // and draws the ratio a little towards 1.
        for (int k = 0; k < kRows; ++k)
            db.execute(insert, values(i, k));
        tx.commit();
    };
    benchsupport::NativeDatabase native(QDir(root).filePath(QStringLiteral("worktable-native.db")));
    // Set before the table is created, because SQLite drops the temporary tables it has when
    // temp_store changes.
    native.Exec(QStringLiteral("PRAGMA temp_store=MEMORY")); // as the layer's own connection
    native.Exec(create);
    benchsupport::NativeStatement nativeInsert(native.Handle(), insert);
    auto theirs = [&](int i) {
        native.Exec(QStringLiteral("BEGIN"));
        for (int k = 0; k < kRows; ++k)
            nativeInsert.Run(values(i, k));
        native.Exec(QStringLiteral("COMMIT"));
    };
    // Run 0 is untimed and takes the keys 0 to 99 on both sides; the timed runs start at 1 and so
    // at key 100.
    ours(0);
    theirs(0);
    // Blocks of each side in turn, so that both meet the same load.
    double oursNs = 0, theirsNs = 0;
    QElapsedTimer t;
    for (int i = 1; i <= runs; ++i) {
        t.start();
        ours(i);
        oursNs += double(t.nsecsElapsed());
        t.start();
        theirs(i);
        theirsNs += double(t.nsecsElapsed());
    }
    std::printf("worktable: %.4f ms a run of %d INSERTs, native SQLite %.4f ms, ratio %.2fx\n", oursNs / 1e6 / runs, kRows,
                theirsNs / 1e6 / runs, oursNs / theirsNs);
    return 0;
}

// A report's work table file made, filled with 20 rows, read and dropped: as a work table of the
// connection (CREATE TEMP TABLE), as a plain table file, and native SQLite's TEMP table, in turn.
int workFile(sql::Database &db, const QString &root, int runs)
{
    constexpr int kRows = 20;
    const QString folder = QDir(root).filePath(QStringLiteral("TmpRA"));
    QDir().mkpath(folder);
    const QString columns = QStringLiteral("(IDID DECIMAL(10,0), NUME CHAR(60), SUP DECIMAL(12,4), DATAC DATE)");
    // All 20 rows go in with one INSERT of 80 parameters.
    QString rows = QStringLiteral("(?, ?, ?, ?)");
    for (int k = 1; k < kRows; ++k)
        rows += QStringLiteral(", (?, ?, ?, ?)");
    QVariantList values;
    // Four values a row, in the order of the columns: row 3 is 3, POPESCU ION 3, 0.75 and 4
    // January 2020.
    for (int k = 0; k < kRows; ++k)
        values << k << QStringLiteral("POPESCU ION %1").arg(k) << k * 0.25 << QDate(2020, 1, 1).addDays(k);
    // One full life of the file. create alone decides between a work table and a plain file; both
    // use the same name for the same i, so the DROP at the end has to succeed before the other
    // kind can be made.
    auto ours = [&](const QString &create, int i) {
        const QString t = sql::table(QDir(folder).filePath(QStringLiteral("Lucru%1.dbf").arg(i)));
        db.execute(QStringLiteral("%1 %2 %3").arg(create, t, columns));
        db.execute(QStringLiteral("INSERT INTO %1 VALUES %2").arg(t, rows), values);
        db.select(QStringLiteral("SELECT * FROM %1 ORDER BY NUME").arg(t));
        db.execute(QStringLiteral("DROP TABLE %1").arg(t));
    };
    benchsupport::NativeDatabase native(QDir(root).filePath(QStringLiteral("workfile-native.db")));
    native.Exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
    auto theirs = [&] {
        // The table is new in each run, so the INSERT and the SELECT are compiled again inside the
        // timing, unlike the INSERT prepared once in workTable.
        native.Exec(QStringLiteral("CREATE TEMP TABLE Lucru (IDID INTEGER, NUME TEXT, SUP REAL, DATAC TEXT)"));
        benchsupport::NativeStatement insert(native.Handle(), QStringLiteral("INSERT INTO temp.Lucru VALUES %1").arg(rows));
        insert.Run(values);
        benchsupport::NativeStatement select(native.Handle(), QStringLiteral("SELECT * FROM temp.Lucru ORDER BY NUME"));
        select.Rows();
        native.Exec(QStringLiteral("DROP TABLE temp.Lucru"));
    };
    const QString work = QStringLiteral("CREATE TEMP TABLE"), plain = QStringLiteral("CREATE TABLE");
    ours(work, 0);
    ours(plain, 0);
    theirs();
    double workNs = 0, plainNs = 0, nativeNs = 0;
    QElapsedTimer t;
    for (int i = 1; i <= runs; ++i) {
        t.start();
        ours(work, i);
        workNs += double(t.nsecsElapsed());
        t.start();
        ours(plain, i);
        plainNs += double(t.nsecsElapsed());
        t.start();
        theirs();
        nativeNs += double(t.nsecsElapsed());
    }
    // With 2 ms for the work table, 5 ms for the plain file and 1 ms for native SQLite, this
    // prints work/native 2.00x and plain/work 2.50x.
    std::printf("workfile (made, %d rows, read, dropped): work table %.3f ms, plain table file %.3f ms, native TEMP table "
                "%.3f ms; work/native %.2fx, plain/work %.2fx\n",
                kRows, workNs / 1e6 / runs, plainNs / 1e6 / runs, nativeNs / 1e6 / runs, workNs / nativeNs, plainNs / workNs);
    return 0;
}

int run(const QString &mode, int runs, const QString &root, const QString &data)
{
    auto file = [&](const QString &name) { return dbf::findFile(QDir(data).filePath(name + QStringLiteral(".dbf"))); };
    auto quoted = [&](const QString &name) { return sql::table(file(name)); };
    // Handled before db is opened, so that no Database of this function is open during the saves.
    if (mode == QLatin1String("save")) {
        const chapterbench::Result r = chapterbench::measure(root, data, runs);
        std::printf("chapter-7 save: %.4f ms (native %.4f ms)\n", r.ours, r.native);
        return 0;
    }
    sql::Database db(QDir(root).filePath(QStringLiteral("engine")));
    QRandomGenerator rng(7);
    auto id = [&] { return int(rng.bounded(kHouseholds)) + 1; };
    // Values of this run's own, so that a record is not left as an earlier run wrote it.
    const int salt = int(QRandomGenerator::global()->bounded(1000));
    // The closures hold the locals of this function by reference, so what they use has to be
    // declared out here and not inside a branch, which ends before step is called.
    std::function<void(int)> step;
    QString statement;
    QStringList statements;
    if (mode == QLatin1String("lookup")) {
        statement = QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap4A")));
        step = [&](int) { db.select(statement, {id(), kYear}); };
    } else if (mode == QLatin1String("update2")) {
        statement = QStringLiteral("UPDATE %1 SET TOT1 = ?, LOC1 = ? WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap2A")));
        step = [&](int i) { db.execute(statement, {(i + salt) % 1000, (i + salt) % 1000, id(), kYear}); };
    } else if (mode == QLatin1String("update242")) {
        QStringList sets;
        const dbf::Columns columns = dbf::Table::open(file(QStringLiteral("Cap7")), dbf::OpenMode::ReadOnly).columns();
        for (const dbf::Column &c : columns)
            if (c.name != QLatin1String("IDID") && c.name != QLatin1String("ANUL"))
                sets.append(c.name + QStringLiteral(" = ?"));
        statement = QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap7")), sets.join(u','));
        const int count = int(sets.size());
        // count is captured by value because it belongs to this branch and is gone when step runs.
        step = [&, count](int i) {
            QVariantList p;
            for (int c = 0; c < count; ++c)
                p.append((i + c + salt) % 90);
            p << id() << kYear;
            db.execute(statement, p);
        };
    } else if (mode == QLatin1String("delete")) {
        for (int t = 1; t <= TableNames().indexOf(QStringLiteral("DECLARATII")); ++t)
            statements.append(QStringLiteral("DELETE FROM %1 WHERE IDID IN (?)").arg(quoted(TableNames().at(t))));
        for (const QString &t : {QStringLiteral("Cap15A"), QStringLiteral("Cap15B")})
            statements.append(QStringLiteral("DELETE FROM %1 WHERE IDID2 IN (?)").arg(quoted(t)));
        runs = qMin(runs, kHouseholds);
        // Each run takes another household, from the top down: the untimed one deletes 10000, the
        // first timed one 9999. Repeating an id would time deletes that find nothing.
        step = [&](int i) {
            sql::Transaction tx(db);
            for (const QString &s : std::as_const(statements))
                db.execute(s, {kHouseholds - i});
            tx.commit();
        };
    } else if (mode == QLatin1String("worktable")) {
        return workTable(db, root, runs);
    } else if (mode == QLatin1String("workfile")) {
        return workFile(db, root, runs);
    } else {
        std::fprintf(stderr, "sql_statement_bench: unknown mode %s\n", qPrintable(mode));
        return 2;
    }
    step(0); // the tables opened and their indexes read
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= runs; ++i)
        step(i);
    // A mean over the whole loop, so a single slow run shows in it.
    std::printf("%s: %.4f ms a run\n", qPrintable(mode), double(t.nsecsElapsed()) / 1e6 / runs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sql_statement_bench <lookup|update2|update242|delete|save|worktable|workfile> [runs] [folder]\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    // Text that is not a number reads as 0 and is raised to 1, which also keeps the divisions by
    // runs valid.
    const int runs = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 2000;
    QTemporaryDir temp;
    // A folder given by the caller keeps its register for the next run, while the temporary one is
    // removed at the end.
    const QString root = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path();
    const QString data = QDir(root).filePath(QStringLiteral("Data"));
    try {
        // Cap7.dbf stands for the whole register: if it is found, nothing is generated, even when
        // other tables are missing.
        if (mode != QLatin1String("workfile") && dbf::findFile(QDir(data).filePath(QStringLiteral("Cap7.dbf"))).isEmpty())
            generator::GenerateForBench(data, kHouseholds);
        return run(mode, runs, root, data);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "sql_statement_bench: %s\n", qPrintable(e.message()));
        return 1;
    }
}
