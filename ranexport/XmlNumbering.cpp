#include "ranexport/XmlNumbering.h"

#include "core/helpers/PersonalCode.h"

#include <cmath>

namespace ranexport {

void XmlNumbering::Init(const QDateTime &now)
{
    const qint64 msecs = now.time().msecsSinceStartOfDay();
    Init(static_cast<qint32>(cnp::ZeroDate().daysTo(now.date())),
         static_cast<qint32>(std::floor(static_cast<double>(msecs) / 86400000.0 * 1e9)));
}

void XmlNumbering::Init(qint32 day, qint32 counter)
{
    day_ = day;
    counter_ = counter;
}

QString XmlNumbering::Next(int countyEntry, const QString &sirutaUat)
{
    ++counter_;
    QString digits = QString::number(countyEntry) + sirutaUat + QString::number(day_) + QString::number(counter_);
    if (digits.size() < 32)
        digits.prepend(QString(32 - digits.size(), QLatin1Char('0')));
    for (const int at : {8, 13, 18, 23})
        digits.insert(at, QLatin1Char('-'));
    return digits;
}

} // namespace ranexport
