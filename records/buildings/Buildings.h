#pragma once

#include "records/parcels/ParcelActions.h"

#include "platform/sql/Dataset.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// A household's buildings of chapter 11: one Cap11 row each, with one column set per register
// year, coded 1, 4, 7, ... (three display rows each). Every action writes the year in work's set
// only, except the move (BuildingMove.h).
namespace records {

inline constexpr int BuildingYears = 5; // 2020 to 2024
inline constexpr int BuildingAddressWidth = 120;
inline constexpr int MoveReasonWidth = 120; // the reason the move dialog takes

// One register year of a building: its area in square metres, its code and completion year.
struct BuildingYear {
    double area = 0;
    QString code;
    int finished = 0;
};

struct Building {
    qint64 rand = 0;
    QString address, zone;
    std::array<BuildingYear, BuildingYears> years;
    QString remarks, photo;
};

// What the building dialog gives: the year's set and the fields common to every year.
struct BuildingFields {
    QString address, zone;
    BuildingYear year;
    QString remarks;
};

// The building code of any display row (1, 2 and 3 give 1; 4 gives 4).
qint64 BuildingOfRow(qint64 displayRow);
// The column-set suffix of a register year: 1 for 2020 .. 5 for 2024; 0 outside them.
int YearSet(int year);

// The building of the current Cap11 row.
Building BuildingFromRow(const sql::Dataset &rows);
QList<Building> ReadBuildings(const positions::RegisterStore &store, qint64 idid);
std::optional<Building> ReadBuilding(const positions::RegisterStore &store, qint64 idid, qint64 code);

// Adds the building under the next code (1 for the first); returns the code.
qint64 AddBuilding(const positions::RegisterStore &store, const Household &household, int year,
                   const BuildingFields &fields);
void ModifyBuilding(const positions::RegisterStore &store, const Household &household, int year, qint64 code,
                    const BuildingFields &fields);

enum class Removal { Deleted, Annulled };
// A building that had an area the year before is only annulled for the year; any other is
// deleted and the later codes move down by 3.
Removal DeleteBuilding(const positions::RegisterStore &store, const Household &household, int year, qint64 code);
// Clears the year's set of the building.
void AnnulBuilding(const positions::RegisterStore &store, const Household &household, int year, qint64 code);

} // namespace records
