#pragma once

#include "bench/support/NativeSqlite.h"

#include <QString>

namespace benchsupport {

// The table file's live rows in a native table named as the file (without .dbf), with the
// indexes the layer keeps for it.
void CopyToNative(NativeDatabase &native, const QString &tableFile);

} // namespace benchsupport
