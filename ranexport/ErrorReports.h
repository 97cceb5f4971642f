// The national portal's reports of the files it refused, read back into a workbook.
#pragma once

#include "ranexport/ReportText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace reg {
class RegisterContext;
}

namespace ranexport {

// The "*.html" files of the folder and of its subfolders, walking down, each folder's in the
// order the system lists them.
QStringList CautaFisiereHtml(const QString &folder);

// The decimal digits at the start of the text (empty when it does not begin with one).
QString CifreInitiale(const QString &text);

// A report with a "-" in its name takes the part after the first "-" as its name, unless a file
// of that name exists (a rename never replaces a file); the path it is read under, renamed or not.
QString RenameReport(const QString &file);

// Whether the report is one of a refused file: "R" just before the first "." of its name.
bool IsRefusalReport(const QString &file);

// One row of the error table: the position's id (null when the name gives none) and what the
// register says of the position (empty when it is not a position of the register).
struct ReportRow {
    QVariant idid;
    QString localit;
    int tipra = 0, volum = 0, poz = 0;
    QString chapter, reason;
};

// The rows of the reports of refused files among the files (renamed first), in their order.
QList<ReportRow> ReadReports(const QStringList &files, const std::function<void()> &step = {});

// What the reader asks of the windows around it.
struct ReportUi {
    std::function<int(const QString &title, const QString &text, int kind, int buttons)> message;
    std::function<void(const QString &caption, int max)> stageStart;
    std::function<void()> step;
    std::function<void()> finish;
};

// InterpretareEroriRAN: the folder picker, the reports read, the positions found and the
// RANERROR workbook saved as the next "Rap<N>.xls" of the program folder and opened. The
// workbook's file, empty when nothing was written. platform::Error for a table or a workbook
// that cannot be written.
QString InterpretareEroriRAN(const reg::RegisterContext &context, const ReportUi &ui);

} // namespace ranexport
