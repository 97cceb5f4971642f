/*
 * Maps a chapter to the function that corrects its grid; runRules looks that function up and calls
 * it, or does nothing when there is none.
 */
#include "editor/rules/AnimalRules.h"
#include "editor/rules/CropRules.h"
#include "editor/rules/FertiliserRules.h"
#include "editor/rules/LandRules.h"
#include "editor/rules/OrchardRules.h"
#include "editor/rules/RuleContext.h"

namespace rules {

RuleSet ruleSetOf(chapters::Chapter chapter)
{
    using chapters::Chapter;
    // Without a default label, compilers can warn about an enum value that has no case here.
    switch (chapter) {
    case Chapter::Cap2a: return &Cap2aRules;
    case Chapter::Cap3: return &Cap3Rules;
    case Chapter::Cap4a: return &Cap4aRules;
    case Chapter::Cap4a1: return &Cap4a1Rules;
    // Both chapters run the same function, so a change to Cap4bRules affects the two.
    case Chapter::Cap4b1:
    case Chapter::Cap4b2: return &Cap4bRules;
    case Chapter::Cap4c: return &Cap4cRules;
    case Chapter::Cap5a: return &Cap5aRules;
    case Chapter::Cap5b: return &Cap5bRules;
    case Chapter::Cap5c: return &Cap5cRules;
    case Chapter::Cap5d: return &Cap5dRules;
    case Chapter::Cap6: return &Cap6Rules;
    case Chapter::Cap7: return &Cap7Rules;
    case Chapter::Cap8: return &Cap8Rules;
    case Chapter::Cap9: return nullptr; // stored as typed
    case Chapter::Cap10a: return &Cap10aRules;
    case Chapter::Cap10b: return &Cap10bRules;
    }
    // Reached only by a value that matches no case above.
    return nullptr;
}

void runRules(chapters::Chapter chapter, const RuleContext &context)
{
    if (const RuleSet rules = ruleSetOf(chapter))
        rules(context);
}

} // namespace rules
