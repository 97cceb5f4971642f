#pragma once

#include "bench/workstations/Mix.h"

#include <QString>
#include <QStringList>

namespace workstations {

// The tables the actions touch, as named in the native copy (the file names without .dbf): the
// position's tables from Identificare to Declaratii first.
struct NativeTables {
    QStringList position;
    QString contracts, concessions, log, parcels, photos, chapter;
};
NativeTables NativeTablesOf(const QString &data);

// The native copy of those tables, with the layer's indexes, in WAL.
void MakeNativeCopy(const QString &file, const QString &data);

// One workstation on the native copy: the same actions as statements on the same rows, each
// write transaction begun IMMEDIATE with busy_timeout of the layer's lock time-out. A position
// added is a copy of the rows of templatePosition (one the editor added, in every table).
// ready: called once set up and warmed, before the first timed action.
Tally RunNative(const QString &file, const QString &data, qint64 templatePosition, int worker, int workers,
                int seconds, const std::function<void()> &ready);

} // namespace workstations
