#pragma once

#include "editor/household/HouseholdTables.h"

#include <QString>

// The household's sworn declarations of one register year: one free text in Declaratii.NRDATA.
namespace exports {

// "Modificare Declaratii POPESCU ION, loc.SAT TIP 1 vol.3 poz.12".
QString DeclarationLogText(const household::CurrentHousehold &h);

// Stores text, cleaned as every typed text is, as the declarations of h for h.year (a household
// without its row for that year gets one) and writes the log row. Returns the stored text.
QString SaveDeclaration(const household::Register &reg, const household::CurrentHousehold &h, const QString &text);

} // namespace exports
