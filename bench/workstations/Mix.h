#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

// The actions of one workstation of the benchmark, the same on both sides: a chapter-7 save, a
// position added, a contract added, a parcel moved to another household, the contract deleted and
// the position deleted, in turn, on households no other workstation of the run touches.
namespace workstations {

constexpr int kYear = 2022;
constexpr int kActions = 6;

enum class Action { ChapterSave, PositionAdd, ContractAdd, ParcelMove, ContractDelete, PositionDelete };

// What one workstation did.
struct Tally {
    int done = 0;
    int failed = 0;
    double longestMs = 0; // the longest action, its waits included
    int longestAction = 0; // which Action it was
};

// The action's short name for the tables printed.
const char *NameOf(Action action);

// The households of worker (of workers), out of all the year's households in IDID order.
QList<qint64> ShareOf(const QList<qint64> &households, int worker, int workers);

// Runs the actions once untimed (the first reads of the tables are not what is measured), calls
// ready, then runs them in turn for seconds; run returns false (or throws) for a failed action.
Tally RunMix(int seconds, const std::function<void()> &ready, const std::function<bool(Action, int round)> &run);

} // namespace workstations
