// Local SQL over .dbf tables against the same statements on a native SQLite file holding the
// same rows: a register of N households (default 10,000) over five years.
// Usage: sql_bench [households] [folder]
//
// Native SQLite: one file, WAL journal, synchronous=NORMAL, the same indexes, statements
// prepared once, rows read into QVariants as a dataset does.
#include "platform/base/Error.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int kYears = 5;
constexpr int kFirstYear = 2020;
constexpr int kLocalities = 5;
constexpr int kVolumeSize = 50;

// --- table shapes -------------------------------------------------------------------------

dbf::Columns volumeColumns()
{
    return {dbf::Column::decimal("IDVOL", 10), dbf::Column::character("LOCALIT", 40), dbf::Column::decimal("TIPRA", 6),
            dbf::Column::character("SIRUTA", 8), dbf::Column::decimal("VOLUM", 6), dbf::Column::decimal("NRFILE", 6)};
}

dbf::Columns identColumns()
{
    dbf::Columns c{dbf::Column::decimal("IDID", 10), dbf::Column::decimal("IDVOL", 10), dbf::Column::decimal("POZ", 6),
                   dbf::Column::character("ROL", 9), dbf::Column::decimal("PAG", 6), dbf::Column::character("ANULAT", 2),
                   dbf::Column::decimal("ANULIN", 6), dbf::Column::decimal("TIPEXPLOAT", 6)};
    const struct {
        const char *name;
        int width;
    } texts[] = {{"NUME1", 68},   {"STRADA1", 32}, {"NR1", 32},     {"BLOC1", 16},   {"SCARA1", 10},  {"ETAJ1", 8},
                 {"APART1", 8},   {"CODEXPL1", 6}, {"NUI1", 12},    {"CNP1", 13},    {"JUD2", 24},    {"LOC2", 40},
                 {"STRADA2", 32}, {"NR2", 32},     {"BLOC2", 16},   {"SCARA2", 10},  {"ETAJ2", 8},    {"APART2", 8},
                 {"SIRUTA2", 8},  {"NUME3", 68},   {"JUD3", 24},    {"LOC3", 40},    {"STRADA3", 32}, {"NR3", 32},
                 {"BLOC3", 16},   {"SCARA3", 10},  {"ETAJ3", 8},    {"APART3", 8},   {"SIRUTA3", 8},  {"NUMER", 68},
                 {"LOCR", 40},    {"SIRUTAR", 8},  {"STRADAR", 32}, {"NRR", 32},     {"BLOCR", 16},   {"SCARAR", 10},
                 {"ETAJR", 8},    {"APARTR", 8},   {"NUIR", 12},    {"CUIR", 13},    {"NUME4", 68},   {"JUD4", 24},
                 {"LOC4", 40},    {"STRADA4", 32}, {"NR4", 32},     {"BLOC4", 16},   {"SCARA4", 10},  {"ETAJ4", 8},
                 {"APART4", 8},   {"CODEXPL4", 12}, {"TIPGOSP", 1}, {"TELEFON", 32}, {"EMAIL", 80},   {"PROBLEME", 1}};
    for (const auto &t : texts)
        c.append(dbf::Column::character(QString::fromLatin1(t.name), t.width));
    return c;
}

dbf::Columns cap1Columns()
{
    dbf::Columns c{dbf::Column::decimal("IDID", 10),       dbf::Column::decimal("ANUL", 6),
                   dbf::Column::decimal("RAND", 6),        dbf::Column::character("DECEDAT", 2),
                   dbf::Column::character("NUME", 32),     dbf::Column::character("INIT", 32),
                   dbf::Column::character("PRENUME", 32),  dbf::Column::character("CNP", 13),
                   dbf::Column::character("CODSEX", 1),    dbf::Column::character("COD", 1),
                   dbf::Column::character("DENUM", 24),    dbf::Column::date("DATAN")};
    for (int i = 1; i <= 11; ++i)
        c.append(dbf::Column::decimal(QStringLiteral("SUP%1").arg(i), 10, 4));
    c.append(dbf::Column::character("MENTIUNI", 240));
    return c;
}

