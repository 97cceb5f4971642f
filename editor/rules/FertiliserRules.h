#pragma once

#include "editor/rules/RuleContext.h"

#include <QString>

// Chapters 10a and 10b: fertilisers, amendments and pesticides. Chapter 9 has no rules.
namespace rules {

// Chapter 10a: herbicides and chemical fertilisers are raised to their parts (never lowered);
// a row with a surface and no quantity, or the other way round, is reported.
void Cap10aRules(const RuleContext &context);

// Chapter 10b: the edited row's total from its three kinds, then rows 02, 15 and 01 of every column.
void Cap10bRules(const RuleContext &context);

// "La linia 5 lipseste Suprafata sau cantitatea!"
QString MissingSurfaceOrQuantityMessage(int code);

} // namespace rules
