/*
 * Turns one position's row into the identification part of its document, with one layout for
 * persons and another for legal entities. Both writers receive a RanDocument that already stands
 * inside its chapter element, look up SIRUTA codes in the code list they are given and append
 * elements in the order of the calls. The helpers ahead of them write the groups that both layouts
 * share. Each Begin here has its End, so the document is left at the level where it was received.
 */
#include "ranexport/IdentificationDocs.h"

#include "ranexport/ValueRules.h"

namespace ranexport {

namespace {

// A column missing from the row gives an empty string, just as an empty value does, so a misspelt
// column name raises no error.
QString Column(const QVariantMap &row, const char *name)
{
    return row.value(QLatin1String(name)).toString();
}

// sirutaJudet, sirutaLocalitate, sirutaUAT of the locality's row.
void CodeTriple(RanDocument &document, const CodeRow *row, const QString &locality = {})
{
    document.Text(QStringLiteral("sirutaJudet"), row ? row->sjud : QString());
    // A null locality means the row's sloc is used; another string is written as it stands. A
    // caller that passes its code therefore still gets it written when the list has no row for it,
    // with sirutaJudet and sirutaUAT empty.
    document.Text(QStringLiteral("sirutaLocalitate"), locality.isNull() ? (row ? row->sloc : QString()) : locality);
    document.Text(QStringLiteral("sirutaUAT"), row ? row->suat : QString());
}

// Leaves the element out when the text is empty. Nothing is trimmed here, so a text of one space
// still yields an element.
void TextIfAny(RanDocument &document, const char *element, const QString &text)
{
    if (!text.isEmpty())
        document.Text(QLatin1String(element), text);
}

void Position(RanDocument &document, const QVariantMap &position)
{
    document.Begin(QStringLiteral("pozitieGospodarie"));
    document.Text(QStringLiteral("pozitiaAnterioara"), Column(position, "POZ"));
    document.Text(QStringLiteral("pozitieCurenta"), Column(position, "POZ"));
    document.Text(QStringLiteral("volumul"), Column(position, "VOLUM"));
    // rolNominalUnic appears only when ROL reads as a number above zero, and it then carries the
    // column's own text, not the parsed number.
    if (NumarIntreg(Column(position, "ROL")) > 0)
        document.Text(QStringLiteral("rolNominalUnic"), Column(position, "ROL"));
    document.End();
}

// The names go through TextSauPunct, while cnp becomes a value attribute as it stands. The cnp tag
// is still open when End runs; End completes it first and then closes the person.
void Person(RanDocument &document, const char *element, const QString &nume, const QString &prenume,
            const QString &initiala, const QString &cnp)
{
    document.Begin(QLatin1String(element));
    document.Text(QStringLiteral("nume"), TextSauPunct(nume));
    document.Text(QStringLiteral("prenume"), TextSauPunct(prenume));
    document.Text(QStringLiteral("initialaTata"), TextSauPunct(initiala));
    document.Value(QStringLiteral("cnp"), cnp);
    document.End();
}

} // namespace

void WriteCap0_12(RanDocument &document, const QVariantMap &position, const IdentificationSources &sources)
{
    const int type = NumarIntreg(Column(position, "TIPRA"));
    const QString volumeCode = Column(position, "VSIRUTA").trimmed();
    const CodeRow *volumeRow = sources.codes.Locality(volumeCode);

    document.Begin(QStringLiteral("date_identificare_gospodarie_PF"));
    document.Begin(QStringLiteral("adresaGospodarie"));
    TextIfAny(document, "apartament", Column(position, "APART1"));
    TextIfAny(document, "bloc", Column(position, "BLOC1"));
    document.Text(QStringLiteral("numar"), TextSauPunct(Column(position, "NR1")));
    TextIfAny(document, "scara", Column(position, "SCARA1"));
    CodeTriple(document, volumeRow, volumeCode);
    document.Text(QStringLiteral("strada"), TextSauPunct(Column(position, "STRADA1")));
    document.End();
    TextIfAny(document, "codExploatatie", Column(position, "CODEXPL1"));

    document.Begin(QStringLiteral("domiciliuFiscalRo"));
    // Type 2 has a domicile of its own in the columns ending in 2. The other types repeat the
    // holding's place instead: the volume's code and STRADA1, with the commune's own code as the
    // UAT.
    if (type == 2) {
        TextIfAny(document, "apartament", Column(position, "APART2"));
        // The raw column is tested first, so an empty one leaves the element out and TextSauPunct
        // sees only text that exists. The same holds for the number and the staircase below.
        if (!Column(position, "BLOC2").isEmpty())
            document.Text(QStringLiteral("bloc"), TextSauPunct(Column(position, "BLOC2")));
        if (!Column(position, "NR2").isEmpty())
            document.Text(QStringLiteral("numar"), TextSauPunct(Column(position, "NR2")));
        if (!Column(position, "SCARA2").isEmpty())
            document.Text(QStringLiteral("scara"), TextSauPunct(Column(position, "SCARA2")));
        CodeTriple(document, sources.codes.LocalityNumber(Column(position, "SIRUTA2")));
        document.Text(QStringLiteral("strada"), TextSauPunct(Column(position, "STRADA2")));
    } else {
        // When the volume's code is not in the list, the county comes from the commune's own row;
        // without that row too, it is written empty.
        const CodeRow *countyRow = volumeRow ? volumeRow : sources.codes.Uat(sources.sirutaUat);
        document.Text(QStringLiteral("sirutaJudet"), countyRow ? countyRow->sjud : QString());
        document.Text(QStringLiteral("sirutaLocalitate"), volumeCode);
        document.Text(QStringLiteral("sirutaUAT"), sources.sirutaUat);
        document.Text(QStringLiteral("strada"), TextSauPunct(Column(position, "STRADA1")));
    }
    document.End();

    if (NumarIntreg(Column(position, "NUI1")) > 0)
        document.Text(QStringLiteral("nrUnicIdentificare"), Column(position, "NUI1").trimmed());
    Position(document, position);
    document.Text(QStringLiteral("tipDetinator"), Column(position, "TIPRA"));
    // A holding type of 0 is written as 1 and other numbers as they are, so 0 gives "1" and 3
    // gives "3".
    const qint32 holding = NumarIntreg(Column(position, "TIPEXPLOAT"));
    document.Text(QStringLiteral("tipExploatatie"), holding == 0 ? QStringLiteral("1") : QString::number(holding));

    // Heads are keyed by IDID. A position without one still gets its gospodar element, with cnp 0
    // and the names TextSauPunct makes of empty text.
    const auto head = sources.heads.constFind(position.value(QStringLiteral("IDID")).toLongLong());
    if (head == sources.heads.cend())
        Person(document, "gospodar", {}, {}, {}, QStringLiteral("0"));
    else
        Person(document, "gospodar", head->nume, head->prenume, head->init, head->cnp);
    document.End();
}

void WriteCap0_34(RanDocument &document, const QVariantMap &position, const IdentificationSources &sources)
{
    const int type = NumarIntreg(Column(position, "TIPRA"));
    // The suffix picks the column set: with TIPRA 4, group("APART") reads APART4, and with any
    // other type APART3. Columns named in full, such as NR3 and SIRUTA3, are read whatever the
    // type.
    const QString g = type == 4 ? QStringLiteral("4") : QStringLiteral("3");
    auto group = [&](const char *name) { return position.value(QLatin1String(name) + g).toString().trimmed(); };

    document.Begin(QStringLiteral("date_identificare_gospodarie_PJ"));
    document.Begin(QStringLiteral("adresaGospodarie"));
    document.Text(QStringLiteral("numar"), TextSauPunct(Column(position, "NR3")));
    CodeTriple(document, sources.codes.Locality(Column(position, "VSIRUTA")));
    document.Text(QStringLiteral("strada"), TextSauPunct(Column(position, "STRADA3")));
    document.End();
    const QString holdingCode = Column(position, "CODEXPL4");
    // Only type 4 with a filled CODEXPL4 gives a code; every other case writes 0, so the element
    // is present in each document.
    document.Text(QStringLiteral("codExploatatie"),
                  type == 4 && !holdingCode.isEmpty() ? NumarNormalizat(holdingCode) : QStringLiteral("0"));

    document.Begin(QStringLiteral("domiciliuFiscalRo"));
    TextIfAny(document, "apartament", group("APART"));
    TextIfAny(document, "bloc", group("BLOC"));
    TextIfAny(document, "etaj", group("ETAJ"));
    TextIfAny(document, "numar", group("NR"));
    TextIfAny(document, "scara", group("SCARA"));
    CodeTriple(document, sources.codes.LocalityNumber(Column(position, "SIRUTA3")));
    TextIfAny(document, "strada", group("STRADA"));
    document.End();

    TextIfAny(document, "nrUnicIdentificare", Column(position, "NUIR").trimmed());
    Position(document, position);
    document.Text(QStringLiteral("tipDetinator"), Column(position, "TIPRA"));
    document.Text(QStringLiteral("tipExploatatie"), Column(position, "TIPEXPLOAT"));

    document.Begin(QStringLiteral("adresaReprezentantLegal"));
    // The array fixes the order of the elements, since a QHash keeps none; the hash only
    // translates column names, such as NRR to numar. Unlike the fiscal address above, empty parts
    // are written too, through TextSauPunct.
    for (const char *part : {"APARTR", "BLOCR", "ETAJR", "NRR", "SCARAR"}) {
        static const QHash<QString, QString> element{{"APARTR", "apartament"}, {"BLOCR", "bloc"}, {"ETAJR", "etaj"},
                                                     {"NRR", "numar"},         {"SCARAR", "scara"}};
        document.Text(element.value(QLatin1String(part)), TextSauPunct(Column(position, part)));
    }
    CodeTriple(document, sources.codes.LocalityNumber(Column(position, "SIRUTAR")));
    document.Text(QStringLiteral("strada"), TextSauPunct(Column(position, "STRADAR")));
    document.End();

    document.Begin(QStringLiteral("persoanaJuridica"));
    document.Value(QStringLiteral("cui"), Column(position, "CUIR"));
    document.Text(QStringLiteral("denumire"), TextSauPunct(group("NUME")));
    document.Text(QStringLiteral("formaOrganizareRC"), FormaOrganizare(Column(position, "NUME3")));
    document.End();

    // The representative's name is cut as the members' names are.
    const NumeImpartit representative = ImparteNume(Column(position, "NUMER"));
    // NUMER holds the whole name in one column, so it is split first. Only the prenume is limited
    // here, to 100 characters.
    Person(document, "reprezentantLegal", representative.nume, representative.prenume.left(100),
           representative.initialaTata, QStringLiteral("5050505050500"));
    document.End();
}

} // namespace ranexport
