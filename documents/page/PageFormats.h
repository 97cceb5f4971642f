#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

// How the register page writes its values. Every value is RTF ready to stand in a slot: a
// clerk's text is escaped (it prints as typed), and only the program's own fragments carry
// control words. A blank value is empty.
namespace documents::page {

// A clerk's text: trimmed, runs of blanks made one, the double quote an apostrophe, then
// escaped so that nothing in it reads as RTF.
QByteArray clerkText(const QString &text);
QByteArray clerkText(const QVariant &value);

// Hectares of square metres, "0", blank when zero.
QByteArray hectares(qint64 squareMetres);
// The ares that remain, "0.00", blank when zero.
QByteArray ares(qint64 squareMetres);
// The ares that remain in the picture "0", blank when zero.
QByteArray wholeAres(qint64 squareMetres);
// A whole number, blank when zero.
QByteArray whole(double value);
// The number in the picture, blank when zero.
QByteArray nonZero(const QString &picture, double value);
// The number as the picture "0." with `kept` zeros then `places - kept` "#" writes it ("0.00" is
// (2, 2), "0.##" is (2, 0)), blank when zero. places: 0 to 4.
QByteArray decimals(double value, int places, int kept);
// dd.MM.yyyy; "-" for an empty date.
QByteArray date(const QVariant &value);

} // namespace documents::page
