// The identifiers (codXml) of one export's documents.
#pragma once

#include <QDateTime>
#include <QString>

namespace ranexport {

// The day serial of the run's start and a counter from its time of day; each document takes the
// next identifier, so two documents made one after the other differ by 1 in the last group.
class XmlNumbering {
public:
    // InitCodXml: the day counted from 30.12.1899 and the time of day in billionths of a day.
    void Init(const QDateTime &now);
    // Starts from a known day and counter (the counter is raised before each identifier).
    void Init(qint32 day, qint32 counter);
    // CodXmlUrmator: county entry, UAT code, day and counter joined, filled with "0" in front to
    // 32 digits and cut 8-4-4-4-12 by dashes.
    QString Next(int countyEntry, const QString &sirutaUat);

    qint32 Day() const { return day_; }
    qint32 Counter() const { return counter_; }

private:
    qint32 day_ = 0;
    qint32 counter_ = 0;
};

} // namespace ranexport
