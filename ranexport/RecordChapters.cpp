/*
 * Turns the record the dataset stands on into one XML element, through RanDocument calls made in
 * the order the elements are to appear. The writer holds only references, so the dataset and the
 * sources must outlive it, and the caller moves the dataset from record to record. Columns are
 * read by name through three small readers that settle nulls and dates, while persons are looked
 * up by IDID in the hashes of the sources. Leases and concessions share one body steered by a
 * flag. The two free functions work on plain text and need no record.
 */
#include "ranexport/RecordChapters.h"

#include "core/helpers/Texts.h"
#include "platform/sql/Dataset.h"
#include "ranexport/ValueRules.h"

#include <QDate>

#include <cmath>

namespace ranexport {

namespace {

// The text as stored, or the value when it holds nothing but blanks.
QString Or(const QString &text, const char *value)
{
    // Blanks count only for the test: "  12 " comes back with its blanks, while "   " gives the
    // value.
    return text.trimmed().isEmpty() ? QLatin1String(value) : text;
}

// Writes into whatever element is open, so the caller begins and ends the person's element around
// it. Nothing is defaulted here: placeholders such as "." must already be in the arguments.
void PersonParts(RanDocument &document, const QString &nume, const QString &prenume, const QString &initiala,
                 const QString &cnp)
{
    document.Text(QStringLiteral("nume"), nume);
    document.Text(QStringLiteral("prenume"), prenume);
    document.Text(QStringLiteral("initialaTata"), initiala);
    document.Value(QStringLiteral("cnp"), cnp);
}

} // namespace

// The rows are tried from top to bottom and the first word that ContineCuvant accepts decides, so
// the order of the table is part of the rule. A text accepted for both "mostenire" and
// "certificat" gives CM, because that row stands before the CMO one. Put a new row where it does
// not take texts from the rows below it.
QString CodTipAct(const QString &act)
{
    static const struct {
        const char *words[2];
        const char *code;
    } table[] = {
        {{"CVC", "CV"}, "CP"},          {{"donatie", "cd"}, "CD"},          {{"CM", "mostenire"}, "CM"},
        {{"AV", "adeverinta"}, "AV"},   {{"TP", nullptr}, "TP"},            {{"DP", nullptr}, "DP"},
        {{"OP", nullptr}, "OP"},        {{"AP", "partaj"}, "APV"},          {{"dezlipire", "dezmembrare"}, "ADD"},
        {{"HJ", "judecatoreasca"}, "HJ"}, {{"alipire", "comasare"}, "AAC"}, {{"certificat", "CMO"}, "CMO"},
    };
    // A row with a single word has nullptr in its second place; the test of word keeps it from
    // being made into a string.
    for (const auto &row : table)
        for (const char *word : row.words)
            if (word && ContineCuvant(QLatin1String(word), act))
                return QLatin1String(row.code);
    return QStringLiteral("ALT");
}

// A null column gives the empty text, which the callers then replace through Or or write as it is.
QString RecordWriter::Text(const char *column) const
{
    return rows_.value(QLatin1String(column)).toString();
}

// Null and text that is not a number both count as 0, so the tests for "above zero" below treat
// them like a stored zero.
double RecordWriter::Number(const char *column) const
{
    const QVariant value = rows_.value(QLatin1String(column));
    return value.isNull() ? 0.0 : value.toDouble();
}

// The clock is asked anew for each date, so two dates of one record can carry different times.
// Calling an empty std::function would throw, hence the test; midnight stands in for it.
QString RecordWriter::Date(const char *column) const
{
    return DataOraXml(rows_.value(QLatin1String(column)).toDate(), sources_.now ? sources_.now() : QTime(0, 0));
}

// The deed, the owner, the four location lines, the area and the geometry are all children of
// identificare_teren, which stays open until the last End. Its attributes are set right after
// Begin, since Attribute belongs to the element last begun.
void RecordWriter::Parcel(RanDocument &document) const
{
    document.Begin(QStringLiteral("identificare_teren"));
    document.Attribute(QStringLiteral("codRand"), Text("RAND"));
    document.Attribute(QStringLiteral("denumire"), TextSauPunct(Text("TARLA")));

    document.Begin(QStringLiteral("act_detinere"));
    document.Text(QStringLiteral("codTip"), CodTipAct(Text("ACT")));
    // Goes past Date on purpose of the format: DataOraXml gets no time here, so the clock of the
    // sources is not asked for the deed's date.
    document.Text(QStringLiteral("dataAct"), DataOraXml(rows_.value(QStringLiteral("DATAELIB")).toDate()));
    document.Text(QStringLiteral("emitent"), QStringLiteral("Notar"));
    document.Text(QStringLiteral("nrAct"), Or(Text("NRACT"), "0"));
    document.End();

    document.Begin(QStringLiteral("proprietar"));
    // The owner is the head of the position that holds the parcel. A position without a head still
    // gets a full proprietar element, with dots for the names and "0" for the code.
    const auto head = sources_.heads.constFind(rows_.value(QStringLiteral("IDID")).toLongLong());
    if (head == sources_.heads.cend())
        PersonParts(document, QStringLiteral("."), QStringLiteral("."), QStringLiteral("."), QStringLiteral("0"));
    else
        PersonParts(document, TextSauPunct(head->nume), TextSauPunct(head->prenume), TextSauPunct(head->init), head->cnp);
    document.End();

    document.Text(QStringLiteral("codCatFolosinta"), Text("CATEG"));
    document.Text(QStringLiteral("codModalitateDetinere"), QStringLiteral("CP"));
    // NRTARLA 12 and NRPARC 5 give "T.12 P.5". With NRTARLA alone the text ends in a blank, which
    // the trimmed() in the table below takes off; with neither it stays empty.
    QString topographic;
    if (!Text("NRTARLA").trimmed().isEmpty())
        topographic = QStringLiteral("T.") + Text("NRTARLA").trimmed() + QLatin1Char(' ');
    if (!Text("NRPARC").trimmed().isEmpty())
        topographic += QStringLiteral("P.") + Text("NRPARC").trimmed();
    const struct {
        const char *code;
        const char *name;
        QString value;
    } places[] = {
        {"1", "Nr. topografic al parcelei/tarlalei/solei", NumarNormalizat(topographic.trimmed())},
        {"2", "Denumirea locului, potrivit toponimiei/denumirii specifice zonei respective", TextSauPunct(Text("TARLA"))},
        {"3", "C.F. Nr cadastral", NumarNormalizat(Text("NRCAD"))},
        {"4", "C.F. Nr topografic", NumarNormalizat(Text("BLOCF"))},
    };
    // All four lines are written for every parcel, also when their columns are empty.
    for (const auto &place : places) {
        document.Begin(QStringLiteral("localizare"));
        document.Attribute(QStringLiteral("codTip"), QLatin1String(place.code));
        document.Attribute(QStringLiteral("denumire"), QLatin1String(place.name));
        document.Attribute(QStringLiteral("valoare"), place.value);
        document.End();
    }
    document.Text(QStringLiteral("mentiuni"), Or(Text("MENTIUNI"), "nu exista mentiuni"));
    document.Text(QStringLiteral("nrBlocFizic"), NumarNormalizat(Text("BLOCF")));
    // Only one area is written: SUPIN above zero makes the parcel intravilan and SUPEX is then not
    // read; otherwise it is extravilan with SUPEX, even when that is 0. The same word names the
    // parent and begins its children, as in intravilanARI and intravilanHA.
    const bool inside = Number("SUPIN") > 0;
    const QString where = inside ? QStringLiteral("intravilan") : QStringLiteral("extravilan");
    const HaAri area = SuprafataHaAri(Number(inside ? "SUPIN" : "SUPEX"));
    document.Begin(where);
    document.Value(where + QStringLiteral("ARI"), area.nrARI);
    document.Value(where + QStringLiteral("HA"), area.nrHA);
    document.End();
    document.Begin(QStringLiteral("geometrieParcelaTeren"));
    document.Text(QStringLiteral("referintaGeoXml"), QStringLiteral("[]"));
    document.Text(QStringLiteral("isFolosinta"), QStringLiteral("false"));
    document.End();
    document.End();
}

void RecordWriter::Building(RanDocument &document) const
{
    // The yearly columns carry a number counted from 2019: for 2024 the suffix is 5, so TIP5,
    // ANULT5 and SUPRAF5 are read. The other columns have no suffix.
    const QByteArray k = QByteArray::number(sources_.year - 2019);
    const QString type = Text(("TIP" + k).constData());
    const QString volumeCode = Text("VSIRUTA").trimmed();
    // The lookup may find nothing and give a null pointer. The county and unit codes are then
    // written empty, while the locality keeps the code from the record.
    const CodeRow *row = sources_.codes.Locality(volumeCode);
    document.Begin(QStringLiteral("cladire"));
    document.Begin(QStringLiteral("adresa"));
    document.Text(QStringLiteral("apartament"), QStringLiteral("0"));
    document.Text(QStringLiteral("bloc"), QStringLiteral("."));
    document.Text(QStringLiteral("etaj"), QStringLiteral("."));
    document.Text(QStringLiteral("numar"), QStringLiteral("0"));
    document.Text(QStringLiteral("scara"), QStringLiteral("."));
    document.Text(QStringLiteral("sirutaJudet"), row ? row->sjud : QString());
    document.Text(QStringLiteral("sirutaLocalitate"), volumeCode);
    document.Text(QStringLiteral("sirutaUAT"), row ? row->suat : QString());
    document.Text(QStringLiteral("strada"), Text("ADRESA"));
    document.End();
    document.Text(QStringLiteral("anulTerminarii"), Text(("ANULT" + k).constData()));
    // The type text is cut by position: "ABC-D" gives the destination "D" and the type "ABC", the
    // fourth character being skipped. A text shorter than five characters leaves the destination
    // empty.
    document.Text(QStringLiteral("codDestinatieCladire"), type.mid(4, 1));
    document.Text(QStringLiteral("codTipCladire"), type.left(3));
    document.Text(QStringLiteral("identificator"), Text("IDID") + Text("RAND"));
    document.Text(QStringLiteral("identificatorCadastralElectronic"), QStringLiteral("0"));
    // Rounds halves up, so 85.5 becomes 86. The cast to an integer matters for the text:
    // QString::number on a double keeps six significant digits and would write 1234567 as
    // 1.23457e+06.
    const QString area = QString::number(static_cast<qint64>(std::floor(Number(("SUPRAF" + k).constData()) + 0.5)));
    document.Value(QStringLiteral("suprafataConstruitaDesfasurataMP"), area);
    document.Value(QStringLiteral("suprafataConstruitaLaSolMP"), area);
    document.Text(QStringLiteral("zona"), Text("ZONA"));
    document.End();
}

// CARDATA serves twice, as the date of issue and as the date of the visa; the visa's number is the
// constant "0".
void RecordWriter::Attestation(RanDocument &document) const
{
    document.Begin(QStringLiteral("atestat_producator"));
    document.Text(QStringLiteral("dataAvizConsultativ"), Date("AVIZDATA"));
    document.Text(QStringLiteral("dataEliberare"), Date("CARDATA"));
    document.Text(QStringLiteral("nrAvizConsulativ"), Or(Text("AVIZNR"), "0"));
    // Blank product columns are skipped, so PROD1 and PROD3 alone give two produs elements, in
    // column order.
    for (const char *product : {"PROD1", "PROD2", "PROD3", "PROD4"}) {
        if (Text(product).trimmed().isEmpty())
            continue;
        document.Begin(QStringLiteral("produs"));
        document.Attribute(QStringLiteral("denumire"), Text(product));
        document.End();
    }
    document.Text(QStringLiteral("serieNumar"), Or(Text("CARSERIA"), "."));
    document.Begin(QStringLiteral("viza"));
    document.Text(QStringLiteral("dataViza"), Date("CARDATA"));
    document.Text(QStringLiteral("numarViza"), QStringLiteral("0"));
    document.End();
    document.End();
}

// The deceased and the heir each come from one full-name column that ImparteNume splits. Both get
// the same constant as cnp, as no column is read for it.
void RecordWriter::Succession(RanDocument &document) const
{
    const QString representativeCode = QStringLiteral("5050505050500");
    document.Begin(QStringLiteral("cerere_sau_sesizare"));
    const NumeImpartit deceased = ImparteNume(Text("NUMED"));
    document.Begin(QStringLiteral("defunct"));
    PersonParts(document, deceased.nume, deceased.prenume, deceased.initialaTata, representativeCode);
    document.End();
    document.Text(QStringLiteral("dataDeces"), Date("DATAD"));
    document.Text(QStringLiteral("dataInregistrare"), Date("DATAINREG"));
    document.Text(QStringLiteral("denumireSPB_BIN"), Or(Text("SPN"), "."));
    document.Begin(QStringLiteral("succesibil"));
    const NumeImpartit heir = ImparteNume(Text("NUMES"));
    document.Begin(QStringLiteral("persoana"));
    PersonParts(document, heir.nume, heir.prenume, heir.initialaTata, representativeCode);
    document.End();
    // Still inside succesibil, beside persoana. The three Ends that follow close adresaExtern,
    // succesibil and the request, in that order.
    document.Begin(QStringLiteral("adresaExtern"));
    document.Text(QStringLiteral("adresaText"), QStringLiteral("."));
    document.Text(QStringLiteral("codTara"), QStringLiteral("0"));
    document.End();
    document.End();
    document.End();
}

// A flat element: blank numbers of papers become "0", and a null price or area is written from 0.
void RecordWriter::Preemption(RanDocument &document) const
{
    document.Begin(QStringLiteral("oferta_vanzare"));
    document.Text(QStringLiteral("dataAdeverintaVanzare"), Date("DATAADEV"));
    document.Text(QStringLiteral("dataAvizMADR_DADR"), Date("DATAAVIZ"));
    document.Text(QStringLiteral("dataOfertaVanzare"), Date("DATAO"));
    document.Text(QStringLiteral("nrAdeverintaVanzare"), Or(Text("NRADEV"), "0"));
    document.Text(QStringLiteral("nrAvizMADR_DADR"), Or(Text("NRAVIZ"), "0"));
    document.Text(QStringLiteral("nrCarteFunciara"), Or(Text("CARTE"), "0"));
    document.Text(QStringLiteral("nrOfertaVanzare"), Or(Text("NRO"), "0"));
    document.Text(QStringLiteral("pretRON"), NumarText(Number("PRET")));
    document.Text(QStringLiteral("suprafataHA"), NumarText(Number("SUPRAF")));
    document.End();
}

void RecordWriter::Lease(RanDocument &document, int runningNumber) const
{
    Contract(document, runningNumber, true);
}

void RecordWriter::Concession(RanDocument &document, int runningNumber) const
{
    Contract(document, runningNumber, false);
}

// The flag chooses the element's name, the rent, the closing arendaInProduse, the prefix of the
// party's element and the column that decides whose position is looked up.
void RecordWriter::Contract(RanDocument &document, int runningNumber, bool lease) const
{
    document.Begin(lease ? QStringLiteral("contract_arendare") : QStringLiteral("contract_concesiune"));
    document.Text(QStringLiteral("codCategFolosinta"), Text("CATEG"));
    document.Text(QStringLiteral("dataContract"), Date("DATACON"));
    document.Text(QStringLiteral("dataStart"), Date("PER0"));
    document.Text(QStringLiteral("dataStop"), Date("PER1"));
    document.Text(QStringLiteral("nrContract"), Text("NRCON"));
    document.Text(QStringLiteral("nrCrt"), QString::number(runningNumber));
    document.Text(QStringLiteral("redeventaLei"), lease ? NumarText(Number("REDEVENTA")) : QStringLiteral("0"));
    // Hectares with four decimals are whole square metres.
    const double given = Number("SUPDATA");
    const double taken = Number("SUPPRIM");
    // SUPDATA wins when it is above zero, otherwise SUPPRIM is taken. 1.2345 ha times 10000 is
    // 12345 m²; the rounding removes the tiny error a binary product can carry, which would
    // otherwise show as decimals.
    document.Value(QStringLiteral("suprafataMP"), NumarText(std::round((given > 0 ? given : taken) * 10000)));
    if (lease)
        document.Text(QStringLiteral("arendaInProduse"), QStringLiteral("0"));

    // The lease names the taker on both rows, the concession the giver.
    const bool other = lease ? given > 0 : taken > 0;
    // A lease with SUPDATA 2 looks up IDID2 and one with SUPDATA 0 looks up IDID; a concession
    // makes the same choice from SUPPRIM.
    const qint64 idid = rows_.value(other ? QStringLiteral("IDID2") : QStringLiteral("IDID")).toLongLong();
    const QString prefix = lease ? QStringLiteral("arendas") : QStringLiteral("concesionar");
    const auto party = sources_.parties.constFind(idid);
    // The test against cend() must come first, as the iterator may not be read when the position
    // is missing. Types 3 and 4 are written with a fiscal code and the name nume3; other types,
    // and unknown parties, go to the PF branch.
    if (party != sources_.parties.cend() && (party->type == 3 || party->type == 4)) {
        document.Begin(prefix + QStringLiteral("RC"));
        document.Value(QStringLiteral("cui"), party->cuir);
        document.Text(QStringLiteral("denumire"), party->nume3);
        document.Text(QStringLiteral("formaOrganizareRC"), FormaOrganizare(party->nume3));
        document.End();
    } else {
        // A party outside the register's positions keeps the name the contract row carries.
        const bool known = party != sources_.parties.cend();
        const NumeImpartit name = ImparteNume(known ? party->nume1 : Text("NUME"));
        document.Begin(prefix + QStringLiteral("PF"));
        // PersonParts writes an empty initial as it is, so the dot is put in here.
        PersonParts(document, name.nume, name.prenume, name.initialaTata.isEmpty() ? QStringLiteral(".") : name.initialaTata,
                    known ? party->cnp1 : QStringLiteral("."));
        document.End();
    }
    document.End();
}

// Fewer than three characters count as no mention at all.
QString MentionText(const QString &remarks)
{
    if (remarks.size() < 3)
        return QString();
    QString text = remarks;
    // The RTF marks for paragraph and tab are matched with the blanks around them, so a longer
    // word such as \pard is left alone.
    text.replace(QStringLiteral(" \\par "), QStringLiteral(" ")).replace(QStringLiteral(" \\tab "), QStringLiteral(" "));
    // Everything before the first ASCII digit is dropped: "Nota: 12/3 teren" gives "12/3 teren".
    // Without a digit start reaches the end and the result is empty, so the position gets no
    // document.
    qsizetype start = 0;
    while (start < text.size() && !(text[start] >= QLatin1Char('0') && text[start] <= QLatin1Char('9')))
        ++start;
    return helpers::SqlSafe(text.mid(start)).trimmed();
}

} // namespace ranexport
