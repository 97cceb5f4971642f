/*
 * Builds the year's parcel work table in SQL and reads it back filtered, sorted and totalled.
 * ParcelTable creates the table and runs the statement from FillStatements. WhereOf turns the
 * filters into a condition, RowsStatement wraps that in the SELECT, and Rows runs it on the
 * table's own database. TotalsOf and ExportParcels then work on the dataset already read, moving
 * its cursor. SQL text and parameters travel side by side, so values must be appended in the order
 * their question marks stand in the text.
 */
#include "reports/ParcelSearch.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/Vocab.h"
#include "core/register/RegisterContext.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"
#include "reports/ReportGround.h"

#include <cmath>

namespace parcele {

namespace {

const QString kColumnsText = QStringLiteral(
    "LOCALIT CHAR(40), TIPRA DECIMAL(6,0), VOLUM DECIMAL(6,0), POZ DECIMAL(6,0), ROL CHAR(9), NUME1 CHAR(68), "
    "STRADA1 CHAR(32), NR1 CHAR(32), DATAELIB DATE, ACT CHAR(45), NRACT CHAR(15), TARLA CHAR(32), NRTARLA CHAR(16), "
    "NRPARC CHAR(64), CATEG DECIMAL(6,0), NRCAD CHAR(30), BLOCF CHAR(20), SUPIN DECIMAL(12,4), SUPEX DECIMAL(12,4), "
    "TITULARI CHAR(240), MENTIUNI CHAR(254)");

} // namespace

const QString &ParcelTableColumns()
{
    return kColumnsText;
}

namespace {

// Day 1000 of the date scale whose day 0 is 30 December 1899.
const QDate kFirstDate(1902, 9, 26);

// Adds the term and its value together, which keeps the n-th question mark on the n-th parameter.
// The column goes into the text itself, so pass a fixed column name here, not input.
void Equal(QStringList &terms, QVariantList &params, const char *column, const QVariant &value)
{
    terms << QStringLiteral("(%1 = ?)").arg(QLatin1String(column));
    params << value;
}

// An editable list: its text, or IS NULL when emptied (where emptied means "without").
void EqualOrNull(QStringList &terms, QVariantList &params, const char *column, const std::optional<QString> &text)
{
    if (!text)
        return;
    // Trimmed first, so a field holding only blanks counts as emptied too.
    const QString value = text->trimmed();
    if (value.isEmpty())
        terms << QStringLiteral("(%1 IS NULL)").arg(QLatin1String(column));
    else
        Equal(terms, params, column, value);
}

// Unlike EqualOrNull, an emptied field adds no term here: the rows stay unfiltered by this column.
void EqualUnlessEmpty(QStringList &terms, QVariantList &params, const char *column, const std::optional<QString> &text)
{
    if (text && !text->trimmed().isEmpty())
        Equal(terms, params, column, text->trimmed());
}

} // namespace

struct ParcelTable::Impl {
    reports::WorkTable table;
};

QList<reports::Statement> FillStatements(const reg::RegisterContext &context, int yearInWork, const QString &parcels)
{
    // One pass over the year's parcels: the household's name, street and number are group 1's for
    // register types 1 and 2, group 3's for the others.
    const auto group = [](const char *field) {
        // For "NUME" this gives CASE WHEN A.TIPRA <= 2 THEN B.NUME1 ELSE B.NUME3 END.
        const QString f = QStringLiteral("B.") + QLatin1String(field);
        return QStringLiteral("CASE WHEN A.TIPRA <= 2 THEN ") + f + QStringLiteral("1 ELSE ") + f + QStringLiteral("3 END");
    };
    // The inner joins leave out parcels without a position or volume. COALESCE keeps positions
    // whose ANULAT is NULL, since NULL <> 'DA' would not be true and would drop them. Dividing by
    // 10000.0 keeps the decimals: 12500 becomes 1.25 ha.
    return {{QStringLiteral(
                 "INSERT INTO %1 (LOCALIT, TIPRA, VOLUM, POZ, ROL, NUME1, STRADA1, NR1, DATAELIB, ACT, NRACT, TARLA, "
                 "NRTARLA, NRPARC, CATEG, NRCAD, BLOCF, SUPIN, SUPEX, TITULARI, MENTIUNI) "
                 "SELECT A.LOCALIT, A.TIPRA, A.VOLUM, B.POZ, B.ROL, %2, %3, %4, C.DATAELIB, C.ACT, C.NRACT, "
                 "C.TARLA, C.NRTARLA, C.NRPARC, C.CATEG, C.NRCAD, C.BLOCF, C.SUPIN / 10000.0, C.SUPEX / 10000.0, C.TITULARI, "
                 "C.MENTIUNI FROM %5 C JOIN %6 B ON B.IDID = C.IDID JOIN %7 A ON A.IDVOL = B.IDVOL "
                 "WHERE C.ANUL = ? AND A.TIPRA >= 1 AND COALESCE(B.ANULAT, '') <> ?")
                 .arg(parcels, group("NUME"), group("STRADA"), group("NR"), reports::RegisterTable(context, QStringLiteral("Cap2B")),
                      reports::RegisterTable(context, QStringLiteral("Identificare")),
                      reports::RegisterTable(context, QStringLiteral("Volume"))),
             {yearInWork, QStringLiteral("DA")}}};
}

// The table exists before the body runs, so Name() can already be used for the fill. An empty step
// is tested before each call because calling an empty std::function throws.
ParcelTable::ParcelTable(const reg::RegisterContext &context, int yearInWork, const std::function<void()> &step)
    : impl_(new Impl{reports::WorkTable(context, QStringLiteral("Parcele"), QStringLiteral(".dbf"), kColumnsText)})
{
    if (step)
        step();
    for (const reports::Statement &s : FillStatements(context, yearInWork, Name())) {
        Db().execute(s.text, s.params);
        if (step)
            step();
    }
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
ParcelTable::~ParcelTable() = default;

QString ParcelTable::Name() const
{
    return impl_->table.Name();
}

QString ParcelTable::File() const
{
    return impl_->table.File();
}

sql::Database &ParcelTable::Db() const
{
    return impl_->table.Db();
}

// Joins one bracketed term per filter set. A locality with incadrare 2 gives "WHERE (LOCALIT = ?)
// AND (SUPEX > 0)" and a single parameter.
Where WhereOf(const Filters &f)
{
    QStringList terms;
    QVariantList params;
    if (!f.localit.isEmpty())
        Equal(terms, params, "LOCALIT", f.localit);
    if (f.tipRA != 0)
        Equal(terms, params, "TIPRA", f.tipRA);
    if (!f.nume1.isEmpty())
        Equal(terms, params, "NUME1", f.nume1);
    if (!f.actData.isEmpty())
        Equal(terms, params, "ACT", f.actData);
    EqualOrNull(terms, params, "NRACT", f.actNr);
    if (f.categ != 0)
        Equal(terms, params, "CATEG", f.categ);
    // A parcel with area on both sides is found under either choice.
    if (f.incadrare == 1)
        terms << QStringLiteral("(SUPIN > 0)");
    else if (f.incadrare == 2)
        terms << QStringLiteral("(SUPEX > 0)");
    if (!f.tarla.isEmpty())
        Equal(terms, params, "TARLA", f.tarla);
    EqualOrNull(terms, params, "NRTARLA", f.nrTarla);
    EqualOrNull(terms, params, "NRPARC", f.parc);
    EqualUnlessEmpty(terms, params, "NRCAD", f.nrCad);
    EqualUnlessEmpty(terms, params, "BLOCF", f.blocF);
    const QString holders = f.titulari.trimmed();
    if (!holders.isEmpty()) {
        // LIKE is without regard to case, Romanian letters too.
        terms << QStringLiteral("(TITULARI LIKE ? ESCAPE '\\')");
        params << reports::LikeContains(holders);
    }
    // Empty text rather than a lone WHERE, which would break the SELECT it is put into.
    if (terms.isEmpty())
        return {};
    return {QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND ")), params};
}

reports::Statement RowsStatement(const QString &parcels, const Where &where, const QString &orderBy)
{
    QString categories = QStringLiteral("CASE CATEG");
    QVariantList params;
    const QStringList &names = LandCategories();
    for (int i = 0; i < names.size(); ++i) {
        // The list counts from 0 and CATEG from 1, so names[0] is the text of category 1.
        categories += QStringLiteral(" WHEN %1 THEN ?").arg(i + 1);
        params << names[i];
    }
    categories += QStringLiteral(" ELSE '' END");
    // The date follows the names and precedes the filter values, as in the SELECT. With three
    // names it is the fourth parameter and the filters start at the fifth.
    params << kFirstDate;
    params += where.params;
    // QString::arg replaces only a percent sign followed by a digit, so strftime's %d, %m and %Y
    // survive. A NULL date fails the comparison and shows "-". orderBy is inserted as text and
    // must consist of column names.
    return {QStringLiteral("SELECT LOCALIT, TIPRA, VOLUM, POZ, ROL, NUME1, STRADA1, NR1, ACT, DATAELIB, NRACT, TARLA, NRTARLA, "
                           "NRPARC, CATEG, NRCAD, BLOCF, SUPIN, SUPEX, TITULARI, MENTIUNI, %1 AS CATEGS, "
                           "CASE WHEN DATAELIB >= ? THEN strftime('%d.%m.%Y', DATAELIB) ELSE '-' END AS DATAELIBS "
                           "FROM %2 %3 ORDER BY %4")
                .arg(categories, parcels, where.text, orderBy),
            params};
}

sql::Dataset Rows(const ParcelTable &table, const Where &where, const QString &orderBy)
{
    const reports::Statement s = RowsStatement(table.Name(), where, orderBy);
    return table.Db().select(s.text, s.params);
}

Totals TotalsOf(sql::Dataset &rows)
{
    // Summed in whole ten-thousandths (the columns' four decimals), so the total is exact.
    const int current = rows.recNo();
    const int in = rows.fieldIndex(QStringLiteral("SUPIN"));
    const int ex = rows.fieldIndex(QStringLiteral("SUPEX"));
    qint64 units = 0;
    // Each area is rounded on its own: 0.1 and 0.2 give 1000 + 2000 units, hence exactly 0.3 ha.
    for (rows.first(); !rows.eof(); rows.next())
        units += std::llround(rows.value(in).toDouble() * 10000) + std::llround(rows.value(ex).toDouble() * 10000);
    // The walk left the cursor at the end; put it back, or on the first row if there was no
    // current one.
    if (current >= 0)
        rows.moveTo(current);
    else
        rows.first();
    return {rows.recordCount(), double(units) / 10000};
}

QString TotalText(double hectares)
{
    return QString::number(hectares, 'f', 4);
}

// The shown texts would sort wrongly: as text, "02.01.2000" comes after "01.12.2005", and
// categories would follow the alphabet instead of their numbers.
QString OrderColumn(const QString &fieldName)
{
    const QString name = fieldName.toUpper();
    if (name == u"CATEGS")
        return QStringLiteral("CATEG");
    if (name == u"DATAELIBS")
        return QStringLiteral("DATAELIB");
    return name;
}

// Same limit as the SELECT's DATAELIBS: 26.09.1902 is written out, the day before gives "-".
QString DateText(const QDate &date)
{
    return date.isValid() && date >= kFirstDate ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
}

QString CategoryText(int categ)
{
    // Numbers outside the list give an empty text, like the ELSE '' of CATEGS.
    return categ >= 1 && categ <= LandCategories().size() ? LandCategories()[categ - 1] : QString();
}

QString ExportParcels(const reg::RegisterContext &context, TExportXLSModel &filler, sql::Dataset &rows, bool open)
{
    reports::ReportTemplate workbook(context, filler, QStringLiteral("MPARC"), QStringLiteral("ModelParc"));
    filler.FillFromDataset(rows);
    return workbook.Finish(open);
}

} // namespace parcele
