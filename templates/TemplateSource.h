#pragma once

#include "platform/xls/Workbook.h"

#include <QString>
#include <memory>

// The text form of the xls templates (templates/xls/<TYPE>.xlt), from which the build makes the
// workbooks the program carries. One statement per line; "#" at the start of a line begins a
// comment:
//
//   style NAME: PROP; PROP; ...     a named cell format; a PROP that names an earlier style
//                                   starts from that style. Props: font "Arial", size 12, bold,
//                                   italic, underline, strike, color #RRGGBB, align left|center|
//                                   right|fill|justify|general|centeracross, valign top|center|
//                                   bottom|justify, wrap, rotate N, indent N, format "0.00",
//                                   border[-left|-right|-top|-bottom] thin|medium|thick|dashed|
//                                   dotted|double|hair, fill #RRGGBB, unlocked, hidden
//   sheet "Name"                    starts a sheet
//   width B:D 12.5                  column widths in characters
//   height 6:7 30                   row heights in points
//   merge A1:D1                     merged cells
//   format A9:F9 STYLE              the style on every cell of a block (values kept)
//   footer "&Rpag. &P/&N"           the sheet's page footer in the print's code (&L, &C, &R
//                                   sections; &P the page, &N the pages)
//   A1 [STYLE] ["text" | 12.5 | =FORMULA]
//                                   a cell: text (a quote inside written twice), number,
//                                   formula, or with only a style a blank formatted cell; a
//                                   formula may name any sheet of the source, also a later one
//                                   ("Sheet1!A1:AP26", "'Foaia 2'!B3")
namespace templates {

// Raises platform::Error naming the source and line for a statement it cannot read.
std::unique_ptr<xls::Workbook> buildWorkbook(const QString &source, const QString &sourceName);

} // namespace templates
