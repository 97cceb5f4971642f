/*
 * Turns the chapter tables of one household into the Romanian texts, single values and numbered
 * row keys of a certificate, all appended to one CertPairs. Most chapters read a single row for
 * the year, whose columns carry a number: column n goes with caption n - 1, and the running text
 * leaves out rows without a positive amount. Cap11, Cap12 and the two Cap15 tables hold one entry
 * per row instead. AddChapterTexts runs the groups in a fixed order, which becomes the order of
 * the pairs.
 */
#include "documents/certtexts/ChapterTexts.h"

#include "core/helpers/FormatFloat.h"
#include "core/helpers/Numbers.h"
#include "core/helpers/Vocab.h"
#include "documents/certtexts/CaptionRules.h"
#include "documents/certtexts/ParcelTexts.h"
#include "editor/chapters/Chapters.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "records/buildings/BuildingCodes.h"
#include "records/mentions/MentionsText.h"

#include <cmath>

namespace documents::cert {

namespace {

using chapters::Chapter;

const QString NoneDot = QStringLiteral(" - nu detine.");

// Rounds to the nearest whole number, halves away from zero, so 2.5 gives 3. A plain cast would
// cut 2.9 down to 2.
qint64 whole(double v) { return std::llround(v); }

// 12345 square metres give 1.2345: the fourth decimal of a hectare is exactly one square metre.
QString ha4(double squareMetres) { return FormatFloat(QStringLiteral("0.0000"), squareMetres / 10000.0); }
QString commaed(QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); }
// Up to ten decimals, without trailing zeros: 23.50 gives 23.5.
QString shortest(double v) { return FormatFloat(QStringLiteral("0.##########"), v); }

// Column names are a prefix and a number counted from 1: col("S", 3) is S3.
QString col(const char *prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

QString area(double squareMetres, const char *fallback = "nu detine")
{
    return helpers::AreaText(whole(squareMetres), QLatin1String(fallback));
}

// Ties a chapter's captions to the rule that words them for the certificate. caption() counts rows
// from 0 while the columns count from 1, hence the n - 1 in the loops. info is only a reference,
// so the chapter's entry must outlive this object.
struct Captioned {
    const chapters::ChapterInfo &info;
    CaptionRule rule;
    QString caption(int row) const { return CertificateCaption(info.caption(row), rule); }
};

// The dataset may be empty. Number then returns 0 for any column, so the callers other than cap2a
// need no test and end up with their text for a chapter without entries.
sql::Dataset yearRow(const ChapterSource &s, Chapter c)
{
    // The local copy keeps the bytes behind constData() alive during the call.
    const QByteArray table = chapters::info(c).table;
    return s.rows(table.constData(), true);
}

// Fills the summary values and two running texts from one row. LOC, INTRA, EXTRA and TOT are
// column families that share the row number. [CAP2A] words its areas through AreaText, while
// [CAP2AMP] gives the intravilan part in whole square metres.
void cap2a(const ChapterSource &s, CertPairs &p)
{
    const sql::Dataset r = yearRow(s, Chapter::Cap2a);
    if (r.isEmpty()) {
        // Without a row the summaries print dots for the clerk, never their placeholders.
        for (const char *single : {"[CAP2AREZUMAT]", "[CAP2AINTRAV]", "[CAP2A1+2+3]", "[CAP2A10]", "[CAP2A11]", "[CAP2A4+7+9]"})
            p.add(QLatin1String(single), QString());
        // The same row numbers as in the loop further down. A number added to one list alone would
        // leave its placeholder without a pair in the other case.
        for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 12, 14, 15, 18})
            p.add(QStringLiteral("[CAP2AR%1]").arg(n), QString());
        p.add(QStringLiteral("[CAP2A]"), NoneDot);
        p.add(QStringLiteral("[CAP2AMP]"), NoneDot);
        // Going on would add a second set of pairs, reading 0.0000 ha, after the blank ones.
        return;
    }
    auto v = [&](const char *prefix, int n) { return Number(r, col(prefix, n)); };
    // Column 14 is printed in square metres, the others in hectares: INTRA18 = 2500 and INTRA14 =
    // 120 start the text with "0.2500 ha intravilan, din care 120 mp constructii".
    p.add(QStringLiteral("[CAP2AREZUMAT]"), ha4(v("INTRA", 18)) + QStringLiteral(" ha intravilan, din care ")
                                                + QString::number(whole(v("INTRA", 14)))
                                                + QStringLiteral(" mp constructii, teren extravilan ")
                                                + ha4(v("EXTRA", 18)) + QStringLiteral(" ha."));
    p.add(QStringLiteral("[CAP2AINTRAV]"), ha4(v("INTRA", 18)) + QStringLiteral(" ha intravilan, din care ")
                                               + QString::number(whole(v("INTRA", 14))) + QStringLiteral(" mp constructii"));
    p.add(QStringLiteral("[CAP2A1+2+3]"), ha4(v("LOC", 1) + v("LOC", 2) + v("LOC", 3)) + QStringLiteral(" ha"));
    p.add(QStringLiteral("[CAP2A10]"), ha4(v("LOC", 10)) + QStringLiteral(" ha"));
    p.add(QStringLiteral("[CAP2A11]"), ha4(v("LOC", 11)) + QStringLiteral(" ha"));
    p.add(QStringLiteral("[CAP2A4+7+9]"), ha4(v("LOC", 4) + v("LOC", 7) + v("LOC", 9)) + QStringLiteral(" ha"));
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 12, 14, 15, 18})
        p.add(QStringLiteral("[CAP2AR%1]").arg(n), ha4(v("TOT", n)) + QStringLiteral(" ha"));

    const Captioned rows{chapters::info(Chapter::Cap2a), CaptionRule::A};
    QString text, metres;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        // LOC alone decides whether a row is printed, so it enters both running texts or neither.
        if (v("LOC", n) <= 0)
            continue;
        const QString head = rows.caption(n - 1) + QStringLiteral(": ") + area(v("LOC", n)) + QStringLiteral(", din care:");
        const double in = v("INTRA", n), out = v("EXTRA", n);
        // Row 14 keeps plain square metres on both sides, the unit it also has in the summaries
        // above.
        if (n == 14)
            text += head + QStringLiteral(" intravilan ") + QString::number(whole(in)) + QStringLiteral(" mp")
                  + QStringLiteral(" si extravilan ") + QString::number(whole(out)) + QStringLiteral(" mp; ");
        else
            text += head + QStringLiteral(" intravilan ") + area(in) + QStringLiteral(" si extravilan ") + area(out)
                  + QStringLiteral("; ");
        // The same head with another tail: INTRA 350 and EXTRA 0 give " intravilan 350 mp si
        // extravilan - nu detine; ".
        metres += head
                + (in > 0 ? QStringLiteral(" intravilan ") + QString::number(whole(in)) + QStringLiteral(" mp")
                          : QStringLiteral(" intravilan - nu detine"))
                + (out > 0 ? QStringLiteral(" si extravilan ") + area(out) : QStringLiteral(" si extravilan - nu detine"))
                + QStringLiteral("; ");
    }
    p.add(QStringLiteral("[CAP2A]"), text.isEmpty() ? NoneDot : text);
    p.add(QStringLiteral("[CAP2AMP]"), metres.isEmpty() ? NoneDot : metres);
}

