/*
 * Gives the list reports their common ground: quoted table names, temp work tables, a progress
 * window, a template copy and the filling and saving of the workbook. Work tables and template
 * copies belong to objects, so an error on the way still drops the tables and deletes the copies.
 * A report makes its ReportTemplate on a filler, replaces the markers there, then hands both to
 * FillAndFinish. That must happen while the template object lives, as its destructor closes the
 * filler's workbook.
 */
#include "reports/ReportGround.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "core/ui/Unit7.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"
#include "platform/sql/Dataset.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>


namespace reports {

QString RegisterTable(const reg::RegisterContext &context, const QString &name)
{
    return sql::table(schema::tableFile(context.DataFolder, name));
}

QString RegisterTable(const reg::RegisterContext &context, const char *name)
{
    return RegisterTable(context, QString::fromLatin1(name));
}

WorkTable::WorkTable(const reg::RegisterContext &context, const QString &prefix, const QString &extension,
                     const QString &columns)
    : db_(context.Database(QStringLiteral("Lista nu poate fi facuta"))), file_(context.TempFileName(prefix, extension))
{
    if (file_.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot crea tabelul de lucru %1 in folderul temporar!").arg(prefix));
    db_.execute(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(Name(), columns));
    made_ = true;
}

WorkTable::~WorkTable()
{
    // An exception that left a destructor would end the program, so the error of a failed DROP
    // stays here.
    try {
        Drop();
    } catch (const platform::Error &) {
        // What cannot be dropped goes with the temp folder at the end of the program.
    }
}

QString WorkTable::Name() const
{
    return sql::table(file_);
}

void WorkTable::Drop()
{
    if (!made_)
        return;
    // Cleared before the DROP, so a DROP that raises is not tried again by the destructor, and a
    // second Drop does nothing.
    made_ = false;
    db_.execute(QStringLiteral("DROP TABLE %1").arg(Name()));
    QFile::remove(file_);
}

ReportProgress::ReportProgress(const QString &text, int maximum) : window_(text)
{
    if (Contor) {
        Contor->Bar->setMaximum(maximum);
        Contor->Bar->setValue(0);
    }
}

void ReportProgress::Step()
{
    if (Contor)
        Contor->Step();
}

void ReportProgress::Restart(const QString &text, int maximum)
{
    if (!Contor)
        return;
    Contor->Descr->setText(text);
    Contor->Bar->setMaximum(maximum);
    Contor->Bar->setValue(0);
}

void ReportProgress::Finish()
{
    window_.Finish();
}

ReportTemplate::ReportTemplate(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &type,
                               const QString &prefix, const QString &name)
    : filler_(filler), copy_(context.TempFileName(prefix, QStringLiteral(".xls")))
{
    // A copy that failed to extract is treated like a missing temp name: both end in the one error
    // below.
    if (!resources::ExtractResource(type, name, copy_, false))
        copy_.clear();
    if (copy_.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot scrie modelul %1 in folderul temporar!").arg(type));
    bool opened = false;
    // The destructor does not run for an object whose constructor throws, so both ways of failing
    // delete the copy themselves.
    try {
        opened = filler_.OpenTemplate(copy_);
    } catch (...) {
        QFile::remove(copy_);
        throw;
    }
    if (!opened) {
        QFile::remove(copy_);
        throw platform::Error(QStringLiteral("Modelul %1 nu poate fi deschis!").arg(type));
    }
}

ReportTemplate::~ReportTemplate()
{
    if (filler_.Opened)
        filler_.XCell.close();
    filler_.Opened = false;
    QFile::remove(copy_);
}

QString ReportTemplate::Finish(bool open)
{
    return filler_.SaveReport(open);
}

QList<Statement> InsertStatements(const QString &table, const QList<QVariantList> &rows)
{
    QList<Statement> inserts;
    if (rows.isEmpty())
        return inserts;
    const qsizetype columns = rows.first().size();
    // At most 30000 values are bound in one statement: with 4 columns that is 7500 rows, so 20000
    // rows make statements of 7500, 7500 and 5000. The inner qMax keeps the divisor above 0, the
    // outer one keeps the loop advancing for very wide rows.
    const qsizetype rowsAtOnce = qMax<qsizetype>(1, 30000 / qMax<qsizetype>(1, columns));
    // Three columns give "(?, ?, ?)". The width comes from the first row; a row of another width
    // would shift the values bound after it.
    const QString row = QStringLiteral("(?") + QStringLiteral(", ?").repeated(columns - 1) + u')';
    for (qsizetype first = 0; first < rows.size(); first += rowsAtOnce) {
        const qsizetype count = qMin(rowsAtOnce, rows.size() - first);
        Statement insert{QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, QStringList(count, row).join(u',')), {}};
        insert.params.reserve(count * columns);
        for (qsizetype r = first; r < first + count; ++r)
            insert.params << rows[r];
        inserts << insert;
    }
    return inserts;
}

QVariantList RowValues(const sql::Dataset &rows)
{
    QVariantList values;
    values.reserve(rows.fieldCount());
    for (int c = 0; c < rows.fieldCount(); ++c)
        values << rows.value(c);
    return values;
}

int YearColumnSet(const reg::RegisterContext &context)
{
    // 2020 gives 1 and 2024 gives 5; the check keeps a caller from building a column name with a
    // number outside that range.
    if (context.YearInWork < 2020 || context.YearInWork > 2024)
        throw platform::Error(QStringLiteral("Anul de lucru %1 nu este un an al registrului!").arg(context.YearInWork));
    return context.YearInWork - 2019;
}

QString LikeContains(const QString &text)
{
    // "5%_a" becomes "%5\%\_a%"; an empty text gives "%%", which matches any text that is not
    // NULL.
    QString pattern = QStringLiteral("%");
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

QString FillAndFinish(ReportTemplate &model, TExportXLSModel &filler, sql::Database &db, const QString &select,
                      const QVariantList &params, bool open)
{
    // The select may read a WorkTable of the caller, which therefore has to live until this
    // returns.
    sql::Dataset rows = db.select(select, params);
    filler.FillFromDataset(rows);
    rows.close();
    return model.Finish(open);
}

} // namespace reports
