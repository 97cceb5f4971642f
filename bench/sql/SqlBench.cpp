// Local SQL on the tables of generated registers (bench/generator) against native SQLite holding
// the same rows with the same indexes, at the same durability; every ratio in one run.
// Usage: sql_bench [households...]   (default 10000 50000)
//
// Native SQLite: one file, WAL journal, the layer's indexes, statements prepared once, rows read
// into QVariants as a dataset does. A statement alone runs with synchronous=NORMAL (a commit is
// not flushed), as the layer writes a statement of one record without a flush; a transaction
// runs with synchronous=FULL (the commit is flushed), as the layer flushes its journal and tables.
// Both sides run in this one process on the same values, in blocks that take turns, the order
// alternating from one block to the next; each ratio is printed with the load average when it
// was measured.
#include "bench/chapter/ChapterSaveRun.h"
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/helpers/Vocab.h"
#include "platform/base/Error.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// Times the same statements on the local SQL layer and on native SQLite and sets the ratio of the
// two against an aim. main calls measure for one household count after another and prints the
// table once the last is done. measure generates a register, copies its tables into a native
// database and then runs look-ups, a scan, a join, updates, deletes, fresh starts and chapter-7
// saves. These steps share one register and change it as they go, so their order counts: the
// deletes take the highest household ids, and the look-ups that follow use low ones, 1 to 201.
constexpr int kYear = 2022;


// Gives the elapsed time of one call of work; callers that report milliseconds multiply by 1000,
// so 2,500,000 ns come back as 0.0025 and are shown as 2.5. An exception from work passes through
// and no time is returned.
double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

// One printed row. It is filled by position as what, ours, native and aim, so a new field placed
// among these four would shift the values at the places that append rows.
struct Ratio {
    QString what;
    double ours = 0;   // ms per run
    double native = 0; // ms per run
    // The largest ours / native that still counts as met; a ratio equal to it passes.
    double aim = 0;
    // Read at the moment the row is created. The rows are created after their medians are in, so
    // this is the load at the end of the measurement, not at its start.
    QString load = benchsupport::LoadAverage();
};

// Blocks of runs for a ratio: at most 10, each of the same number of runs.
int blocksOf(int runs)
{
    // The lower bound of 1 keeps the caller's runs / blocks from dividing by zero. 2000 runs give
    // 10 blocks of 200, and 3 runs give 3 blocks of 1. Above 10, use a multiple of 10, since the
    // division drops the rest: 25 runs would make 10 blocks of 2 and leave 5 values unused.
    return std::max(1, std::min(runs, 10));
}

struct Size {
    int households = 0;
    QList<Ratio> ratios;
    QStringList figures;
    // Our milliseconds for a chapter-7 save, also held in its row of ratios; kept apart so that
    // main can compare two sizes without looking a row up by its text.
    double chapterSave = 0;
};

