/*
 * Brings derived land surfaces in line with the other cells, handling each surface pair as one
 * integer. Cap2aRules works in a fixed order: it balances the edited row, lifts the rows that
 * contain others up to their parts, and adds up the totals last so that they see the corrected
 * rows. Cap3Rules ignores the edited cell and recomputes its rows from the grid alone.
 */
#include "editor/rules/LandRules.h"

#include "editor/grids/SurfaceFunctions.h"

#include <initializer_list>

namespace rules {

namespace {

using grids::GetHaAri;
using grids::PutHaAri;

// Grid columns of the chapter 2a pairs.
constexpr int Total = 2;
constexpr int Locality = 4;
constexpr int Other = 6;
constexpr int Intravilan = 8;
constexpr int Extravilan = 10;
constexpr int Pairs[] = {Total, Locality, Other, Intravilan, Extravilan};

// Grid rows by row code.
constexpr int row(int code)
{
    return code - 1;
}

// Every pair of row target := the sum of that pair over the source rows.
void setPairsToSum(grids::GridCells &grid, int target, std::initializer_list<int> sources)
{
    for (int column : Pairs) {
        qint64 sum = 0;
        for (int source : sources)
            sum += GetHaAri(grid, column, source);
        // PutHaAri takes the row before the column, GetHaAri the column before the row; both are
        // int, so a swap still compiles.
        PutHaAri(grid, target, column, sum);
    }
}

// Splits the locality part of row r between intravilan and extravilan after column c changed.
void splitLocality(int r, int c, qint64 L, qint64 &I, qint64 &E)
{
    switch (c) {
    case Locality:
    case Locality + 1:
        if (L <= I) {
            I = L;
            E = 0;
        } else if (r == row(9) || r == row(14)) {
            // Gardens and buildings lie mostly inside the built-up area: the rest goes there.
            if (E <= L) {
                I = L - E;
            } else {
                E = L;
                I = 0;
            }
        } else {
            E = L - I;
        }
        break;
    case Intravilan:
    case Intravilan + 1:
        if (I < L) {
            E = L - I;
        } else {
            I = L;
            E = 0;
        }
        break;
    case Extravilan:
    case Extravilan + 1:
        if (E < L) {
            I = L - E;
        } else {
            E = L;
            I = 0;
        }
        break;
    // An edit in the total or the other localities leaves the split as it was.
    default: break;
    }
}

} // namespace

void Cap2aRules(const RuleContext &context)
{
    grids::GridCells &grid = context.grid;
    const int r = context.editedRow;
    const int c = context.editedColumn;
    if (r >= 0 && r < grid.rowCount()) {
        const qint64 L = GetHaAri(grid, Locality, r);
        const qint64 A = GetHaAri(grid, Other, r);
        qint64 I = GetHaAri(grid, Intravilan, r);
        qint64 E = GetHaAri(grid, Extravilan, r);
        // The total is derived, so a value typed there is replaced.
        PutHaAri(grid, r, Total, L + A);
        splitLocality(r, c, L, I, E);
        {
            grids::GridUpdate update(grid);
            PutHaAri(grid, r, Intravilan, I);
            PutHaAri(grid, r, Extravilan, E);
        }
        context.pump();
    }

    // Reads the grid anew at each call, so a check sees the corrections made before it.
    const auto total = [&](int code) { return GetHaAri(grid, Total, row(code)); };
    const auto correct = [&](int target, std::initializer_list<int> sources) {
        {
            grids::GridUpdate update(grid);
            setPairsToSum(grid, target, sources);
        }
        context.pump();
    };
    // With 300 in each of rows 5 and 6 and 500 in row 4, row 4 becomes 600; all five pairs are
    // replaced, though only the total is compared.
    if (total(5) + total(6) > total(4))
        correct(row(4), {row(5), row(6)});
    if (total(7) < total(8))
        correct(row(7), {row(8)});
    if (total(11) < total(12))
        correct(row(11), {row(12)});

    grids::GridUpdate update(grid);
    // Rows 5, 6, 8 and 12 are left out of the totals because rows 4, 7 and 11 already contain
    // them.
    setPairsToSum(grid, row(10), {row(1), row(2), row(3), row(4), row(7), row(9)});
    setPairsToSum(grid, row(17), {row(11), row(13), row(14), row(15), row(16)});
    setPairsToSum(grid, row(18), {row(10), row(17)});
}

void Cap3Rules(const RuleContext &context)
{
    grids::GridCells &grid = context.grid;
    constexpr int Pair = 2;
    qint64 used = 0;
    {
        grids::GridUpdate update(grid);
        const qint64 received = grids::SumHaAri(grid, row(3), row(8), Pair).wholePart();
        const qint64 given = grids::SumHaAri(grid, row(10), row(15), Pair).wholePart();
        PutHaAri(grid, row(2), Pair, received);
        PutHaAri(grid, row(9), Pair, given);
        // With 10000 in row 1, 2000 received and 3000 given, row 17 gets 9000.
        used = GetHaAri(grid, Pair, row(1)) + received - given;
        PutHaAri(grid, row(17), Pair, used);
    }
    if (used < 0)
        context.warn(QString::fromLatin1(Cap3Row17Message));
}

} // namespace rules
