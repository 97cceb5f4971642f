#pragma once

#include "editor/chapters/Chapters.h"
#include "editor/grids/GridCells.h"

#include <QString>

#include <functional>
#include <optional>

// What a chapter rule set works on: the grid of the chapter being saved, the cell the user
// finished last, and the editor's error strip. A rule set rewrites the derived cells of the grid
// from the others, corrects cells that break a rule of the chapter and shows its warnings; a
// warning never stops the save.
namespace rules {

struct RuleContext {
    grids::GridCells &grid;
    int editedColumn = 0;
    int editedRow = 0;
    std::function<void(const QString &)> showError;
    // Lets pending window messages run (the grid repaints); may be empty.
    std::function<void()> processMessages;
    // The family garden of the household's chapter 2a row for the year (LOC9, whole square
    // metres), read when chapter 4c asks; nullopt when there is no such row. May be empty.
    std::function<std::optional<qint64>()> familyGarden = {};

    void warn(const QString &text) const
    {
        if (showError)
            showError(text);
    }
    void pump() const
    {
        if (processMessages)
            processMessages();
    }
};

using RuleSet = void (*)(const RuleContext &);

// The rule set of a chapter; null while a chapter has none.
RuleSet ruleSetOf(chapters::Chapter chapter);

// Runs the chapter's rule set on the context, when it has one.
void runRules(chapters::Chapter chapter, const RuleContext &context);

} // namespace rules
