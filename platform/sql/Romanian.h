#pragma once

#include <QStringView>

// Text order and case of the register's texts: the Romanian alphabet (a ă â b ... s ş t ţ ...),
// comma-below and cedilla letters alike, other accented letters next to their base letter.
namespace sql::romanian {

// A total order: 0 only for texts that are the same (taking comma-below and cedilla letters as
// one). Letters first by alphabet without regard to case, then by accent, then by case.
int compare(QStringView a, QStringView b);

// The same on UTF-8 bytes, as the engine hands texts over.
int compareUtf8(const char *a, int lengthA, const char *b, int lengthB);

} // namespace sql::romanian
