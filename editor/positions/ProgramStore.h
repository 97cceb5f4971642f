#pragma once

#include "editor/positions/RegisterStore.h"

#include <functional>

namespace positions {

// The store of the running program over the register context: its database, data folder and
// log writer, the register years and the certificates folder of the administration window;
// step is the busy panel's step. Raises platform::Error when no database is open.
RegisterStore ProgramStore(const reg::RegisterContext &context, std::function<void()> step = {});

} // namespace positions
