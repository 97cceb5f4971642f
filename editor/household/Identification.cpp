/*
 * Turns a row of Identificare into the texts the list and the page show, and writes edited values
 * back. The display functions read the row through RowValue, and small helpers turn null values
 * into an empty text or 0. GroupOf gathers the columns of one address group, the address functions
 * join its pieces, and ComputeHouseholdFields and IdentificationPanels choose the groups by
 * register type. SaveIdentification and HeadOfHouseholdName go to the database, so they need a
 * Register whose context is set.
 */
#include "editor/household/Identification.h"

#include "core/helpers/AsciiCase.h"
#include "core/helpers/Vocab.h"
#include "core/siruta/SirutaU.h"
#include "platform/sql/Database.h"

namespace household {

namespace {

QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Prefix and value are joined without a blank and one blank follows them, so pieces can be
// appended in a row: street Mare and number 5 give "str.Mare nr.5 ", and the address functions
// trim the last blank.
void piece(QString &out, const char *prefix, const QString &value)
{
    const QString v = ascii::trim(value);
    if (!v.isEmpty())
        out += QLatin1String(prefix) + v + u' ';
}

QString streetPieces(const AddressGroup &a)
{
    QString out;
    piece(out, "str.", a.strada);
    piece(out, "nr.", a.nr);
    piece(out, "bl.", a.bloc);
    piece(out, "sc.", a.scara);
    piece(out, "et.", a.etaj);
    piece(out, "ap.", a.apart);
    return out;
}

QString cut(const QString &textValue, int width)
{
    return ascii::trim(textValue).left(width);
}

// Null, blank and non-numeric values give 0, which matches no register type and no holding type.
int number(const QVariant &v)
{
    bool ok = false;
    const int n = text(v).trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString holdingText(const RowValue &row)
{
    const int holding = number(row(QStringLiteral("TIPEXPLOAT")));
    // The codes count from 1 and the list from 0: code 1 takes entry 0, while 0 or a code past the
    // end gives the unspecified text.
    return holding >= 1 && holding <= HoldingTypes().size() ? HoldingTypes().at(holding - 1) : QStringLiteral("* nespecificat *");
}

} // namespace

QString StreetAddress(const AddressGroup &a)
{
    return ascii::trim(streetPieces(a));
}

QString FullAddress(const AddressGroup &a)
{
    QString out;
    piece(out, "jud.", a.jud);
    piece(out, "loc.", a.loc);
    return ascii::trim(out + streetPieces(a));
}

AddressGroup GroupOf(const RowValue &row, const QString &s)
{
    // The column name is the stem plus the suffix: STRADA with R reads STRADAR.
    auto v = [&](const char *column) { return text(row(QLatin1String(column) + s)); };
    AddressGroup a{{}, {}, v("STRADA"), v("NR"), v("BLOC"), v("SCARA"), v("ETAJ"), v("APART")};
    // Group 1 has neither county nor locality; the representative no county.
    if (s != QStringLiteral("1"))
        a.loc = v("LOC");
    if (s != QStringLiteral("1") && s != QStringLiteral("R"))
        a.jud = v("JUD");
    return a;
}

// TIPRA decides the source columns: type 1 shows the street address of group 1, type 2 the full
// address of group 2. A type outside 1 to 4 leaves the name, code and address fields empty, while
// the holding type and the two marks at the end are still worked out.
HouseholdFields ComputeHouseholdFields(const RowValue &row, int yearInWork)
{
    HouseholdFields f;
    const int type = number(row(QStringLiteral("TIPRA")));
    const bool individual = type == 1 || type == 2;
    if (individual) {
        f.numeaf = text(row(QStringLiteral("NUME1")));
        f.cnp = text(row(QStringLiteral("CNP1")));
        f.nuis = text(row(QStringLiteral("NUI1")));
        f.adresaaf = type == 1 ? StreetAddress(GroupOf(row, QStringLiteral("1"))) : FullAddress(GroupOf(row, QStringLiteral("2")));
    } else if (type == 3) {
        f.numeaf = text(row(QStringLiteral("NUME3")));
        f.cnp = text(row(QStringLiteral("CUIR")));
        f.nuis = text(row(QStringLiteral("NUIR")));
        f.adresaaf = StreetAddress(GroupOf(row, QStringLiteral("3")));
        f.sediuf = FullAddress(GroupOf(row, QStringLiteral("3")));
    } else if (type == 4) {
        f.numeaf = text(row(QStringLiteral("NUME4")));
        f.nuis = text(row(QStringLiteral("NUIR")));
        QString withLocality;
        piece(withLocality, "loc.", text(row(QStringLiteral("LOCR"))));
        f.adresaaf = withLocality + StreetAddress(GroupOf(row, QStringLiteral("R")));
        f.sediuf = FullAddress(GroupOf(row, QStringLiteral("4")));
    }
    // The widths apply to the finished texts, so a long address loses its end first, such as the
    // apartment.
    f.numeaf = cut(f.numeaf, 68);
    f.cnp = cut(f.cnp, 13);
    f.nuis = cut(f.nuis, 12);
    f.adresaaf = cut(f.adresaaf, 90);
    f.sediuf = cut(f.sediuf, 80);
    f.tipExploaS = holdingText(row);
    const QVariant entry = row(QStringLiteral("ANULIN"));
    // Without the null check, a null ANULIN would read as 0 and mark the position as new when
    // yearInWork is 0.
    f.pozNoua = !entry.isNull() && number(entry) == yearInWork ? QStringLiteral("X") : QString();
    f.anulatS = ascii::trim(text(row(QStringLiteral("ANULAT")))) == QStringLiteral("DA") ? QStringLiteral("X") : QString();
    return f;
}

// The last character of each panel name must be its digit, 1 to 4, since TIdentificationPage::Load
// takes the index from it. The contact lines go to the first panel, and a register type outside 1
// to 4 gives no panels.
QList<IdentificationPanel> IdentificationPanels(const RowValue &row, int registerType)
{
    const auto value = [&row](const char *column) { return ascii::trim(text(row(QLatin1String(column)))); };
    const auto code = [&value](const char *column) {
        const QString c = value(column);
        return c.isEmpty() ? QStringLiteral("0") : c;
    };
    const QStringList contact{QStringLiteral("Tipul exploatatiei: ") + holdingText(row), QStringLiteral("Telefon: ") + value("TELEFON"),
                              QStringLiteral("E-mail: ") + value("EMAIL")};
    if (registerType == 1 || registerType == 2) {
        IdentificationPanel holder{QStringLiteral("Tabel1"), QStringLiteral("Capul gospodariei"), 252,
                                   {QStringLiteral("Denumire: ") + value("NUME1"),
                                    QStringLiteral("Adresa: ") + StreetAddress(GroupOf(row, QStringLiteral("1"))),
                                    QStringLiteral("CNP/CUI: ") + value("CNP1"), QStringLiteral("NUI: RO") + value("NUI1"),
                                    QStringLiteral("Cod exploatatie: ") + value("CODEXPL1")}};
        holder.lines += contact;
        const IdentificationPanel fiscal{QStringLiteral("Tabel2"), QStringLiteral("Domiciliul fiscal:"), 0,
                                         {QStringLiteral("Judetul: ") + value("JUD2"), QStringLiteral("Localitatea: ") + value("LOC2"),
                                          QStringLiteral("Adresa: ") + StreetAddress(GroupOf(row, QStringLiteral("2"))),
                                          QStringLiteral("Cod SIRUTA: ") + code("SIRUTA2")}};
        return {holder, fiscal};
    }
    if (registerType != 3 && registerType != 4)
        return {};
    IdentificationPanel entity{QStringLiteral("Tabel3"), QStringLiteral("Persoana juridica"), registerType == 4 ? 376 : 264,
                               {QStringLiteral("Denumire: ") + value("NUME3"),
                                QStringLiteral("Sediul: ") + FullAddress(GroupOf(row, QStringLiteral("3"))),
                                QStringLiteral("Cod SIRUTA: ") + code("SIRUTA3"), QStringLiteral("Reprezentant: ") + value("NUMER"),
                                QStringLiteral("Domiciliul reprezentantului: ") + FullAddress(GroupOf(row, QStringLiteral("R"))),
                                QStringLiteral("Cod SIRUTA reprezentant: ") + code("SIRUTAR"),
                                QStringLiteral("CNP/CUI: ") + value("CUIR"), QStringLiteral("NUI: RO") + value("NUIR")}};
    entity.lines += contact;
    if (registerType == 3)
        return {entity};
    const IdentificationPanel subunit{QStringLiteral("Tabel4"), QStringLiteral("Subunitatea"), 0,
                                      {QStringLiteral("Denumire: ") + value("NUME4"),
                                       QStringLiteral("Adresa: ") + FullAddress(GroupOf(row, QStringLiteral("4"))),
                                       QStringLiteral("Cod exploatatie: ") + value("CODEXPL4")}};
    return {entity, subunit};
}

QStringList IndividualColumns()
{
    // The blank that ends the first literal keeps TIPEXPLOAT and JUD2 apart once the two are
    // joined; two blanks together would make an empty column name.
    return QStringLiteral("NUME1 STRADA1 NR1 BLOC1 SCARA1 ETAJ1 APART1 CODEXPL1 NUI1 CNP1 TELEFON EMAIL TIPGOSP TIPEXPLOAT "
                          "JUD2 LOC2 STRADA2 NR2 BLOC2 SCARA2 ETAJ2 APART2 SIRUTA2")
        .split(u' ');
}

QStringList EntityColumns(int registerType)
{
    QStringList columns = QStringLiteral("NUMER NUME3 JUD3 LOC3 SIRUTA3 TIPEXPLOAT STRADA3 NR3 BLOC3 SCARA3 ETAJ3 APART3 LOCR "
                                         "SIRUTAR TELEFON EMAIL TIPGOSP STRADAR NRR BLOCR SCARAR ETAJR APARTR NUIR CUIR")
                              .split(u' ');
    if (registerType == 4)
        columns << QStringLiteral("NUME4 JUD4 LOC4 STRADA4 NR4 BLOC4 SCARA4 ETAJ4 APART4 CODEXPL4").split(u' ');
    return columns;
}

void SaveIdentification(const Register &reg, qint64 idid, const QVariantMap &values)
{
    QStringList sets;
    QVariantList params;
    // One loop fills both lists, so each placeholder meets its value: NUI1 and TELEFON give "NUI1
    // = ?, TELEFON = ?", and IDID is bound last. The keys go into the statement text as they are
    // and must be column names; an empty map would leave SET without a column.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        params << it.value();
    }
    params << idid;
    reg.db()->execute(QStringLiteral("UPDATE %1 SET %2 WHERE IDID = ?")
                        .arg(reg.table(QStringLiteral("Identificare")), sets.join(QStringLiteral(", "))),
                    params);
}

QString HeadOfHouseholdName(const Register &reg, qint64 idid, int year)
{
    // The row with RAND = 1 is taken as the head, and a year without one gives an empty name. The
    // values are read by position, so they depend on the column order of this SELECT.
    sql::Dataset rows = reg.db()->select(QStringLiteral("SELECT NUME, INIT, PRENUME FROM %1 WHERE IDID = ? AND ANUL = ? AND RAND = 1")
                                           .arg(reg.table(QStringLiteral("Cap1"))),
                                       {idid, year});
    if (rows.isEmpty())
        return {};
    return composeName(text(rows.value(0)), text(rows.value(1)), text(rows.value(2)));
}

bool IsKnownLocalityCode(TSirutaF &codes, const QString &code)
{
    const QString c = ascii::trim(code);
    bool ok = false;
    // Small or non-numeric input is refused before the code list is opened: 999 stops here, 1000
    // goes on to the lookup.
    if (c.toLongLong(&ok) < 1000 || !ok)
        return false;
    codes.OpenCodes();
    const bool found = codes.Sx.locate(QStringLiteral("SLOC"), c);
    codes.CloseCodes();
    return found;
}

} // namespace household
