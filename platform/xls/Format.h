#pragma once

#include <QByteArray>
#include <QString>

// Cell formats of a workbook: font, number format, alignment, borders and fill.
namespace xls {

// Colours are indexes of the workbook palette (8 to 63); 0x40 and 0x41 are the system's
// foreground and background, 0x7FFF the automatic font colour.
constexpr int AutoFontColor = 0x7FFF;
constexpr int AutoColor = 0x40;
constexpr int AutoBackColor = 0x41;

struct Font {
    QString name = QStringLiteral("Arial");
    int height = 200; // twips (1/20 point)
    bool bold = false;
    bool italic = false;
    bool strike = false;
    int underline = 0; // 0 none, 1 single, 2 double
    int color = AutoFontColor;
    bool operator==(const Font &) const = default;
};

enum class HAlign { General = 0, Left = 1, Center = 2, Right = 3, Fill = 4, Justify = 5, CenterAcross = 6 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2, Justify = 3 };

// Border line styles as stored: 0 none, 1 thin, 2 medium, 3 dashed, 4 dotted, 5 thick,
// 6 double, 7 hair.
struct Border {
    int style = 0;
    int color = AutoColor;
    bool operator==(const Border &) const = default;
};

struct CellFormat {
    Font font;
    QString numberFormat = QStringLiteral("General");
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    int rotation = 0; // as stored: 0-90 up, 91-180 down, 255 vertical
    int indent = 0;
    Border left, right, top, bottom;
    int fillPattern = 0; // 0 none, 1 solid, 2.. patterns
    int fillColor = AutoColor;
    int fillBackColor = AutoBackColor;
    bool locked = true;
    bool hidden = false;
    bool operator==(const CellFormat &) const = default;
};

// The default palette colour of an index as 0xRRGGBB (black for unknown indexes).
unsigned paletteColor(int index);
// The palette index closest to an RGB colour.
int nearestPaletteIndex(unsigned rgb);

// The format text of a built-in number format index, empty when the index is not built in.
QString builtinNumberFormat(int index);
// The built-in index of a format text, or -1.
int builtinNumberFormatIndex(const QString &format);
// True when a number format shows a date or a time.
bool isDateFormat(const QString &format);

namespace record {
Font decodeFont(const QByteArray &data);
QByteArray encodeFont(const Font &font);
// Fills everything of `format` except font and number format from XF record data.
void decodeXf(const QByteArray &data, CellFormat &format, int &fontIndex, int &numberFormatIndex);
QByteArray encodeXf(const CellFormat &format, int fontIndex, int numberFormatIndex);
} // namespace record

} // namespace xls
