#pragma once

#include "core/settings/Currency.h"

#include <QDate>
#include <QDateTime>

// When the daily index rebuild and the weekly pack are due. Days count from 30 December 1899,
// as the settings keep dates; that day was a Saturday, so a week number changes at the midnight
// between Friday and Saturday.
namespace upkeep {

qint64 DayNumber(const QDate &date);
qint64 WeekNumber(const QDateTime &moment);

// LASTINDEX before today: a day stored in the future (a clock set back) is not due.
bool IsRebuildDue(Currency lastIndex, qint64 today);
// LASTPACK of another week, earlier or later.
bool IsPackDue(Currency lastPack, qint64 week);

} // namespace upkeep
