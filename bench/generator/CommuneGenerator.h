#pragma once

#include <QDate>
#include <QString>

// A synthetic commune for benchmarks and tests of large registers: a data folder with every
// register table made through the schema's creators and filled with households in volumes of
// several localities and register types, their members, land, parcels, buildings, contracts
// (leases and concessions), attestations, successions, pre-emptions, mentions and filled
// chapters for the five register years. The id counters of its Halmex.set stand past
// the ids written.
namespace generator {

struct Options {
    QString folder;          // the data folder; made when missing; its tables must not exist yet
    int households = 10000;
    int localities = 4;
    int positionsPerVolume = 150;
    quint32 seed = 2020;     // the same seed gives the same commune
    int firstYear = 2020;    // the first of the five register years (2015 for a previous generation's data)
    int logRows = 0;         // Log rows of changes to the positions, written through the log texts
};

struct Summary {
    int volumes = 0;
    int households = 0;      // positions of register types 1 and 2
    int entities = 0;        // positions of register type 3 (legal entities)
    int members = 0;         // Cap1 rows, all years
    int parcels = 0;         // Cap2B rows, all years
    int buildings = 0;
    int contracts = 0;       // lease contracts (two mirrored rows each)
    int mentions = 0;
    QDate firstLogDay;       // the day of the oldest Log row; a hundred rows a day up to the newest
};

// Throws platform::Error when the folder cannot be made or a table cannot be written.
Summary generateCommune(const Options &options);

// A commune of that many households (the other options at their defaults) made in folder for a
// benchmark, which prints how long the making took.
Summary GenerateForBench(const QString &folder, int households);

} // namespace generator
