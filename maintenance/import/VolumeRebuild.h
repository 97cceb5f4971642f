#pragma once

#include <QList>
#include <QString>

// The rules by which the import of the previous generation renumbers the register: the house
// number it orders by and the new volumes and positions.
namespace importgen {

// The digits of a house number in their order as a number ("12A" 12, "3-5" 35, "bl. 4" 4); 0
// without a digit or with more digits than DECIMAL(10,0) holds.
qint64 HouseNumber(const QString &text);

// 2019 becomes 2020, the years before it 2021 to 2024.
int ShiftedYear(int year);

// One position in the new order.
struct PlacedRow {
    QString locality;
    qint64 type = 0;
};

// Where a position lands: the volume's number within its locality and type, whether it opens a
// new volume, and the position within the volume.
struct Placement {
    int volume = 0;
    int position = 0;
    bool newVolume = false;
};

// Walks the rows in their new order: a volume takes perVolume positions, and another locality
// (compared with case) or type starts again at volume 1.
QList<Placement> PlaceInVolumes(const QList<PlacedRow> &rows, int perVolume);

} // namespace importgen
