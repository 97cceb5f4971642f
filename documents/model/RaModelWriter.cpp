/*
 * Builds the whole register page as RTF text. writeModel() runs the chapter functions in page
 * order; each one appends finished lines to a shared ModelWriter, and finish() joins them. The
 * order of the "#" signs is the contract with the value list: a slot added, dropped or moved here
 * shifts every later value, so the counts in the layout header and the code that fills the list
 * must change with it. Labels go through rtfText(), which keeps them from adding slots by
 * accident.
 */
#include "documents/model/RaModelWriter.h"

#include "core/helpers/Vocab.h"
#include "documents/model/RaModelLayout.h"
#include "platform/text/Cp1250.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace documents::ramodel {

namespace {

// A4 landscape in twips, with 1 cm margins.
constexpr int PageWidth = 16838;
constexpr int PageHeight = 11906;
constexpr int Margin = 567;
// 16838 - 2 * 567 = 15704 twips, the width that every table divides among its columns.
constexpr int TextWidth = PageWidth - 2 * Margin;
constexpr int CodeWidth = 420;
constexpr int MaxValueWidth = 800;
// Rows of one year-grid table: a longer chapter goes on as a new table on the next page, with
// its headings again, as not every word processor repeats heading rows.
constexpr int RowsPerPage = 45;
constexpr int MinCaptionWidth = 2600;

const QByteArray Slot = "#";
// The closing space ends the last control word; without it a text starting with a digit would be
// read as part of the font size.
const QByteArray GridFont = "\\f0\\fs14 "; // 7 pt in the tables
const QByteArray TextFont = "\\f0\\fs16 ";

// Fixed text as RTF: control characters escaped, letters outside ASCII as \'hh, and "#" too,
// so that no fixed text reads as a slot.
QByteArray rtfText(const QString &text)
{
    QByteArray out;
    for (const char byte : text::toCp1250(text)) {
        // char may be signed, and a letter above 0x7F would then be negative and miss the test for
        // 0x80 below.
        const auto c = static_cast<unsigned char>(byte);
        // A backslash or brace gets a backslash in front and stays readable; "#" becomes \'23,
        // which prints as "#" but holds no "#" for the pour to find. The hex form is always two
        // digits, so the text after it needs no separator.
        if (c == '\\' || c == '{' || c == '}')
            out += '\\', out += char(c);
        else if (c >= 0x80 || c == '#')
            out += "\\'" + QByteArray::number(c, 16).rightJustified(2, '0');
        else
            out += char(c);
    }
    return out;
}

QByteArray rtfText(const char *latin1)
{
    return rtfText(QString::fromLatin1(latin1));
}

// A cell as row() takes it. The content is written as it stands, so fixed text has to pass through
// rtfText() first, while a slot must not.
struct Cell {
    int width;
    QByteArray content; // RTF: a slot, fixed text or empty
    enum Merge { None, First, Merged } merge = None; // cells joined across, same boundaries as the rows below
};

// Collects the document line by line. Nothing is written out until finish(), and a paragraph or
// table row handed to line() has to stay on one line, since the pour counts lines and skips the
// first.
class ModelWriter {
public:
    QByteArray finish()
    {
        // Closes the group that the header line of writeModel() opens, so it has to come last.
        lines_.append("}");
        return lines_.join("\r\n") + "\r\n";
    }

    void line(const QByteArray &text) { lines_.append(text); }

    void heading(const QString &text, bool newPage = false)
    {
        // \keepn holds the heading on the same page as what follows it, and \pagebb starts a new
        // page before it.
        line("\\pard\\plain\\sb120\\sa60\\keepn" + QByteArray(newPage ? "\\pagebb" : "") + "\\b " + TextFont
             + rtfText(text) + "\\b0\\par");
    }

    // One label and its slots on a line of their own.
    void field(const char *label) { line("\\pard\\plain" + TextFont + rtfText(label) + ": " + Slot + "\\par"); }

    // A holding-type mark: the type's name and its slot.
    void mark(const QString &type) { line("\\pard\\plain" + TextFont + rtfText(type) + ": " + Slot + "\\par"); }

