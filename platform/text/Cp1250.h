#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

// Windows-1250, the single-byte code page of every table, settings file and RTF document.
namespace text {

// Decodes cp1250 bytes. Every byte has a character: the five bytes the code page leaves
// undefined (0x81 0x83 0x88 0x90 0x98) decode to the C1 control of the same value, so a
// decode followed by an encode gives the original bytes back.
QString fromCp1250(QByteArrayView bytes);

// Encodes to cp1250. The comma-below letters Ș ș Ț ț are stored as the cedilla letters
// Ş ş Ţ ţ. A character with no cp1250 form is replaced, in this order, by:
//   1. its base letter when it is a letter with a diacritic (ř -> r, ñ -> n, ã -> a),
//   2. a plain ASCII look-alike for a few punctuation marks (various dashes -> '-', ...),
//   3. '?' for anything else (one '?' per character, also for characters outside the BMP).
QByteArray toCp1250(const QString &text);

// The cp1250 byte of one character, or 0 when it has none of its own (before replacement).
char cp1250Byte(QChar ch);

// True when the text encodes to cp1250 without any replacement (comma-below letters count
// as encodable, since their cedilla form is the system's own spelling).
bool isCp1250Encodable(const QString &text);

// Turns comma-below letters into the cedilla letters the system stores.
QString toCedilla(const QString &text);

} // namespace text
