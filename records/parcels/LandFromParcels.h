#pragma once

#include "editor/positions/RegisterStore.h"

#include <QList>
#include <QPair>
#include <QString>

#include <array>

// Chapters 2a and 3 rebuilt from the parcels of chapter 2b, for the households of a locality,
// register type, volume and position (an empty choice is any).
namespace records {

struct LandChoice {
    QString locality, registerType, volume, position;
    bool otherLocalities = false; // the land in other localities is rebuilt too
};

// The households with a chapter 2a row for the year that match the choice.
int CountLandHouseholds(const positions::RegisterStore &store, int year, const LandChoice &choice);

// "Recalculare Cap.2a) si 3, loc.<locality> TIP <type> Vol.<volume> Pozitia <position>."; an
// empty choice reads "* indiferent *".
QString LandLogText(const LandChoice &choice);

// One chapter 2a row set: five families (TOT, LOC, ALTE, INTRA, EXTRA), rows 1..18.
enum LandFamily { Tot, Loc, Alte, Intra, Extra, FamilyCount };
using Cap2aValues = std::array<std::array<qint64, 19>, FamilyCount>;

struct ParcelSums {
    qint64 category = 0;
    bool inLocality = true;
    qint64 inside = 0, outside = 0;
};
// Rebuilds the values of one household from its existing row and its parcel sums; categories
// outside 1..11 are left out.
Cap2aValues RebuildCap2a(const Cap2aValues &existing, const QList<ParcelSums> &sums, bool otherLocalities);

struct LandReport {
    int households = 0;
    QList<QPair<qint64, qint64>> badCategories; // IDID and category left out
};
// Writes the log row, then chapter 2a and the first and last rows of chapter 3 of each household.
LandReport RecalculateLand(const positions::RegisterStore &store, int year, const LandChoice &choice,
                           const QString &rol);

} // namespace records
