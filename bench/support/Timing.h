#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <vector>

namespace benchsupport {

// The timer's elapsed time in milliseconds, to the nanosecond.
double Ms(const QElapsedTimer &t);

// The middle one of the timed runs (0 when none).
double Median(std::vector<double> values);

// The machine's load average over 1, 5 and 15 minutes ("load 1.20 0.95 0.80", from
// /proc/loadavg; "load ?" where there is none), printed beside every ratio: a busy machine
// slows both sides, but not always alike.
QString LoadAverage();

// The medians of two sides measured in turn: `blocks` blocks of one run of each, ours first in
// even blocks and the peer first in odd ones, so that neither side always finds the caches
// warmed by the other or the machine in the same state. Each run returns its own time (so that
// it can leave out what it does untimed); beforeBlock, when given, runs untimed before each
// block (to give both sides new values).
struct PairMedians {
    double ours = 0;
    double peer = 0;
    double ratio() const { return peer > 0 ? ours / peer : 0; }
};
PairMedians Interleaved(int blocks, const std::function<double()> &ours, const std::function<double()> &peer,
                        const std::function<void()> &beforeBlock = {});

// Spaces timed writes a fixed interval apart, whatever untimed work comes between them, so that
// both sides of a comparison commit after the same pause (a clerk's saves are seconds apart; a
// flush right after another finds the disk and the file's times warm).
class Pacer {
public:
    explicit Pacer(int intervalMs) : intervalMs_(intervalMs) {}
    // Sleeps until intervalMs after the previous turn began.
    void WaitTurn();

private:
    int intervalMs_;
    QElapsedTimer last_;
};

} // namespace benchsupport
