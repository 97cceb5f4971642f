#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The list of saves the server keeps for the account, as its "/GET_STOC" reply brings it:
// Stoc.dbf with IDSTOC, DATAORA (a day count from 30 December 1899, the time as the fraction)
// and OBS.
namespace remote {

struct SavedCopy {
    qint64 id = 0;        // IDSTOC
    double dayCount = 0;  // DATAORA
    QString remark;       // OBS
};

// The moment of a day count (a null date-time when it is blank or out of range).
QDateTime DayCountDateTime(double dayCount);
// DATAS "dd.MM.yyyy" and ORAS "HH:mm:ss" of a day count.
QString DayCountDate(double dayCount);
QString DayCountTime(double dayCount);

// The rows of the list in file order, deleted ones left out. Raises platform::Error when the file
// cannot be read or lacks one of the three columns.
QList<SavedCopy> ReadSavesList(const QString &file);

// Marks deleted every row of the list whose IDSTOC is id. Raises platform::Error.
void DeleteSavedCopy(const QString &file, qint64 id);

} // namespace remote
