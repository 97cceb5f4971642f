/*
 * Builds the two certificate tables as RTF source text. Each table starts with a heading row from
 * header(), goes on with data rows from row(), and closes with TableEnd so that the text after it
 * leaves the table. Both builders repeat the row definition, since an RTF row carries its own
 * column edges and borders. Row texts pass through rtf::plainText, while headings are written as
 * they stand.
 */
#include "documents/certtexts/RtfTables.h"

#include "core/fillers/rtf/RtfText.h"
#include "core/helpers/FormatFloat.h"

#include <initializer_list>

namespace documents::cert {

namespace {

const QByteArray CellBorders = "\\clvertalc\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 "
                               "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";

// Initialisers are positional, so a cell that sets merge must spell out its format too.
struct Cell {
    int rightEdge;
    QString text;
    const char *format = "\\ql"; // paragraph alignment and character format
    const char *merge = "";     // \clvmgf or \clvmrg
};

// RTF wants the definitions of a row's cells before their contents, hence two passes over the same
// list. The edges are cumulative positions in twips, not widths: 2127 then 2552 makes a second
// cell 425 wide.
QByteArray row(std::initializer_list<Cell> cells, bool firstRow = false)
{
    QByteArray out = "\\trowd\\trgaph108\\trleft-108";
    if (firstRow)
        out += "\\trrh524";
    out += "\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3\r\n";
    for (const Cell &c : cells)
        out += QByteArray(c.merge) + CellBorders + "\\cellx" + QByteArray::number(c.rightEdge) + "\r\n";
    // The space ends the last control word, so that a text starting with letters or digits is not
    // read as part of it; \plain stops bold from running into the next cell.
    for (const Cell &c : cells)
        out += "\\pard\\intbl" + QByteArray(c.format) + " " + rtf::plainText(c.text) + "\\plain\\cell\r\n";
    out += "\\row\r\n";
    return out;
}

// Column texts are not escaped here, so they must be literals free of backslashes, braces and
// non-ASCII letters.
QByteArray header(std::initializer_list<std::pair<int, const char *>> columns, bool firstRow)
{
    QByteArray out = "\\trowd\\trgaph108\\trleft-108";
    if (firstRow)
        out += "\\trrh524";
    out += "\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3\r\n";
    for (const auto &[edge, text] : columns)
        out += CellBorders + "\\cellx" + QByteArray::number(edge) + "\r\n";
    for (const auto &[edge, text] : columns)
        out += "\\pard\\intbl\\qc\\b\\fs19 " + QByteArray(text) + "\\plain\\cell\r\n";
    out += "\\row\r\n";
    return out;
}

const QByteArray TableEnd = "\\pard\\widctlpar ";

} // namespace

QByteArray MemberTable(const QList<MemberRow> &members)
{
    QByteArray out = header({{2127, "NUME"}, {2552, "Ini"}, {4678, "PRENUME"}, {6237, "CNP"}, {7230, "SEX"},
                             {8931, "GRAD RUDENIE"}, {10065, "DATA NASTERII"}},
                            true);
    // The date must be later than this one: 26.09.1902 itself prints "-", 27.09.1902 prints as a
    // date.
    const QDate earliest(1902, 9, 26);
    for (const MemberRow &m : members) {
        if (m.name.isEmpty())
            continue;
        const QString born = m.born.isValid() && m.born > earliest ? m.born.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
        out += row({{2127, m.name}, {2552, m.initial + QLatin1Char('.'), "\\qc"}, {4678, m.firstName},
                    {6237, m.code.size() < 13 ? QStringLiteral("-") : m.code, "\\qc"}, {7230, m.sex}, {8931, m.kinship},
                    {10065, born, "\\qc"}});
        // The remark takes a second row with a single cell, whose edge equals the last column's so
        // that it spans the table.
        if (m.deceased || !m.mentions.isEmpty())
            out += row({{10065, QStringLiteral("      *Mentiuni: ")
                                    + (m.deceased ? QStringLiteral(" decedat; ") : QString()) + m.mentions}});
    }
    return out + TableEnd;
}

QByteArray ParcelTable(const QList<ParcelRow> &parcels)
{
    QByteArray out = header({{1155, "RAND"}, {3090, "TARLA/NR"}, {4082, "PARCELA"}, {5021, "INTRAV."}, {5914, "EXTRAV."},
                             {7350, "NR.CADASTRAL"}, {8479, "BLOC FIZIC"}, {10065, "CATEGORIA"}},
                            false);
    // Four decimals keep the single square metre: 12345 gives 1.2345 ha.
    auto ha = [](qint64 m) { return FormatFloat(QStringLiteral("0.0000"), double(m) / 10000.0); };
    for (const ParcelRow &p : parcels) {
        out += row({{1155, QStringLiteral("%1").arg(p.rand, 2, 10, QLatin1Char('0')), "\\qc\\b", "\\clvmgf"},
                    {3090, p.tarla + (p.tarla.isEmpty() ? QString() : QStringLiteral("/")) + p.nrTarla, "\\qc"},
                    {4082, p.nrParc, "\\qc"},
                    {5021, ha(p.inside), "\\qr\\b"},
                    {5914, ha(p.outside), "\\qr\\b"},
                    {7350, p.cadastral, "\\qc"},
                    {8479, p.block, "\\qc"},
                    {10065, p.categoryShort}});
        // These five rows and the one above make six per parcel. The number cell starts a vertical
        // merge there and continues it here, which needs the same right edge, 1155, in all six.
        const std::pair<const char *, QString> lines[] = {{"TITULARI DE DREPT:", p.holders}, {"VECINATATI NORD:", p.north},
                                                          {"VECINATATI SUD:", p.south},     {"VECINATATI EST:", p.east},
                                                          {"VECINATATI VEST:", p.west}};
        for (const auto &[label, value] : lines)
            out += row({{1155, QString(), "\\ql", "\\clvmrg"}, {3090, QLatin1String(label), "\\ql\\b"}, {10065, value}});
    }
    return out + TableEnd;
}

} // namespace documents::cert
