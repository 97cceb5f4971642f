// Several workstations (processes) on one data folder doing the editor's actions at once, on
// different households of a generated register, against native SQLite in WAL doing the same
// actions on a copy of the same rows in one file of the same folder (NativeWorkstation.cpp).
// For each number of workstations: the actions done a second by all together, the failed ones and
// the longest action (its waits included).
//
//   workstations_bench [--households N] [--seconds S] [--workstations 1,2,3,4]
//
// Defaults: 10000 households, 60 s, one to four workstations.
#include "bench/generator/CommuneGenerator.h"
#include "bench/workstations/NativeWorkstation.h"
#include "bench/workstations/OurWorkstation.h"
#include "editor/positions/Positions.h"
#include "core/register/RegisterContext.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/Volumes.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using workstations::Tally;

// Said by a worker once it is set up; it goes on when the parent has every worker ready.
void readyThenWait()
{
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
}

// A worker: sets up, waits for the others, runs and prints its tally.
//   --ours <root> <data> <worker> <workers> <seconds>
//   --native <file> <data> <template position> <worker> <workers> <seconds>
int worker(const QStringList &a)
{
    try {
        const Tally t = a[1] == u"--ours"
                            ? workstations::RunOurs(a[2], a[3], a[4].toInt(), a[5].toInt(), a[6].toInt(), readyThenWait)
                            : workstations::RunNative(a[2], a[3], a[4].toLongLong(), a[5].toInt(), a[6].toInt(),
                                                      a[7].toInt(), readyThenWait);
        std::printf("%d %d %.1f %d\n", t.done, t.failed, t.longestMs, t.longestAction);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

struct Run {
    double perSecond = 0;
    int failed = 0;
    double longestMs = 0;
    int longestAction = 0;
};

// The machine's load average over the last minute (the figures are worth little on a busy one).
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(u' ', 0, 0) : QStringLiteral("?");
}

// Starts the workers, lets them go together once all are ready and adds up their tallies.
Run together(const QList<QStringList> &arguments, int seconds)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &args : arguments) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        workers.back()->start(QCoreApplication::applicationFilePath(), args);
        if (!workers.back()->waitForStarted(10000))
            throw platform::Error(QStringLiteral("A workstation could not start."));
    }
    for (auto &w : workers)
        while (!w->canReadLine())
            if (!w->waitForReadyRead(300000))
                throw platform::Error(QStringLiteral("A workstation did not get ready."));
    for (auto &w : workers) {
        w->readLine();
        w->write("go\n");
        w->waitForBytesWritten(1000);
    }
    Run r;
    int done = 0;
    for (auto &w : workers) {
        if (!w->waitForFinished((seconds + 300) * 1000) || w->exitCode() != 0)
            throw platform::Error(QStringLiteral("A workstation failed."));
        const QStringList tally = QString::fromUtf8(w->readAllStandardOutput()).trimmed().split(u' ');
        done += tally.value(0).toInt();
        r.failed += tally.value(1).toInt();
        if (const double ms = tally.value(2).toDouble(); ms > r.longestMs) {
            r.longestMs = ms;
            r.longestAction = tally.value(3).toInt();
        }
    }
    r.perSecond = double(done) / seconds;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && (args[1] == u"--ours" || args[1] == u"--native"))
        return worker(args);

    int households = 10000, seconds = 60;
    QList<int> counts{1, 2, 3, 4};
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households")
            households = args[i + 1].toInt();
        else if (args[i] == u"--seconds")
            seconds = qMax(1, args[i + 1].toInt());
        else if (args[i] == u"--workstations") {
            counts.clear();
            for (const QString &n : args[i + 1].split(u','))
                counts << qBound(1, n.toInt(), 16);
        }
    }
    try {
        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("Data"));
        generator::GenerateForBench(data, households);
        // The rows a position starts with, which the native side copies for each position it adds.
        qint64 templatePosition = 0;
        {
            sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
            reg::RegisterContext context;
            context.DataFolder = data;
            context.Db = &db;
            positions::RegisterStore store{context, positions::registerYears(), root.filePath(QStringLiteral("Adev")), {}};
            const positions::VolumeRow volume =
                positions::FindVolume(store,
                                      db.scalar(QStringLiteral("SELECT LOCALIT FROM %1 ORDER BY IDVOL")
                                                    .arg(store.table(QStringLiteral("Volume"))))
                                          .toString(),
                                      1, 1)
                    .value();
            templatePosition = positions::AddPosition(store, volume, {volume.idVol, 8999}, false).toLongLong();
        }
        const QString nativeFile = QDir(data).filePath(QStringLiteral("native.db"));
        workstations::MakeNativeCopy(nativeFile, data);
        ::sync();

        std::printf("\n%d households, %d s each; native SQLite: WAL, synchronous=FULL, BEGIN IMMEDIATE, busy_timeout 10 s\n",
                    households, seconds);
        std::printf("%12s %12s %8s %12s %-16s %12s %8s %12s   %11s %6s\n", "workstations", "ours act/s", "failed",
                    "longest ms", "(action)", "native act/s", "failed", "longest ms", "native/ours", "load");
        std::fflush(stdout);
        QList<Run> ours;
        for (int n : counts) {
            QList<QStringList> mine, native;
            for (int w = 0; w < n; ++w) {
                const QString own = root.filePath(QStringLiteral("ws%1-%2").arg(n).arg(w));
                QDir().mkpath(own);
                mine.append({QStringLiteral("--ours"), own, data, QString::number(w), QString::number(n), QString::number(seconds)});
                native.append({QStringLiteral("--native"), nativeFile, data, QString::number(templatePosition), QString::number(w),
                               QString::number(n), QString::number(seconds)});
            }
            const Run o = together(mine, seconds);
            const Run s = together(native, seconds);
            ours.append(o);
            std::printf("%12d %12.1f %8d %12.0f %-16s %12.1f %8d %12.0f   %10.2fx %6s\n", n, o.perSecond, o.failed,
                        o.longestMs, workstations::NameOf(workstations::Action(o.longestAction)), s.perSecond, s.failed,
                        s.longestMs, s.perSecond / o.perSecond, qPrintable(loadAverage()));
            std::fflush(stdout);
        }
        if (ours.size() > 1)
            std::printf("ours, %d workstations against %d: %.2fx the actions a second (load %s)\n", counts.last(),
                        counts.first(), ours.last().perSecond / ours.first().perSecond, qPrintable(loadAverage()));
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "workstations_bench: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
