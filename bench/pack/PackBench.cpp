// The weekly pack of every register table beside a plain copy of the same table files, on the
// synthetic commune of bench/generator (by default 50000 households) or on a data folder given.
//
//   pack_bench [--households N | --data FOLDER] [--runs R]
//
// The pack is one sequential rewrite of each table beside itself, flushed to disk and renamed
// over it, then its index file built again; the copy reads each file in blocks of 1 MB and writes
// it into a scratch folder beside the data, flushed to disk too. Before each pack one record of
// every table is marked deleted (untimed), so that every table is rewritten. Each is run R times
// (by default 5), alternating, and the median is printed with the ratio of the two.
//
// Then the weekly pack as the first start of a week finds it after a week of a clerk's work: a
// few rows deleted in a few tables (a member, two parcels, a contract, a mention); the tables it
// rewrote are printed with its median time (aim: under 3 s at 50,000 households).
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/Timing.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/upkeep/Upkeep.h"
#include "platform/base/Error.h"
#include "platform/dbf/FileIo.h"
#include "platform/dbf/Files.h"
#include "platform/dbf/Table.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList tableFiles(const QString &folder)
{
    QStringList files;
    for (const QString &name : TableNames())
        files << dbf::findFile(schema::tableFile(folder, name));
    return files;
}

qint64 copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Nu pot citi %1").arg(from));
    QFile::remove(to);
    dbf::io::File out = dbf::io::File::createNew(to, nullptr);
    if (!out.isOpen())
        throw platform::Error(QStringLiteral("Nu pot scrie %1").arg(to));
    qint64 at = 0;
    QByteArray block(1 << 20, '\0');
    for (;;) {
        const qint64 got = in.read(block.data(), block.size());
        if (got <= 0)
            break;
        if (!out.writeAt(at, block.constData(), got))
            throw platform::Error(QStringLiteral("Nu pot scrie %1").arg(to));
        at += got;
    }
    if (!out.sync())
        throw platform::Error(QStringLiteral("Nu pot scrie %1").arg(to));
    return at;
}

// Marks the first live record of the table deleted, as another program's DELETE leaves it;
// false for a table without one.
bool deleteOne(const QString &file)
{
    dbf::Table t = dbf::Table::open(file);
    qint64 live = -1;
    t.scan([&](qint64 recno, const char *raw) {
        if (dbf::Table::isDeleted(raw))
            return true;
        live = recno;
        return false;
    });
    if (live >= 0)
        t.setDeleted(live);
    return live >= 0;
}

QString names(const QStringList &files)
{
    QStringList out;
    for (const QString &f : files)
        out << QFileInfo(f).completeBaseName();
    return out.join(u' ');
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int households = 50000;
    int runs = 5;
    QString data;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households")
            households = args[i + 1].toInt();
        else if (args[i] == u"--data")
            data = args[i + 1];
        else if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
    }
    try {
        QTemporaryDir scratch;
        const QString root = scratch.path();
        if (data.isEmpty()) {
            data = QDir(root).filePath(QStringLiteral("Data"));
            generator::GenerateForBench(data, households);
        }
        const QString copies = QDir(root).filePath(QStringLiteral("Copies"));
        QDir().mkpath(copies);

        sql::Database db(QDir(root).filePath(QStringLiteral("TmpSQL")));
        reg::RegisterContext context;
        context.DataFolder = context.LocalDataFolder = data;
        context.ProgramFolder = root;
        context.Db = &db;

        qint64 bytes = 0;
        for (const QString &file : tableFiles(data))
            bytes += QFileInfo(file).size();
        std::vector<double> copyTimes, packTimes;
        qsizetype rewritten = 0;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (const QString &file : tableFiles(data))
                copyFile(file, QDir(copies).filePath(QFileInfo(file).fileName()));
            copyTimes.push_back(timer.nsecsElapsed() / 1e9);

            db.releaseAll();
            qsizetype withRows = 0;
            for (const QString &file : tableFiles(data))
                withRows += deleteOne(file) ? 1 : 0;
            context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("LASTPACK"), QStringLiteral("0"));
            timer.restart();
            const upkeep::PackReport report = upkeep::WeeklyPack(context, QDateTime::currentDateTime());
            packTimes.push_back(timer.nsecsElapsed() / 1e9);
            if (report.packed.size() != withRows)
                throw platform::Error(QStringLiteral("Impachetarea a rescris %1 tabele din %2 (%3 lasate)")
                                          .arg(report.packed.size())
                                          .arg(withRows)
                                          .arg(report.held.size()));
            rewritten = withRows;
        }
        const double copy = benchsupport::Median(copyTimes), pack = benchsupport::Median(packTimes);
        std::printf("tables: %d files, %.1f MB\n", int(TableCount), bytes / 1048576.0);
        std::printf("copy of the files (1 MB blocks, each flushed to disk): median %.3f s of %d runs\n", copy, runs);
        std::printf("weekly pack, every table that has rows given a deleted row (%lld rewritten beside, flushed, renamed; "
                    "index files built again; the empty ones left): median %.3f s\n",
                    qlonglong(rewritten), pack);
        std::printf("pack / copy: %.2f (%s)\n", pack / copy, qPrintable(benchsupport::LoadAverage()));

        // A week of a clerk's work: a few rows deleted through the layer.
        const QStringList touched{QStringLiteral("CAP1"), QStringLiteral("CAP2B"), QStringLiteral("CAP2B"),
                                  QStringLiteral("CAP15A"), QStringLiteral("CAP16")};
        std::vector<double> weekTimes;
        QStringList packed;
        for (int run = 0; run < runs; ++run) {
            for (const QString &name : touched) {
                const QString table = sql::table(schema::tableFile(data, name));
                db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT MIN(rowid) FROM %1)").arg(table));
            }
            context.WriteSetting(QStringLiteral("CONST"), QStringLiteral("LASTPACK"), QStringLiteral("0"));
            QElapsedTimer timer;
            timer.start();
            const upkeep::PackReport report = upkeep::WeeklyPack(context, QDateTime::currentDateTime());
            weekTimes.push_back(timer.nsecsElapsed() / 1e9);
            packed = report.packed;
        }
        std::printf("first start of a week after %lld deletions: weekly pack median %.3f s of %d runs, %lld tables "
                    "rewritten (%s), aim under 3 s (%s)\n",
                    qlonglong(touched.size()), benchsupport::Median(weekTimes), runs, qlonglong(packed.size()),
                    qPrintable(names(packed)), qPrintable(benchsupport::LoadAverage()));
        context.Db = nullptr;
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
