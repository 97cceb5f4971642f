/*
 * Copies the editor's current household into a HouseholdView of plain values, so that a
 * certificate works from a snapshot and not from the live editor. Named columns go into a field
 * map, while the header texts, type choice, member lines and year get members of their own.
 */
#include "documents/certwindows/EditorHousehold.h"

#include "editor/logic/RegisterEditor.h"

namespace documents::cert {

HouseholdView HouseholdFromEditor(const TRegisterEditor &editor, int year)
{
    // Only the columns named here reach the certificates; a value needed from another column must
    // be added to this list first.
    static const char *const columns[] = {
        "IDID", "TIPRA", "ROL", "NUMEAF", "ADRESAAF", "SEDIUF", "STRADA1", "NR1", "TELEFON", "EMAIL", "CNP1", "NUI1",
        "JUD2", "LOC2", "STRADA2", "NR2", "BLOC2", "SCARA2", "ETAJ2", "APART2", "NUME3", "LOC3", "STRADA3", "NR3",
        "BLOC3", "SCARA3", "APART3", "JUD3", "SIRUTA3", "NUME4", "LOC4", "STRADA4", "NR4", "BLOC4", "SCARA4", "APART4",
        "JUD4", "CODEXPL4", "NUMER", "LOCR", "STRADAR", "NRR", "BLOCR", "SCARAR", "APARTR", "SIRUTAR", "NUIR", "CUIR"};
    HouseholdView h;
    for (const char *column : columns) {
        const QVariant v = editor.HouseholdValue(QLatin1String(column));
        // A null column gets no entry at all, whereas an empty text is stored as an empty entry.
        if (!v.isNull())
            h.fields.insert(QLatin1String(column), v.toString().trimmed());
    }
    // Asked of the raw value, because the number below cannot tell a missing IDID from one that
    // does not convert: toLongLong gives 0 for text that is no number.
    h.listOpen = !editor.HouseholdValue(QStringLiteral("IDID")).isNull();
    h.idid = h.field(QStringLiteral("IDID")).toLongLong();
    h.type = h.field(QStringLiteral("TIPRA")).toInt();
    h.locality = editor.HeaderText(2).trimmed();
    h.typeText = editor.HeaderText(3).trimmed();
    h.volume = editor.HeaderText(4).trimmed();
    h.position = editor.HeaderText(5).trimmed();
    h.editorType = editor.RegisterTypeText().trimmed();
    h.memberLines = editor.MemberLines();
    h.year = year;
    return h;
}

} // namespace documents::cert
