/*
 * Holds the timing tools of the benchmarks: medians, paired runs in alternating order, the
 * machine's load and a pause between writes. Interleaved leaves the timing to its callbacks and
 * only collects what they return.
 */
#include "bench/support/Timing.h"

#include <QFile>
#include <QThread>

#include <algorithm>

namespace benchsupport {

double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("load ?");
    const QList<QByteArray> fields = file.readLine().split(' ');
    if (fields.size() < 3)
        return QStringLiteral("load ?");
    return QStringLiteral("load %1 %2 %3").arg(QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]),
                                               QString::fromLatin1(fields[2]));
}

PairMedians Interleaved(int blocks, const std::function<double()> &ours, const std::function<double()> &peer,
                        const std::function<void()> &beforeBlock)
{
    std::vector<double> a, b;
    for (int block = 0; block < blocks; ++block) {
        if (beforeBlock)
            beforeBlock();
        // With no blocks at all both medians are 0, and so is the ratio.
        if (block % 2 == 0) {
            a.push_back(ours());
            b.push_back(peer());
        } else {
            b.push_back(peer());
            a.push_back(ours());
        }
    }
    return {Median(a), Median(b)};
}

void Pacer::WaitTurn()
{
    if (last_.isValid()) {
        // With a 500 ms interval and 120 ms gone, 380,000,000 ns are left, a sleep of 380,000 µs.
        // The widening keeps intervals above 2147 ms from overflowing an int.
        const qint64 left = qint64(intervalMs_) * 1000000 - last_.nsecsElapsed();
        if (left > 0)
            QThread::usleep(static_cast<unsigned long>(left / 1000));
    }
    // Counted from the end of the sleep, so a late turn is not made up for by a shorter next one.
    last_.start();
}

} // namespace benchsupport