// Chapters 3, 4a, 4a1, 5c, 5d, 6: areas in square metres.
void areaChapter(const ChapterSource &s, CertPairs &p, Chapter c)
{
    const sql::Dataset r = yearRow(s, c);
    const Captioned rows{chapters::info(c), CaptionRule::B};
    auto S = [&](int n) { return Number(r, col("S", n)); };
    // Both turn square metres into hectares: 12345 gives 1.23 through hundred and 1,2345 through
    // comma4.
    auto hundred = [&](int n) { return FormatFloat(QStringLiteral("0.00"), S(n) / 10000.0); };
    auto comma4 = [&](int n) { return commaed(FormatFloat(QStringLiteral("0.0000"), S(n) / 10000.0)); };
    // Chapters 3, 4a and 5d also have single values of their own. The other chapters served here
    // give only the running text built after these branches.
    if (c == Chapter::Cap3) {
        for (int n = 1; n <= rows.info.rowCount(); ++n) {
            // Rounding to a whole metre first makes both parts come from the same number: 12345
            // gives 1 hectare by integer division, and the remaining 2345 / 100 gives 23,45 ari.
            const qint64 m = whole(S(n));
            p.add(QStringLiteral("[CAP3CR%1HA]").arg(n), QString::number(m / 10000));
            p.add(QStringLiteral("[CAP3CR%1ARI]").arg(n), commaed(shortest(double(m % 10000) / 100.0)));
        }
    } else if (c == Chapter::Cap4a) {
        // The four columns are summed before rounding, so small areas still count: four times 40
        // square metres give 0.02, while each alone would round to 0.00.
        p.add(QStringLiteral("[CAP4AR2+10+11+12]"),
              FormatFloat(QStringLiteral("0.00"), (S(2) + S(10) + S(11) + S(12)) / 10000.0));
        for (int n : {2, 3, 8, 9, 10})
            p.add(QStringLiteral("[CAP4AC%1]").arg(n), hundred(n));
        for (int n : {11, 12, 39, 62, 97, 98})
            p.add(QStringLiteral("[CAP4AC%1]").arg(n), comma4(n));
    } else if (c == Chapter::Cap5d) {
        p.add(QStringLiteral("[CAP5DC1]"), comma4(1));
    }
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n)
        if (S(n) > 0)
            text += rows.caption(n - 1) + QStringLiteral(": ") + area(S(n)) + QStringLiteral(";");
    // The key is made from the chapter's own name in upper case, which lets one function serve
    // several chapters. It is added even when no row had an area.
    p.add(QStringLiteral("[CAP%1]").arg(QString::fromLatin1(rows.info.name).toUpper()), text.isEmpty() ? NoneDot : text);
}

