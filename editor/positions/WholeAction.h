#pragma once

#include "platform/sql/Database.h"

namespace positions {

// Runs an action of many statements as one transaction of the database: all of it lands, or,
// when a statement or anything else fails, none of it; inside a caller's transaction it joins it.
// One that gave way to another workstation runs again.
using sql::asWholeAction;

} // namespace positions
