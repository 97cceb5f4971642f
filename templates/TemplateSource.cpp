/*
 * Turns the text form of a template into a workbook in two passes over its lines. The first pass
 * creates the sheets, the second carries out the statements in source order, each chosen by its
 * first word, with whatever is no keyword read as a cell. A sheet line selects the sheet that the
 * following lines write to, and a style line adds a name that later lines may use, so both must
 * come before their use. Errors raised by the parser carry the source name and the current line.
 */
#include "templates/TemplateSource.h"

#include "platform/base/Error.h"
#include "platform/xls/Formula.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace templates {

namespace {

// Holds the state of one source: the workbook being built, the current sheet and line, and the
// styles read so far.
class Parser {
public:
    Parser(const QString &name) : name_(name), book_(std::make_unique<xls::Workbook>()) {}

    // Runs once per Parser: the workbook is moved out at the end, and the sheet list and its
    // counter are not reset.
    std::unique_ptr<xls::Workbook> run(const QString &source)
    {
        const QStringList lines = source.split(u'\n');
        // Every sheet exists before the first cell, so that a formula may name a later sheet.
        for (int i = 0; i < lines.size(); ++i) {
            // Set in this pass too, since words() can already fail here on an unclosed quote.
            line_ = i + 1;
            const QString l = lines[i].trimmed();
            if (!l.startsWith(QLatin1String("sheet")))
                continue;
            const QStringList w = words(l);
            // A sheet line with a wrong number of words is passed over here and reported by
            // statement() in the second pass.
            if (w.size() == 2 && w[0] == u"sheet")
                declared_.push_back(&book_->addSheet(unquote(w[1])));
        }
        for (int i = 0; i < lines.size(); ++i) {
            line_ = i + 1;
            const QString l = lines[i].trimmed();
            if (l.isEmpty() || l.startsWith(u'#'))
                continue;
            statement(l);
        }
        // An empty source, or one with only comments and styles, ends here.
        if (book_->sheetCount() == 0)
            fail(QStringLiteral("sablonul nu are nicio foaie"));
        return std::move(book_);
    }

private:
    [[noreturn]] void fail(const QString &why) const
    {
        // The "name:line:" beginning is also the mark by which statement() knows an error that
        // already has its position.
        throw platform::Error(QStringLiteral("%1:%2: %3").arg(name_).arg(line_).arg(why));
    }

    // Splits into words; a quoted text is one word, kept with its quotes.
    QStringList words(const QString &l) const
    {
        QStringList out;
        int i = 0;
        while (i < l.size()) {
            if (l.at(i).isSpace()) {
                ++i;
                continue;
            }
            int j = i;
            // A quote opens a text only at the start of a word: ab"c d" gives the two words ab"c
            // and d".
            if (l.at(i) == u'"') {
                ++j;
                while (true) {
                    if (j >= l.size())
                        fail(QStringLiteral("ghilimele neinchise"));
                    if (l.at(j) == u'"') {
                        // A doubled quote belongs to the text and does not close it, so "a ""b""
                        // c" stays one word.
                        if (j + 1 < l.size() && l.at(j + 1) == u'"') {
                            j += 2;
                            continue;
                        }
                        ++j;
                        break;
                    }
                    ++j;
                }
            } else {
                while (j < l.size() && !l.at(j).isSpace())
                    ++j;
            }
            // The quotes stay on the word so that cell() can tell the text "12" from the number
            // 12.
            out << l.mid(i, j - i);
            i = j;
        }
        return out;
    }

    QString unquote(const QString &w) const
    {
        // A lone quote both starts and ends with a quote; the length check refuses it.
        if (w.size() < 2 || !w.startsWith(u'"') || !w.endsWith(u'"'))
            fail(QStringLiteral("lipseste textul intre ghilimele: %1").arg(w));
        // The outer quotes go first, then each doubled one becomes single: "a""b" gives a"b, and
        // "" gives an empty text.
        return w.mid(1, w.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }

    xls::Sheet &sheet()
    {
        // Null until the second pass meets its first sheet line. Styles may stand before that line
        // because they do not need a sheet.
        if (!sheet_)
            fail(QStringLiteral("lipseste declaratia sheet"));
        return *sheet_;
    }

    double number(const QString &w) const
    {
        bool ok = false;
        const double v = w.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("numar gresit: %1").arg(w));
        return v;
    }

