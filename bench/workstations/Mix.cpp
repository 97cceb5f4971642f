/*
 * Runs one workstation's actions against the clock and counts how they end. The work comes in as
 * callbacks: a warm-up round numbered 0, then ready, then rounds from 1 until the time is up. A
 * platform::Error counts as a failure in a timed round but goes to the caller in the warm-up.
 */
#include "bench/workstations/Mix.h"

#include "platform/base/Error.h"

#include <QElapsedTimer>

#include <cstdio>

namespace workstations {

// Worker counts from 0: worker 1 of 3 gets indexes 1, 4, 7, so shares never overlap. workers must
// be above 0 or the loop would not advance.
QList<qint64> ShareOf(const QList<qint64> &households, int worker, int workers)
{
    QList<qint64> out;
    for (int i = worker; i < households.size(); i += workers)
        out.append(households[i]);
    return out;
}

// The names must stay in the order of the Action values, which index them.
const char *NameOf(Action action)
{
    static const char *const names[kActions] = {"chapter save", "position add", "contract add",
                                                "parcel move",  "contract delete", "position delete"};
    return names[int(action)];
}

Tally RunMix(int seconds, const std::function<void()> &ready, const std::function<bool(Action, int round)> &run)
{
    for (int a = 0; a < kActions; ++a)
        run(Action(a), 0);
    ready();
    Tally tally;
    QElapsedTimer clock;
    clock.start();
    // The clock is checked between rounds only, so a round once begun is finished and its deletes
    // follow its adds, even past the time limit.
    for (int round = 1; clock.elapsed() < seconds * 1000LL; ++round) {
        for (int a = 0; a < kActions; ++a) {
            QElapsedTimer took;
            took.start();
            bool ok = false;
            try {
                ok = run(Action(a), round);
            } catch (const platform::Error &e) {
                if (tally.failed < 3)
                    std::fprintf(stderr, "action %d: %s\n", a, qPrintable(e.message()));
            }
            // Failed actions count towards the longest time too.
            if (const double ms = took.nsecsElapsed() / 1e6; ms > tally.longestMs) {
                tally.longestMs = ms;
                tally.longestAction = a;
            }

            ++(ok ? tally.done : tally.failed);
        }
    }
    return tally;
}

} // namespace workstations
