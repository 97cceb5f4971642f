// Table store against native SQLite on a table shaped like chapter 4a (183 columns): full
// scan, find by IDID, read one record, update one record. Usage: dbf_bench [records] [folder]
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

// The S columns alone; with IDID and ANUL in front of them they make the 183 columns of the
// report.
constexpr int kRows = 181;

// The order matters: rowValues fills the same positions, the find decodes field 0 as IDID, and
// column Sn sits at index n + 1. Both stores are read by these positions.
dbf::Columns cap4aColumns()
{
    dbf::Columns c = {dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ANUL", 6)};
    for (int n = 1; n <= kRows; ++n)
        c.append(dbf::Column::decimal(QStringLiteral("S%1").arg(n), 12));
    return c;
}

// Computed from the id alone, so both stores can be loaded with equal rows without keeping them in
// memory. Household 1 gets ANUL 2021, S1 = 31 + 7 = 38 and S2 = 31 + 14 = 45. The remainder keeps
// each S value under 100000, well within its 12 digits.
QVariantList rowValues(qint64 idid)
{
    QVariantList v = {idid, 2020 + idid % 5};
    for (int n = 1; n <= kRows; ++n)
        v.append((idid * 31 + n * 7) % 100000);
    return v;
}

// Seconds taken by the work.
double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

// One line of the final table. Both rates are operations per second, so higher is faster. The
// texts are plain pointers and have to be string literals or otherwise outlive the list.
struct Line {
    const char *what;
    double dbfRate;
    double sqliteRate;
    const char *unit;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 records = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50000;
    QTemporaryDir temp;
    // Without a folder argument both files live in the temporary directory and vanish at exit;
    // with one they stay there after the run.
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    const QString dbfPath = folder + QStringLiteral("/Cap4A.dbf");
    const QString sqlitePath = folder + QStringLiteral("/Cap4A.sqlite");
    // Files left by an earlier run in the same folder have to go first: CREATE TABLE fails when
    // Cap4A already exists.
    QFile::remove(dbfPath);
    QFile::remove(sqlitePath);
    // Not seeded here, so the chosen records differ from run to run. The finds share one list
    // between the two sides; the reads and updates draw separately for each side.
    auto *rng = QRandomGenerator::global();
    // Far fewer than the reads and updates, because each find walks the table from its start, on
    // average through half of it.
    constexpr int kFinds = 20;
    constexpr int kReads = 20000;
    constexpr int kUpdates = 5000;
    QList<Line> lines;

    try {
        // Load both stores with the same rows.
        dbf::Table table = dbf::Table::create(dbfPath, cap4aColumns());
        // Making the rows is inside the clock here and in the SQLite load below, so that cost
        // falls on both sides alike.
        const double dbfLoad = timed([&] {
            QList<QVariantList> batch;
            for (qint64 i = 1; i <= records; ++i) {
                batch.append(rowValues(i));
                // The second condition writes the last, shorter batch: 2,500 records go out as
                // 1,000, 1,000 and 500.
                if (batch.size() == 1000 || i == records) {
                    table.appendMany(batch);
                    batch.clear();
                }
            }
        });
        benchsupport::NativeDatabase db(sqlitePath);
        db.Exec(QStringLiteral("PRAGMA synchronous=OFF"));
        QByteArray create = "CREATE TABLE Cap4A (IDID INTEGER, ANUL INTEGER";
        // Starts with the marks for IDID and ANUL; the loop adds one mark for each S column in
        // step with the CREATE text. The closing brackets are added where the two texts are used.
        QByteArray insert = "INSERT INTO Cap4A VALUES (?,?";
        for (int n = 1; n <= kRows; ++n) {
            create += ", S" + QByteArray::number(n) + " INTEGER";
            insert += ",?";
        }
        db.Exec(QString::fromLatin1(create + ")"));
        benchsupport::NativeStatement ins(db.Handle(), QString::fromLatin1(insert + ")"));
        const double sqliteLoad = timed([&] {
            // One transaction around the whole load; otherwise each insert would commit on its
            // own.
            db.Exec(QStringLiteral("BEGIN"));
            for (qint64 i = 1; i <= records; ++i) {
                const QVariantList v = rowValues(i);
                for (int c = 0; c < v.size(); ++c)
                    sqlite3_bind_int64(ins.Handle(), c + 1, v[c].toLongLong());
                ins.Step();
                // A statement that has been stepped must be reset before new values can be bound.
                // The old bindings survive the reset, but the next pass overwrites every one of
                // them.
                ins.Reset();
            }
            db.Exec(QStringLiteral("COMMIT"));
        });
        lines.append({"append (bulk)", records / dbfLoad, records / sqliteLoad, "records/s"});

        // Full scan, every field decoded.
        qint64 sum = 0;
        const int columns = int(table.columns().size());
        // The callback returns true to go on to the next record. Adding up each decoded field
        // makes the decoding work that cannot be skipped.
        const double dbfScan = timed([&] {
            table.scan([&](qint64, const char *raw) {
                for (int c = 0; c < columns; ++c)
                    sum += table.decode(raw, c).toLongLong();
                return true;
            });
        });
        benchsupport::NativeStatement all(db.Handle(), QStringLiteral("SELECT * FROM Cap4A"));
        qint64 sqliteSum = 0;
        const double sqliteScan = timed([&] {
            while (all.Step())
                for (int c = 0; c < columns; ++c)
                    sqliteSum += sqlite3_column_int64(all.Handle(), c);
        });
        all.Reset();
        // Equal sums show that both sides read the same data, since the load gave them the same
        // rows. A difference is only reported, and the run goes on.
        if (sum != sqliteSum)
            std::fprintf(stderr, "scan sums differ: %lld %lld\n", (long long)sum, (long long)sqliteSum);
        lines.append({"full scan, all fields", records / dbfScan, records / sqliteScan, "records/s"});

        // Find by IDID (no index on either side: a scan comparing one field, stopping at the first
        // match on both sides).
        QList<qint64> wanted;
        // bounded(n) gives 0 to n - 1, so adding 1 yields ids from 1 to records, exactly those
        // loaded, and each find has a match.
        for (int i = 0; i < kFinds; ++i)
            wanted.append(1 + qint64(rng->bounded(quint32(records))));
        // Only field 0 is decoded. The callback returns false at the wanted id, which ends the
        // scan there.
        const double dbfFind = timed([&] {
            for (qint64 id : wanted)
                table.scan([&](qint64, const char *raw) { return table.decode(raw, 0).toLongLong() != id; });
        });
        benchsupport::NativeStatement find(db.Handle(), QStringLiteral("SELECT * FROM Cap4A WHERE IDID = ? LIMIT 1"));
        const double sqliteFind = timed([&] {
            for (qint64 id : wanted) {
                sqlite3_bind_int64(find.Handle(), 1, id);
                // The first step delivers the matching row and the second reports the end, so the
                // body has nothing to do.
                while (find.Step()) {
                }
                find.Reset();
            }
        });
        lines.append({"find by IDID (scan)", kFinds / dbfFind, kFinds / sqliteFind, "finds/s"});

        // Read one record by number.
        const double dbfRead = timed([&] {
            // The store is given record numbers from 0 to records - 1, while SQLite rowids start
            // at 1, hence the 1 added on the other side. values[2] is S1.
            for (int i = 0; i < kReads; ++i)
                sum += table.read(rng->bounded(quint32(records))).values[2].toLongLong();
        });
        benchsupport::NativeStatement one(db.Handle(), QStringLiteral("SELECT * FROM Cap4A WHERE rowid = ?"));
        const double sqliteRead = timed([&] {
            for (int i = 0; i < kReads; ++i) {
                sqlite3_bind_int64(one.Handle(), 1, 1 + rng->bounded(quint32(records)));
                // A step alone only finds the row; fetching each column makes SQLite decode the
                // whole record too.
                if (one.Step())
                    for (int c = 0; c < columns; ++c)
                        sum += sqlite3_column_int64(one.Handle(), c);
                one.Reset();
            }
        });
        lines.append({"read one record by number", kReads / dbfRead, kReads / sqliteRead, "reads/s"});

        // Update one field of one record. SQLite in WAL mode, synchronous=NORMAL: like the store,
        // it flushes no single change to disk.
        db.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
        // Looked up once, outside the clock. By the column order above it is 6.
        const int s5 = table.columnIndex(QStringLiteral("S5"));
        const double dbfUpdate = timed([&] {
            for (int i = 0; i < kUpdates; ++i)
                table.updateFields(rng->bounded(quint32(records)), {s5}, {qint64(i)});
        });
        benchsupport::NativeStatement upd(db.Handle(), QStringLiteral("UPDATE Cap4A SET S5 = ? WHERE rowid = ?"));
        // No BEGIN here: each update is a transaction of its own, as each updateFields call is a
        // single change.
        const double sqliteUpdate = timed([&] {
            for (int i = 0; i < kUpdates; ++i) {
                sqlite3_bind_int64(upd.Handle(), 1, i);
                sqlite3_bind_int64(upd.Handle(), 2, 1 + rng->bounded(quint32(records)));
                upd.Step();
                upd.Reset();
            }
        });
        lines.append({"update one record", kUpdates / dbfUpdate, kUpdates / sqliteUpdate, "updates/s"});
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }

    std::printf("Cap4A-shaped table, 183 columns, %lld records\n"
                "SQLite: autocommit, no index; synchronous=OFF for the load, scan, finds and reads; the find with\n"
                "LIMIT 1 (the store's scan stops at the first match); the updates in WAL mode, synchronous=NORMAL\n"
                "(neither side flushes a single change to disk)\n",
                (long long)records);
    std::printf("%-28s %16s %16s %10s\n", "operation", "dbf", "sqlite", "dbf/sqlite");
    // The last figure is a ratio of rates, so above 1 the store is the faster one: 200,000 against
    // 100,000 records/s prints 2.00.
    for (const Line &l : lines)
        std::printf("%-28s %16.0f %16.0f %10.2f   (%s)\n", l.what, l.dbfRate, l.sqliteRate, l.dbfRate / l.sqliteRate,
                    l.unit);
    std::printf("%s\n", qPrintable(benchsupport::LoadAverage()));
    return 0;
}
