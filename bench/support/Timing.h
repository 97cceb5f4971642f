#pragma once

#include <vector>

namespace benchsupport {

// The middle one of the timed runs (0 when none).
double Median(std::vector<double> values);

} // namespace benchsupport
