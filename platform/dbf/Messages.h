/*
 * Builds the Romanian sentences for failures on a table or on the log beside it. The functions
 * only format: throwing is left to the caller, as RedoLog.cpp does by wrapping the text in
 * platform::Error. A `why` lands inside the sentence, before its full stop, so it reads right as a
 * lower-case fragment with no full stop of its own.
 */
#pragma once

#include <QChar>
#include <QString>

// The texts of the table store's errors, in one place so that every error names the file
// (and field) the same way.
namespace dbf::msg {

inline QString damaged(const QString &table, const QString &why)
{
    // Both texts go in by one arg() call, so a "%2" inside a path is not taken for a place to
    // fill.
    return QStringLiteral("Tabela \"%1\" este deteriorata: %2.").arg(table, why);
}
inline QString cannotOpen(const QString &table, const QString &why)
{
    return QStringLiteral("Tabela \"%1\" nu poate fi deschisa: %2.").arg(table, why);
}
inline QString cannotCreate(const QString &table, const QString &why)
{
    return QStringLiteral("Tabela \"%1\" nu poate fi creata: %2.").arg(table, why);
}
inline QString cannotWrite(const QString &table, const QString &why)
{
    return QStringLiteral("In tabela \"%1\" nu se poate scrie: %2.").arg(table, why);
}
inline QString cannotRead(const QString &table, const QString &why)
{
    return QStringLiteral("Tabela \"%1\" nu poate fi citita: %2.").arg(table, why);
}
inline QString busy(const QString &table)
{
    return QStringLiteral("Tabela \"%1\" este ocupata de alt program; incercati din nou.").arg(table);
}
// The redo log passes its own path here too, when the wait for one of its locks runs out.
inline QString heldByWriter(const QString &table)
{
    return QStringLiteral("Tabela \"%1\" este modificata acum de alt utilizator (sau de alt program); actiunea nu a "
                          "fost facuta, incercati din nou.")
        .arg(table);
}
inline QString heldByOthers(const QString &table)
{
    return QStringLiteral("Tabela \"%1\" este deschisa de alt program (sau de alt calculator) si nu poate fi "
                          "folosita exclusiv acum.")
        .arg(table);
}
inline QString heldExclusively(const QString &table)
{
    return QStringLiteral("Tabela \"%1\" este folosita exclusiv de alt program (sau de alt calculator); "
                          "incercati din nou.")
        .arg(table);
}
inline QString unsupportedType(const QString &table, const QString &field, QChar code)
{
    return QStringLiteral("Tabela \"%1\": campul \"%2\" are tipul \"%3\", pe care programul nu il poate citi.")
        .arg(table, field, code.isPrint() ? QString(code) : QStringLiteral("?"));
}
// A fragment without table or full stop, fit to be the `why` of a whole message; so is badField's.
inline QString fieldWithoutName(int number) { return QStringLiteral("campul %1 nu are nume").arg(number); }
inline QString badField(const QString &field, const QString &why)
{
    return QStringLiteral("campul \"%1\": %2").arg(field, why);
}
inline QString valueDoesNotFit(const QString &table, const QString &field, const QString &value, const QString &why)
{
    // The arguments follow the sentence (value, field, table), not the parameter list.
    return QStringLiteral("Valoarea \"%1\" nu poate fi scrisa in campul \"%2\" al tabelei \"%3\": %4.")
        .arg(value, field, table, why);
}
// `lost` tells whether damage reaches entries not yet marked applied. In playBack, with the mark
// at 500, damage at 300 gives false and at 500 true.
inline QString logSetAside(const QString &log, const QString &why, bool lost, const QString &aside)
{
    const QString what = lost ? QStringLiteral("Unele modificari salvate s-ar putea sa nu fi ajuns in tabele: verificati "
                                               "ultimele modificari facute si refaceti-le pe cele care lipsesc (sau "
                                               "incarcati ultima salvare).")
                              : QStringLiteral("Modificarile din el erau deja scrise in tabele.");
    // `aside` is empty when no copy of the log could be made.
    const QString kept = aside.isEmpty() ? QStringLiteral("Jurnalul a fost golit")
                                         : QStringLiteral("Jurnalul a fost pastrat ca \"%1\" si golit").arg(aside);
    // Trying again makes sense because setAside writes a fresh, empty log before it throws this.
    return QStringLiteral("Jurnalul \"%1\" este deteriorat: %2. %3 %4; incercati din nou.").arg(log, why, what, kept);
}
inline QString noSuchRecord(const QString &table, qint64 recno)
{
    // Records count from 0 in the code and from 1 in the text: recno 0 is shown as 1.
    return QStringLiteral("Tabela \"%1\" nu are inregistrarea %2.").arg(table).arg(recno + 1);
}

} // namespace dbf::msg
