/*
 * Multiplies the layout counts into slot totals that the writer's output and the value list both
 * have to match.
 */
#include "documents/model/RaModelLayout.h"

namespace documents::ramodel {

int yearGridSlots(const YearGrid &grid)
{
    // Six values give 30 slots per chapter row, 5 years times 6.
    return chapters::info(grid.chapter).rowCount() * YearCount * grid.values;
}

int totalSlots()
{
    int slots = IdentificationSlots + HouseholdSlots + LegalEntitySlots + MemberRows * MemberValues;
    for (const YearGrid &grid : YearGrids)
        slots += yearGridSlots(grid);
    slots += Cap2bLines * Cap2bValues + Cap11Buildings * Cap11Values;
    slots += RecordRows * (Cap12Values + Cap13Values + Cap14Values + Cap15aValues + Cap15bValues);
    return slots + 2; // chapter 16 and the print time
}

} // namespace documents::ramodel
