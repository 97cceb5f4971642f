// Texts of the register: what it never stores, case changes of a-z, filters.
#pragma once

#include <QString>

namespace helpers {

// The text trimmed, runs of blanks made one, and the characters the register never stores
// replaced (" by ', { } by ( ), \ by /).
QString SqlSafe(const QString &text);
QString CapitalizeFirst(const QString &text);
QString CapitalizeWords(const QString &text);
QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);
QString JoinFilters(const QString &filter); // (A)(B) -> (A) AND (B)

} // namespace helpers
