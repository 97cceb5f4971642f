#include "editor/grids/SurfaceFunctions.h"

namespace grids {

namespace {

QString nonZero(const QString &text, bool zero)
{
    return zero ? QString() : text;
}

} // namespace

qint64 GetHaAri(const GridCells &grid, int Col, int Row)
{
    const qint64 hectares = readNumber(grid.cell(Col, Row)).units();
    const qint64 ares = readNumber(grid.cell(Col + 1, Row)).units();
    // In ten-thousandths of a square metre: hectares x 10000 + ares x 100.
    return (hectares * 100 + ares) / 100;
}

void PutHaAri(GridCells &grid, int Row, int Col, Fixed4 AreaM2)
{
    const qint64 units = AreaM2.units();
    const qint64 perHectare = Fixed4::Scale * 10000;
    const qint64 hectares = units / perHectare;
    // The rest in hundredths of an are (one hundredth of an are is one square metre).
    const Fixed4 ares = Fixed4::fromUnits((units - hectares * perHectare) / 100).rounded(2);
    grid.setCell(Col, Row, nonZero(QString::number(hectares), hectares == 0));
    grid.setCell(Col + 1, Row, nonZero(ares.text(2), ares.isZero()));
}

Fixed4 SumHaAri(const GridCells &grid, int FromRow, int ToRow, int Col)
{
    qint64 sum = 0;
    for (int r = FromRow; r <= ToRow; ++r)
        sum += GetHaAri(grid, Col, r);
    return Fixed4::fromWhole(sum);
}

Fixed4 SumColumn(const GridCells &grid, int FromRow, int ToRow, int Col)
{
    Fixed4 sum;
    for (int r = FromRow; r <= ToRow; ++r)
        sum += readNumber(grid.cell(Col, r));
    return sum;
}

} // namespace grids