dbf::Columns cap2aColumns()
{
    dbf::Columns c{dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ANUL", 6)};
    for (const char *family : {"TOT", "LOC", "ALTE", "INTRA", "EXTRA"})
        for (int r = 1; r <= 18; ++r)
            c.append(dbf::Column::decimal(QStringLiteral("%1%2").arg(QLatin1String(family)).arg(r), 10));
    return c;
}

dbf::Columns cap4aColumns()
{
    dbf::Columns c{dbf::Column::decimal("IDID", 10), dbf::Column::decimal("ANUL", 6)};
    for (int r = 1; r <= 181; ++r)
        c.append(dbf::Column::decimal(QStringLiteral("S%1").arg(r), 10, 4));
    return c;
}

QString localityName(int i)
{
    static const char *const names[kLocalities] = {"Ştefăneşti", "Bucium", "Valea Mare", "Ţigăneşti", "Poiana"};
    return QString::fromUtf8(names[i % kLocalities]);
}

// --- native side ---------------------------------------------------------------------------

void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

void exec(sqlite3 *db, const QString &s)
{
    check(sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr), db);
}

sqlite3_stmt *prepare(sqlite3 *db, const QString &s)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray u = s.toUtf8();
    check(sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr), db);
    return st;
}

void bind(sqlite3_stmt *st, int i, const QVariant &v)
{
    if (v.isNull())
        sqlite3_bind_null(st, i);
    else if (v.typeId() == QMetaType::QString) {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::QDate) {
        const QByteArray u = v.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::Double)
        sqlite3_bind_double(st, i, v.toDouble());
    else
        sqlite3_bind_int64(st, i, v.toLongLong());
}

// Runs a prepared statement with values; the rows are read into QVariants. Returns the rows.
int runNative(sqlite3 *db, sqlite3_stmt *st, const QVariantList &params)
{
    sqlite3_reset(st);
    for (int i = 0; i < params.size(); ++i)
        bind(st, i + 1, params[i]);
    int rows = 0;
    int rc;
    QList<QVariantList> all;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList row;
        const int n = sqlite3_column_count(st);
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row.append(qlonglong(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: row.append(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT:
                row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                             sqlite3_column_bytes(st, c)));
                break;
            default: row.append(QVariant()); break;
            }
        }
        all.append(std::move(row));
        ++rows;
    }
    check(rc, db);
    sqlite3_reset(st);
    return rows;
}

QString nativeType(const dbf::Column &c)
{
    if (c.type == dbf::ColumnType::Character)
        return QStringLiteral("TEXT");
    if (c.type == dbf::ColumnType::Date)
        return QStringLiteral("DATE");
    return c.decimals == 0 ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
}

// --- generation ----------------------------------------------------------------------------

struct Target {
    QString name;
    dbf::Columns columns;
    QStringList indexes; // column lists, e.g. "IDID,ANUL"
};

class Writer {
public:
    Writer(const QString &folder, sqlite3 *native, const Target &t)
        : native_(native), table_(dbf::Table::create(QDir(folder).filePath(t.name + QStringLiteral(".dbf")), t.columns))
    {
        QStringList defs, marks;
        for (const dbf::Column &c : t.columns) {
            defs.append(c.name + QLatin1Char(' ') + nativeType(c));
            marks.append(QStringLiteral("?"));
        }
        exec(native, QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, defs.join(u',')));
        insert_ = prepare(native, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(t.name, marks.join(u',')));
        for (int i = 0; i < t.indexes.size(); ++i)
            indexSql_.append(QStringLiteral("CREATE INDEX %1_%2 ON %1 (%3)").arg(t.name).arg(i).arg(t.indexes[i]));
    }
    ~Writer()
    {
        flush();
        sqlite3_finalize(insert_);
        for (const QString &s : std::as_const(indexSql_))
            exec(native_, s);
    }
    void add(QVariantList row)
    {
        for (int i = 0; i < row.size(); ++i)
            bind(insert_, i + 1, row[i]);
        check(sqlite3_step(insert_), native_);
        sqlite3_reset(insert_);
        pending_.append(std::move(row));
        if (pending_.size() >= 2000)
            flush();
    }

