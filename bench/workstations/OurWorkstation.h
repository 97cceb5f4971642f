#pragma once

#include "bench/workstations/Mix.h"

#include <QString>

namespace workstations {

// One workstation of ours on the data folder (the editor's own actions); root: its own folder
// for the engine's file.
// ready: called once set up and warmed, before the first timed action.
Tally RunOurs(const QString &root, const QString &data, int worker, int workers, int seconds,
              const std::function<void()> &ready);

} // namespace workstations