    unsigned color(const QString &w) const
    {
        bool ok = false;
        // A word of the wrong shape skips the conversion and leaves ok false, so it fails like one
        // with wrong digits; #FF8000 gives 0xFF8000.
        const unsigned v = w.startsWith(u'#') && w.size() == 7 ? w.mid(1).toUInt(&ok, 16) : 0;
        if (!ok)
            fail(QStringLiteral("culoare gresita (se scrie #RRGGBB): %1").arg(w));
        return v;
    }

    int borderStyle(const QString &w) const
    {
        // "none" lets a style take off a border that it got from an earlier style.
        static const QHash<QString, int> styles{{"none", 0}, {"thin", 1}, {"medium", 2}, {"dashed", 3},
                                                {"dotted", 4}, {"thick", 5}, {"double", 6}, {"hair", 7}};
        auto it = styles.find(w.toLower());
        if (it == styles.end())
            fail(QStringLiteral("linie de chenar necunoscuta: %1").arg(w));
        return *it;
    }

    void styleStatement(const QString &l)
    {
        // Only the first colon ends the name; later ones belong to the properties, as in format
        // "hh:mm".
        const int colon = l.indexOf(u':');
        if (colon < 0)
            fail(QStringLiteral("stilul se scrie: style NUME: ..."));
        const QString name = l.mid(5, colon - 5).trimmed();
        if (name.isEmpty() || name.contains(u' '))
            fail(QStringLiteral("nume de stil gresit"));
        xls::CellFormat f;
        // The properties apply from left to right, so a later one overrides an earlier one.
        for (const QString &part : l.mid(colon + 1).split(u';', Qt::SkipEmptyParts)) {
            const QStringList w = words(part.trimmed());
            if (w.isEmpty())
                continue;
            const QString key = w[0].toLower();
            auto arg = [&](int n) -> QString {
                if (w.size() <= n)
                    fail(QStringLiteral("lipseste valoarea pentru %1").arg(w[0]));
                return w[n];
            };
            // An earlier style replaces the whole format gathered so far, so it belongs first: in
            // "bold; base" the bold is lost unless base has it. Style names are tried before the
            // properties and with their case as written, while property names are matched in lower
            // case.
            if (styles_.contains(w[0]) && w.size() == 1) f = styles_.value(w[0]);
            else if (key == u"font") f.font.name = unquote(arg(1));
            else if (key == u"size") f.font.height = int(number(arg(1)) * 20 + 0.5);
            else if (key == u"bold") f.font.bold = true;
            else if (key == u"italic") f.font.italic = true;
            else if (key == u"underline") f.font.underline = 1;
            else if (key == u"strike") f.font.strike = true;
            else if (key == u"color") f.font.color = xls::nearestPaletteIndex(color(arg(1)));
            else if (key == u"wrap") f.wrap = true;
            else if (key == u"rotate") f.rotation = int(number(arg(1)));
            else if (key == u"indent") f.indent = int(number(arg(1)));
            else if (key == u"format") f.numberFormat = unquote(arg(1));
            else if (key == u"unlocked") f.locked = false;
            else if (key == u"hidden") f.hidden = true;
            else if (key == u"fill") {
                f.fillPattern = 1;
                // The format stores a palette index, so the colour becomes the nearest one in the
                // palette, not the exact RGB value.
                f.fillColor = xls::nearestPaletteIndex(color(arg(1)));
            } else if (key == u"align") {
                static const QHash<QString, xls::HAlign> a{
                    {"general", xls::HAlign::General}, {"left", xls::HAlign::Left}, {"center", xls::HAlign::Center},
                    {"right", xls::HAlign::Right}, {"fill", xls::HAlign::Fill}, {"justify", xls::HAlign::Justify},
                    {"centeracross", xls::HAlign::CenterAcross}};
                if (!a.contains(arg(1).toLower()))
                    fail(QStringLiteral("aliniere necunoscuta: %1").arg(arg(1)));
                f.hAlign = a.value(arg(1).toLower());
            } else if (key == u"valign") {
                static const QHash<QString, xls::VAlign> a{{"top", xls::VAlign::Top}, {"center", xls::VAlign::Center},
                                                           {"bottom", xls::VAlign::Bottom}, {"justify", xls::VAlign::Justify}};
                if (!a.contains(arg(1).toLower()))
                    fail(QStringLiteral("aliniere necunoscuta: %1").arg(arg(1)));
                f.vAlign = a.value(arg(1).toLower());
            } else if (key.startsWith(u"border")) {
                const int s = borderStyle(arg(1));
                // What follows "border" names the side: "border-left" leaves "-left", while plain
                // "border" leaves nothing and sets all four sides. An unknown side matches none of
                // them and fails below.
                const QString side = key.mid(6);
                if (side.isEmpty() || side == u"-left") f.left.style = s;
                if (side.isEmpty() || side == u"-right") f.right.style = s;
                if (side.isEmpty() || side == u"-top") f.top.style = s;
                if (side.isEmpty() || side == u"-bottom") f.bottom.style = s;
                if (!side.isEmpty() && side != u"-left" && side != u"-right" && side != u"-top" && side != u"-bottom")
                    fail(QStringLiteral("latura de chenar necunoscuta: %1").arg(w[0]));
            } else {
                fail(QStringLiteral("proprietate necunoscuta: %1").arg(w[0]));
            }
        }
        // The format itself is kept for later styles to start from, its workbook index for the
        // cells. A name defined again counts for the lines after it; cells already written were
        // given the earlier index.
        styles_.insert(name, f);
        xfs_.insert(name, book_->addFormat(f));
    }

