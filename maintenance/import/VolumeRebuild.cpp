/*
 * Pure arithmetic for the renumbering: it keeps no state and touches no table. PlaceInVolumes
 * trusts the order it is given, so rows of one locality and type must stand together.
 */
#include "maintenance/import/VolumeRebuild.h"

namespace importgen {

qint64 HouseNumber(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    // Ten digits fit easily into qint64, so the conversion below cannot overflow.
    if (digits.isEmpty() || digits.size() > 10)
        return 0;
    return digits.toLongLong();
}

int ShiftedYear(int year)
{
    return year == 2019 ? 2020 : year + 6;
}

QList<Placement> PlaceInVolumes(const QList<PlacedRow> &rows, int perVolume)
{
    QList<Placement> placed;
    placed.reserve(rows.size());
    QString locality;
    qint64 type = -1;
    int volume = 0, count = 0;
    for (const PlacedRow &row : rows) {
        Placement p;
        // With perVolume 2, three rows of one locality and type land at 1/1, 1/2 and 2/1; a fourth
        // of another type lands at 1/1.
        if (row.locality != locality || row.type != type || count == perVolume) {
            volume = row.locality != locality || row.type != type ? 1 : volume + 1;
            locality = row.locality;
            type = row.type;
            count = 0;
            p.newVolume = true;
        }
        p.volume = volume;
        p.position = ++count;
        placed << p;
    }
    return placed;
}

} // namespace importgen