// Chapters 4b1, 4b2, 4c: hundredths of a square metre.
void smallAreaChapter(const ChapterSource &s, CertPairs &p, Chapter c)
{
    const sql::Dataset r = yearRow(s, c);
    const Captioned rows{chapters::info(c), CaptionRule::B};
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        // A stored 1250 is printed as "12.50 mp;".
        const double v = Number(r, col("S", n));
        if (v > 0)
            text += rows.caption(n - 1) + QStringLiteral(": ") + FormatFloat(QStringLiteral("0.00"), v / 100.0)
                  + QStringLiteral(" mp;");
    }
    p.add(QStringLiteral("[CAP%1]").arg(QString::fromLatin1(rows.info.name).toUpper()),
          text.isEmpty() ? QStringLiteral("- nu detine.") : text);
}

QString pieces(double v) { return QString::number(whole(v)) + QStringLiteral(" buc."); }

// The caption is followed by the kinds that have trees, with a comma only between two: 3 bearing
// and 2 young give "pomi pe rod: 3 buc., pomi tineri: 2 buc.; ", while 3 and 0 give "pomi pe rod:
// 3 buc.; ".
void cap5a(const ChapterSource &s, CertPairs &p)
{
    const sql::Dataset r = yearRow(s, Chapter::Cap5a);
    const Captioned rows{chapters::info(Chapter::Cap5a), CaptionRule::C};
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        const double bearing = Number(r, col("R", n)), young = Number(r, col("T", n));
        if (bearing + young <= 0)
            continue;
        text += rows.caption(n - 1) + QStringLiteral(": ");
        if (bearing > 0)
            text += QStringLiteral("pomi pe rod: ") + pieces(bearing);
        if (bearing > 0 && young > 0)
            text += QStringLiteral(", ");
        if (young > 0)
            text += QStringLiteral("pomi tineri: ") + pieces(young);
        text += QStringLiteral("; ");
    }
    p.add(QStringLiteral("[CAP5A]"), text.isEmpty() ? QStringLiteral("- nu detine;") : text);
}