    xls::CellRange range(const QString &w) const
    {
        const QStringList parts = w.split(u':');
        int r1, c1, r2, c2;
        // The parser counts rows and columns from 0 and CellRange from 1. The corners may come in
        // either order: D3:A1 gives rows 1 to 3 and columns 1 to 4.
        if (parts.size() == 2 && xls::formula::parseCellName(parts[0], r1, c1) && xls::formula::parseCellName(parts[1], r2, c2))
            return {std::min(r1, r2) + 1, std::max(r1, r2) + 1, std::min(c1, c2) + 1, std::max(c1, c2) + 1};
        if (parts.size() == 1 && xls::formula::parseCellName(parts[0], r1, c1))
            return {r1 + 1, r1 + 1, c1 + 1, c1 + 1};
        fail(QStringLiteral("celula sau bloc gresit: %1").arg(w));
    }

    // "B:D" or "B" for columns, "6:7" or "6" for rows.
    std::pair<int, int> span(const QString &w, bool columns) const
    {
        // split() returns at least one part, so front() and back() exist; a single "B" gives 2 and
        // 2.
        const QStringList parts = w.split(u':');
        std::vector<int> v;
        for (const QString &p : parts) {
            int n = 0;
            if (columns) {
                int r, c;
                // A row is added because the parser reads only whole cell names: "B" is read as
                // B1.
                if (!xls::formula::parseCellName(p + u'1', r, c))
                    fail(QStringLiteral("coloana gresita: %1").arg(w));
                n = c + 1;
            } else {
                bool ok = false;
                n = p.toInt(&ok);
                // 65536 is the last row of an xls sheet.
                if (!ok || n < 1 || n > 65536)
                    fail(QStringLiteral("rand gresit: %1").arg(w));
            }
            v.push_back(n);
        }
        if (v.size() > 2)
            fail(QStringLiteral("interval gresit: %1").arg(w));
        // The ends keep their written order, "D:B" giving 4 and 2; the caller sorts them.
        return {v.front(), v.back()};
    }

    int xf(const QString &name) const
    {
        // Only styles from lines above are known here, so a style must be defined before the line
        // that uses it.
        auto it = xfs_.find(name);
        if (it == xfs_.end())
            fail(QStringLiteral("stil necunoscut: %1").arg(name));
        return *it;
    }

