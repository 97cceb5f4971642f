#pragma once

#include "editor/exports/ChapterExports.h"
#include "records/parcels/ParcelActions.h"

class TExportXLSModel;

namespace records {

// RAPC2B: one row per parcel in code order, its hectares as formulas over its square metres
// and their TOTAL, saved as the next report of the program folder and opened.
void ExportParcelList(TExportXLSModel &filler, const reg::RegisterContext &context, const exports::SheetHeader &header,
                      const QList<Parcel> &parcels);

} // namespace records
