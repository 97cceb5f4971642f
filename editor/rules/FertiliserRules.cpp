#include "editor/rules/FertiliserRules.h"

#include "editor/rules/RuleTables.h"

namespace rules {

namespace {

using namespace table;

constexpr int Surface = 2;
constexpr int Quantity = 3;

// Surfaces in the even columns, quantities in the odd ones.
Measure measureOf(int column)
{
    return column % 2 == 0 ? Measure::Hectares : Measure::Kilograms;
}

} // namespace

QString MissingSurfaceOrQuantityMessage(int code)
{
    return QStringLiteral("La linia %1 lipseste Suprafata sau cantitatea!").arg(code);
}

void Cap10aRules(const RuleContext &context)
{
    grids::GridCells &grid = context.grid;
    {
        // Herbicides for wheat and maize are part of all herbicides; nitrogen, phosphate and
        // potassium fertilisers part of all chemical fertilisers.
        static const std::vector<Step> steps{
            raise(9, {row(10), row(11)}),
            raise(1, {rows(2, 4)}),
        };
        grids::GridUpdate update(grid);
        for (int column : {Surface, Quantity})
            run(grid, measureOf(column), column, steps);
    }
    for (int code = 1; code <= grid.rowCount(); ++code) {
        const bool noSurface = value(grid, Measure::Hectares, Surface, code) == 0;
        const bool noQuantity = value(grid, Measure::Kilograms, Quantity, code) == 0;
        if (noSurface != noQuantity)
            context.warn(MissingSurfaceOrQuantityMessage(code));
    }
}

void Cap10bRules(const RuleContext &context)
{
    grids::GridCells &grid = context.grid;
    grids::GridUpdate update(grid);
    const int r = context.editedRow;
    if (r >= 0 && r < grid.rowCount() && context.editedColumn >= 2) {
        // The kinds of the edited row sum into its total, surfaces or quantities as edited.
        const int total = context.editedColumn % 2 == 0 ? 2 : 3;
        qint64 kinds = 0;
        for (int column = total + 2; column <= 9; column += 2)
            kinds += value(grid, measureOf(total), column, r + 1);
        write(grid, measureOf(total), total, r + 1, kinds);
    }
    static const std::vector<Step> steps{
        set(2, {rows(3, 14)}),
        set(15, {rows(16, 20)}),
        set(1, {row(2), row(15)}),
    };
    for (int column = 2; column <= 9; ++column)
        run(grid, measureOf(column), column, steps);
}

} // namespace rules
