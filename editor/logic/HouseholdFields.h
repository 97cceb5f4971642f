#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The calculated fields of the household list, from the columns of one row: the display name,
// codes, address and seat texts, the holding-type text and the marks of a new or annulled position.
namespace editor {

// The value of a stored column of the row (null when blank or absent).
using RowValue = std::function<QVariant(const QString &column)>;

const QStringList &CalculatedFieldNames(); // NUMEAF, ADRESAAF, SEDIUF, TipExploaS, POZNOUA, ANULATS, NUIS, CNP
bool IsCalculatedField(const QString &name);

// The calculated field of a row; yearInWork decides POZNOUA.
QString CalculatedField(const QString &name, const RowValue &row, int yearInWork);

} // namespace editor
