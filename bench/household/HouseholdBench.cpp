// The person search and the member dialog's duplicate-code look-up on a generated register:
// building the search table of a year with its list, one keystroke's filtering of the list and
// the look-up. The build reads the members with the same statement through the local SQL layer
// and through native SQLite, and on both sides ends with the search table written and the list
// loaded (natively: INSERT ... SELECT into a table of its own, read back into the same list);
// the two builds run in turn, the order alternating. A keystroke filters the list in memory,
// beside native SQLite running the filter as a query of its table (LIKE patterns, ordered by
// NUMEP) and reading its rows; the look-up is the same statement on both.
// Usage: household_bench [--households 10000,50000] [--data FOLDER] [--runs R]
//
// Native SQLite: one file, the same indexes as the layer's (Cap1 (IDID, ANUL, RAND) and CNP,
// Identificare IDID, Volume IDVOL), statements prepared once per run, rows read into QVariants
// as a dataset does.
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeSqlite.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "editor/household/Members.h"
#include "editor/household/PersonSearch.h"
#include "platform/base/Error.h"
#include "platform/dbf/KeyIndex.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace household;

namespace {

constexpr int Year = 2022;

// The median time of runs of an action, in milliseconds.
double timed(int runs, const std::function<void(int)> &action)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        action(r);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return benchsupport::Median(ms);
}

// Copies a table of the layer with its columns and rows into the native database.
void copyTable(benchsupport::NativeDatabase &native, sql::Database &layer, const QString &file, const QString &name)
{
    sql::Dataset rows = layer.select(QStringLiteral("SELECT * FROM %1").arg(sql::table(file)));
    QStringList columns, marks;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        columns << rows.fieldName(i);
        marks << QStringLiteral("?");
    }
    native.Exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, columns.join(u',')));
    native.Exec(QStringLiteral("BEGIN"));
    benchsupport::NativeStatement insert(native.Handle(),
                                         QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(name, marks.join(u',')));
    for (rows.first(); !rows.eof(); rows.next()) {
        QVariantList values;
        for (int i = 0; i < rows.fieldCount(); ++i)
            values << rows.value(i);
        insert.Run(values);
    }
    native.Exec(QStringLiteral("COMMIT"));
}

// The statement of the layer with its table files named as the native tables.
QString natively(QString statement, const Register &reg, const QString &searchFile)
{
    for (const char *table : {"Cap1", "Identificare", "Volume"})
        statement.replace(reg.table(QLatin1String(table)), QStringLiteral("\"%1\"").arg(QLatin1String(table)));
    return statement.replace(sql::table(searchFile), QStringLiteral("\"Search\""));
}

// The filter as a query of the native search table: the LIKE patterns of the name and the
// household name, ordered by NUMEP.
struct NativeQuery {
    QString statement;
    QVariantList params;
};

NativeQuery nativeQuery(const SearchFilter &f)
{
    auto literal = [](QString t) {
        return t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    };
    NativeQuery q;
    QStringList where;
    if (!f.name.isEmpty()) {
        where << QStringLiteral("(NUMEP LIKE ? ESCAPE '\\' OR NUMEP LIKE ? ESCAPE '\\' OR NUMEP LIKE ? ESCAPE '\\')");
        const QString t = literal(f.name);
        q.params << t + u'%' << QStringLiteral("% ") + t + u'%' << QStringLiteral("%-") + t + u'%';
    }
    if (!f.householdName.isEmpty()) {
        where << QStringLiteral("NUMEG LIKE ? ESCAPE '\\'");
        q.params << u'%' + literal(f.householdName) + u'%';
    }
    q.statement = QStringLiteral("SELECT IDID, %1 FROM \"Search\"").arg(SearchColumns().join(QStringLiteral(", ")));
    if (!where.isEmpty())
        q.statement += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    q.statement += QStringLiteral(" ORDER BY NUMEP, IDID");
    return q;
}

struct Sample {
    QString typedName;    // a family name of the register, typed letter by letter
    QString householdPart; // a part of a household's name
    QString code;         // a member's personal code
    qint64 otherIdid = 0; // a household that is not the code's
};

