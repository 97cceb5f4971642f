/*
 * Turns the issue form, the unit's identity and the household into the bracketed placeholder
 * values of a certificate. AddIssueValues leads: it appends pairs to the caller's CertPairs in a
 * fixed order, and takes the longer phrases from AddressText and the local helpers. Persons and
 * legal entities read different columns and get partly different placeholders. Names from the
 * editor's memo are tied to register rows by position, so both lists must run in the same order.
 * An empty value leaves dots for the clerk, while a single space leaves just a gap.
 */
#include "documents/certissue/IssueValues.h"

#include "core/helpers/Numbers.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Vocab.h"

namespace documents::cert {

QStringList HouseholdView::memberNames() const
{
    // The order of the memo is kept, because AddIssueValues uses a name's place here as an index
    // into the member rows.
    QStringList names;
    for (const QString &line : memberLines) {
        // A line without a dot gives -1, so mid(0) keeps it whole. In "12. NAME" the dot is at 2
        // and mid(3) leaves " NAME", which is then trimmed.
        const int dot = int(line.indexOf(QLatin1Char('.')));
        names << line.mid(dot + 1).trimmed();
    }
    return names;
}

namespace {

// The space keeps the value from being empty, for fields that may stay blank in print without
// asking the clerk to fill them in.
QString blankWhenEmpty(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// Parts "<label><value>" of the non-empty fields, each as given.
QString parts(const HouseholdView &h, std::initializer_list<std::pair<const char *, const char *>> list, const char *after = "")
{
    // With every column empty the result is empty too, which entityDetail tests before it writes
    // the words that introduce an address. Separators are part of the labels or of "after", so
    // callers that care about the ends trim them.
    QString text;
    for (const auto &[label, column] : list) {
        const QString v = h.field(QLatin1String(column));
        if (!v.isEmpty())
            text += QLatin1String(label) + v + QLatin1String(after);
    }
    return text;
}

// Builds one running phrase: the entity, its seat, for type 4 its subunit, then its legal
// representative. With NUME3 "X", LOC3 "Y" and NR3 "5" it starts "X cu sediul localitatea Y nr.5".
QString entityDetail(const HouseholdView &h)
{
    QString p = h.field("NUME3");
    const QString seat = parts(h, {{"localitatea ", "LOC3"}, {" str. ", "STRADA3"}, {" nr.", "NR3"}, {" bl.", "BLOC3"},
                                   {" sc.", "SCARA3"}, {" ap.", "APART3"}, {" jud.", "JUD3"}, {" cod SIRUTA ", "SIRUTA3"}})
                             .trimmed();
    if (!seat.isEmpty())
        p += QStringLiteral(" cu sediul ") + seat;
    if (h.type == 4) {
        const QString unit = parts(h, {{"localitatea ", "LOC4"}, {" str. ", "STRADA4"}, {" nr.", "NR4"}, {" bl.", "BLOC4"},
                                       {" sc.", "SCARA4"}, {" ap.", "APART4"}, {" jud.", "JUD4"}, {" cod exploatatie ", "CODEXPL4"}})
                                 .trimmed();
        // The subunit's address hangs on its name: without NUME4 the address is dropped even when
        // its columns are filled.
        if (!h.field("NUME4").isEmpty()) {
            p += QStringLiteral(" subunitatea ") + h.field("NUME4");
            if (!unit.isEmpty())
                p += QStringLiteral(" situata in ") + unit;
        }
    }
    const QString representative =
        parts(h, {{"localitatea ", "LOCR"}, {" str. ", "STRADAR"}, {" nr.", "NRR"}, {" bl.", "BLOCR"}, {" sc.", "SCARAR"},
                  {" ap.", "APARTR"}, {" cod SIRUTA ", "SIRUTAR"}, {" N.U.I. ", "NUIR"}, {" C.U.I./C.N.P. ", "CUIR"}})
            .trimmed();
    // The same rule holds here: the representative's address and codes appear only after a name in
    // NUMER.
    if (!h.field("NUMER").isEmpty()) {
        p += QStringLiteral(" reprezentata legal prin dl/dna ") + h.field("NUMER");
        if (!representative.isEmpty())
            p += QStringLiteral(" cu domiciliul ") + representative;
    }
    return p;
}

// Gives the first match, so of two members with the same name the earlier one supplies the code.
// The -1 for no match is a normal outcome, as names can be typed by hand.
int listPlace(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QString AddressText(const admin::CommuneIdentity &unit, const HouseholdView &h)
{
    const QString a = h.field("ADRESAAF").trimmed();
    QString l;
    // For other editor types l stays empty and the address stands alone.
    if (h.editorType == QLatin1String("1") || h.editorType == QLatin1String("3")) {
        l = h.locality;
        static const char *const kinds[] = {"satul ", "orasul ", "municipiul "};
        // contains() is true for an empty text, hence the separate isEmpty test. A locality not
        // found in the unit's name is taken as a village: with commune "Alfa" of kind 1, "Beta"
        // gives "satul Beta" and "Alfa" gives "orasul Alfa".
        if (!unit.commune.contains(l, Qt::CaseInsensitive) || l.isEmpty())
            l = QStringLiteral("satul ") + l;
        else if (unit.localityKind >= 0 && unit.localityKind < 3)
            l = QLatin1String(kinds[unit.localityKind]) + l;
        // A village is placed inside its commune: kind 0, commune "Alfa" and locality "Beta" give
        // "comuna Alfa, satul Beta".
        if (unit.localityKind == 0)
            l = QStringLiteral("comuna ") + unit.commune + QStringLiteral(", ") + l;
    }
    // The comma is written only between two non-empty halves; otherwise the sum is whichever half
    // exists, or nothing.
    const QString joined = !l.isEmpty() && !a.isEmpty() ? l + QStringLiteral(", ") + a : l + a;
    return blankWhenEmpty(joined);
}

void AddIssueValues(const IssueForm &form, const admin::CommuneIdentity &unit, const HouseholdView &h,
                    const QList<Member> &members, CertPairs &p)
{
    const bool persons = h.persons();
    const QString dateFormat = QStringLiteral("dd.MM.yyyy");
    // toLongLong gives 0 for an empty or non-numeric text, so those and zero print twelve
    // underscores to write on. A valid number is added as typed, leading zeros included.
    p.add(QStringLiteral("[CHITNR]"), form.receiptNumber.toLongLong() > 0 ? form.receiptNumber : QString(12, QLatin1Char('_')));
    p.add(QStringLiteral("[CHITDATA]"), form.receiptDate.toString(dateFormat));
    p.add(QStringLiteral("[NR]"), form.number);
    p.add(QStringLiteral("[DATAADEV]"), form.date.toString(dateFormat));
    p.add(QStringLiteral("[JUDET]"), unit.county);
    p.add(QStringLiteral("[LOCALITATEA]"), unit.commune);
    p.add(QStringLiteral("[TIPLOC]"), unit.localityKindName);
    p.add(QStringLiteral("[ROL]"), h.listOpen ? h.field("ROL") : QStringLiteral(" ____"));
    static const char *const articled[] = {"comunei", "orasului", "municipiului"};
    // Another unit kind: dots for the clerk rather than the placeholder.
    p.add(QStringLiteral("[LOCART]"), unit.localityKind >= 0 && unit.localityKind < 3 ? QLatin1String(articled[unit.localityKind]) : QString());
    p.add(QStringLiteral("[ALTEMENTIUNI]"), blankWhenEmpty(form.remarks.trimmed()));
    p.add(QStringLiteral("[SERVESTE]"), form.serves);
    p.add(QStringLiteral("[INTOCMIT]"), form.preparedBy);
    p.add(QStringLiteral("[PRIMAR]"), unit.mayor);
    p.add(QStringLiteral("[SECRETAR]"), unit.secretary);
    p.add(QStringLiteral("[CF]"), unit.fiscalCode);
    p.add(QStringLiteral("[ADRESA]"), AddressText(unit, h));
    p.add(QStringLiteral("[STR1]"), h.field("STRADA1"));
    p.add(QStringLiteral("[NR1]"), h.field("NR1"));
    p.add(QStringLiteral("[POZ]"), h.position);
    p.add(QStringLiteral("[TIP]"), h.typeText);
    p.add(QStringLiteral("[VOL]"), h.volume);
    p.add(QStringLiteral("[TELEFON]"), h.field("TELEFON"));
    p.add(QStringLiteral("[EMAIL]"), h.field("EMAIL"));
    p.add(QStringLiteral("[SAT]"), h.locality);
    p.add(QStringLiteral("[ANUL]"), QString::number(h.year));
    p.add(QStringLiteral("[SOCIETATE]"), h.field("NUMEAF"));
    // For persons the trailing blank of "after" separates the items, since these labels have no
    // leading space: "loc.Y nr.5 ".
    p.add(QStringLiteral("[SEDIU]"), persons ? parts(h, {{"jud.", "JUD2"}, {"loc.", "LOC2"}, {"str.", "STRADA2"}, {"nr.", "NR2"},
                                                         {"bl.", "BLOC2"}, {"sc.", "SCARA2"}, {"et.", "ETAJ2"}, {"ap.", "APART2"}},
                                                     " ")
                                             : h.field("SEDIUF"));
    p.add(QStringLiteral("[CUI]"), blankWhenEmpty(persons ? h.field("CNP1") : h.field("CUIR")));
    p.add(QStringLiteral("[NUI]"), persons ? h.field("NUI1") : h.field("NUIR"));
    p.add(QStringLiteral("[TIPPF]"), h.type == 4 ? QStringLiteral("JURIDICA") : QStringLiteral("FIZICA"));
    // This range includes type 3, although persons() is false for it, so the holding code does not
    // follow the persons split used elsewhere.
    if (h.type >= 1 && h.type <= 3) {
        bool isNumber = false;
        // An empty or unreadable code counts as 1, whereas a readable 0 or negative number stays
        // below 1 and is left for the clerk.
        int code = h.field("CODEXPL4").toInt(&isNumber);
        if (!isNumber)
            code = 1;
        // A code below 1 names no holding type: dots for the clerk.
        p.add(QStringLiteral("[CODEXPL]"), code >= 1 ? QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')) : QString());
        // Codes above 11 keep their own number in [CODEXPL] but take the text of type 1: 12 gives
        // "12" with the first entry, 7 gives "07" with entry index 6. HoldingTypes() must
        // therefore hold at least 11 entries.
        const int holding = code > 11 ? 1 : code;
        p.add(QStringLiteral("[TIPEXPLOAT]"), holding >= 1 ? HoldingTypes().at(holding - 1) : QString());
    } else {
        p.add(QStringLiteral("[CODEXPL]"), QString());
        p.add(QStringLiteral("[TIPEXPLOAT]"), QString());
    }
    if (!persons)
        p.add(QStringLiteral("[PJDETALIAT]"), entityDetail(h));

    const QStringList names = h.memberNames();
    // An entity has no holder among the members, so its place is fixed at -1.
    const int holderPlace = persons ? listPlace(names, form.holder) : -1;
    // Both bounds are needed: -1 stands for a name not in the list, and the memo may have more
    // lines than there are member rows. Either case yields an empty code.
    auto codeAt = [&](int place) { return place >= 0 && place < members.size() ? members.at(place).code : QString(); };
    if (persons) {
        QString first;
        if (!members.isEmpty()) {
            const Member &m = members.first();
            // The dot belongs to the initial and is left out with it: name "A", initial "B" and
            // first name "C" are joined as "A B. C" before cleaning.
            first = helpers::SqlSafe(m.name + QLatin1Char(' ') + m.initial + (m.initial.isEmpty() ? QString() : QStringLiteral("."))
                                     + QLatin1Char(' ') + m.firstName);
        }
        p.add(QStringLiteral("[CAP1CR1]"), first);
        // The code is appended with its label or not at all, so a missing code leaves no dangling
        // "C.N.P.".
        p.add(QStringLiteral("[CAP1CR1CUCNP]"),
              first + (members.isEmpty() || members.first().code.isEmpty() ? QString() : QStringLiteral(" C.N.P. ") + members.first().code));
    }
    p.add(QStringLiteral("[NUMECAP]"), persons ? form.holder : h.field("NUMEAF"));
    if (persons) {
        p.add(QStringLiteral("[NRPERS]"), QStringLiteral("%1 (%2)").arg(members.size()).arg(helpers::NumberInWords(int(members.size()))));
        // A holder typed by hand has no code in the register: dots for the clerk.
        p.add(QStringLiteral("[CNP]"), codeAt(holderPlace));
        const QString code = codeAt(holderPlace);
        p.add(QStringLiteral("[TITULAR]"), form.holder + (code.isEmpty() ? QString() : QStringLiteral(" CNP ") + code));
    } else {
        p.add(QStringLiteral("[CNP]"), QString());
        p.add(QStringLiteral("[TITULAR]"), h.field("NUMEAF"));
    }
    // Without a second person this pair is not added at all, unlike [TITULAR2], which gets a
    // space.
    if (!form.second.trimmed().isEmpty())
        p.add(QStringLiteral("[TITULAR2FARACNP]"), form.second);
    QString second = form.second;
    // The second person is looked up for entities as well, since names is filled whatever the
    // type.
    const int secondPlace = listPlace(names, second);
    if (secondPlace >= 0) {
        const QString code = codeAt(secondPlace);
        if (!code.isEmpty())
            second += QStringLiteral(" CNP ") + code;
        // The relation is written only for a second person found in the list. A listed "A" with
        // code "1" and relation "R" becomes "A CNP 1 in calitate de R"; a name typed by hand stays
        // as it is.
        if (!form.relation.trimmed().isEmpty())
            second += QStringLiteral(" in calitate de ") + form.relation;
    }
    p.add(QStringLiteral("[TITULAR2FARASI]"), second.isEmpty() ? QStringLiteral(" ") : QStringLiteral("  si ") + second);
    p.add(QStringLiteral("[TITULAR2]"), second.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" si ") + second);
}

} // namespace documents::cert
