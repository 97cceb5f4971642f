#pragma once

#include "editor/grids/GridCells.h"

#include <QtGlobal>

#include <span>
#include <vector>

// Chapter rules written as tables: each step sets a row to a sum of rows, or raises or caps it at
// one, within one value column. Rows are named by their row codes ("01" is code 1, grid row 0).
namespace rules::table {

// How the cells of a value column are read and written, in whole numbers of their unit.
enum class Measure {
    Area,         // area pair at the column and the next: whole square metres
    SquareMetres, // square metres with two decimals: ten-thousandths of a square metre
    Count,        // whole numbers of trees, heads or pieces
    Hectares,     // hectares with two decimals: ten-thousandths of a hectare
    Kilograms,    // kilograms with three decimals: ten-thousandths of a kilogram
};

// A run of row codes added (or taken away) in a sum.
struct Term {
    int from;
    int to;
    int sign = 1;
};
constexpr Term rows(int from, int to) { return {from, to, 1}; }
constexpr Term row(int code) { return {code, code, 1}; }
constexpr Term minus(int code) { return {code, code, -1}; }

enum class Op {
    Set,   // target := the sum
    Raise, // target := the sum when the target is smaller
    Cap,   // target := the sum when the target is larger
};

struct Step {
    Op op;
    int target;
    std::vector<Term> terms;
};
inline Step set(int target, std::vector<Term> terms) { return {Op::Set, target, std::move(terms)}; }
inline Step raise(int target, std::vector<Term> terms) { return {Op::Raise, target, std::move(terms)}; }
inline Step cap(int target, std::vector<Term> terms) { return {Op::Cap, target, std::move(terms)}; }

// The value of a row in a column, and its writing back in the column's own form (an empty cell
// for zero, a minus sign for a negative value).
qint64 value(const grids::GridCells &grid, Measure measure, int column, int code);
void write(grids::GridCells &grid, Measure measure, int column, int code, qint64 value);
qint64 sum(const grids::GridCells &grid, Measure measure, int column, std::span<const Term> terms);

// Runs the steps in order in one column.
void run(grids::GridCells &grid, Measure measure, int column, std::span<const Step> steps);

} // namespace rules::table
