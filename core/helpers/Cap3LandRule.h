#pragma once

#include <QString>

// Chapter 3's land in use: row 1 is the land the household owns (chapter 2a's LOC10), row 17
// is row 1 plus row 2 (land taken in use) minus row 9 (land given in use).
namespace landuse {

// SQL text of row 17 from expressions of rows 1, 2 and 9.
QString Cap3InUse(const QString &owned, const QString &takenIn, const QString &givenAway);

// The SET list of a Cap3 UPDATE that writes row 1 from owned (a bound "?" or a column of a
// joined table) and row 17 from it, rows 2 and 9 kept; owned appears twice, so a bound value
// is bound twice. table qualifies Cap3's own columns ("C") when the UPDATE joins another table.
QString Cap3FromOwnedLand(const QString &owned, const QString &table = {});

} // namespace landuse