// Area and tree count share a row number here, and either may be missing. [CAP5BC1HA] stands apart
// from the loop: it is added in any case and reads 0,0000 when the year has no row.
void cap5b(const ChapterSource &s, CertPairs &p)
{
    const sql::Dataset r = yearRow(s, Chapter::Cap5b);
    const Captioned rows{chapters::info(Chapter::Cap5b), CaptionRule::C};
    p.add(QStringLiteral("[CAP5BC1HA]"), commaed(FormatFloat(QStringLiteral("0.0000"), Number(r, QStringLiteral("S1")) / 10000.0)));
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        const double a = Number(r, col("S", n)), trees = Number(r, col("N", n));
        if (a + trees <= 0)
            continue;
        text += rows.caption(n - 1) + QStringLiteral(": ");
        if (a > 0)
            text += QStringLiteral("suprafata: ") + area(a);
        if (a > 0 && trees > 0)
            text += QStringLiteral(", ");
        if (trees > 0)
            text += QStringLiteral("nr.pomi: ") + pieces(trees);
        text += QStringLiteral("; ");
    }
    p.add(QStringLiteral("[CAP5B]"), text.isEmpty() ? QStringLiteral("- nu detine;") : text);
}

// Picks the unit from the row number, which ties it to the row order of chapters 7 and 8: a row
// inserted there shifts the limits here. The singular is used for exactly 1.
QString animalUnit(Chapter c, int n, qint64 v)
{
    const bool one = v == 1;
    auto pick = [one](const char *singular, const char *plural) { return QLatin1String(one ? singular : plural); };
    if (c == Chapter::Cap7) {
        if (n <= 77)
            return pick(" cap; ", " capete; ");
        if (n == 78)
            return pick(" familie; ", " familii; ");
        // Rows 82, 88, 94 and so on, every sixth, take "mil.buc." and have no singular. Rows 79 to
        // 81 and those in between fall through to tonnes.
        if (n >= 82 && (n - 82) % 6 == 0)
            return QStringLiteral(" mil.buc.; ");
        return pick(" tona; ", " tone; ");
    }
    // Chapter 8 has its own limits: heads up to 71, families from 72 to 79, tonnes from 80 on.
    if (n <= 71)
        return pick(" cap; ", " capete; ");
    if (n <= 79)
        return pick(" familie; ", " familii; ");
    return pick(" tona; ", " tone; ");
}

void animalChapter(const ChapterSource &s, CertPairs &p, Chapter c)
{
    const sql::Dataset r = yearRow(s, c);
    const Captioned rows{chapters::info(c), CaptionRule::D};
    // The date alone chooses the half-year, whatever the register year: for row 1, 30 June reads
    // SEMI1 and 1 July reads SEMII1.
    const char *semester = s.today.month() >= 7 ? "SEMII" : "SEMI";
    // Rounding comes before the test for a positive count, so 0.4 is treated as none and no line
    // can print a 0.
    auto V = [&](int n) { return whole(Number(r, col(semester, n))); };
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n)
        if (V(n) > 0)
            text += rows.caption(n - 1) + QStringLiteral(": ") + QString::number(V(n)) + animalUnit(c, n, V(n));
    const QString name = QString::fromLatin1(rows.info.name);
    p.add(QStringLiteral("[CAP%1]").arg(name), text.isEmpty() ? QStringLiteral("- nu detine;") : text);
    if (c == Chapter::Cap7) {
        // Unlike the lines of the running text, these single values are printed even when they are
        // 0.
        for (int n : {1, 41, 56, 68, 78})
            p.add(QStringLiteral("[CAP7C%1]").arg(n), QString::number(V(n)));
        p.add(QStringLiteral("[CAP7C30+36]"), QString::number(V(30) + V(36)));
    }
}

void cap9(const ChapterSource &s, CertPairs &p)
{
    const sql::Dataset r = yearRow(s, Chapter::Cap9);
    const Captioned rows{chapters::info(Chapter::Cap9), CaptionRule::D};
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        const qint64 v = whole(Number(r, col("N", n)));
        if (v > 0)
            text += rows.caption(n - 1) + QStringLiteral(": ") + QString::number(v) + QStringLiteral(" buc.; ");
    }
    p.add(QStringLiteral("[CAP9]"), text.isEmpty() ? QStringLiteral("- nu detine;") : text);
}

// Joins the parts that are above zero, with a comma only when both are; two zeros give an empty
// text. The callers test the sum of both first, so no caption is left standing without an amount.
QString surfaceAndQuantity(const char *surfaceLabel, qint64 metres, const char *quantityLabel, qint64 grams)
{
    QString t;
    if (metres > 0)
        t += QLatin1String(surfaceLabel) + helpers::AreaText(metres, QStringLiteral("nespecificata"));
    if (metres > 0 && grams > 0)
        t += QStringLiteral(", ");
    if (grams > 0)
        t += QLatin1String(quantityLabel) + helpers::MassText(grams, QStringLiteral("nespecificata"));
    return t;
}

