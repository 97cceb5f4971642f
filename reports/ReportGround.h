#pragma once

#include "core/ui/WindowHelpers.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
class Dataset;
}

// What every list report shares: its work tables, its progress window, its template copy and
// the one way it is finished. Each raises platform::Error with a message in the system's style;
// whatever way a report ends, its work tables and template copy are gone and the calling window
// is enabled again.
namespace reports {

// The statement name of a register table of the data folder ("Volume", "Cap2A").
QString RegisterTable(const reg::RegisterContext &context, const QString &name);
QString RegisterTable(const reg::RegisterContext &context, const char *name);

// A statement with its bound values.
struct Statement {
    QString text;
    QVariantList params;
};

// A work table in the temp folder, named by TempFileName and made by CREATE TABLE, dropped when
// the object goes (or at Drop).
class WorkTable {
public:
    // columns: the column list of CREATE TABLE, "IDID DECIMAL(10,0), NUME CHAR(68)".
    WorkTable(const reg::RegisterContext &context, const QString &prefix, const QString &extension,
              const QString &columns);
    ~WorkTable();
    WorkTable(const WorkTable &) = delete;
    WorkTable &operator=(const WorkTable &) = delete;

    const QString &File() const { return file_; }
    QString Name() const; // the file in double quotes, for statements
    sql::Database &Db() const { return db_; }
    void Drop();

private:
    sql::Database &db_;
    QString file_;
    bool made_ = false;
};

// The progress window with its text and maximum while alive (nothing in a process without one).
class ReportProgress {
public:
    ReportProgress(const QString &text, int maximum);
    ReportProgress(const ReportProgress &) = delete;
    ReportProgress &operator=(const ReportProgress &) = delete;

    void Step();
    // A new stage of the same window: its text, the bar back at 0 with the maximum.
    void Restart(const QString &text, int maximum);
    void Finish();

private:
    ui::ProgressWindow window_;
};

// The template <type>/<name> (MODEL unless named) copied to a numbered temp file (prefix, ".xls")
// and opened in the filler; the copy is deleted when the object goes. A copy that cannot be written or a workbook
// that cannot be opened raises the error.
class ReportTemplate {
public:
    ReportTemplate(const reg::RegisterContext &context, TExportXLSModel &filler, const QString &type,
                   const QString &prefix, const QString &name = QStringLiteral("MODEL"));
    ~ReportTemplate();
    ReportTemplate(const ReportTemplate &) = delete;
    ReportTemplate &operator=(const ReportTemplate &) = delete;

    // Saves the filled workbook as the next free Rap<N>.xls of the program folder and opens it
    // when asked; the report written.
    QString Finish(bool open);

private:
    TExportXLSModel &filler_;
    QString copy_;
};

// The template filled with the rows of the select (its values bound), then finished as
// ReportTemplate::Finish does; the report written.
QString FillAndFinish(ReportTemplate &model, TExportXLSModel &filler, sql::Database &db, const QString &select,
                      const QVariantList &params, bool open);

// The rows as INSERT ... VALUES statements of many rows each (a statement costs beside its rows);
// every row has the table's columns in order.
QList<Statement> InsertStatements(const QString &table, const QList<QVariantList> &rows);
// The values of the dataset's current row.
QVariantList RowValues(const sql::Dataset &rows);

// The column set of the year in work in the chapters kept by year columns (Cap11: SUPRAF1 ..
// SUPRAF5), from 1; a year outside the register raises the error.
int YearColumnSet(const reg::RegisterContext &context);

// A LIKE pattern that finds the text anywhere, its '%', '_' and '\' taken as themselves; used
// with ESCAPE '\'.
QString LikeContains(const QString &text);

} // namespace reports
