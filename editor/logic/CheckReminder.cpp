/*
 * Turns dates into day numbers, compares them with the last check and postpones by storing a
 * back-dated check.
 */
#include "editor/logic/CheckReminder.h"

#include "core/settings/Currency.h"

namespace editor {

qint64 DayNumber(const QDate &date)
{
    return QDate(1899, 12, 30).daysTo(date);
}

bool CheckDue(qint64 today, const Currency &lastCheck)
{
    return today - lastCheck.whole() > CheckIntervalDays;
}

qint64 PostponedCheckDay(qint64 today, int choice)
{
    // Choice 0 stores today - 91, already due; choice 2 stores today - 89, due in two days.
    return today - (CheckIntervalDays + 1) + choice;
}

} // namespace editor