void cap10a(const ChapterSource &s, CertPairs &p)
{
    const sql::Dataset r = yearRow(s, Chapter::Cap10a);
    const Captioned rows{chapters::info(Chapter::Cap10a), CaptionRule::B};
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        // The surface is multiplied by 100 before it is rounded, which keeps its decimals: 2.55
        // becomes 255 for the metres parameter. The quantity is passed on unscaled.
        const qint64 m = whole(Number(r, col("S", n)) * 100), g = whole(Number(r, col("C", n)));
        if (m + g > 0)
            text += rows.caption(n - 1) + QStringLiteral(": ") + surfaceAndQuantity("suprafata ", m, "cantitatea ", g)
                  + QStringLiteral("; ");
    }
    p.add(QStringLiteral("[CAP10A]"), text.isEmpty() ? QStringLiteral("- nu detine;") : text);
}

void cap10b(const ChapterSource &s, CertPairs &p)
{
    const sql::Dataset r = yearRow(s, Chapter::Cap10b);
    const Captioned rows{chapters::info(Chapter::Cap10b), CaptionRule::B};
    // One of the three kinds listed under a row's total: its label and the prefixes of its surface
    // and quantity columns, so that AZS1 and AZC1 belong together. The order of the array is the
    // printed order.
    struct Part {
        const char *label, *surface, *quantity;
    };
    const Part parts[] = {{" din care: Azotoase: ", "AZS", "AZC"}, {" Fosfatice: ", "FOS", "FOC"}, {" Potasice: ", "POS", "POC"}};
    QString text;
    for (int n = 1; n <= rows.info.rowCount(); ++n) {
        const qint64 tm = whole(Number(r, col("TS", n)) * 100), tg = whole(Number(r, col("TC", n)));
        if (tm + tg > 0)
            text += QStringLiteral(" ") + rows.caption(n - 1) + QStringLiteral(": ")
                  + surfaceAndQuantity("total suprafata ", tm, "total cantitate ", tg);
        // Each kind is tested on its own amounts, so one without surface and quantity leaves no
        // label behind.
        for (const Part &part : parts) {
            const qint64 m = whole(Number(r, col(part.surface, n)) * 100), g = whole(Number(r, col(part.quantity, n)));
            if (m + g > 0)
                text += QLatin1String(part.label) + surfaceAndQuantity("suprafata ", m, "cantitate ", g) + QStringLiteral(";");
        }
    }
    p.add(QStringLiteral("[CAP10B]"), text.isEmpty() ? QStringLiteral("- nu utilizeaza;") : text);
}

// The remarks arrive as an RTF fragment, hence addRtf: added as a plain value, their control words
// would be escaped and printed. They are asked for by household, without the year.
void cap16(const ChapterSource &s, CertPairs &p)
{
    p.addRtf(QStringLiteral("[CAP16]"), records::Cap16RemarksText(s.db, s.dataFolder, s.idid));
}

} // namespace

void AddCap2a(const ChapterSource &source, CertPairs &pairs) { cap2a(source, pairs); }

// Runs the chapters that need only the year's row. step is called 16 times, once before each
// chapter, and a chapter added here changes that number for whoever counts the steps.
void AddFixedChapters(const ChapterSource &s, CertPairs &p, const std::function<void()> &step)
{
    auto next = [&] {
        // step is optional, and calling an empty std::function throws std::bad_function_call.
        if (step)
            step();
    };
    for (Chapter c : {Chapter::Cap3, Chapter::Cap4a, Chapter::Cap4a1}) {
        next();
        areaChapter(s, p, c);
    }
    for (Chapter c : {Chapter::Cap4b1, Chapter::Cap4b2, Chapter::Cap4c}) {
        next();
        smallAreaChapter(s, p, c);
    }
    next();
    cap5a(s, p);
    next();
    cap5b(s, p);
    for (Chapter c : {Chapter::Cap5c, Chapter::Cap5d, Chapter::Cap6}) {
        next();
        areaChapter(s, p, c);
    }
    for (Chapter c : {Chapter::Cap7, Chapter::Cap8}) {
        next();
        animalChapter(s, p, c);
    }
    next();
    cap9(s, p);
    next();
    cap10a(s, p);
    next();
    cap10b(s, p);
}

