#pragma once

#include "editor/rules/RuleContext.h"

// Chapters 5a to 6: fruit trees, orchards, other fruit plantations, vineyards and irrigated land.
// Group totals only; nothing is reported.
namespace rules {

void Cap5aRules(const RuleContext &context);
void Cap5bRules(const RuleContext &context);
void Cap5cRules(const RuleContext &context);
void Cap5dRules(const RuleContext &context);
void Cap6Rules(const RuleContext &context);

} // namespace rules
