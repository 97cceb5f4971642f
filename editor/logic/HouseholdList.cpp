/*
 * Builds and runs the SQL of the household list and of its three filter choices. The constructor
 * lays the list statement out as lines with two blank slots, setFilter overwrites the slots and
 * binds their values, and open joins the lines and runs them with the parameters gathered so far.
 * The choice functions go through one SELECT DISTINCT helper over the Volume table, with a
 * narrower WHERE from locality to type to volume.
 */
#include "editor/logic/HouseholdList.h"

#include "core/schema/TableShapes.h"
#include "platform/sql/Database.h"

namespace editor {
namespace {

QString volumeTable(const QString &dataFolder)
{
    return sql::table(schema::tableFile(dataFolder, QStringLiteral("Volume")));
}

QStringList distinctTexts(sql::Database &db, const QString &dataFolder, const QString &field, const QString &where,
                          const QVariantList &params)
{
    QString statement = QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(field, volumeTable(dataFolder));
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where;
    statement += QStringLiteral(" ORDER BY ") + field;
    QStringList texts;
    sql::Dataset rows = db.select(statement, params);
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString text = rows.value(0).toString();
        // Trimming serves the blank test alone; the text goes out as stored.
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    return texts;
}

} // namespace

HouseholdListQuery::HouseholdListQuery(const QString &dataFolder, int year)
{
    // Counting from 0, the two blank lines are 6 and 7, as LocalitySlot and TypeVolumeSlot say. A
    // line added or removed above them must move those constants too.
    lines_ = {
        QStringLiteral("SELECT I.*,"),
        QStringLiteral("V.LOCALIT, V.TIPRA, V.SIRUTA,"),
        QStringLiteral("V.VOLUM, V.NRFILE"),
        QStringLiteral("FROM ") + sql::table(schema::tableFile(dataFolder, QStringLiteral("Identificare"))) + QStringLiteral(" I,"),
        volumeTable(dataFolder) + QStringLiteral(" V"),
        QStringLiteral("WHERE I.IDVOL = V.IDVOL AND (I.ANULIN <= :ANUL OR I.ANULIN IS NULL)"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("ORDER BY I.POZ"),
    };
    params_.insert(QStringLiteral("ANUL"), year);
}

// May be called again: the slots are replaced by index and the parameters by name, so nothing
// piles up. It needs a query built with a folder and year, since a default one has no lines to
// index.
void HouseholdListQuery::setFilter(const QString &locality, const QString &type, const QString &volume)
{
    lines_[LocalitySlot] = QStringLiteral("AND V.LOCALIT = :LOCALIT");
    lines_[TypeVolumeSlot] = QStringLiteral("AND V.TIPRA = :TIPRA AND V.VOLUM = :VOLUM");
    params_.insert(QStringLiteral("LOCALIT"), locality);
    params_.insert(QStringLiteral("TIPRA"), FilterNumber(type));
    params_.insert(QStringLiteral("VOLUM"), FilterNumber(volume));
}

sql::Dataset HouseholdListQuery::open(sql::Database &db) const
{
    return db.select(statement(), params_);
}

// " 12 " gives 12; "3A" and "" give 0.
qint64 FilterNumber(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QStringList LocalityChoices(sql::Database &db, const QString &dataFolder)
{
    return distinctTexts(db, dataFolder, QStringLiteral("LOCALIT"), {}, {});
}

QStringList TypeChoices(sql::Database &db, const QString &dataFolder, const QString &locality)
{
    return distinctTexts(db, dataFolder, QStringLiteral("TIPRA"), QStringLiteral("LOCALIT = ?"), {locality});
}

// The type is bound as a number, so a blank one looks for TIPRA = 0.
QStringList VolumeChoices(sql::Database &db, const QString &dataFolder, const QString &locality, const QString &type)
{
    return distinctTexts(db, dataFolder, QStringLiteral("VOLUM"), QStringLiteral("LOCALIT = ? AND TIPRA = ?"),
                         {locality, FilterNumber(type)});
}

} // namespace editor
