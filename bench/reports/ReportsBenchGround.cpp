/*
 * Puts one register before two engines and runs a bench over it. A Ground opens our database on
 * the data folder, then copies the chosen tables into a native SQLite file, so both hold the same
 * rows. Statements are written once, against our table files, and have their names rewritten
 * before native sees them. The command-line driver picks or generates the data and hands the bench
 * a work folder, in which the bench builds its Ground.
 */
#include "bench/reports/ReportsBenchGround.h"

#include "bench/generator/CommuneGenerator.h"
#include "bench/support/NativeCopy.h"
#include "platform/base/Error.h"
#include "platform/sql/Dataset.h"
#include "platform/sql/Functions.h"
#include "platform/sql/Romanian.h"
#include "reports/ReportGround.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace reportsbench {

namespace {

// Our database's folder, the work tables' folder made first.
QString DatabaseFolder(const QString &work)
{
    QDir().mkpath(work + QStringLiteral("/Temp"));
    return work + QStringLiteral("/TmpSQL");
}

// Native's file, made anew for each run.
QString FreshFile(const QString &work)
{
    const QString file = work + QStringLiteral("/native.sqlite");
    QFile::remove(file);
    return file;
}

} // namespace

// Members are built in the order the class declares them, so db comes before native:
// DatabaseFolder creates the work folder that native's file needs.
Ground::Ground(const QString &folder, const QString &work, int year, const QStringList &tables)
    : db(DatabaseFolder(work)), native(FreshFile(work)), tables_(tables)
{
    context.DataFolder = context.LocalDataFolder = folder;
    context.ProgramFolder = work;
    context.TempFolder = work + QStringLiteral("/Temp");
    context.YearInWork = year;
    // The context points into this object, which is why a Ground can't be copied.
    context.Db = &db;

    native.Exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
    // The register's text order, for statements that ask for it by name.
    sqlite3_create_collation_v2(
        native.Handle(), sql::kCollation, SQLITE_UTF8, nullptr,
        [](void *, int lengthA, const void *a, int lengthB, const void *b) {
            // SQLite passes lengths because the text need not end in a zero byte.
            return sql::romanian::compareUtf8(static_cast<const char *>(a), lengthA, static_cast<const char *>(b), lengthB);
        },
        nullptr);
    for (const QString &table : tables_)
        benchsupport::CopyToNative(native, QDir(folder).filePath(table + QStringLiteral(".dbf")));
    // Runs after the copying, so the planner's statistics describe the filled tables.
    native.Exec(QStringLiteral("ANALYZE"));
}

QString Ground::Natively(QString text, const QString &work, const QString &native) const
{
    for (const QString &table : tables_)
        text.replace(reports::RegisterTable(context, table), table);
    // Replacing an empty string would insert the new name between all the characters.
    if (!work.isEmpty())
        text.replace(work, native);
    return text;
}

void Ground::PrintPlans(const QList<reports::Statement> &statements, const QString &work)
{
    for (const reports::Statement &s : statements) {
        // "INSERT INTO T (A) SELECT B ..." is explained from its SELECT on; an INSERT of plain
        // values has none and is skipped.
        const qsizetype select = s.text.indexOf(QStringLiteral("SELECT "));
        if (select < 0 || !(s.text.startsWith(QStringLiteral("SELECT")) || s.text.startsWith(QStringLiteral("INSERT"))))
            continue;
        const QString explain = QStringLiteral("EXPLAIN QUERY PLAN ") + s.text.mid(select);
        std::printf("  plan, Halmex:\n");
        try {
            sql::Dataset read = db.select(explain, s.params);
            for (read.first(); !read.eof(); read.next())
                std::printf("    %s\n", qPrintable(read.value(read.fieldCount() - 1).toString()));
        } catch (const platform::Error &e) {
            // A failure on our side is printed in place of the plan, and native's plan still
            // follows.
            std::printf("    (%s)\n", qPrintable(e.message()));
        }
        std::printf("  plan, SQLite:\n");
        benchsupport::NativeStatement statement(native.Handle(), Natively(explain, work, QStringLiteral("Work")));
        // SQLite puts the readable step in the last column of a plan row.
        for (const QVariantList &row : statement.Rows(s.params))
            std::printf("    %s\n", qPrintable(row.value(row.size() - 1).toString()));
    }
    std::fflush(stdout);
}

int RunOnRegister(int argc, char **argv, int defaultRuns,
                  const std::function<void(const QString &folder, const QString &work, int runs)> &bench)
{
    QCoreApplication app(argc, argv);
    int households = 50000;
    QString data;
    int runs = defaultRuns;
    const QStringList args = app.arguments();
    // Options are read in pairs: in "--plans 1 --runs 5" the unknown first pair is passed over,
    // and a last option without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households")
            households = args[i + 1].toInt();
        else if (args[i] == u"--data")
            data = args[i + 1];
        else if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
    }
    try {
        // Removed with its contents on leaving the block, generated register included; a folder
        // given with --data stays.
        QTemporaryDir work;
        if (data.isEmpty()) {
            data = work.filePath(QStringLiteral("Data"));
            generator::Options options;
            options.folder = data;
            options.households = households;
            std::printf("generating %d households...\n", households);
            std::fflush(stdout);
            generator::generateCommune(options);
        }
        bench(data, work.filePath(QStringLiteral("Work")), runs);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

} // namespace reportsbench