    void statement(const QString &l)
    {
        // Handled before the split into words, because styleStatement cuts the line at its
        // semicolons first.
        if (l.startsWith(QLatin1String("style ")) || l.startsWith(QLatin1String("style\t"))) {
            styleStatement(l);
            return;
        }
        QStringList w = words(l);
        // The line is trimmed and not empty, so there is a first word.
        const QString head = w[0];
        try {
            if (head == u"sheet") {
                if (w.size() != 2)
                    fail(QStringLiteral("foaia se scrie: sheet \"Nume\""));
                // The nth sheet line takes the nth sheet of the first pass. The two stay in step
                // because both passes accept the same form of line.
                sheet_ = declared_.at(nextSheet_++);
            } else if (head == u"width" || head == u"height") {
                if (w.size() != 3)
                    fail(QStringLiteral("se scrie: %1 INTERVAL VALOARE").arg(head));
                const auto [a, b] = span(w[1], head == u"width");
                const double v = number(w[2]);
                for (int k = std::min(a, b); k <= std::max(a, b); ++k) {
                    // Widths are stored in 1/256 of a character and heights in twentieths of a
                    // point: width 12.5 gives 3200, height 30 gives 600.
                    if (head == u"width")
                        sheet().setColumnWidth(k, int(v * 256 + 0.5));
                    else
                        sheet().setRowHeight(k, int(v * 20 + 0.5));
                }
            } else if (head == u"footer") {
                if (w.size() != 2 || !w[1].startsWith(u'"'))
                    fail(QStringLiteral("se scrie: footer \"&Rpag. &P/&N\""));
                sheet().setFooter(unquote(w[1]));
            } else if (head == u"merge") {
                if (w.size() != 2)
                    fail(QStringLiteral("se scrie: merge A1:D1"));
                sheet().merge(range(w[1]));
            } else if (head == u"format") {
                if (w.size() != 3)
                    fail(QStringLiteral("se scrie: format A1:D1 STIL"));
                const xls::CellRange r = range(w[1]);
                const int x = xf(w[2]);
                for (int row = r.firstRow; row <= r.lastRow; ++row)
                    for (int col = r.firstColumn; col <= r.lastColumn; ++col)
                        sheet().setFormatIndex(row, col, x);
            } else {
                // A misspelt keyword also lands here and is reported as a wrong cell name.
                cell(w, l);
            }
        } catch (const platform::Error &e) {
            // Errors from the parser's own checks pass unchanged. Those raised by the workbook
            // have no position and get it from fail(); without this test the position would appear
            // twice.
            if (e.message().startsWith(name_ + u':'))
                throw;
            fail(e.message());
        }
    }

    void cell(const QStringList &w, const QString &l)
    {
        // range() accepts blocks as well, so a value for more than one cell has to be refused
        // here.
        const xls::CellRange at = range(w[0]);
        if (at.firstRow != at.lastRow || at.firstColumn != at.lastColumn)
            fail(QStringLiteral("o singura celula: %1").arg(w[0]));
        xls::Sheet &s = sheet();
        int next = 1;
        int style = -1;
        // The second word counts as a style only when it is a known one; an unknown name stays in
        // place and is then read as a value. In "A1 head 12.5", with head defined, next moves to 2
        // and the last word is the number.
        if (w.size() > next && !w[next].startsWith(u'"') && !w[next].startsWith(u'=') && xfs_.contains(w[next]))
            style = xfs_.value(w[next++]);
        // The formula comes from the line rather than from the words, so its spaces are kept and
        // the number of words does not matter.
        if (w.size() > next && w[next].startsWith(u'=')) {
            // Neither a cell name nor a style name holds "=": the formula is the rest of the line.
            s.setFormula(at.firstRow, at.firstColumn, l.mid(l.indexOf(u'=')));
        } else if (w.size() == next + 1 && w[next].startsWith(u'"')) {
            s.setText(at.firstRow, at.firstColumn, unquote(w[next]));
        } else if (w.size() == next + 1) {
            s.setNumber(at.firstRow, at.firstColumn, number(w[next]));
        } else if (w.size() == next && style >= 0) {
            // A cell name alone, without style or value, is an error.
            s.setBlank(at.firstRow, at.firstColumn);
        } else {
            fail(QStringLiteral("celula se scrie: A1 [STIL] \"text\" | numar | =formula"));
        }
        if (style >= 0)
            s.setFormatIndex(at.firstRow, at.firstColumn, style);
    }

    QString name_;
    // Counted from 1, as shown in the messages.
    int line_ = 0;
    std::unique_ptr<xls::Workbook> book_;
    xls::Sheet *sheet_ = nullptr;
    // Plain pointers to sheets owned by the workbook; they rely on the sheets staying in place
    // while more are added.
    std::vector<xls::Sheet *> declared_;
    size_t nextSheet_ = 0;
    QHash<QString, xls::CellFormat> styles_;
    QHash<QString, int> xfs_;
};

} // namespace

// Each call has a Parser of its own, so styles do not pass from one source to another. The caller
// owns the workbook.
std::unique_ptr<xls::Workbook> buildWorkbook(const QString &source, const QString &sourceName)
{
    return Parser(sourceName).run(source);
}

} // namespace templates
