// The choice lists of the dialogs: combos filled from a table, picked by text.
#pragma once

#include <QString>
#include <QVariantList>

class QComboBox;
namespace sql {
class Database;
class Dataset;
class Query;
}

namespace helpers {

// Picks the item equal to text, case aside; none when no item is.
void SelectComboText(QComboBox *combo, const QString &text);
// Appends the distinct non-blank values of field (ordered by it) to the combo; where is a
// condition with '?' for the bound params. No database, or engine errors, raise platform::Error.
void FillComboDistinct(sql::Database *db, QComboBox *combo, const QString &tableFile, const QString &field,
                       const QString &where = {}, const QVariantList &params = {});
// Closes the rows with their filter off and empties the query's statement.
void ResetQuery(sql::Query &query, sql::Dataset &rows);

} // namespace helpers
