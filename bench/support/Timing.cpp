#include "bench/support/Timing.h"

#include <QThread>

#include <algorithm>

namespace benchsupport {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Pacer::WaitTurn()
{
    if (last_.isValid()) {
        const qint64 left = qint64(intervalMs_) * 1000000 - last_.nsecsElapsed();
        if (left > 0)
            QThread::usleep(static_cast<unsigned long>(left / 1000));
    }
    last_.start();
}

} // namespace benchsupport