// One table holds separate columns per year: 2021 gives k = 2 and reads SUPRAF2, TIP2 and ANULT2.
// The query already drops buildings without a surface in that year. The first dwelling in RAND
// order fills [CASA1] and [CASA1FARAAN], and every returned building joins the two lists.
void AddCap11(const ChapterSource &s, CertPairs &p)
{
    const int k = s.yearIndex();
    const QString surface = col("SUPRAF", k), type = col("TIP", k), built = col("ANULT", k);
    // A column name cannot be bound as a parameter, so it goes into the statement text. Passing
    // both values in one arg() call leaves a percent sign inside the folder path untouched.
    sql::Dataset r = s.db.select(QStringLiteral("SELECT * FROM %1 WHERE IDID = ? AND %2 > 0 ORDER BY RAND")
                                     .arg(s.table("Cap11"), surface),
                                 {s.idid});
    QString lines, detailed, dwelling, dwellingYear;
    bool haveDwelling = false;
    int place = 0;
    for (r.first(); !r.eof(); r.next()) {
        const QString tip = Text(r, type), areaText = FormatFloat(QStringLiteral("0.00"), Number(r, surface));
        const QString address = Text(r, QStringLiteral("ADRESA"));
        const qint64 year = whole(Number(r, built));
        if (!haveDwelling && records::IsDwelling(tip)) {
            haveDwelling = true;
            dwelling = QStringLiteral("locuinta cu suprafata construita desfasurata de ") + areaText + QStringLiteral(" mp")
                     + (address.isEmpty() ? QString() : QStringLiteral(", situata la adresa ") + address);
            dwellingYear = dwelling + (year >= 1 ? QStringLiteral(", din anul ") + QString::number(year) : QString());
        }
        // place counts the rows returned, not RAND, so the printed numbers run from 1 without
        // gaps.
        const QString line = QStringLiteral("Constructia %1: Tip ").arg(++place) + tip
                           + QStringLiteral(", cu suprafata construita desfasurata de ") + areaText + QStringLiteral(" mp")
                           + (year > 0 ? QStringLiteral(", din anul ") + QString::number(year) : QString())
                           + (address.isEmpty() ? QString() : QStringLiteral(", situata in ") + address);
        lines += line + QStringLiteral("; ");
        // With an empty DET only the joining space is left, and trimmed() removes it before the
        // separator.
        detailed += (line + QStringLiteral(" ") + Text(r, QStringLiteral("DET"))).trimmed() + QStringLiteral("; ");
    }
    const QString none = QStringLiteral("nu detine");
    p.add(QStringLiteral("[CASA1]"), haveDwelling ? dwellingYear : none);
    p.add(QStringLiteral("[CASA1FARAAN]"), haveDwelling ? dwelling : none);
    // The detailed list depends on a dwelling being among the buildings, [CAP11] on any building
    // at all.
    p.add(QStringLiteral("[CAP11DET]"), haveDwelling ? detailed.trimmed() : none);
    p.add(QStringLiteral("[CAP11]"), place == 0 ? none : lines);
}

