#pragma once

#include "documents/page/PageValues.h"

#include <QString>

#include <functional>

namespace reg {
class RegisterContext;
}

// The annex sheets of a register page: what the page has no room for (chapter 2b past 22 lines,
// 15a and 15b past 14 contracts, 11 past 7 buildings), each a workbook of its own for the run.
namespace documents::annex {

// Hands a finished annex to the shell: printed or opened, as the page is; false when the shell
// refused it (the run then goes no further).
using HandAnnex = std::function<bool(const QString &file)>;

// Fills the editable model from the overflow table (its rows in the order of orderColumn), with
// "#Descriere" the position's description, saves it as the filler's temp file and hands it on.
// False, doing nothing, when the table name is empty or the table is absent. A model that is
// missing or is not a workbook raises platform::Error.
bool PrintAnnexSheet(const reg::RegisterContext &context, const QString &tableFile, const QString &orderColumn,
                     const QString &model, const QString &description, const HandAnnex &hand, bool *handed);

// The buildings past the page's seven on the ALONJA11 model, one block each, saved straight to
// its own "AljC11<n>.xls" temp file; the file (empty when there are none).
QString WriteBuildingsAnnex(const reg::RegisterContext &context, const QList<records::Building> &buildings,
                            const QString &description);

// Every annex of the page in order: chapter 2b, 15a, 15b, then the buildings. The editable models
// are the data folder's, written again from the program first when one is missing. False when
// hand refused one (none after it is made). The overflow tables are dropped on every way out;
// an error of the xls layer raises platform::Error.
bool ProduceAnnexes(const reg::RegisterContext &context, const page::PageValues &values, const HandAnnex &hand);

} // namespace documents::annex
