#pragma once

#include "core/admin/AdminOptions.h"
#include "documents/certtexts/CertPairs.h"
#include "documents/certtexts/MemberTexts.h"

#include <QDate>
#include <QMap>
#include <QStringList>

// The values of a certificate that are not chapter texts: the issue form, the unit and the
// household as the register editor shows it.
namespace documents::cert {

// The current household of the editor.
struct HouseholdView {
    qint64 idid = 0;
    int type = 0;               // TIPRA: 1, 2 households, 3, 4 legal entities
    bool listOpen = true;       // the editor's household list is open
    QMap<QString, QString> fields; // Identificare's columns and NUMEAF, ADRESAAF, SEDIUF, trimmed
    QString locality, typeText, volume, position; // the editor's header texts 2 to 5
    QString editorType;         // the type chosen in the editor's filter, "1" to "4"
    QStringList memberLines;    // the header memo: "<RAND>. <name>", one per member
    int year = 0;               // the register year in work

    QString field(const QString &name) const { return fields.value(name); }
    bool persons() const { return type < 3; }
    // The holder list: each member line after its first "." and trimmed.
    QStringList memberNames() const;
};

// What the clerk chose in the issue dialog.
struct IssueForm {
    QString kind;
    QString number;        // NrAdev as typed
    QDate date;
    QString receiptNumber; // empty or a number
    QDate receiptDate;
    QString holder, second, relation; // Titular, Titular2, Calitate
    QString remarks, serves, preparedBy;
};

// Placeholders 1 to 42, in the filler's order: the form, the unit, the household, the holder
// and the second person (members: the household's Cap1 rows of the year, by RAND).
void AddIssueValues(const IssueForm &form, const admin::CommuneIdentity &unit, const HouseholdView &household,
                    const QList<Member> &members, CertPairs &pairs);

// [ADRESA]: the volume's locality for the editor's types 1 and 3, with the unit, and the
// household's address.
QString AddressText(const admin::CommuneIdentity &unit, const HouseholdView &household);

} // namespace documents::cert
