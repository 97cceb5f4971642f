// How the national register's documents write the register's texts, names, codes and areas.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace ranexport {

// The text without surrounding blanks; "." when nothing is left.
QString TextSauPunct(const QString &text);

// The text read as a signed 32-bit whole number (surrounding blanks aside), written back in
// decimal; "0" for anything else (empty, letters, a decimal point, out of range).
QString NumarNormalizat(const QString &text);
// The same reading as a number: 0 for a text that is not one.
qint32 NumarIntreg(const QString &text);

// A person's name cut as the documents write it.
struct NumeImpartit {
    QString nume;         // the surname
    QString prenume;      // the first names
    QString initialaTata; // the father's initial, empty when the name gives none
};
// The cleaned name up to its first blank is the surname; a one- or two-character token after it
// ("I", "I.") is the initial; the rest are the first names. "POPESCU I. ION" gives POPESCU, ION,
// I; "POPESCU ION VASILE" gives POPESCU, ION VASILE and no initial.
NumeImpartit ImparteNume(const QString &name);

// Whether word occurs in text as a whole word, letters in any case, the punctuation between its
// letters skipped: SRL occurs in "ABC S.R.L.", SA does not occur in "ABC SCA". An empty word
// always occurs.
bool ContineCuvant(const QString &word, const QString &text);

// The legal form a company's name holds: the first of SNC, SCS, SA, SCA, PFA, II, IF found in it,
// "SRL" when none is.
QString FormaOrganizare(const QString &name);

// The placeholder personal code after serial: the serial is raised by one and the code is
// "1010101", the serial in at least five digits and the personal code's check digit.
QString CnpVirtual(qint32 &serial);

// A number as the documents write it: "." for decimals, no thousands separator, a whole number
// without decimals, any other in its shortest decimal form.
QString NumarText(double value);

// An area of square metres as whole hectares and the ares that remain (123456 m2: 12 and 34.56).
struct HaAri {
    QString nrHA;
    QString nrARI;
};
HaAri SuprafataHaAri(double squareMetres);

// "yyyy-MM-ddTHH:mm:ss"; an empty date is the register's zero date, 30.12.1899.
QString DataOraXml(const QDate &date, const QTime &time = QTime(0, 0));

} // namespace ranexport
