/*
 * Each function fills the caller's file name, sheet name, position or formula text into a fixed
 * Romanian sentence and returns it, raising nothing itself; Sheet.cpp wraps several of these texts
 * in platform::Error.
 */
#pragma once

#include <QString>

// The messages of the workbook layer, in the system's own words.
namespace xls {

inline QString msgNotWorkbook(const QString &what)
{
    return QStringLiteral("Fisierul \"%1\" nu este un registru de calcul xls.").arg(what);
}

inline QString msgDamaged(const QString &what)
{
    return QStringLiteral("Fisierul \"%1\" este deteriorat si nu poate fi citit.").arg(what);
}

inline QString msgUnsupported(const QString &what, const QString &why)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the file name is not
    // taken for the place of the reason.
    return QStringLiteral("Fisierul \"%1\" nu poate fi citit: %2.").arg(what, why);
}

inline QString msgTooManyRows(const QString &sheet)
{
    return QStringLiteral("Foaia \"%1\" nu mai are loc: un registru xls are cel mult 65536 de randuri.").arg(sheet);
}

inline QString msgTooManyColumns(const QString &sheet)
{
    return QStringLiteral("Foaia \"%1\" nu mai are loc: un registru xls are cel mult 256 de coloane.").arg(sheet);
}

inline QString msgBadCell(const QString &sheet, int row, int column)
{
    // Row and column are the 1-based numbers the caller passed, which matches the ranges named in
    // the text.
    return QStringLiteral("Celula %2, %3 nu exista in foaia \"%1\" (randuri 1-65536, coloane 1-256).")
        .arg(sheet).arg(row).arg(column);
}

inline QString msgCannotOpen(const QString &path)
{
    return QStringLiteral("Nu pot deschide fisierul \"%1\".").arg(path);
}

inline QString msgCannotWrite(const QString &path)
{
    return QStringLiteral("Nu pot scrie fisierul \"%1\".").arg(path);
}

inline QString msgBadFormula(const QString &text)
{
    return QStringLiteral("Formula \"%1\" nu este corecta.").arg(text);
}

} // namespace xls
