#pragma once

#include <QString>
#include <QStringList>

namespace sql {
class Dataset;
}

// What the code picker computes over the ordered code list: the counties it offers, the
// filters of its lists and the look-ups by code.
namespace siruta {

// The 42 counties in the order the picker lists them.
const QStringList &counties();

// A code as the picker takes it: trimmed; empty when shorter than 3 or longer than 6 characters.
QString usableCode(const QString &code);

// The filters of the code list; names are written as literals, an apostrophe inside doubled.
QString countyFilter(const QString &county);
QString uatFilter(const QString &county, const QString &uat);
QString localityFilter(const QString &county, const QString &uat, const QString &locality);

// The distinct non-blank values of a field over the visible rows, in their order.
QStringList distinctValues(sql::Dataset &rows, const QString &field);

// The field of the visible row whose SLOC equals code, else (when alsoUat) of the one whose SUAT
// does; empty when neither is there. The cursor is left on the row found.
QString valueForCode(sql::Dataset &rows, const QString &code, const QString &field, bool alsoUat = true);

} // namespace siruta
