// Adding a position (its 96 starting rows) and deleting one (its rows in every table) on
// synthetic communes of growing size. Both touch only the rows of one position, found by IDID,
// so their times should not grow with the register.
//
//   positions_bench [--households N,M,...] [--runs R]
//
// Defaults: 10000 and 50000 households, 20 runs; each size prints the median times and the
// last size is compared with the first.
#include "bench/generator/CommuneGenerator.h"
#include "bench/support/Timing.h"
#include "core/register/RegisterContext.h"
#include "editor/positions/Positions.h"
#include "editor/positions/RegisterStore.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times {
    int households = 0;
    double add = 0;    // ms
    double remove = 0; // ms
};

Times measure(int households, int runs)
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("Data"));
    generator::GenerateForBench(data, households);

    sql::Database db(root.filePath(QStringLiteral("TmpSQL")));
    reg::RegisterContext context;
    context.ProgramFolder = root.path();
    context.DataFolder = context.LocalDataFolder = data;
    context.UserLabel = QStringLiteral("bench");
    context.Db = &db;
    positions::RegisterStore store{context, positions::registerYears(), root.filePath(QStringLiteral("Adev")), {}};
    const positions::VolumeRow volume =
        positions::FindVolume(store, db.scalar(QStringLiteral("SELECT LOCALIT FROM %1 ORDER BY IDVOL")
                                                   .arg(store.table(QStringLiteral("Volume"))))
                                         .toString(),
                              1, 1)
            .value();

    // The first action reads every table once; that is not what is measured.
    const positions::NewPosition position{volume.idVol, 9999, 0, QStringLiteral("0"), QStringLiteral("NU"), 2019};
    QElapsedTimer first;
    first.start();
    positions::DeletePosition(store, {positions::AddPosition(store, volume, position, false), 9999, QStringLiteral("0"),
                                      0, QStringLiteral("NU"), 2019, false, volume},
                              false);
    std::printf("  first add and delete (tables read): %.0f ms\n", first.elapsed() * 1.0);

    std::vector<double> adds, removes;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        const QString idId = positions::AddPosition(store, volume, position, false);
        adds.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        positions::DeletePosition(store, {idId, 9999, QStringLiteral("0"), 0, QStringLiteral("NU"), 2019, false, volume},
                                  false);
        removes.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {households, benchsupport::Median(adds), benchsupport::Median(removes)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes{10000, 50000};
    int runs = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--households") {
            sizes.clear();
            for (const QString &n : args[i + 1].split(u','))
                sizes << n.toInt();
        } else if (args[i] == u"--runs") {
            runs = std::max(1, args[i + 1].toInt());
        }
    }
    std::vector<Times> results;
    try {
        for (const int n : sizes)
            results.push_back(measure(n, runs));
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    std::printf("\n%12s %14s %14s   (median of %d runs, ms)\n", "households", "add position", "delete position", runs);
    for (const Times &t : results)
        std::printf("%12d %14.2f %14.2f\n", t.households, t.add, t.remove);
    if (results.size() > 1)
        std::printf("%12s %13.2fx %13.2fx   (%d against %d households; %s)\n", "ratio", results.back().add / results.front().add,
                    results.back().remove / results.front().remove, results.back().households,
                    results.front().households, qPrintable(benchsupport::LoadAverage()));
    return 0;
}
