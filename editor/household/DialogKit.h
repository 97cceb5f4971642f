#pragma once

// The record pages' dialogs name the shared dialog kit through this folder until they are next
// reworked; new code includes core/controls/DialogKit.h and names dialogkit::.
#include "core/controls/DialogKit.h"

namespace household {
using namespace dialogkit;
} // namespace household
