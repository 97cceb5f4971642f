#pragma once

#include <QDate>
#include <QString>

// The Romanian personal numeric code (CNP): 13 digits, the first giving sex and century, digits
// 2 to 7 the birth date YYMMDD, digits 8-9 the county (or 70 for codes issued since 2024
// regardless of the county), and the 13th a check digit over the weights "279146358279".
namespace cnp {

// True for a well-formed code: 13 characters, first digit 1, 2, 5, 6, 7, 8 or 9, a real birth
// date, and the right check digit. The empty text gives acceptEmpty.
bool IsValid(const QString &code, bool acceptEmpty = false);

// The check digit of the first twelve digits ('1' for a remainder of 10); a null QChar when
// one of them is not a digit.
QChar CheckDigit(const QString &firstTwelve);

// Male for the empty text and a first digit 1, 5, 7 or 9.
bool IsMale(const QString &code);

// The birth date the code names: the zero date 30.12.1899 when it has fewer than 7 characters
// or its date fields are not numbers; 1.1.1900 when they do not form a real date.
QDate BirthDate(const QString &code);

// The zero date of stored dates (day number 0).
QDate ZeroDate();

} // namespace cnp
