#include "core/upkeep/UpkeepDates.h"

namespace upkeep {

qint64 DayNumber(const QDate &date)
{
    return QDate(1899, 12, 30).daysTo(date);
}

qint64 WeekNumber(const QDateTime &moment)
{
    // The time of day never carries a day over a multiple of seven, so whole days suffice.
    const qint64 days = DayNumber(moment.date());
    return days >= 0 ? days / 7 : -((-days + 6) / 7);
}

bool IsRebuildDue(Currency lastIndex, qint64 today)
{
    return lastIndex.whole() < today;
}

bool IsPackDue(Currency lastPack, qint64 week)
{
    return lastPack.whole() != week;
}

} // namespace upkeep
