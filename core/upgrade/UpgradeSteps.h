#pragma once

#include <functional>

namespace reg {
class RegisterContext;
}

// The steps of the schema upgrade that rebuild whole tables. Each takes its table for itself, and
// builds the new one beside it, renamed over the old one only when complete; an error (another
// workstation holding the table among them) is a platform::Error and leaves the old table.
namespace upgrade {

// The counter of Halmex.set INDEX that keeps the schema version of the data folder.
inline constexpr char kVersionCounter[] = "Versiune20";

// The old rows 24 to 27 of chapter 4c moved to rows 27 to 30, rows 24 to 26 starting at 0, in a
// Cap4C without S28 to S30 (which the move adds).
void ShiftCap4C(const reg::RegisterContext &context);

// Chapter 16 of the first layout (no NRMENT: one plain text per position, cut into OBS
// slices): one mention per position whose text is not blank, ";" and the text, dated 01.01.2020,
// with a new number. A copy of the old table is kept in the program folder first.
void ConvertMentionsLayout1(const reg::RegisterContext &context);

// Chapter 16 of the second layout (file;plain text): each such mention becomes file;RTF. A
// mention whose body already is RTF is kept as it is; when none needs it, the table is left
// untouched. A copy of the old table is kept in the program folder before it is replaced.
void ConvertMentionsLayout2(const reg::RegisterContext &context);

// Siruta of the data folder built again from the program's code list; step is called as it goes.
void RebuildLocalityCodes(const reg::RegisterContext &context, const std::function<void()> &step = {});

} // namespace upgrade
