#pragma once

#include <QElapsedTimer>

#include <vector>

namespace benchsupport {

// The middle one of the timed runs (0 when none).
double Median(std::vector<double> values);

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