    // One table row on one line; rowMark >= 0 writes \irow<rowMark> in its definition.
    void row(const QList<Cell> &cells, bool header, int rowMark = -1, bool centred = true)
    {
        // RTF wants the row's definition before its content, so one pass over the cells builds
        // both strings side by side and they are joined at the end. The number of \cellx and \cell
        // marks is therefore equal in each row.
        QByteArray def = "\\trowd";
        if (rowMark >= 0)
            def += "\\irow" + QByteArray::number(rowMark);
        def += "\\trgaph28\\trleft0";
        if (header)
            def += "\\trhdr";
        QByteArray body = "\\pard\\plain\\intbl" + QByteArray(centred ? "\\qc" : "\\ql") + GridFont;
        int right = 0;
        for (const Cell &cell : cells) {
            // \cellx takes the cell's right edge, not its width: cells of 360 and 1394 give 360
            // and 1754.
            right += cell.width;
            if (cell.merge != Cell::None)
                def += cell.merge == Cell::First ? "\\clmgf" : "\\clmrg";
            def += "\\clvertalc\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5\\clbrdrb\\brdrs\\brdrw5"
                   "\\clbrdrr\\brdrs\\brdrw5\\cellx"
                   + QByteArray::number(right);
            body += (header ? "\\b " : "") + cell.content + (header ? "\\b0" : "") + "\\cell ";
        }
        line(def + body + "\\row");
    }

private:
    QList<QByteArray> lines_;
};

QList<Cell> slots(int count, int width)
{
    return QList<Cell>(count, Cell{width, Slot});
}

QByteArray number(int n)
{
    return QByteArray::number(n);
}

// The last level of a grid column's title ("Situat in|Localitate|ha" gives "Localitate ha").
QString subLabel(const char *title)
{
    // Splits at "|", drops empty levels and keeps the last two at most, so a title of one level
    // comes back unchanged.
    QStringList levels = QString::fromLatin1(title).split(u'|');
    for (QString &level : levels)
        level = level.trimmed();
    levels.removeAll(QString());
    while (levels.size() > 2)
        levels.removeFirst();
    return levels.join(u' ');
}

// A year-grid chapter's table over the year columns [firstYear, lastYear), 0-based.
void yearTable(ModelWriter &w, const chapters::ChapterInfo &chapter, int values, int firstYear, int lastYear)
{
    const int years = lastYear - firstYear;
    // Value columns share what the code and the minimum caption leave, up to 800 twips. Six values
    // over five years get 12684 / 30 = 422 each; one value over five years would get 2536 and is
    // held at 800. The caption column then takes the remainder, so the table fills the text width
    // exactly.
    const int valueWidth = std::min(MaxValueWidth, (TextWidth - CodeWidth - MinCaptionWidth) / (years * values));
    const int captionWidth = TextWidth - CodeWidth - valueWidth * years * values;

    // Two heading rows with the same cell widths: the years on top, joined across their value
    // columns, and the value titles below. Equal widths matter, as joined cells need the
    // boundaries of the row beneath.
    QList<Cell> yearsRow{{captionWidth, rtfText(chapter.columnTitles[0])}, {CodeWidth, "cod"}};
    for (int y = firstYear; y < lastYear; ++y)
        for (int j = 0; j < values; ++j)
            yearsRow.append(values == 1 ? Cell{valueWidth, "Anul " + number(FirstYear + y)}
                            : j == 0    ? Cell{valueWidth, "Anul " + number(FirstYear + y), Cell::First}
                                        : Cell{valueWidth, "", Cell::Merged});
    // The titles of the value columns start at index 2 and repeat for each year; index 0 is the
    // caption's title.
    QList<Cell> labels{{captionWidth, ""}, {CodeWidth, ""}};
    for (int y = firstYear; y < lastYear; ++y)
        for (int j = 0; j < values; ++j)
            labels.append({valueWidth, rtfText(subLabel(chapter.columnTitles[std::size_t(2 + j)]))});
    for (int n = 0; n < chapter.rowCount(); ++n) {
        // True at rows 0, 45, 90 and so on. Row 0 follows the chapter's own heading, so only the
        // later ones write a continuation title on a new page before the heading rows.
        if (n % RowsPerPage == 0) {
            if (n > 0)
                w.line("\\pard\\plain\\pagebb" + GridFont + rtfText(chapter.title) + " (continuare)\\par");
            w.row(yearsRow, true);
            w.row(labels, true);
        }
        QList<Cell> cells{{captionWidth, rtfText(chapter.caption(n).trimmed())}, {CodeWidth, rtfText(chapter.code(n))}};
        // The slots run year by year within one chapter row, the order slotOf() in the value
        // builder reproduces.
        cells += slots(years * values, valueWidth);
        w.row(cells, false);
    }
}

void yearGrid(ModelWriter &w, const YearGrid &grid)
{
    const chapters::ChapterInfo &chapter = chapters::info(grid.chapter);
    using chapters::Chapter;
    // A chapter of more than a page (4a, 7, 8, 9) starts on a page of its own.
    w.heading(QString::fromLatin1(chapter.title), chapter.rowCount() > RowsPerPage);
    // Tests the first character, so the subtitle must be a string, possibly empty, and not null.
    if (*chapter.subtitle)
        w.line("\\pard\\plain" + TextFont + rtfText(chapter.subtitle) + "\\par");
    // Chapter 10b has 8 values a year; five years side by side would leave 12684 / 40 = 317 twips
    // a column. Split after two years, the columns are 792 and 528 wide. The empty paragraph
    // between keeps the two tables from running together. All slots of the first table come before
    // those of the second.
    if (grid.chapter == Chapter::Cap10b) {
        yearTable(w, chapter, grid.values, 0, Cap10bFirstTableYears);
        w.line("\\pard\\plain" + GridFont + "\\par");
        yearTable(w, chapter, grid.values, Cap10bFirstTableYears, YearCount);
    } else {
        yearTable(w, chapter, grid.values, 0, YearCount);
    }
}

// A table of record rows: a header of column titles, then rows of slots.
void recordTable(ModelWriter &w, const QString &title, const QList<const char *> &columns, int rows)
{
    w.heading(title);
    const int numberWidth = 360;
    // Integer division may leave the table a few twips short: 11 columns of 1394 make 15334 of the
    // 15344 available. The row number is fixed text and takes no slot.
    const int width = (TextWidth - numberWidth) / int(columns.size());
    QList<Cell> header{{numberWidth, "Nr."}};
    for (const char *column : columns)
        header.append({width, rtfText(column)});
    w.row(header, true);
    for (int r = 1; r <= rows; ++r) {
        QList<Cell> cells{{numberWidth, number(r)}};
        cells += slots(int(columns.size()), width);
        w.row(cells, false);
    }
}

void identification(ModelWriter &w)
{
    // The labels below are in slot order: 8 for the position, then 23 for the household (10
    // fields, 2 marks, 6 fields, 5 years), then 48 for the legal entity (34 fields, 9 marks, 5
    // years).
    w.heading(QStringLiteral("REGISTRUL AGRICOL"));
    for (const char *label : {"Judetul", "Comuna/Orasul/Municipiul", "Localitatea", "Cod SIRUTA", "Tip", "Volumul",
                              "Pozitia nr.", "Rol nominal unic"})
        w.field(label);

    w.heading(QStringLiteral("Gospodaria / exploatatia agricola fara personalitate juridica"));
    for (const char *label : {"Numele si prenumele / denumirea", "Strada", "Nr.", "Bloc", "Scara", "Etaj", "Ap.",
                              "Telefon", "E-mail", "Cod exploatatie"})
        w.field(label);
    for (int type = 0; type < 2; ++type)
        w.mark(HoldingTypes().value(type));
    for (const char *label : {"Numar unic de identificare", "CNP", "Domiciliul fiscal", "Judetul", "Localitatea",
                              "Cod SIRUTA"})
        w.field(label);
    for (int y = 0; y < DeclarationSlots; ++y)
        w.field(("Declaratia pentru anul " + number(FirstYear + y)).constData());

    w.heading(QStringLiteral("Unitate cu personalitate juridica"));
    for (const char *label : {"Denumirea", "Judetul", "Localitatea", "Cod SIRUTA", "Strada", "Nr.", "Bloc", "Scara",
                              "Etaj", "Ap.", "Telefon", "E-mail", "Reprezentant legal", "Judetul", "Localitatea",
                              "Cod SIRUTA", "Strada", "Nr.", "Bloc", "Scara", "Etaj", "Ap.", "Subunitatea",
                              "Judetul", "Localitatea", "Strada", "Nr.", "Bloc", "Scara", "Etaj", "Ap.",
                              "Cod exploatatie", "Numar unic de identificare", "Cod unic de identificare"})
        w.field(label);
    // Indexes 2 to 10 continue the list after the two household marks; the value side counts the
    // same types as 3 to 11.
    for (int type = 2; type < 11; ++type)
        w.mark(HoldingTypes().value(type));
    for (int y = 0; y < DeclarationSlots; ++y)
        w.field(("Declaratia pentru anul " + number(FirstYear + y)).constData());
}

// Chapter 1: three header rows (marks 0 to 2), then the member rows 3 to 5; the row of mark 4
// holds the marker in place of its first slot, so the page repeats that row per extra member.
void members(ModelWriter &w)
{
    w.heading(QStringLiteral("Cap. 1 - Componenta gospodariei/exploatatiei agricole fara personalitate juridica"));
    // The last column takes what the first five, 9500 together, leave of the text width.
    const QList<int> widths{3600, 500, 1700, 3200, 500, TextWidth - 9500};
    w.row({{TextWidth, "Membrii gospodariei"}}, true, 0);
    const QList<const char *> titles{"Numele si prenumele", "Nr. crt.", "CNP", "Legatura de rudenie", "Cod",
                                     "Terenuri"};
    QList<Cell> header, numbers;
    for (int i = 0; i < widths.size(); ++i) {
        header.append({widths[i], rtfText(titles[i])});
        numbers.append({widths[i], number(i + 1)});
    }
    w.row(header, true, 1);
    w.row(numbers, true, 2);
    // The marker counts as a slot in the totals although it is no "#", so the three rows stand for
    // 18 values. The number given to row() must stay in step with the rows above, as it is written
    // as \irow.
    for (int mark = 3; mark < 3 + MemberRows; ++mark) {
        QList<Cell> cells;
        for (int i = 0; i < widths.size(); ++i)
            cells.append({widths[i], (mark == MemberMarkRow && i == 0) ? QByteArray(MemberMarker) : Slot});
        w.row(cells, false, mark, false);
    }
}

void parcels(ModelWriter &w)
{
    recordTable(w, QStringLiteral("Cap. 2 b) - Identificarea pe parcele a terenurilor aflate in proprietate"),
                {"Denumirea tarlalei / solei", "Nr. parcela", "Intravilan ha", "Intravilan ari", "Extravilan ha",
                 "Extravilan ari", "Nr. tarla / parcela", "Nr. cadastral", "Categoria de folosinta", "Bloc fizic",
                 "Mentiuni", "Titulari"},
                Cap2bLines);
}

void buildings(ModelWriter &w)
{
    w.heading(QStringLiteral("Cap. 11 - Constructii existente la inceputul anului pe raza localitatii"));
    const int labelWidth = 1500, addressWidth = 4000, zoneWidth = 900;
    const int yearWidth = (TextWidth - labelWidth - addressWidth - zoneWidth) / YearCount;
    QList<Cell> header{{labelWidth, ""}, {addressWidth, "Adresa"}, {zoneWidth, "Zona"}};
    for (int y = 0; y < YearCount; ++y)
        header.append({yearWidth, "Anul " + number(FirstYear + y)});
    w.row(header, true);
    // A building takes three rows and 17 slots: address, zone and five areas, then five types,
    // then five years of completion. The empty address and zone cells in the second and third row
    // hold no slot.
    for (int b = 1; b <= Cap11Buildings; ++b) {
        w.row(QList<Cell>{{labelWidth, "Cladirea " + number(b) + ": suprafata (mp)"}, {addressWidth, Slot},
                          {zoneWidth, Slot}} + slots(YearCount, yearWidth),
              false);
        w.row(QList<Cell>{{labelWidth, "tipul"}, {addressWidth, ""}, {zoneWidth, ""}} + slots(YearCount, yearWidth),
              false);
        w.row(QList<Cell>{{labelWidth, "anul terminarii"}, {addressWidth, ""}, {zoneWidth, ""}}
                  + slots(YearCount, yearWidth),
              false);
    }
}

void records(ModelWriter &w)
{
    // Each list of titles must be as long as the value count of its chapter in the layout header,
    // because recordTable() makes one slot per title.
    recordTable(w, QStringLiteral("Cap. 12 - Atestate de producator si carnete de comercializare eliberate / vizate"),
                {"Aviz nr.", "Aviz data", "Produs 1", "Produs 2", "Produs 3", "Produs 4", "Atestat nr.",
                 "Atestat data", "Carnet seria", "Carnet nr.", "Carnet data"},
                RecordRows);
    recordTable(w,
                QStringLiteral("Cap. 13 - Mentiuni cu privire la sesizarile/cererile pentru deschiderea procedurilor "
                               "succesorale inaintate notarilor publici"),
                {"Defunctul", "Data decesului", "Succesibilul", "Localitatea", "Strada, nr.", "Nr. inregistrare",
                 "Data inregistrarii", "Sesizare notar"},
                RecordRows);
    recordTable(w, QStringLiteral("Cap. 14 - Inregistrari privind exercitarea dreptului de preemptiune"),
                {"Oferta nr.", "Oferta data", "Suprafata ha", "Carte funciara", "Aviz nr.", "Aviz data",
                 "Adeverinta nr.", "Adeverinta data", "Cumparator", "Pret"},
                RecordRows);
    recordTable(w, QStringLiteral("Cap. 15 a) - Inregistrari privind contractele de arenda"),
                {"Arendator / arendas", "Contract nr.", "Contract data", "De la", "Pana la", "Suprafata ha",
                 "Categoria de folosinta", "Bloc fizic", "Redeventa"},
                RecordRows);
    recordTable(w, QStringLiteral("Cap. 15 b) - Inregistrari privind contractele de concesiune"),
                {"Concedent / concesionar", "Contract nr.", "Contract data", "De la", "Pana la", "Suprafata ha",
                 "Categoria de folosinta", "Bloc fizic"},
                RecordRows);
}

} // namespace

QByteArray writeModel()
{
    ModelWriter w;
    // Line 1: the header, with no slot.
    w.line("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1048{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
           "{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0\\f0\\fs16 Normal;}}"
           "\\paperw" + number(PageWidth) + "\\paperh" + number(PageHeight) + "\\margl" + number(Margin) + "\\margr"
           + number(Margin) + "\\margt" + number(Margin) + "\\margb" + number(Margin) + "\\landscape");
    w.line("\\viewkind4\\uc1\\sectd\\lndscpsxn\\pgwsxn" + number(PageWidth) + "\\pghsxn" + number(PageHeight));

    identification(w);
    members(w);
    // Chapter 2b is no year grid but stands right after 2a, so it is written from inside the loop;
    // the value builder makes the same detour.
    for (const YearGrid &grid : YearGrids) {
        yearGrid(w, grid);
        if (grid.chapter == chapters::Chapter::Cap2a)
            parcels(w);
    }
    buildings(w);
    records(w);
    w.heading(QStringLiteral("Cap. 16 - Mentiuni speciale"));
    w.line("\\pard\\plain" + TextFont + Slot + "\\par");
    w.field("Data listarii");
    return w.finish();
}

} // namespace documents::ramodel
