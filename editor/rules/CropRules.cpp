#include "editor/rules/CropRules.h"

#include "editor/grids/Fixed4.h"
#include "editor/rules/RuleTables.h"

namespace rules {

namespace {

using namespace table;

constexpr int Column = 2;

const std::vector<Step> &cap4a()
{
    static const std::vector<Step> steps{
        // Group totals.
        set(1, {rows(2, 19)}),
        set(20, {rows(21, 26)}),
        set(27, {rows(28, 30)}),
        set(31, {rows(32, 34)}),
        set(35, {rows(36, 37)}),
        set(38, {rows(39, 47)}),
        set(48, {rows(49, 53)}),
        set(54, {rows(55, 61)}),
        set(62, {rows(63, 92), minus(74)}), // gherkins are counted in cucumbers (73) already
        set(93, {rows(94, 98), row(174)}),  // temporary grassland belongs with the fodder crops
        set(99, {rows(100, 104)}),
        set(106, {rows(107, 122)}),
        set(123, {rows(124, 126)}),
        set(127, {rows(128, 130)}),
        set(132, {rows(133, 134)}),
        set(135, {rows(136, 141)}),
        set(142, {rows(143, 144)}),
        set(145, {rows(146, 149)}),
        set(150, {rows(151, 164)}),
        set(165, {rows(166, 168)}),
        // Seed crops; 131 is a plain row.
        set(105, {row(106), row(123), row(127), row(131), row(132), row(135), row(142), row(145), row(150),
                  row(165)}),
        // Arable land; row 174 is counted once, through row 93.
        set(177, {row(1), row(20), row(27), row(31), row(35), row(38), row(48), row(54), row(62), row(93), row(99),
                  row(105), rows(169, 176), minus(174)}),
        // Uncultivated land includes that in greenhouses and tunnels.
        raise(178, {row(179)}),
        set(181, {rows(177, 180), minus(179)}),
    };
    return steps;
}

const std::vector<Step> &cap4a1()
{
    static const std::vector<Step> steps{
        set(1, {rows(2, 9)}),
        set(12, {rows(13, 15)}),
        set(10, {row(11), row(12), rows(16, 22)}),
        set(23, {row(24), row(25)}),
    };
    return steps;
}

const std::vector<Step> &cap4b()
{
    static const std::vector<Step> steps{
        raise(9, {row(10)}), // cucumbers include gherkins
        set(1, {rows(2, 16), minus(10)}),
        set(17, {rows(18, 22)}),
        set(23, {row(1), row(17)}),
    };
    return steps;
}

void runInColumn(const RuleContext &context, Measure measure, const std::vector<Step> &steps)
{
    grids::GridUpdate update(context.grid);
    run(context.grid, measure, Column, steps);
}

// Chapter 4c rows counted in the garden: vegetables without gherkins (07, part of 06), potatoes.
const Term Vegetables[] = {rows(2, 23), minus(7)};
const Term Potatoes[] = {rows(28, 30)};
constexpr qint64 GardenLimit = 1500 * grids::Fixed4::Scale;

bool countsInGarden(int code)
{
    return (code >= 2 && code <= 23 && code != 7) || (code >= 28 && code <= 30);
}

} // namespace

void Cap4aRules(const RuleContext &context)
{
    runInColumn(context, Measure::Area, cap4a());
}

void Cap4a1Rules(const RuleContext &context)
{
    runInColumn(context, Measure::Area, cap4a1());
}

void Cap4bRules(const RuleContext &context)
{
    runInColumn(context, Measure::SquareMetres, cap4b());
}

void Cap4cRules(const RuleContext &context)
{
    grids::GridCells &grid = context.grid;
    constexpr Measure M = Measure::SquareMetres;
    const qint64 G = context.familyGarden ? context.familyGarden().value_or(0) : 0;
    context.pump();

    qint64 V = sum(grid, M, Column, Vegetables);
    qint64 P = sum(grid, M, Column, Potatoes);
    if (V + P > GardenLimit) {
        // Only the edited cell is lowered, and only when it counts in the garden: another row
        // could not bring the garden under the limit. It never goes below zero.
        const qint64 X = V + P - GardenLimit;
        const int code = context.editedRow + 1;
        if (context.editedColumn == Column && countsInGarden(code)) {
            const qint64 before = value(grid, M, Column, code);
            const qint64 after = std::max<qint64>(0, before - X);
            write(grid, M, Column, code, after);
            (code >= 28 ? P : V) -= before - after;
        }
        context.warn(QString::fromLatin1(GardenLimitMessage));
    }
    if (V + P != G * grids::Fixed4::Scale)
        context.warn(QString::fromLatin1(GardenDiffersMessage) + QString::number(G) + QStringLiteral(" mp!"));

    grids::GridUpdate update(grid);
    write(grid, M, Column, 1, V);
    const Step rest[] = {raise(6, {row(7)}), set(27, {rows(28, 30)})};
    run(grid, M, Column, rest);
}

} // namespace rules
