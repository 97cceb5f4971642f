#pragma once

#include <QString>

namespace save {

// The widest action text the log keeps.
inline constexpr int LogTextWidth = 120;

// The log text of a chapter cell: prefix + " : " + household name + chapter suffix + row index
// (none when it is negative: chapter 16 has no rows).
// The history reads the chapter and row back from its end, so when the text would be wider than
// the log keeps, the household name is shortened (and, were that not enough, the prefix) and the
// suffix and row index stay whole.
QString ChapterLogText(const QString &prefix, const QString &householdName, const QString &suffix, int rowIndex);

} // namespace save