private:
    void flush()
    {
        if (!pending_.isEmpty())
            table_.appendMany(pending_);
        pending_.clear();
    }
    sqlite3 *native_;
    dbf::Table table_;
    sqlite3_stmt *insert_ = nullptr;
    QStringList indexSql_;
    QList<QVariantList> pending_;
};

void generate(const QString &folder, sqlite3 *native, int households)
{
    QRandomGenerator rng(20240601);
    exec(native, QStringLiteral("BEGIN"));
    const int volumesPerLocality = (households / kLocalities + kVolumeSize - 1) / kVolumeSize;
    {
        Writer w(folder, native, {QStringLiteral("Volume"), volumeColumns(), {QStringLiteral("IDVOL")}});
        for (int l = 0; l < kLocalities; ++l)
            for (int v = 1; v <= volumesPerLocality; ++v)
                w.add({l * volumesPerLocality + v, localityName(l), 1, QStringLiteral("%1").arg(1000 + l), v, kVolumeSize});
    }
    {
        const dbf::Columns cols = identColumns();
        Writer w(folder, native, {QStringLiteral("Identificare"), cols, {QStringLiteral("IDID"), QStringLiteral("IDVOL"),
                                                                         QStringLiteral("CNP1"), QStringLiteral("ROL")}});
        for (int h = 1; h <= households; ++h) {
            const int locality = (h - 1) % kLocalities;
            const int index = (h - 1) / kLocalities;
            const int idvol = locality * volumesPerLocality + index / kVolumeSize + 1;
            QVariantList row{h, idvol, index % kVolumeSize + 1, QString::number(h), 1, QStringLiteral("NU"), kFirstYear, 1};
            for (int c = 8; c < cols.size(); ++c)
                row.append(QVariant());
            row[8] = QStringLiteral("Gospodăria %1 Popescu").arg(h);
            row[9] = QStringLiteral("Strada Mare");
            row[10] = QString::number(h % 300);
            row[17] = QStringLiteral("1%1").arg(h, 12, 10, QLatin1Char('0'));
            w.add(row);
        }
    }
    {
        Writer w(folder, native, {QStringLiteral("Cap1"), cap1Columns(), {QStringLiteral("IDID,ANUL,RAND"), QStringLiteral("CNP")}});
        for (int h = 1; h <= households; ++h)
            for (int y = 0; y < kYears; ++y)
                for (int r = 1; r <= 2; ++r) {
                    QVariantList row{h, kFirstYear + y, r, QStringLiteral("NU"), QStringLiteral("Popescu"), QStringLiteral("I"),
                                     r == 1 ? QStringLiteral("Ion") : QStringLiteral("Maria"),
                                     QStringLiteral("%1%2").arg(r).arg(h, 12, 10, QLatin1Char('0')), QString::number(r),
                                     QString::number(r), r == 1 ? QStringLiteral("titular") : QStringLiteral("soţie"),
                                     QDate(1950 + h % 50, 1 + h % 12, 1 + h % 28)};
                    for (int s = 1; s <= 11; ++s)
                        row.append(s == 1 ? QVariant(double(rng.bounded(100000)) / 10000.0) : QVariant(0.0));
                    row.append(QVariant());
                    w.add(row);
                }
    }
    {
        Writer w(folder, native, {QStringLiteral("Cap2A"), cap2aColumns(), {QStringLiteral("IDID,ANUL")}});
        for (int h = 1; h <= households; ++h)
            for (int y = 0; y < kYears; ++y) {
                QVariantList row{h, kFirstYear + y};
                for (int c = 0; c < 90; ++c)
                    row.append(c % 18 < 4 ? qlonglong(rng.bounded(20000)) : 0LL);
                w.add(row);
            }
    }
    {
        Writer w(folder, native, {QStringLiteral("Cap4A"), cap4aColumns(), {QStringLiteral("IDID,ANUL")}});
        for (int h = 1; h <= households; ++h)
            for (int y = 0; y < kYears; ++y) {
                QVariantList row{h, kFirstYear + y};
                for (int c = 0; c < 181; ++c)
                    row.append(c < 10 ? double(rng.bounded(100000)) / 10000.0 : 0.0);
                w.add(row);
            }
    }
    exec(native, QStringLiteral("COMMIT"));
}

