/*
 * Translates cell formatting between the packed fields of font and XF records and the Font and
 * CellFormat structures, and answers questions about colours and number formats. Each encoder
 * writes the layout its decoder reads, so a change to a bit position must be made in both.
 * Decoding tolerates short records, while colour and format lookups fall back to fixed results
 * when nothing matches.
 */
#include "platform/xls/Format.h"

#include "platform/xls/Biff.h"

namespace xls {

namespace {

// Element 0 belongs to colour index 8, so lookups subtract 8 and the valid indices run from 8 to
// 63.
const unsigned Palette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

struct Builtin {
    int index;
    const char *text;
};

// The pieces of format 12's neighbour, 13, are joined by the compiler. Written whole, the text
// would contain a trigraph that can turn into a backslash.
const Builtin Builtins[] = {
    {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
    {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?" "?/?" "?"}, {14, "M/D/YY"}, {15, "D-MMM-YY"}, {16, "D-MMM"},
    {17, "MMM-YY"}, {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"},
    {22, "M/D/YY h:mm"}, {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"},
    {40, "#,##0.00;[Red](#,##0.00)"}, {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mm:ss.0"}, {48, "##0.0E+0"},
    {49, "@"},
};

} // namespace

unsigned paletteColor(int index)
{
    if (index >= 8 && index < 64)
        return Palette[index - 8];
    if (index == AutoBackColor)
        return 0xFFFFFF;
    return 0x000000;
}

// Picks the smallest squared distance over red, green and blue. Only a strictly smaller one
// replaces the best, so repeated colours give the lowest index: 0x0000FF yields 12, not 39.
int nearestPaletteIndex(unsigned rgb)
{
    int best = 8;
    long bestDist = -1;
    for (int i = 0; i < 56; ++i) {
        const long dr = long((Palette[i] >> 16) & 0xFF) - long((rgb >> 16) & 0xFF);
        const long dg = long((Palette[i] >> 8) & 0xFF) - long((rgb >> 8) & 0xFF);
        const long db = long(Palette[i] & 0xFF) - long(rgb & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i + 8;
        }
    }
    return best;
}

QString builtinNumberFormat(int index)
{
    for (const Builtin &b : Builtins)
        if (b.index == index)
            return QLatin1String(b.text);
    return QString();
}

// The text must match exactly, including case; -1 means it is not in the table.
int builtinNumberFormatIndex(const QString &format)
{
    for (const Builtin &b : Builtins)
        if (format == QLatin1String(b.text))
            return b.index;
    return -1;
}

// Collects the characters that act as format codes, in lower case, and then looks for date letters
// among them.
bool isDateFormat(const QString &format)
{
    QString plain;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // The next character is literal, a width or a fill, not a code, so it is skipped too.
        if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
            continue;
        }
        if (c == u'[') {
            const int end = format.indexOf(u']', i);
            if (end < 0)
                break;
            const QString inner = format.mid(i + 1, end - i - 1).toLower();
            // Elapsed time such as [h] settles the answer. Other brackets are dropped whole, so
            // the d in [Red] is not taken for a day.
            if (inner == u"h" || inner == u"hh" || inner == u"m" || inner == u"mm" || inner == u"s" || inner == u"ss")
                return true;
            i = end;
            continue;
        }
        plain.append(c.toLower());
    }
    for (QChar c : plain)
        if (c == u'd' || c == u'y' || c == u'h' || c == u's')
            return true;
    // A lone m counts as a month only without digit places: "mmm" is a date, "0 m" is not.
    return plain.contains(u'm') && !plain.contains(u'0') && !plain.contains(u'#');
}

namespace record {

Font decodeFont(const QByteArray &data)
{
    Font f;
    biff::Cursor c(data, QString());
    // Fields are read in record order, so when the data runs out the later ones keep their
    // defaults.
    try {
        f.height = c.u16();
        const quint16 grbit = c.u16();
        f.italic = grbit & 0x02;
        f.strike = grbit & 0x08;
        f.color = c.u16();
        // Bold is judged by weight, not by the flag bit; encodeFont writes 700 or 400, on either
        // side of this limit.
        f.bold = c.u16() >= 600;
        c.u16();
        const quint8 uls = c.u8();
        // 0x21 and 0x22 are folded into 1 and 2, so encodeFont writes the plain codes.
        f.underline = uls == 1 || uls == 0x21 ? 1 : (uls == 2 || uls == 0x22 ? 2 : 0);
        c.skip(3);
        f.name = c.string8();
    } catch (...) {
        // A short font record keeps what could be read.
    }
    return f;
}

QByteArray encodeFont(const Font &f)
{
    biff::Out o;
    o.u16(quint16(f.height)).u16(quint16((f.bold ? 0x01 : 0) | (f.italic ? 0x02 : 0) | (f.strike ? 0x08 : 0)));
    o.u16(quint16(f.color)).u16(f.bold ? 700 : 400).u16(0);
    o.u8(quint8(f.underline)).u8(0).u8(0xEE).u8(0); // family, charset (Central European), reserved
    o.string8(f.name);
    return o.b;
}

void decodeXf(const QByteArray &data, CellFormat &f, int &fontIndex, int &numberFormatIndex)
{
    QByteArray d = data;
    // Zero padding keeps the fixed offsets below inside the data.
    if (d.size() < 20)
        d.resize(20, '\0');
    fontIndex = biff::get16(d, 0);
    numberFormatIndex = biff::get16(d, 2);
    const quint16 prot = biff::get16(d, 4);
    f.locked = prot & 0x01;
    f.hidden = prot & 0x02;
    const quint8 align = quint8(d.at(6));
    // Three bits can hold 7, so the value is capped at 6 here and at 3 for the vertical alignment.
    f.hAlign = HAlign(std::min(align & 0x07, 6));
    f.wrap = align & 0x08;
    f.vAlign = VAlign(std::min((align >> 4) & 0x07, 3));
    f.rotation = quint8(d.at(7));
    f.indent = quint8(d.at(8)) & 0x0F;
    const quint32 b1 = biff::get32(d, 10);
    const quint32 b2 = biff::get32(d, 14);
    const quint16 fill = biff::get16(d, 18);
    // The low 16 bits of b1 hold four border styles, then come the left and right colours; b2 has
    // the top and bottom ones. For b1 = 0x00080001, left is style 1 in colour 8.
    f.left = {int(b1 & 0x0F), int((b1 >> 16) & 0x7F)};
    f.right = {int((b1 >> 4) & 0x0F), int((b1 >> 23) & 0x7F)};
    f.top = {int((b1 >> 8) & 0x0F), int(b2 & 0x7F)};
    f.bottom = {int((b1 >> 12) & 0x0F), int((b2 >> 7) & 0x7F)};
    f.fillPattern = int((b2 >> 26) & 0x3F);
    f.fillColor = fill & 0x7F;
    f.fillBackColor = (fill >> 7) & 0x7F;
}

QByteArray encodeXf(const CellFormat &f, int fontIndex, int numberFormatIndex)
{
    biff::Out o;
    o.u16(quint16(fontIndex)).u16(quint16(numberFormatIndex));
    o.u16(quint16((f.locked ? 0x01 : 0) | (f.hidden ? 0x02 : 0))); // cell XF, parent style 0
    o.u8(quint8(int(f.hAlign) | (f.wrap ? 0x08 : 0) | (int(f.vAlign) << 4)));
    o.u8(quint8(f.rotation));
    o.u8(quint8(f.indent & 0x0F));
    o.u8(0xFC); // every attribute is the cell's own
    // The masks keep an oversized value from spilling into the neighbouring field.
    const quint32 b1 = quint32(f.left.style & 0x0F) | quint32(f.right.style & 0x0F) << 4
        | quint32(f.top.style & 0x0F) << 8 | quint32(f.bottom.style & 0x0F) << 12
        | quint32(f.left.color & 0x7F) << 16 | quint32(f.right.color & 0x7F) << 23;
    const quint32 b2 = quint32(f.top.color & 0x7F) | quint32(f.bottom.color & 0x7F) << 7
        | quint32(AutoColor) << 14 | quint32(f.fillPattern & 0x3F) << 26;
    o.u32(b1).u32(b2);
    // Two 7-bit colours share the word: 10 in front and 65 behind give 10 + 65 * 128 = 8330.
    o.u16(quint16((f.fillColor & 0x7F) | (f.fillBackColor & 0x7F) << 7));
    return o.b;
}

} // namespace record

} // namespace xls
