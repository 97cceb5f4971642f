#pragma once

#include "editor/rules/RuleContext.h"

// Chapters 2a (land by category and location) and 3 (use of the agricultural land).
namespace rules {

inline const char *const Cap3Row17Message = "Randul 17 este incorect!!";

// Chapter 2a: the edited row keeps total = locality + other localities and intravilan +
// extravilan = locality; the "of which" rows never exceed the rows they belong to; rows 10, 17
// and 18 are the totals. No surface becomes negative.
void Cap2aRules(const RuleContext &context);

// Chapter 3: rows 02, 09 and 17 from the others; a negative row 17 is reported and kept.
void Cap3Rules(const RuleContext &context);

} // namespace rules
