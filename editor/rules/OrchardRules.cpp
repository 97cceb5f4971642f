/*
 * Fills the group total rows of the plantation and irrigation grids from fixed step tables. Each
 * entry point hands its table to runColumns with the columns to total and the measure that reads
 * them. The edited cell plays no part, and a total typed by hand is overwritten.
 */
#include "editor/rules/OrchardRules.h"

#include "editor/rules/RuleTables.h"

namespace rules {

namespace {

using namespace table;

constexpr int Surface = 2;

struct Column {
    Measure measure;
    int column;
};

void runColumns(const RuleContext &context, std::initializer_list<Column> columns, const std::vector<Step> &steps)
{
    grids::GridUpdate update(context.grid);
    for (const Column &c : columns)
        run(context.grid, c.measure, c.column, steps);
}

} // namespace

void Cap5aRules(const RuleContext &context)
{
    // Mulberry trees (14) are outside the fruit trees.
    static const std::vector<Step> steps{set(1, {rows(2, 13)})};
    runColumns(context, {{Measure::Count, 2}, {Measure::Count, 3}}, steps);
}

void Cap5bRules(const RuleContext &context)
{
    // Rows 23, 24 and 27 are outside every total.
    static const std::vector<Step> steps{
        set(2, {rows(3, 7)}),
        set(8, {rows(9, 12)}),
        set(1, {row(2), row(8), rows(13, 22), row(25), row(26)}),
    };
    // The surface pair takes columns 2 and 3, so the counts are in 4. Rows 2 and 8 are set before
    // row 1 adds them.
    runColumns(context, {{Measure::Area, Surface}, {Measure::Count, 4}}, steps);
}

void Cap5cRules(const RuleContext &context)
{
    static const std::vector<Step> steps{set(1, {row(2), row(3)})};
    runColumns(context, {{Measure::Area, Surface}}, steps);
}

void Cap5dRules(const RuleContext &context)
{
    static const std::vector<Step> steps{set(1, {rows(2, 5)})};
    runColumns(context, {{Measure::Area, Surface}}, steps);
}

// Row 1 must be set before row 26, which adds it.
void Cap6Rules(const RuleContext &context)
{
    // Natural pastures (20) are not part of row 26.
    static const std::vector<Step> steps{
        set(1, {rows(2, 19)}),
        set(26, {row(1), rows(21, 25)}),
    };
    runColumns(context, {{Measure::Area, Surface}}, steps);
}

} // namespace rules
