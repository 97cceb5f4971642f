#include "bench/support/Timing.h"

#include <algorithm>

namespace benchsupport {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace benchsupport
