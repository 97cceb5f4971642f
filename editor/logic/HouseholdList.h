#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace sql {
class Database;
class Dataset;
}

// The editor's household list: its query with the locality and type-and-volume slots, and the
// choices of its three cascading filter lists. Every value is a bound parameter.
namespace editor {

// The statement of the list, held as lines; lines 6 and 7 are the slots that the filters fill.
class HouseholdListQuery {
public:
    static constexpr int LocalitySlot = 6;
    static constexpr int TypeVolumeSlot = 7;

    HouseholdListQuery() = default;
    // The positions of the data folder's volumes entered in `year` or before (or with no year).
    HouseholdListQuery(const QString &dataFolder, int year);

    // The slots from the three filter texts: the locality as it stands; the type and the volume
    // as numbers, 0 when blank or not a number.
    void setFilter(const QString &locality, const QString &type, const QString &volume);

    const QStringList &lines() const { return lines_; }
    QString statement() const { return lines_.join(QLatin1Char('\n')); }
    const QVariantMap &params() const { return params_; }

    sql::Dataset open(sql::Database &db) const;

private:
    QStringList lines_;
    QVariantMap params_;
};

// A filter text as the number it stands for; 0 when blank or not a whole number.
qint64 FilterNumber(const QString &text);

// The filter choices, each distinct, non-blank and in order.
QStringList LocalityChoices(sql::Database &db, const QString &dataFolder);
QStringList TypeChoices(sql::Database &db, const QString &dataFolder, const QString &locality);
QStringList VolumeChoices(sql::Database &db, const QString &dataFolder, const QString &locality, const QString &type);

} // namespace editor
