/*
 * Copies an opened household list into memory and answers for a row's fields by name. load fills
 * the column index and the row values together, and value serves calculated names first and stored
 * columns after. The two searches read through value and idid, so they see the same data as the
 * display.
 */
#include "editor/logic/HouseholdRows.h"

#include "editor/household/Identification.h"
#include "platform/sql/Dataset.h"

#include <optional>

namespace editor {
namespace {

// The calculated fields of the list by name; nothing for a stored column.
std::optional<QString> calculated(const QString &name, const household::RowValue &row, int year)
{
    // The order must match values[] below, since the index found here picks from there. The names
    // are upper case because the lookup upper-cases the one asked for.
    static const QStringList names = {QStringLiteral("NUMEAF"),     QStringLiteral("CNP"),     QStringLiteral("NUIS"),
                                      QStringLiteral("ADRESAAF"),   QStringLiteral("SEDIUF"),  QStringLiteral("TIPEXPLOAS"),
                                      QStringLiteral("POZNOUA"),    QStringLiteral("ANULATS")};
    const int which = int(names.indexOf(name.toUpper()));
    if (which < 0)
        return std::nullopt;
    const household::HouseholdFields f = household::ComputeHouseholdFields(row, year);
    const QString values[] = {f.numeaf, f.cnp, f.nuis, f.adresaaf, f.sediuf, f.tipExploaS, f.pozNoua, f.anulatS};
    return values[which];
}

} // namespace

void HouseholdRows::load(sql::Dataset &list, int yearInWork)
{
    // Clearing comes first: it drops the old column names and also resets open_, which is then
    // set.
    clear();
    open_ = true;
    year_ = yearInWork;
    // When two columns share a name, the later index replaces the earlier.
    for (int i = 0; i < list.fieldCount(); ++i)
        columns_.insert(list.fieldName(i).toUpper(), i);
    rows_.reserve(list.recordCount());
    for (list.first(); !list.eof(); list.next()) {
        QVariantList row;
        row.reserve(list.fieldCount());
        for (int i = 0; i < list.fieldCount(); ++i)
            row.append(list.value(i));
        rows_.append(row);
    }
}

void HouseholdRows::clear()
{
    open_ = false;
    columns_.clear();
    rows_.clear();
}

QVariant HouseholdRows::value(int row, const QString &field) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    const QVariantList &values = rows_[row];
    // Reads stored columns alone, so computing CNP from a stored CNP does not come back into
    // calculated().
    const auto stored = [this, &values](const QString &column) -> QVariant {
        const auto it = columns_.constFind(column.toUpper());
        return it == columns_.constEnd() ? QVariant() : values[it.value()];
    };
    if (const std::optional<QString> value = calculated(field, stored, year_))
        return *value;
    return stored(field);
}

int HouseholdRows::rowOfPosition(const QString &position) const
{
    bool ok = false;
    const qint64 wanted = position.trimmed().toLongLong(&ok);
    if (!ok)
        return -1;
    // A null POZ would convert to 0 and match a search for "0", hence the null test first.
    for (int r = 0; r < count(); ++r)
        if (!value(r, QStringLiteral("POZ")).isNull() && value(r, QStringLiteral("POZ")).toLongLong() == wanted)
            return r;
    return -1;
}

int HouseholdRows::rowOfIdid(qint64 idid) const
{
    for (int r = 0; r < count(); ++r)
        if (this->idid(r) == idid)
            return r;
    return -1;
}

} // namespace editor
