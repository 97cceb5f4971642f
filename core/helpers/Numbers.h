// Numbers as the register writes them.
#pragma once

#include <QString>

namespace helpers {

QString NumberInWords(int n); // 0 to 99 in Romanian words, else "peste o suta"
QString NonZeroText(const QString &text);
QString FormatNonZero(const QString &defaultText, const QString &format, double x);
QString AreaText(qint64 squareMetres, const QString &defaultText); // "1 ha 23.45 ari"
QString MassText(qint64 grams, const QString &defaultText);        // "1 Kg 500 gr."

} // namespace helpers
