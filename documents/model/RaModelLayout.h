#pragma once

#include "editor/chapters/Chapters.h"

#include <array>

// The slots of the register page model, group by group in the order the page fills them. The
// model's writer lays them out and the page's value list follows the same counts.
namespace documents::ramodel {

inline constexpr int FirstYear = 2020; // the year columns are labelled FirstYear .. +4
inline constexpr int YearCount = 5;

inline constexpr int IdentificationSlots = 8;
inline constexpr int HouseholdSlots = 23;
inline constexpr int LegalEntitySlots = 48;
inline constexpr int DeclarationSlots = 5;

inline constexpr int MemberValues = 6;     // slots of one member row
inline constexpr int MemberRows = 3;       // member rows of the model: table rows 3, 4 and 5
inline constexpr int MemberMarkRow = 4;    // the row holding the marker, the one repeated
inline constexpr const char *MemberMarker = "[tabel1]";

inline constexpr int Cap2bLines = 22;
inline constexpr int Cap2bValues = 12;
inline constexpr int Cap11Buildings = 7;
inline constexpr int Cap11Values = 17; // address, zone, five areas, five types, five years
inline constexpr int RecordRows = 14;  // chapters 12 to 15b
inline constexpr int Cap12Values = 11;
inline constexpr int Cap13Values = 8;
inline constexpr int Cap14Values = 10;
inline constexpr int Cap15aValues = 9;
inline constexpr int Cap15bValues = 8;

// A chapter with one row per register year: v values per chapter row and year column.
struct YearGrid {
    chapters::Chapter chapter;
    int values;
};

inline constexpr std::array<YearGrid, chapters::ChapterCount> YearGrids{{
    {chapters::Chapter::Cap2a, 6},  {chapters::Chapter::Cap3, 2},   {chapters::Chapter::Cap4a, 2},
    {chapters::Chapter::Cap4a1, 2}, {chapters::Chapter::Cap4b1, 1}, {chapters::Chapter::Cap4b2, 1},
    {chapters::Chapter::Cap4c, 1},  {chapters::Chapter::Cap5a, 2},  {chapters::Chapter::Cap5b, 3},
    {chapters::Chapter::Cap5c, 2},  {chapters::Chapter::Cap5d, 2},  {chapters::Chapter::Cap6, 2},
    {chapters::Chapter::Cap7, 2},   {chapters::Chapter::Cap8, 2},   {chapters::Chapter::Cap9, 1},
    {chapters::Chapter::Cap10a, 2}, {chapters::Chapter::Cap10b, 8},
}};

// Chapter 10b is printed as two tables: the first holds this many year columns.
inline constexpr int Cap10bFirstTableYears = 2;

int yearGridSlots(const YearGrid &grid);
// Every slot of the model, the marker included.
int totalSlots();

} // namespace documents::ramodel
