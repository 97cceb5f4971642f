#pragma once

#include "documents/certtexts/CertPairs.h"
#include "documents/certtexts/ChapterSource.h"

namespace documents::cert {

// Chapter 2b: per parcel [APIACAP2B] and its row keys (.H<n>. ... .E<n>.), .TOTAL., blank keys up
// to the 50th row, [Cap2bTabel], [CAP2B] and [CAP2BMP].
void AddParcelTexts(const ChapterSource &source, CertPairs &pairs);

// The parcels of the household and year: what ExpandApiaModel grows the table for.
int ParcelCount(const ChapterSource &source);

// A land category's name (CATEG 1 to 11), "-" for any other.
QString CategoryName(int categ, bool shortName = false);

} // namespace documents::cert
