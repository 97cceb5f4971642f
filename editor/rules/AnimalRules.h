#pragma once

#include "editor/rules/RuleContext.h"

#include <QString>

// Chapters 7 (animals at the start of each semester) and 8 (the herd through the year).
namespace rules {

// Chapter 7: each semester on its own, "of which" rows raised and capped, then the totals.
void Cap7Rules(const RuleContext &context);

// Chapter 8: the end stock of every block from its start, entries and exits, semester I first;
// semester II starts where semester I ended. A negative end stock is reported and kept.
void Cap8Rules(const RuleContext &context);

// "Valoare anormala la Randul 9, Sem.I !!": semester 1 or 2.
QString AbnormalEndMessage(int endCode, int semester);

} // namespace rules
