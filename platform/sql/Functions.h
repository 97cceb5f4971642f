#pragma once

struct sqlite3;

namespace sql {

// The collation name the working copies give their text columns.
inline constexpr const char *kCollation = "RO";

// Registers on a connection: the collation RO (Romanian alphabet), UPPER and LOWER that know
// every letter, LIKE without regard to the case of any letter, and SUM, TOTAL and AVG whose
// sums of reals are exact to the decimals stored.
void registerFunctions(sqlite3 *db);

} // namespace sql
