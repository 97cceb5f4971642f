/*
 * Writes the parcels of a household and year in several shapes from a single pass over Cap2B: two
 * paragraph texts, one [APIACAP2B] fragment per parcel, numbered row keys, the total and a table.
 * Each row is rounded to whole square metres once, and the shapes that print areas start from
 * those numbers. The row keys are added inside the loop, while the paragraphs and the table are
 * collected and added after it.
 */
#include "documents/certtexts/ParcelTexts.h"

#include "core/fillers/rtf/RtfText.h"
#include "core/helpers/FormatFloat.h"
#include "core/helpers/Numbers.h"
#include "core/helpers/Vocab.h"
#include "documents/certtexts/RtfTables.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <cmath>

namespace documents::cert {

// categ counts from 1, so 1 is the first name; 0 or a number past the end gives "-".
QString CategoryName(int categ, bool shortName)
{
    const QStringList &names = shortName ? LandCategoryShort() : LandCategories();
    return categ >= 1 && categ <= names.size() ? names.at(categ - 1) : QStringLiteral("-");
}

// Counts by the same household and year as AddParcelTexts, without fetching the rows.
int ParcelCount(const ChapterSource &s)
{
    sql::Dataset r = s.db.select(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE IDID = ? AND ANUL = ?").arg(s.table("Cap2B")),
                                 {s.idid, s.year});
    return int(Number(r, QStringLiteral("N")));
}

void AddParcelTexts(const ChapterSource &s, CertPairs &p)
{
    sql::Dataset r = s.rows("Cap2B", true, QStringLiteral("RAND"));
    QStringList texts, metreTexts;
    QList<ParcelRow> table;
    double total = 0;
    int n = 0;
    for (r.first(); !r.eof(); r.next()) {
        ++n;
        const QString tarla = Text(r, "TARLA"), nrTarla = Text(r, "NRTARLA"), nrParc = Text(r, "NRPARC");
        const QString nrCad = Text(r, "NRCAD"), block = Text(r, "BLOCF");
        const int categ = int(Number(r, "CATEG"));
        const QString category = CategoryName(categ);
        // Rounded before they are added, so the hectares agree with the metres printed in .I and
        // .E.
        const qint64 in = std::llround(Number(r, "SUPIN")), out = std::llround(Number(r, "SUPEX"));
        const double ha = double(in + out) / 10000.0;
        total += ha;

        QString act;
        // Either the name or the number of the act is enough. "TP", "12" and 1 February 2000 give
        // "TP nr.12 /01.02.2000"; a date alone prints nothing.
        if (!Text(r, "ACT").isEmpty() || !Text(r, "NRACT").isEmpty()) {
            act = Text(r, "ACT") + QLatin1Char(' ');
            if (!Text(r, "NRACT").isEmpty())
                act += QStringLiteral("nr.") + Text(r, "NRACT") + QLatin1Char(' ');
            const QDate issued = r.value(QStringLiteral("DATAELIB")).toDate();
            // Dates up to 1 January 1950 are taken as not filled in, which also covers a zero
            // date.
            if (issued.isValid() && issued > QDate(1950, 1, 1))
                act += QLatin1Char('/') + issued.toString(QStringLiteral("dd.MM.yyyy"));
            act = act.trimmed();
        }
        // The optional pieces carry their own trailing space, so leaving one out leaves no gap. A
        // block of "0" counts as none.
        const QString head = QStringLiteral("Tarlaua ") + tarla + QStringLiteral(" nr.") + nrTarla + QStringLiteral(" Parcela nr.")
                           + nrParc + QLatin1Char(' ')
                           + (nrCad.isEmpty() ? QString() : QStringLiteral("Nr.cadastral: ") + nrCad + QLatin1Char(' '))
                           + (block.isEmpty() || block == QLatin1String("0") ? QString()
                                                                              : QStringLiteral("Bloc fizic: ") + block + QLatin1Char(' '))
                           + QStringLiteral("Categoria: ") + category + QLatin1Char(' ');
        const QString outside = out > 0 ? QStringLiteral("extravilan: ") + helpers::AreaText(out, QStringLiteral("nu detine")) + QLatin1Char(';') : QString();
        const QString actPart = act.isEmpty() ? QString() : QLatin1Char(' ') + act + QLatin1Char(';');
        texts << head + (in > 0 ? QStringLiteral("intravilan: ") + helpers::AreaText(in, QStringLiteral("nu detine")) + QLatin1Char(';') : QString())
                     + outside + actPart;
        // Differs from texts only in the intravilan part, given as a plain number of square
        // metres.
        metreTexts << head + (in > 0 ? QStringLiteral("intravilan: ") + QString::number(in) + QStringLiteral(" m.p.;") : QString())
                          + outside + actPart;

        // The \tab must reach the document as a control word, so the pair is added as RTF and only
        // the texts around it are escaped by plainText.
        p.addRtf(QStringLiteral("[APIACAP2B]"), rtf::plainText(QStringLiteral(" BF   ") + block) + "\\tab "
                                                    + rtf::plainText(FormatFloat(QStringLiteral("0.00"), ha)
                                                                     + QStringLiteral(" ha;  categorie de folosinta: ") + category));
        // Splits the hectares into whole hectares and ari: 23456 square metres are 2.3456, giving
        // 2 for .H and 34.56 for .A.
        const qint64 wholeHa = qint64(std::floor(ha));
        auto key = [n](const char *name) { return QStringLiteral(".%1%2.").arg(QLatin1String(name)).arg(n); };
        p.add(key("H"), QString::number(wholeHa));
        p.add(key("A"), FormatFloat(QStringLiteral("0.00"), (ha - double(wholeHa)) * 100.0));
        p.add(key("C"), category);
        // One square metre of intravilan is enough for this word, even when the parcel also has an
        // extravilan part.
        p.add(key("INC"), in >= 1 ? QStringLiteral("intravilan") : QStringLiteral("extravilan"));
        p.add(key("B"), block);
        p.add(key("CD"), nrCad);
        p.add(key("P"), nrParc);
        p.add(key("T"), tarla);
        p.add(key("N"), nrTarla);
        p.add(key("ACT"), act);
        p.add(key("TIT"), Text(r, "TITULARI"));
        p.add(key("I"), QString::number(in));
        p.add(key("E"), QString::number(out));

        // The values follow the field order of ParcelRow. The first is the stored RAND, not the
        // running n used in the keys.
        table.append({int(Number(r, "RAND")), tarla, nrTarla, nrParc, in, out, nrCad, block, CategoryName(categ, true),
                      Text(r, "TITULARI"), Text(r, "VECN"), Text(r, "VECS"), Text(r, "VECE"), Text(r, "VECV")});
    }
    p.add(QStringLiteral(".TOTAL."), FormatFloat(QStringLiteral("0.00"), total));
    const QString blank = QStringLiteral(" ");
    // Rows after the last parcel print a space: 3 parcels leave 4 to 50. The names must be the
    // ones used in the loop above.
    for (int k = n + 1; k <= 50; ++k)
        for (const char *name : {"H", "A", "C", "INC", "B", "CD", "P", "T", "N", "ACT", "TIT", "I", "E"})
            p.add(QStringLiteral(".%1%2.").arg(QLatin1String(name)).arg(k), blank);

    // The sentence is plain text and the table a fragment, so the same placeholder is added by
    // different calls.
    if (table.isEmpty())
        p.add(QStringLiteral("[Cap2bTabel]"), QStringLiteral(" - nu detine terenuri."));
    else
        p.addRtf(QStringLiteral("[Cap2bTabel]"), ParcelTable(table));
    // The parcels are paragraphs: the clerk's texts escaped, joined by the program's " \\par ".
    auto paragraphs = [](const QStringList &parts) {
        if (parts.isEmpty())
            return rtf::plainText(QStringLiteral(" - nu detine."));
        QByteArray joined;
        // The separator goes before each part except the first, so no empty paragraph opens or
        // closes the text.
        for (const QString &part : parts)
            joined += (joined.isEmpty() ? QByteArray() : QByteArray(" \\par ")) + rtf::plainText(part);
        return joined;
    };
    p.addRtf(QStringLiteral("[CAP2B]"), paragraphs(texts));
    p.addRtf(QStringLiteral("[CAP2BMP]"), paragraphs(metreTexts));
}

} // namespace documents::cert