Size measure(int households)
{
    Size out;
    out.households = households;
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("Data"));
    generator::GenerateForBench(data, households);
    std::fflush(stdout);
    auto file = [&](const QString &name) { return dbf::findFile(QDir(data).filePath(name + QStringLiteral(".dbf"))); };
    auto quoted = [&](const QString &name) { return sql::table(file(name)); };

    // The position delete's tables, as the editor deletes a position.
    QStringList positionTables;
    // Starts at 1, so the first name is left out, and runs up to and including DECLARATII.
    for (int t = 1; t <= TableNames().indexOf(QStringLiteral("DECLARATII")); ++t)
        positionTables.append(TableNames().at(t));

    // Held by pointer because the connection has to be closed before measure ends, ahead of the
    // fresh starts further down. The reference native is valid only until that reset.
    auto nativeFile = std::make_unique<benchsupport::NativeDatabase>(root.filePath(QStringLiteral("native.db")));
    benchsupport::NativeDatabase &native = *nativeFile;
    // WAL mode is stored in the database file and holds for later connections too, while
    // synchronous belongs to this connection alone and has to be set again on another one that
    // writes.
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
    QStringList copied = positionTables;
    // Tables that later statements read or that the counter reset needs. The comparison ignores
    // case, so a position table spelled Cap15A would not be copied a second time as CAP15A.
    for (const QString &more : {QStringLiteral("CAP15A"), QStringLiteral("CAP15B"), QStringLiteral("VOLUME"), QStringLiteral("LOG")})
        if (!copied.contains(more, Qt::CaseInsensitive))
            copied << more;
    const double copyTime = seconds([&] {
        for (const QString &t : std::as_const(copied))
            benchsupport::CopyToNative(native, file(t));
    });
    ::sync(); // both sides start with nothing waiting to be written
    std::printf("native copy of %lld tables made in %.1f s\n", qlonglong(copied.size()), copyTime);
    std::fflush(stdout);

    auto keyed = [&](const QString &t) {
        return dbf::Table::open(file(t), dbf::OpenMode::ReadOnly).columnIndex(QStringLiteral("IDID")) >= 0;
    };
    // Index files: built once by the first program that uses a table the generator wrote.
    {
        // A separate Database in its own scope, gone before db is opened, so the cost of building
        // the index files lands in this figure and not in the first statements timed below.
        sql::Database first(root.filePath(QStringLiteral("engine0")));
        const double built = seconds([&] {
            for (const QString &t : std::as_const(copied))
                first.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(t)));
        });
        out.figures.append(QStringLiteral("index files of %1 tables built (once, by the first program): %2 s")
                               .arg(copied.size())
                               .arg(built, 0, 'f', 2));
    }

    // Stays open to the end of measure and runs our side of the steps below, apart from the
    // changes made by the other program, the fresh starts and the chapter-7 saves.
    sql::Database db(root.filePath(QStringLiteral("engine")));
    // The first statement on each table, its index file current: no pass over the records.
    {
        double slowest = 0, total = 0;
        QString slowestTable;
        for (const QString &t : std::as_const(copied)) {
            // Asked before the timer starts, because keyed opens the table itself and that would
            // add to the first statement's time.
            const bool hasKey = keyed(t);
            const double s = seconds([&] {
                // A table with an IDID column is searched by a household from the middle of the
                // range, 5000 of 10000; one without it by the record of that number, so that both
                // forms ask for a key and not for a scan.
                db.select(hasKey ? QStringLiteral("SELECT * FROM %1 WHERE IDID = ?").arg(quoted(t))
                                : QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoted(t)),
                          {households / 2});
            });
            total += s;
            if (s > slowest) {
                slowest = s;
                slowestTable = t;
            }
        }
        out.figures.append(QStringLiteral("first statement on each of %1 tables (index file current): %2 ms in all, "
                                          "the slowest %3 ms (%4)")
                               .arg(copied.size())
                               .arg(total * 1000, 0, 'f', 1)
                               .arg(slowest * 1000, 0, 'f', 2)
                               .arg(slowestTable));
    }

    // The fixed seed gives the same ids from one run of the program to the next. The generator is
    // shared by the ratios that draw ids, so adding or moving one changes the ids of those after
    // it.
    QRandomGenerator rng(7);
    // Measures one statement on both sides and appends its row. rows chooses select or execute on
    // our side; the native statement goes through Run in both cases. params gives the bound values
    // of run i in the order of the question marks.
    auto ratio = [&](const QString &what, int runs, double aim, const QString &ours, const QString &nativeText,
                     const std::function<QVariantList(int)> &params, bool rows) {
        benchsupport::NativeStatement st(native.Handle(), nativeText);
        // All values are drawn before any timing, so that making them costs neither side and both
        // bind exactly the same ones.
        QList<QVariantList> values;
        for (int i = 0; i < runs; ++i)
            values.append(params(i));
        const int blocks = blocksOf(runs), perBlock = runs / blocks;
        // Each side has its own position in values. Whichever side goes first in a pair of blocks,
        // its block k covers the same runs as the other's block k.
        int oursAt = 0, nativeAt = 0;
        const benchsupport::PairMedians m = benchsupport::Interleaved(
            blocks,
            [&] {
                // Milliseconds per statement: a block of 200 that takes 0.05 s gives 50 / 200 =
                // 0.25.
                return 1000
                       * seconds([&] {
                             for (int i = 0; i < perBlock; ++i, ++oursAt) {
                                 if (rows)
                                     db.select(ours, values[oursAt]);
                                 else
                                     db.execute(ours, values[oursAt]);
                             }
                         })
                       / perBlock;
            },
            [&] {
                return 1000
                       * seconds([&] {
                             for (int i = 0; i < perBlock; ++i, ++nativeAt)
                                 st.Run(values[nativeAt]);
                         })
                       / perBlock;
            });
        out.ratios.append({what, m.ours, m.peer, aim});
    };
    // Turns a statement on table files into one on the native copy by replacing each quoted file
    // with its base name, so the file Cap4A.dbf becomes Cap4A. Only the tables in copied are
    // replaced; a statement on another table needs it added there first.
    auto nativeOf = [&](QString s) {
        for (const QString &t : std::as_const(copied))
            s.replace(quoted(t), QFileInfo(file(t)).completeBaseName());
        return s;
    };
    // bounded gives 0 to households - 1, so the 1 added makes the ids run from 1 to households.
    auto id = [&] { return int(rng.bounded(households)) + 1; };

    const QString cap4a = QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap4A")));
    ratio(QStringLiteral("look-up: Cap4A row by IDID and ANUL"), 2000, 3, cap4a, nativeOf(cap4a),
          [&](int) { return QVariantList{id(), kYear}; }, true);
    const QString cap1 = QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap1")));
    ratio(QStringLiteral("look-up: a household's Cap1 members of a year"), 2000, 3, cap1, nativeOf(cap1),
          [&](int) { return QVariantList{id(), kYear}; }, true);
    QStringList sums;
    const dbf::Columns cap2aColumns = dbf::Table::open(file(QStringLiteral("Cap2A")), dbf::OpenMode::ReadOnly).columns();
    // The key and the year are numeric as well but are not amounts to add up, so they are left out
    // of the sums.
    for (const dbf::Column &c : cap2aColumns)
        if (c.type == dbf::ColumnType::Numeric && c.name != QLatin1String("IDID") && c.name != QLatin1String("ANUL"))
            sums.append(QStringLiteral("SUM(%1)").arg(c.name));
    const QString grouped = QStringLiteral("SELECT ANUL, %1 FROM %2 GROUP BY ANUL").arg(sums.join(u','), quoted(QStringLiteral("Cap2A")));
    // Three runs make three blocks of a single scan, so the median is taken over whole scans.
    ratio(QStringLiteral("scan: Cap2A sums grouped by ANUL"), 3, 2, grouped, nativeOf(grouped), [](int) { return QVariantList{}; },
          true);
    const QString join = QStringLiteral("SELECT I.IDID, I.NUME1, C.NUME, C.PRENUME FROM %1 I JOIN %2 C ON C.IDID = I.IDID "
                                        "WHERE I.IDVOL = ? AND C.ANUL = ?")
                             .arg(quoted(QStringLiteral("Identificare")), quoted(QStringLiteral("Cap1")));
    // The volumes go from 1 to 10 and round again. With 50 runs in blocks of 5, one block reads
    // volumes 1 to 5 and the next 6 to 10.
    ratio(QStringLiteral("join: Identificare-Cap1 of one volume"), 50, 2, join, nativeOf(join),
          [&](int i) { return QVariantList{1 + i % 10, kYear}; }, true);

    const QString small = QStringLiteral("UPDATE %1 SET TOT1 = ?, LOC1 = ? WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap2A")));
    ratio(QStringLiteral("one-row UPDATE of Cap2A (2 columns)"), 2000, 2, small, nativeOf(small),
          [&](int i) { return QVariantList{i % 1000, i % 1000, id(), kYear}; }, false);
    QStringList sets;
    const dbf::Columns cap7Columns = dbf::Table::open(file(QStringLiteral("Cap7")), dbf::OpenMode::ReadOnly).columns();
    for (const dbf::Column &c : cap7Columns)
        if (c.name != QLatin1String("IDID") && c.name != QLatin1String("ANUL"))
            sets.append(c.name + QStringLiteral(" = ?"));
    const QString wide = QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap7")), sets.join(u','));
    ratio(QStringLiteral("one-row UPDATE of a Cap7 row (%1 columns)").arg(sets.size()), 500, 2, wide, nativeOf(wide),
          [&](int i) {
              // The values follow the order of the statement: the SET columns first, then IDID and
              // ANUL. They stay between 0 and 89 and move on by one with each run, so column 2
              // gets 89 in run 87 and 0 in run 88.
              QVariantList p;
              for (int c = 0; c < sets.size(); ++c)
                  p.append((i + c) % 90);
              p << id() << kYear;
              return p;
          },
          false);

    // A position delete: its DELETEs over every table of a position, in one transaction.
    {
        // Each side deletes 20 households of its own from the 40 at the top of the range. With
        // 10000 households ours takes 10000 down to 9981 and native SQLite 9980 down to 9961, and
        // from here on the two hold different rows.
        const int runs = 20;
        QList<int> victims;
        for (int i = 0; i < 2 * runs; ++i)
            victims.append(households - i);
        QStringList statements;
        for (const QString &t : std::as_const(positionTables))
            statements.append(QStringLiteral("DELETE FROM %1 WHERE IDID IN (?)").arg(quoted(t)));
        // These two tables are also searched by IDID2, a column of their own, so they need
        // statements apart from the loop above.
        for (const QString &t : {QStringLiteral("Cap15A"), QStringLiteral("Cap15B")})
            statements.append(QStringLiteral("DELETE FROM %1 WHERE IDID2 IN (?)").arg(quoted(t)));
        std::vector<std::unique_ptr<benchsupport::NativeStatement>> prepared;
        for (const QString &s : std::as_const(statements))
            prepared.push_back(std::make_unique<benchsupport::NativeStatement>(native.Handle(), nativeOf(s)));
        // Set before the first BEGIN, since SQLite does not let this level change inside a
        // transaction, and put back to NORMAL after the last COMMIT.
        native.Exec(QStringLiteral("PRAGMA synchronous=FULL"));
        int oursAt = 0, nativeAt = runs;
        const benchsupport::PairMedians m = benchsupport::Interleaved(
            runs,
            [&] {
                return 1000 * seconds([&] {
                    sql::Transaction tx(db);
                    for (const QString &s : std::as_const(statements))
                        db.execute(s, {victims[oursAt]});
                    // The commit is inside the timing because its flush is part of what is
                    // compared, as the COMMIT is on the native side.
                    tx.commit();
                    ++oursAt;
                });
            },
            [&] {
                return 1000 * seconds([&] {
                    native.Exec(QStringLiteral("BEGIN"));
                    for (const auto &st : prepared)
                        st->Run({victims[nativeAt]});
                    native.Exec(QStringLiteral("COMMIT"));
                    ++nativeAt;
                });
            });
        native.Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        out.ratios.append({QStringLiteral("transaction: a position delete (%1 DELETEs)").arg(statements.size()), m.ours, m.peer, 3});
    }

    // A look-up after another program changed one record: ours after another program's layer,
    // native SQLite after another connection to its file; and ours against its plain look-up.
    {
        sql::Database other(root.filePath(QStringLiteral("engine2")));
        benchsupport::NativeDatabase otherNative(root.filePath(QStringLiteral("native.db")));
        // The setting of the first connection does not reach this one, and this is the one that
        // writes here.
        otherNative.Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        const QString change = QStringLiteral("UPDATE %1 SET TOT2 = ? WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap2A")));
        const QString lookup = QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(quoted(QStringLiteral("Cap2A")));
        benchsupport::NativeStatement nativeChange(otherNative.Handle(), nativeOf(change));
        benchsupport::NativeStatement nativeLookup(native.Handle(), nativeOf(lookup));
        // One untimed change and look-up, so that the first timed run does not pay for opening the
        // table in the two Databases.
        other.execute(change, {0, 1, kYear});
        db.select(lookup, {1, kYear});
        const int runs = 200;
        int oursAt = 0, nativeAt = 0;
        const benchsupport::PairMedians changed = benchsupport::Interleaved(
            runs,
            [&] {
                // The change is outside the timing; only the look-up after it counts. Run 0
                // changes household 2 and reads 1, run 1 changes 3 and reads 2, so from the second
                // run on the record read is the one that the run before changed.
                other.execute(change, {oursAt, 2 + oursAt, kYear});
                const double ms = 1000 * seconds([&] { db.select(lookup, {1 + oursAt, kYear}); });
                ++oursAt;
                return ms;
            },
            [&] {
                nativeChange.Run({nativeAt, 2 + nativeAt, kYear});
                const double ms = 1000 * seconds([&] { nativeLookup.Run({1 + nativeAt, kYear}); });
                ++nativeAt;
                return ms;
            });
        out.ratios.append({QStringLiteral("look-up after another program changed a record"), changed.ours, changed.peer, 3});
        // The base for the row below: the same 200 look-ups with no changes in between, timed as
        // one stretch and divided, so this is a mean and not a median.
        const double plain = 1000 * seconds([&] {
            for (int i = 0; i < runs; ++i)
                db.select(lookup, {1 + i, kYear});
        }) / runs;
        // The native column of this row holds our own plain look-up, not a time of SQLite.
        out.ratios.append({QStringLiteral("  the same, ours against our plain look-up"), changed.ours, plain, 3});
    }
    // By now the second connection and the statements of both have gone out of scope, so the file
    // is left with no connection here. native must not be used below; nativeOf still may, as it
    // only edits text.
    nativeFile.reset();

    // The start's id-counter reset: the largest key of each counter table, as a program that has
    // just started runs it, its database opened outside the timing: ours a new Database (the
    // first statement on each table), native SQLite a new connection to its closed file (whose
    // first statement reads the schema), each statement compiled and run inside the timing. The
    // median of several starts; shown first.
    {
        QStringList statements;
        // Table and key column in one string, split at the colon: Identificare:IDID becomes SELECT
        // MAX(IDID) on Identificare.
        for (const QString &c : {QStringLiteral("Identificare:IDID"), QStringLiteral("Volume:IDVOL"),
                                 QStringLiteral("Cap15A:ID15A"), QStringLiteral("Cap15B:ID15B"), QStringLiteral("Log:IDLOG")})
            statements.append(QStringLiteral("SELECT MAX(%1) FROM %2").arg(c.section(u':', 1, 1), quoted(c.section(u':', 0, 0))));
        QStringList nativeStatements;
        for (const QString &s : std::as_const(statements))
            nativeStatements.append(nativeOf(s));
        const benchsupport::PairMedians m = benchsupport::Interleaved(
            9,
            [&] {
                // Opened before the timer starts and closed after the time has been taken, so
                // neither is counted. The native side does the same with started.
                sql::Database fresh(root.filePath(QStringLiteral("engine1")));
                return 1000 * seconds([&] {
                    for (const QString &s : std::as_const(statements))
                        fresh.scalar(s);
                });
            },
            [&] {
                benchsupport::NativeDatabase started(root.filePath(QStringLiteral("native.db")));
                return 1000 * seconds([&] {
                    // A temporary, so the statement is compiled, run and released within the
                    // timing.
                    for (const QString &s : std::as_const(nativeStatements))
                        benchsupport::NativeStatement(started.Handle(), s).Run();
                });
            });
        // Measured late but placed at the head of the list. The 5 in the label is plain text and
        // has to follow the number of statements above.
        out.ratios.prepend({QStringLiteral("counter reset (MAX of 5 keys, fresh program)"), m.ours, m.peer, 3});
    }

    // Runs last, on the register as the steps above have left it and with db still open.
    const chapterbench::Result save = chapterbench::measure(root.path(), data, 200);
    out.ratios.append({QStringLiteral("chapter-7 save (242 columns and its log row, one transaction)"), save.ours, save.native, 3});
    out.chapterSave = save.ours;
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin; with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {10000, 50000};
    QList<Size> results;
    // The rows are printed only after all sizes are measured, so an error in a later size ends the
    // program with 1 and without the table, even for the sizes already done.
    try {
        for (int households : sizes)
            results.append(measure(households));
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "sql_bench: %s\n", qPrintable(e.message()));
        return 1;
    }
    std::printf("\nnative SQLite: WAL; a statement alone with synchronous=NORMAL (its commit not flushed), a\n"
                "transaction with synchronous=FULL (its commit flushed). Local SQL: every change goes through\n"
                "the folder's redo log; a statement alone is not flushed, a transaction (and a statement of\n"
                "several records) flushes the log once at its commit; the log's checkpoints flush the tables.\n"
                "The chapter-7 saves start %d ms apart on both sides (ours loads the page in between).\n",
                chapterbench::kPaceMs);
    bool allMet = true;
    for (const Size &s : std::as_const(results)) {
        std::printf("\n%d households\n", s.households);
        for (const QString &f : s.figures)
            std::printf("  %s\n", qPrintable(f));
        std::printf("  %-62s %10s %10s %7s %5s  %s\n", "", "ours ms", "native ms", "ratio", "aim", "when measured");
        for (const Ratio &r : s.ratios) {
            // A native time of 0 would make the division meaningless and is shown as 0.00x.
            // Otherwise 0.30 ms against 0.12 ms gives 2.50x, which meets an aim of 3.
            const double x = r.native > 0 ? r.ours / r.native : 0;
            allMet = allMet && x <= r.aim;
            std::printf("  %-62s %10.4f %10.4f %6.2fx %4.0fx  %s\n", qPrintable(r.what), r.ours, r.native, x, r.aim,
                        qPrintable(r.load));
        }
    }
    // Compares the last size with the first in the order of the command line, so give the smallest
    // first. A save of 1.2 ms after one of 1.0 ms is 1.20x and within the aim.
    if (results.size() >= 2 && results.first().chapterSave > 0) {
        const double growth = results.last().chapterSave / results.first().chapterSave;
        allMet = allMet && growth <= 1.5;
        std::printf("\nchapter-7 save, %d against %d households: %.2fx (aim 1.5x)\n", results.last().households,
                    results.first().households, growth);
    }
    std::printf("\n%s\n", allMet ? "every aim met" : "some aims missed");
    // Missed aims do not change the exit code; a script has to read the last line for them.
    return 0;
}
