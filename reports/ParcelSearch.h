#pragma once

#include "reports/ReportGround.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
class Dataset;
}

// The parcel search of "Liste Parcele / Acte de proprietate": a work table of the year's parcels
// with their households, the thirteen filters on it, the count and total of the rows shown,
// their order and their export into MPARC.
namespace parcele {

// The parcels of the year of positions that are not annulled, with the household's name and
// address (group 1 for register types 1 and 2, group 3 for 3 and 4), areas in hectares; a temp
// table "Parcele<n>.dbf" dropped when the object goes. step runs after each larger step (ten).
class ParcelTable {
public:
    ParcelTable(const reg::RegisterContext &context, int yearInWork, const std::function<void()> &step = {});
    ~ParcelTable();
    ParcelTable(const ParcelTable &) = delete;
    ParcelTable &operator=(const ParcelTable &) = delete;

    QString Name() const;
    QString File() const;
    sql::Database &Db() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The columns of the parcel table, and the statements that fill it from the register (the table
// named in statement form).
const QString &ParcelTableColumns();
QList<reports::Statement> FillStatements(const reg::RegisterContext &context, int yearInWork, const QString &parcels);

// The filters; a list left on "* INDIFERENT *" is empty (nullopt for the editable lists).
struct Filters {
    QString localit;
    int tipRA = 0; // 0 any, else 1 to 4
    QString nume1;
    QString actData;
    std::optional<QString> actNr; // "" = without a deed number
    int categ = 0;                // 0 any, else 1 to 11
    int incadrare = 0;            // 0 any, 1 "INTRAVILAN", 2 "EXTRAVILAN"
    QString tarla;
    std::optional<QString> nrTarla; // "" = without a block number
    std::optional<QString> parc;    // "" = without a parcel number
    std::optional<QString> nrCad;   // "" = no filter
    std::optional<QString> blocF;   // "" = no filter
    QString titulari;               // found anywhere in the holders, in any case
};

struct Where {
    QString text; // "" or "WHERE (...) AND (...)"
    QVariantList params;
};
Where WhereOf(const Filters &filters);

// The rows as the grid shows them (with CATEGS and DATAELIBS), in the order given
// ("LOCALIT, TIPRA, VOLUM, POZ, TARLA, NRTARLA" at first).
sql::Dataset Rows(const ParcelTable &table, const Where &where, const QString &orderBy);
// The number of rows and the sum of SUPIN plus SUPEX (hectares) of the rows shown, counted from
// the rows already read rather than by a second pass over the table; the current row stays.
struct Totals {
    int rows = 0;
    double hectares = 0;
};
Totals TotalsOf(sql::Dataset &rows);
QString TotalText(double hectares); // "0.0000"
// The rows' statement, on the parcel table named (in statement form).
reports::Statement RowsStatement(const QString &parcels, const Where &where, const QString &orderBy);

inline const QString kFirstOrder = QStringLiteral("LOCALIT, TIPRA, VOLUM, POZ, TARLA, NRTARLA");
// The column a grid column sorts by: CATEGS by CATEG, DATAELIBS by DATAELIB.
QString OrderColumn(const QString &fieldName);

// "dd.MM.yyyy" from 26.09.1902 on, else "-".
QString DateText(const QDate &date);
QString CategoryText(int categ);

// The rows from the dataset's current one into MPARC; the report written.
QString ExportParcels(const reg::RegisterContext &context, TExportXLSModel &filler, sql::Dataset &rows, bool open = true);

} // namespace parcele
