#pragma once

#include <QString>

namespace reportsbench {

// The pasture tables, the PAID list and the borderou, the lease reports and eSOP on the register
// of the folder, each report's statements against native SQLite; PAID's cell writing apart, at
// half and all of the dwellings; with plans, both sides' query plans of each; only the reports
// whose name holds wanted. Work files under work.
void BenchStatisticReports(const QString &folder, const QString &work, int runs, bool plans, const QString &wanted = {});

} // namespace reportsbench
