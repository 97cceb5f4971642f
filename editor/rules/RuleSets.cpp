#include "editor/rules/LandRules.h"
#include "editor/rules/RuleContext.h"

namespace rules {

RuleSet ruleSetOf(chapters::Chapter chapter)
{
    switch (chapter) {
    case chapters::Chapter::Cap2a: return &Cap2aRules;
    case chapters::Chapter::Cap3: return &Cap3Rules;
    default: return nullptr;
    }
}

void runRules(chapters::Chapter chapter, const RuleContext &context)
{
    if (const RuleSet rules = ruleSetOf(chapter))
        rules(context);
}

} // namespace rules