Sample sampleOf(sql::Database &db, const Register &reg)
{
    sql::Dataset rows = db.select(QStringLiteral("SELECT NUME, CNP, IDID FROM %1 WHERE ANUL = ? AND RAND = 2 LIMIT 1")
                                      .arg(reg.table(QStringLiteral("Cap1"))),
                                  {Year});
    Sample s;
    s.typedName = rows.value(0).toString();
    s.householdPart = s.typedName.mid(1, 4);
    s.code = rows.value(1).toString();
    s.otherIdid = rows.value(2).toLongLong() + 1;
    return s;
}

// Removes a search table with its index file, as the search window does when it closes.
void removeSearchTable(sql::Database &db, const QString &file)
{
    db.release(file);
    QFile::remove(file);
    dbf::keyindex::Remove(file);
}

// work: a folder of this register's own, so that the search tables of one register never meet
// those of another.
void benchRegister(const QString &folder, const QString &work, int runs)
{
    QDir().mkpath(work);
    sql::Database db(work + QStringLiteral("/TmpSQL"));
    reg::RegisterContext context;
    context.DataFolder = folder;
    context.Db = &db;
    const Register reg{&context};
    const Sample sample = sampleOf(db, reg);
    int fileNo = 0;
    auto searchFile = [&] { return work + QStringLiteral("/FindTmp%1.dbf").arg(fileNo++); };

    // The layer.
    const QString first = searchFile();
    SearchList list;
    QElapsedTimer cold;
    cold.start();
    const int members = BuildSearchTable(reg, Year, first, {}, &list);
    const double coldMs = double(cold.nsecsElapsed()) / 1e6;
    struct Keystroke {
        QString what;
        SearchFilter filter;
    };
    QList<Keystroke> keystrokes;
    for (int n : {1, 3, int(sample.typedName.size())}) {
        SearchFilter f;
        f.name = sample.typedName.left(n);
        keystrokes.append({QStringLiteral("name '%1'").arg(f.name), f});
    }
    SearchFilter household;
    household.householdName = sample.householdPart;
    keystrokes.append({QStringLiteral("household '%1'").arg(sample.householdPart), household});
    SearchFilter none;
    keystrokes.append({QStringLiteral("nothing typed"), none});

    const QString statementLookup = MemberCodeElsewhereStatement(reg);
    const QVariantList lookupParams{Year, sample.code, sample.otherIdid};
    const double lookupMs = timed(runs * 10, [&](int) { FindMemberCodeElsewhere(reg, Year, sample.code, sample.otherIdid); });
    const double confirmMs = timed(runs * 10, [&](int) {
        FindMemberCodeElsewhere(reg, Year, sample.code, sample.otherIdid);
        HasLivingSpouse({reg, sample.otherIdid, Year}, 3);
    });

    // Native SQLite on the same rows.
    const QString nativeFile = work + QStringLiteral("/native.sqlite");
    QFile::remove(nativeFile);
    benchsupport::NativeDatabase native(nativeFile);
    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
    for (const char *table : {"Cap1", "Identificare", "Volume"})
        copyTable(native, db, reg.file(QLatin1String(table)), QLatin1String(table));
    native.Exec(QStringLiteral("CREATE INDEX c1 ON Cap1 (IDID, ANUL, RAND); CREATE INDEX c2 ON Cap1 (CNP); "
                               "CREATE INDEX i1 ON Identificare (IDID); CREATE INDEX v1 ON Volume (IDVOL); ANALYZE;"));
    QStringList searchColumnNames;
    for (const dbf::Column &c : SearchTableColumns())
        searchColumnNames << c.name;
    int nativeMembers = 0;
    const benchsupport::PairMedians build = benchsupport::Interleaved(
        runs,
        [&] {
            const QString file = searchFile();
            QElapsedTimer t;
            t.start();
            SearchList again;
            BuildSearchTable(reg, Year, file, {}, &again);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            removeSearchTable(db, file);
            return ms;
        },
        [&] {
            native.Exec(QStringLiteral("DROP TABLE IF EXISTS \"Search\""));
            QElapsedTimer t;
            t.start();
            native.Exec(QStringLiteral("CREATE TABLE \"Search\" (%1)").arg(searchColumnNames.join(u',')));
            native.Run(QStringLiteral("INSERT INTO \"Search\" ") + natively(SearchRowsStatement(reg), reg, first), {Year});
            SearchList again;
            const QList<QVariantList> rows = benchsupport::NativeStatement(native.Handle(), QStringLiteral("SELECT * FROM \"Search\"")).Rows();
            again.Load(rows);
            nativeMembers = int(rows.size());
            return double(t.nsecsElapsed()) / 1e6;
        });
    const double buildMs = build.ours, nativeBuildMs = build.peer;
    const double nativeLookupMs = timed(runs * 10, [&](int) { native.Run(natively(statementLookup, reg, first), lookupParams); });

    std::printf("\n%s: %d members in %d\n", qPrintable(folder), members, Year);
    std::printf("%-44s %12s %12s %8s\n", "step (median ms)", "Halmex", "SQLite", "rows");
    std::printf("%-44s %12.1f %12s\n", "build the search table and list, cold", coldMs, "");
    std::printf("%-44s %12.1f %12.1f %8d%s\n", "build the search table and list", buildMs, nativeBuildMs, members,
                members == nativeMembers ? "" : qPrintable(QStringLiteral(" (SQLite %1)").arg(nativeMembers)));
    for (const Keystroke &k : keystrokes) {
        int rows = 0;
        const double listMs = timed(runs, [&](int) { rows = int(list.Filter(k.filter).size()); });
        const NativeQuery q = nativeQuery(k.filter);
        int nativeRows = 0;
        const double nativeMs = timed(runs, [&](int) { nativeRows = native.Run(q.statement, q.params); });
        std::printf("%-44s %12.1f %12.1f %8d%s\n", qPrintable(QStringLiteral("keystroke: ") + k.what), listMs, nativeMs, rows,
                    rows == nativeRows ? "" : qPrintable(QStringLiteral(" (SQLite %1)").arg(nativeRows)));
    }
    std::printf("%-44s %12.3f %12.3f\n", "duplicate-code look-up", lookupMs, nativeLookupMs);
    std::printf("%-44s %12.3f %12s\n", "member confirmation (look-up, spouses)", confirmMs, "");
    // Before each run the household's ranks are turned around (untimed), so that the
    // renumbering moves them.
    const qint64 renumbered = sample.otherIdid - 1;
    std::vector<double> renumberRuns;
    for (int r = 0; r < runs; ++r) {
        db.execute(QStringLiteral("UPDATE %1 SET RAND = 100 - RAND WHERE IDID = ? AND ANUL = ?").arg(reg.table(QStringLiteral("Cap1"))),
                   {renumbered, Year});
        renumberRuns.push_back(timed(1, [&](int) { RenumberByKinship({reg, renumbered, Year}); }));
    }
    const double renumberMs = benchsupport::Median(renumberRuns);
    std::printf("%-44s %12.1f %12s\n", "renumbering one household by kinship", renumberMs, "");
    std::printf("build ratio %.2fx, duplicate-code look-up %.2fx (%s)\n", build.ratio(), lookupMs / nativeLookupMs,
                qPrintable(benchsupport::LoadAverage()));
    list.Clear();
    removeSearchTable(db, first);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes{10000, 50000};
    QString data;
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households") {
            sizes.clear();
            for (const QString &n : args[i + 1].split(u','))
                sizes << n.toInt();
        } else if (args[i] == u"--data") {
            data = args[i + 1];
        } else if (args[i] == u"--runs") {
            runs = std::max(1, args[i + 1].toInt());
        }
    }
    try {
        QTemporaryDir work;
        if (!data.isEmpty()) {
            benchRegister(data, work.filePath(QStringLiteral("Work")), runs);
            return 0;
        }
        for (int households : sizes) {
            const QString folder = work.filePath(QStringLiteral("Data%1").arg(households));
            generator::Options options;
            options.folder = folder;
            options.households = households;
            std::printf("generating %d households...\n", households);
            std::fflush(stdout);
            generator::generateCommune(options);
            benchRegister(folder, work.filePath(QStringLiteral("Work%1").arg(households)), runs);
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
