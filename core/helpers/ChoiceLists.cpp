#include "core/helpers/ChoiceLists.h"

#include "core/helpers/AsciiCase.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QComboBox>
#include <QDate>

namespace helpers {

namespace {

QString choiceText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString();
}

} // namespace

void SelectComboText(QComboBox *combo, const QString &text)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (QString::compare(combo->itemText(i), text, Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

void FillComboDistinct(sql::Database *db, QComboBox *combo, const QString &tableFile, const QString &field,
                       const QString &where, const QVariantList &params)
{
    if (!db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    QString statement = QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(field, sql::table(tableFile));
    if (!ascii::trim(where).isEmpty())
        statement += QStringLiteral(" WHERE ") + where;
    statement += QStringLiteral(" ORDER BY ") + field;
    sql::Dataset rows = db->select(statement, params);
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString text = choiceText(rows.value(0));
        if (!ascii::trim(text).isEmpty())
            combo->addItem(text);
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void ResetQuery(sql::Query &query, sql::Dataset &rows)
{
    if (rows.isOpen()) {
        rows.setFiltered(false);
        rows.setFilter({});
    }
    rows.close();
    query.setSql({});
}

} // namespace helpers
