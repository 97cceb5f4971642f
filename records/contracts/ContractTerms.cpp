/*
 * Holds the calculations on contract terms and carries the last terms used from one new contract
 * to the next through the settings file. RememberContract writes dates as day numbers and
 * ReadRememberedContract turns them back, so both depend on the same day zero. AmountOf and
 * SquareMetres are the conversions used when stored areas are read and written to chapter 3.
 */
#include "records/contracts/ContractTerms.h"

#include "core/helpers/Texts.h"
#include "core/settings/IdCounters.h"
#include "core/settings/RegisterSettings.h"
#include "core/settings/SettingsFiles.h"

namespace records {
namespace {

const QDate &dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

namespace hs = settings::halmexset;
const QString &NumberKey = hs::NrContract;
const QString &SignedKey = hs::DataContract;
const QString &Per0Key = hs::DataPer0;
const QString &Per1Key = hs::DataPer1;

} // namespace

int YearsOfPeriod(const QDate &per0, const QDate &per1)
{
    if (!per0.isValid() || !per1.isValid())
        return 0;
    // 1 March 2024 to 28 February 2027 is 1095 days with both ends counted, so 3 years; one day
    // less gives 2.
    const qint64 days = per0.daysTo(per1) + 1;
    return days < 0 ? 0 : int(days / 365);
}

QDate EndAfterYears(const QDate &per0, int years)
{
    return per0.addMonths(12 * years).addDays(-1);
}

QString CleanContractNumber(const QString &typed)
{
    QString number = helpers::SqlSafe(typed);
    number.remove(u' ');
    return number;
}

qint64 DayNumber(const QDate &date)
{
    return dayZero().daysTo(date);
}

QDate DateOfDayNumber(qint64 day)
{
    return dayZero().addDays(day);
}

RememberedContract ReadRememberedContract(const QString &settingsFile, const QDate &today)
{
    const auto date = [&](const QString &key, const QDate &otherwise) {
        const qint64 day = settings::currentId(settingsFile, key).whole();
        // A missing key reads as 1, which would be 31 December 1899; the limit of 1000 turns such
        // values into the default.
        return day < 1000 ? otherwise : DateOfDayNumber(day);
    };
    return {settings::currentId(settingsFile, NumberKey).toText(), date(SignedKey, today), date(Per0Key, today),
            date(Per1Key, today.addDays(365))};
}

void RememberContract(const QString &settingsFile, const RememberedContract &terms)
{
    const QString section = settings::indexSection();
    settings::writeText(settingsFile, section, NumberKey, terms.number);
    // An invalid date has a distance of 0 days in Qt, so it is stored as 0 and read back as the
    // default.
    settings::writeText(settingsFile, section, SignedKey, QString::number(DayNumber(terms.signedOn)));
    settings::writeText(settingsFile, section, Per0Key, QString::number(DayNumber(terms.per0)));
    settings::writeText(settingsFile, section, Per1Key, QString::number(DayNumber(terms.per1)));
}

Currency AmountOf(const QVariant &value)
{
    // A value that fromDouble rejects counts as 0, like a blank field.
    return value.isNull() ? Currency() : Currency::fromDouble(value.toDouble()).value_or(Currency());
}

qint64 SquareMetres(Currency hectares)
{
    // One unit is a ten-thousandth of a hectare, which is one square metre: 1.2345 ha gives 12345
    // without rounding.
    return hectares.units();
}

} // namespace records
