#pragma once

#include "core/settings/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The rules of a contract's terms that need no table: period and years, the number as stored,
// the values the next new contract proposes, and hectares in whole square metres.
namespace records {

// Whole years of the period, both days counted: (per1 - per0 + 1) / 365, 0 when negative.
int YearsOfPeriod(const QDate &per0, const QDate &per1);
// The last day of a period of that many whole years from per0 (1 March 2024, 3: 28 February 2027).
QDate EndAfterYears(const QDate &per0, int years);

// The number as stored: cleaned like every stored text, and without any blank ("12 / A": "12/A").
QString CleanContractNumber(const QString &typed);

// Days counted from 30 December 1899, as the settings keep dates.
qint64 DayNumber(const QDate &date);
QDate DateOfDayNumber(qint64 day);

// What the next new contract proposes, kept in section INDEX of Halmex.set.
struct RememberedContract {
    QString number;
    QDate signedOn, per0, per1;
};
// The number as a counter reads it (missing, zero or not a number: 1, so "12/A" gives "1" and
// "12" gives "12"); a date kept below day 1000 is today, the end a year after today.
RememberedContract ReadRememberedContract(const QString &settingsFile, const QDate &today);
// Raises platform::Error when the file cannot be written.
void RememberContract(const QString &settingsFile, const RememberedContract &terms);

// A stored area or amount as four decimals; 0 for a blank field.
Currency AmountOf(const QVariant &value);

// Hectares with four decimals as whole square metres, exactly.
qint64 SquareMetres(Currency hectares);

} // namespace records
