#pragma once

#include <QDate>

class Currency;

// The day rule of the integrity-check reminder: days are whole day numbers counted from
// 30 December 1899, as the settings keep them.
namespace editor {

inline constexpr int CheckIntervalDays = 90;

qint64 DayNumber(const QDate &date);

// True when more than 90 whole days have passed since the last check (a missing key is day 0).
bool CheckDue(qint64 today, const Currency &lastCheck);

// The day stored when the user postpones with the choice at `choice` (0, 1 or 2): the reminder
// comes again at the next start, the next day or the day after.
qint64 PostponedCheckDay(qint64 today, int choice);

} // namespace editor