double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int households = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir temp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    QDir().mkpath(folder);

    sqlite3 *native = nullptr;
    const QString nativeFile = QDir(folder).filePath(QStringLiteral("native.sqlite"));
    QFile::remove(nativeFile);
    check(sqlite3_open(nativeFile.toUtf8().constData(), &native), native);
    exec(native, QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));

    try {
        const double genTime = seconds([&] { generate(folder, native, households); });
        std::printf("%d households, %d years: tables written in %.1f s (%s)\n", households, kYears, genTime,
                    qPrintable(folder));
        std::printf("native: WAL, synchronous=NORMAL (a commit is not flushed, a checkpoint is); local SQL: a\n"
                    "statement that changes one record is written without a flush, one of several records and a\n"
                    "transaction flush their journal before the first change and the tables at the commit\n");

        sql::Database db(QDir(folder).filePath(QStringLiteral("engine")));
        auto t = [&](const char *name) { return sql::table(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".dbf"))); };
        const QString volume = t("Volume"), ident = t("Identificare"), cap1 = t("Cap1"), cap2a = t("Cap2A"), cap4a = t("Cap4A");

        // First statement on each table: the layer reads the file once.
        const double loadTime = seconds([&] {
            for (const QString &tbl : {volume, ident, cap1, cap2a, cap4a})
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tbl));
        });
        std::printf("first statement on the five tables (files read into the engine): %.2f s\n\n", loadTime);

        QRandomGenerator rng(7);
        struct Result {
            const char *what;
            int runs;
            double dbfSeconds;
            double nativeSeconds;
            double aim;
        };
        QList<Result> results;
        auto measure = [&](const char *what, int runs, double aim, const QString &statement, const QString &nativeStatement,
                           const std::function<QVariantList(int)> &params, bool rows, bool batch = false) {
            sqlite3_stmt *st = prepare(native, nativeStatement);
            const double d = seconds([&] {
                std::optional<sql::Batch> keep;
                if (batch)
                    keep.emplace(db);
                for (int i = 0; i < runs; ++i) {
                    if (rows)
                        db.select(statement, params(i));
                    else
                        db.execute(statement, params(i));
                }
            });
            const double n = seconds([&] {
                for (int i = 0; i < runs; ++i)
                    runNative(native, st, params(i));
            });
            sqlite3_finalize(st);
            results.append({what, runs, d, n, aim});
        };
        auto native = [](QString s) {
            s.replace(QRegularExpression(QStringLiteral("\"[^\"]*/([A-Za-z0-9]+)\\.dbf\"")), QStringLiteral("\\1"));
            return s;
        };

        const QString lookup = QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND ANUL = ?").arg(cap4a);
        measure("Cap4A row by IDID and ANUL", 2000, 3, lookup, native(lookup), [&](int) {
            return QVariantList{int(rng.bounded(households)) + 1, kFirstYear + int(rng.bounded(kYears))};
        }, true);

        QStringList sums;
        for (const char *family : {"TOT", "LOC", "ALTE", "INTRA", "EXTRA"})
            for (int r = 1; r <= 18; ++r)
                sums.append(QStringLiteral("SUM(%1%2)").arg(QLatin1String(family)).arg(r));
        const QString grouped = QStringLiteral("SELECT ANUL, %1 FROM %2 GROUP BY ANUL").arg(sums.join(u','), cap2a);
        measure("Cap2A sums grouped by ANUL", 10, 5, grouped, native(grouped), [](int) { return QVariantList{}; }, true);

        const QString join = QStringLiteral("SELECT V.VOLUM, I.POZ, I.NUME1, C.RAND, C.NUME, C.PRENUME, C.CNP FROM %1 V "
                                            "JOIN %2 I ON I.IDVOL = V.IDVOL JOIN %3 C ON C.IDID = I.IDID "
                                            "WHERE V.LOCALIT = ? AND C.ANUL = ? ORDER BY V.VOLUM, I.POZ, C.RAND")
                                 .arg(volume, ident, cap1);
        measure("join Volume-Identificare-Cap1, one locality", 10, 5, join, native(join),
                [](int i) { return QVariantList{localityName(i), kFirstYear + i % kYears}; }, true);

        QStringList sets;
        for (int r = 1; r <= 181; ++r)
            sets.append(QStringLiteral("S%1 = ?").arg(r));
        const QString wide = QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ? AND ANUL = ?").arg(cap4a, sets.join(u','));
        measure("one-row UPDATE of 181 columns", 1000, 3, wide, native(wide), [&](int i) {
            QVariantList p;
            for (int r = 1; r <= 181; ++r)
                p.append(double((i * 7 + r) % 10000) / 100.0);
            p << int(rng.bounded(households)) + 1 << kFirstYear + i % kYears;
            return p;
        }, false);

        const QString loop = QStringLiteral("UPDATE %1 SET TOT1 = ?, LOC1 = ? WHERE IDID = ? AND ANUL = ?").arg(cap2a);
        measure("10,000 one-row UPDATEs in a loop", 10000, 3, loop, native(loop), [&](int i) {
            return QVariantList{i, i, i % households + 1, kFirstYear + 1};
        }, false);
        measure("the same loop inside a sql::Batch", 10000, 3, loop, native(loop), [&](int i) {
            return QVariantList{i + 1, i, i % households + 1, kFirstYear + 2};
        }, false, true);

        // Another workstation changes one record: the next statement brings the copy in step.
        {
            dbf::Table other = dbf::Table::open(QDir(folder).filePath(QStringLiteral("Cap4A.dbf")));
            const double resync = seconds([&] {
                for (int i = 0; i < 5; ++i) {
                    other.updateFields(qint64(i) * 7, {5}, {double(i)});
                    db.select(lookup, {1, kFirstYear});
                }
            });
            std::printf("statement after another process changed one Cap4A record: %.1f ms\n\n", 1000 * resync / 5);
        }
        // The same change through the layer of another program: its change log names the record.
        {
            sql::Database other(QDir(folder).filePath(QStringLiteral("engine2")));
            const QString change = QStringLiteral("UPDATE %1 SET S3 = ? WHERE IDID = ? AND ANUL = ?").arg(cap4a);
            other.execute(change, {0.0, 2, kFirstYear});
            db.select(lookup, {1, kFirstYear});
            const double plain = seconds([&] {
                for (int i = 0; i < 20; ++i)
                    db.select(lookup, {1, kFirstYear});
            });
            double changed = 0;
            for (int i = 0; i < 20; ++i) {
                other.execute(change, {double(i), 2 + i, kFirstYear});
                changed += seconds([&] { db.select(lookup, {1, kFirstYear}); });
            }
            std::printf("look-up after another program's layer changed one Cap4A record: %.3f ms (plain look-up "
                        "%.3f ms, %.1fx)\n\n",
                        1000 * changed / 20, 1000 * plain / 20, changed / plain);
        }

        std::printf("%-46s %7s %12s %12s %7s %5s\n", "", "runs", "dbf ms/run", "native ms/run", "ratio", "aim");
        bool allMet = true;
        for (const Result &r : std::as_const(results)) {
            const double ratio = r.dbfSeconds / r.nativeSeconds;
            allMet = allMet && ratio <= r.aim;
            std::printf("%-46s %7d %12.4f %12.4f %6.2fx %4.0fx\n", r.what, r.runs, 1000 * r.dbfSeconds / r.runs,
                        1000 * r.nativeSeconds / r.runs, ratio, r.aim);
        }
        std::printf("\n%s\n", allMet ? "every aim met" : "some aims missed");
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    sqlite3_close(native);
    return 0;
}
