/*
 * Checks what the user enters in a chapter grid in two stages: filterChar judges single characters
 * as they come, normalise the whole text of a finished cell. Neither keeps any state. A refusal or
 * a forced value can carry a message for the user, and a value column stores zero as an empty
 * text.
 */
#include "editor/grids/InputRules.h"

#include "editor/grids/Fixed4.h"

#include <algorithm>

namespace grids {

using chapters::CellKind;

namespace {

bool isHectareColumnOf2a(const chapters::ChapterInfo &chapter, int column)
{
    return chapter.id == chapters::Chapter::Cap2a && chapter.kind(column) == CellKind::Hectares;
}

// The largest value a column keeps, so that what it stores fits its table column: area pairs and
// surfaces DECIMAL(12,0), counts DECIMAL(9,0).
Fixed4 largest(CellKind kind)
{
    switch (kind) {
    case CellKind::Hectares: return Fixed4::fromWhole(99'999'999);
    case CellKind::Whole:
    case CellKind::Count: return Fixed4::fromWhole(999'999'999);
    // Units are ten-thousandths, so this is 999,999,999.999, and the limit after the switch is
    // 9,999,999,999.99.
    case CellKind::Kilograms3: return Fixed4::fromUnits(999'999'999'999LL * 10);
    case CellKind::Ares:
    case CellKind::SquareMetres:
    case CellKind::Hectares2: break;
    }
    return Fixed4::fromUnits(999'999'999'999LL * 100);
}

// Expects a value already cut or rounded: 0.004 cut to two decimals is zero and gives an empty
// text, not "0.00".
QString shown(Fixed4 value, int decimals)
{
    return value.isZero() ? QString() : value.text(decimals);
}

} // namespace

CharVerdict filterChar(const chapters::ChapterInfo &chapter, int column, int row, QChar ch)
{
    // isDigit also accepts digits of other scripts, hence the ASCII bound. As this test comes
    // first, a letter typed into a computed cell is dropped without a message.
    if (!(ch.isDigit() && ch.unicode() < 128) && ch != u'.')
        return {};
    if (!chapter.isValueColumn(column))
        return {};
    if (chapter.isComputedRow(row) || chapter.isComputedColumn(column))
        return {false, QString::fromLatin1(ComputedMessage)};
    if (row == GardenRow && isHectareColumnOf2a(chapter, column))
        return {false, QString::fromLatin1(GardenHectaresMessage)};
    if (ch == u'.' && chapter.refusesPoint(column))
        return {};
    return {true, {}};
}

NormalisedCell normalise(const chapters::ChapterInfo &chapter, int column, int row, const QString &text)
{
    if (!chapter.isValueColumn(column))
        return {text, {}};
    const CellKind kind = chapter.kind(column);
    const Fixed4 top = largest(kind);
    const Fixed4 v = std::clamp(readNumber(text), Fixed4() - top, top);
    switch (kind) {
    // The limit has no more decimals than the kind keeps, so rounding after the clamp cannot pass
    // it.
    case CellKind::Hectares2: return {shown(v.rounded(2), 2), {}};
    case CellKind::Kilograms3: return {shown(v.rounded(3), 3), {}};
    default: break;
    }
    // Compared before any cutting, so 15.001 already brings the message.
    if (chapter.id == chapters::Chapter::Cap2a && row == GardenRow && v > Fixed4::fromWhole(15))
        return {QStringLiteral("15.00"), QString::fromLatin1(GardenLimitMessage)};
    switch (kind) {
    case CellKind::SquareMetres: return {shown(v.cut(2), 2), {}};
    case CellKind::Count: return {shown(Fixed4::fromWhole(v.wholePart()), 0), {}};
    case CellKind::Hectares:
    case CellKind::Whole: return {v.isZero() ? QString() : v.shortText(), {}};
    case CellKind::Ares: {
        // 999900 units are 99.99: "120" becomes "99.99", while "1.239" is cut to "1.23".
        const Fixed4 ares = std::min(v.cut(2), Fixed4::fromUnits(999900));
        return {shown(ares, 2), {}};
    }
    case CellKind::Hectares2:
    case CellKind::Kilograms3: break;
    }
    return {text, {}};
}

} // namespace grids
