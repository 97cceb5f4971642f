#pragma once

#include "editor/positions/RegisterStore.h"

#include <functional>

namespace positions {

// The store of the running program: its database and data folder, the register years, the
// certificates folder of the administration window and the log writer of the start-up window;
// step is the busy panel's step. Raises platform::Error when no database is open.
RegisterStore ProgramStore(std::function<void()> step = {});

} // namespace positions