// Row k fills keys such as .AVN1. and .CARD1., numbered in ID12 order. The closing dot keeps
// .AVN1. from being the beginning of .AVN12.
void AddCap12Rows(const ChapterSource &s, CertPairs &p)
{
    sql::Dataset r = s.rows("Cap12", false, QStringLiteral("ID12"));
    int k = 0;
    for (r.first(); !r.eof(); r.next()) {
        ++k;
        auto key = [k](const char *name) { return QStringLiteral(".%1%2.").arg(QLatin1String(name)).arg(k); };
        p.add(key("AVN"), Text(r, QStringLiteral("AVIZNR")));
        p.add(key("AVD"), DateText(r, QStringLiteral("AVIZDATA")));
        // i is a single digit, so the key stays unambiguous: .PROD112. is product 1 of row 12.
        for (int i = 1; i <= 4; ++i)
            p.add(QStringLiteral(".PROD%1%2.").arg(i).arg(k), Text(r, col("PROD", i)));
        p.add(key("ATN"), Text(r, QStringLiteral("ATESTNR")));
        p.add(key("ATD"), DateText(r, QStringLiteral("ATESTDATA")));
        p.add(key("CARS"), Text(r, QStringLiteral("CARSERIA")));
        p.add(key("CARN"), Text(r, QStringLiteral("CARNR")));
        p.add(key("CARD"), DateText(r, QStringLiteral("CARDATA")));
    }
    const QString dash = QStringLiteral("-");
    // k stands at the last row filled, so the dashes start one further: 3 rows leave 4 to 50. With
    // 50 rows or more the loop does nothing. The names must match those used above, or a
    // placeholder of an unused row gets no pair.
    for (++k; k <= 50; ++k) {
        for (const char *name : {"AVN", "AVD"})
            p.add(QStringLiteral(".%1%2.").arg(QLatin1String(name)).arg(k), dash);
        for (int i = 1; i <= 4; ++i)
            p.add(QStringLiteral(".PROD%1%2.").arg(i).arg(k), dash);
        for (const char *name : {"ATN", "ATD", "CARS", "CARN", "CARD"})
            p.add(QStringLiteral(".%1%2.").arg(QLatin1String(name)).arg(k), dash);
    }
}

// Both tables share the columns read here, apart from REDEVENTA, which is read for leases only.
// The query asks for no order, so k follows the order in which the database returns the rows.
void AddContractRows(const ChapterSource &s, CertPairs &p, bool leases)
{
    const char *table = leases ? "Cap15A" : "Cap15B";
    const QString prefix = leases ? QStringLiteral(".15A") : QStringLiteral(".15B");
    // Serves only to fill the unused rows at the end, so a key added in the row loop needs its
    // letter here as well.
    QStringList names{"N", "C", "D", "P", "S", "F", "B"};
    if (leases)
        names << QStringLiteral("R");
    sql::Dataset r = s.rows(table, false);
    const QStringList &categories = LandCategories();
    int k = 0;
    for (r.first(); !r.eof(); r.next()) {
        ++k;
        auto key = [&](const char *name) { return prefix + QLatin1String(name) + QString::number(k) + QLatin1Char('.'); };
        const int categ = int(Number(r, QStringLiteral("CATEG")));
        p.add(key("N"), Text(r, QStringLiteral("NUME")));
        p.add(key("C"), Text(r, QStringLiteral("NRCON")));
        p.add(key("D"), DateText(r, QStringLiteral("DATACON")));
        // Each end has its own fallback, so a period without dates reads "- - -".
        p.add(key("P"), DateText(r, QStringLiteral("PER0")) + QStringLiteral(" - ") + DateText(r, QStringLiteral("PER1")));
        p.add(key("S"), FormatFloat(QStringLiteral("0.0000"), Number(r, QStringLiteral("SUPDATA")) + Number(r, QStringLiteral("SUPPRIM"))));
        // CATEG counts from 1 and the list from 0. A null, a 0 or a number past the end gives "-"
        // instead of an index out of range.
        p.add(key("F"), categ >= 1 && categ <= categories.size() ? categories.at(categ - 1) : QStringLiteral("-"));
        p.add(key("B"), Text(r, QStringLiteral("BLOCF")));
        if (leases)
            p.add(key("R"), shortest(Number(r, QStringLiteral("REDEVENTA"))));
    }
    // Goes on after the last contract: 3 rows leave 4 to 200 to be filled with dashes.
    for (++k; k <= 200; ++k)
        for (const QString &name : names)
            p.add(prefix + name + QString::number(k) + QLatin1Char('.'), QStringLiteral("-"));
}

// step runs 22 times in all, 6 times here and 16 times inside AddFixedChapters. Cap12 has no step
// of its own and goes under that of Cap11.
void AddChapterTexts(const ChapterSource &s, CertPairs &p, const std::function<void()> &step)
{
    auto next = [&] {
        if (step)
            step();
    };
    next();
    cap2a(s, p);
    next();
    AddParcelTexts(s, p);
    AddFixedChapters(s, p, step);
    next();
    AddCap11(s, p);
    AddCap12Rows(s, p);
    next();
    cap16(s, p);
    next();
    AddContractRows(s, p, true);
    next();
    AddContractRows(s, p, false);
}

} // namespace documents::cert
