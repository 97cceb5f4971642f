/*
 * Carries out rule tables on one grid column at a time. For each step, run has sum add the terms
 * through value, compares the result with the target row and stores it through write. The measure
 * decides both how a cell is parsed and how it is formatted, so a column needs the same one for
 * reading and writing.
 */
#include "editor/rules/RuleTables.h"

#include "editor/grids/Fixed4.h"
#include "editor/grids/SurfaceFunctions.h"

namespace rules::table {

namespace {

QString decimalText(qint64 units, int decimals)
{
    // Rounding comes before the zero test: 40 units (0.0040) at two decimals give an empty cell,
    // not 0.00.
    const grids::Fixed4 rounded = grids::Fixed4::fromUnits(units).rounded(decimals);
    return rounded.isZero() ? QString() : rounded.text(decimals);
}

} // namespace

qint64 value(const grids::GridCells &grid, Measure measure, int column, int code)
{
    const int r = code - 1;
    switch (measure) {
    case Measure::Area: return grids::GetHaAri(grid, column, r);
    case Measure::Count: return grids::readWhole(grid.cell(column, r));
    case Measure::SquareMetres:
    case Measure::Hectares:
    case Measure::Kilograms: return grids::readNumber(grid.cell(column, r)).units();
    }
    return 0;
}

void write(grids::GridCells &grid, Measure measure, int column, int code, qint64 value)
{
    const int r = code - 1;
    switch (measure) {
    case Measure::Area: grids::PutHaAri(grid, r, column, value); break;
    case Measure::Count: grid.setCell(column, r, value == 0 ? QString() : QString::number(value)); break;
    case Measure::SquareMetres:
    case Measure::Hectares: grid.setCell(column, r, decimalText(value, 2)); break;
    case Measure::Kilograms: grid.setCell(column, r, decimalText(value, 3)); break;
    }
}

qint64 sum(const grids::GridCells &grid, Measure measure, int column, std::span<const Term> terms)
{
    qint64 total = 0;
    // A minus term cancels a row inside a run: rows 2 to 16 with minus 10 leave row 10 out.
    for (const Term &term : terms)
        for (int code = term.from; code <= term.to; ++code)
            total += term.sign * value(grid, measure, column, code);
    return total;
}

void run(grids::GridCells &grid, Measure measure, int column, std::span<const Step> steps)
{
    for (const Step &step : steps) {
        // Summed from the grid at each step, so a total listed before its parts would add their
        // old values.
        const qint64 wanted = sum(grid, measure, column, step.terms);
        const qint64 now = value(grid, measure, column, step.target);
        const bool change = step.op == Op::Set || (step.op == Op::Raise && now < wanted)
                            || (step.op == Op::Cap && now > wanted);
        if (change)
            write(grid, measure, column, step.target, wanted);
    }
}

} // namespace rules::table
