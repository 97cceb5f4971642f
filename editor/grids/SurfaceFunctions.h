#pragma once

#include "editor/grids/Fixed4.h"
#include "editor/grids/GridCells.h"

// The surface functions shared by the page loader, the save and the chapter rules. An area
// pair is two neighbouring cells: whole hectares at Col, ares with two decimals at Col + 1.
namespace grids {

// The square metres of the pair at (Col, Row): whole part of hectares x 10000 + ares x 100.
qint64 GetHaAri(const GridCells &grid, int Col, int Row);

// Writes AreaM2 (square metres with four decimals) into the pair at (Col, Row): the whole
// hectares, and the rest as ares "0.00"; a zero part leaves its cell empty.
void PutHaAri(GridCells &grid, int Row, int Col, Fixed4 AreaM2);
inline void PutHaAri(GridCells &grid, int Row, int Col, qint64 squareMetres)
{
    PutHaAri(grid, Row, Col, Fixed4::fromWhole(squareMetres));
}

// The sum of GetHaAri over rows FromRow..ToRow of the pair at Col; 0 when ToRow < FromRow.
Fixed4 SumHaAri(const GridCells &grid, int FromRow, int ToRow, int Col);

// The sum of the cells of column Col, rows FromRow..ToRow, each read with four decimals.
Fixed4 SumColumn(const GridCells &grid, int FromRow, int ToRow, int Col);

} // namespace grids
