// Makes a synthetic commune: commune_generator <data folder> [households] [seed] [log rows]
#include "bench/generator/CommuneGenerator.h"
#include "platform/base/Error.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit status 2 means the folder argument is missing, 1 that the generation threw, 0 that the
    // commune was made.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: commune_generator <data folder> [households] [seed] [log rows]\n");
        return 2;
    }
    generator::Options options;
    options.folder = args[1];
    // Arguments go by position, so a seed can only follow a household count. One left out keeps
    // the default of Options; text that is not a number reads as 0.
    if (args.size() > 2)
        options.households = args[2].toInt();
    if (args.size() > 3)
        options.seed = args[3].toUInt();
    if (args.size() > 4)
        options.logRows = args[4].toInt();
    QElapsedTimer timer;
    timer.start();
    try {
        const generator::Summary s = generator::generateCommune(options);
        std::printf("%d volumes, %d households, %d legal entities, %d member rows, %d parcel rows, %d buildings, "
                    "%d contracts, %d mentions in %.1f s\n",
                    s.volumes, s.households, s.entities, s.members, s.parcels, s.buildings, s.contracts, s.mentions,
                    timer.elapsed() / 1000.0);
    } catch (const platform::Error &e) {
        // The summary is printed only once the generator has returned, so a failed run leaves
        // stdout empty and its reason on stderr.
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
