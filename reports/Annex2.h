#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The Annex 2 workbook: the central tables of the register for its five years, every fixed
// chapter summed over all households and split by the kind of holder (type 1, type 2, the legal
// entities of types 3 and 4 together), written into the fixed cells of the ANEXA2 template.
namespace reports {

// A chapter sheet: its number, the progress text, the chapter table and whether its sums are
// split by register type (else one sum per year over all households).
struct Annex2Sheet {
    int sheet;
    const char *caption;
    const char *table;
    bool byKind;
};

// The chapter sheets in the order they are written (sheets 3 and 20 have their own steps).
const QList<Annex2Sheet> &Annex2ChapterSheets();
// The stored columns a sheet's statement sums, each under its own name.
QStringList Annex2SumColumns(int sheet);

// The statement of a chapter sheet: per year (and register type when split by kind) the sums
// of its columns.
QString Annex2SheetStatement(const reg::RegisterContext &context, const Annex2Sheet &sheet);

// One value of a chapter sheet; add: added into what the cell holds (the legal-entity column).
struct Annex2Value {
    int row;
    int column;
    double value;
    bool add = false;
};

// The index 0 to 4 of a register year, -1 for any other year.
int Annex2YearIndex(int year);
// The cells of one result row of the sheet: year index y, register type (0 on the sheets over
// all households), the sums by column name in whole numbers of the stored unit. Each value is
// divided once, at the end; a type other than 1 to 4 gives nothing.
QList<Annex2Value> Annex2Values(int sheet, int yearIndex, int type, const std::function<qint64(const QString &)> &sum);

// The positions of one type-1 locality in the five years.
struct LocalityCounts {
    QString locality;
    std::array<qint64, 5> counts{};
};
// The seat village: the locality of the largest five-year total, the first of the list on a tie;
// -1 for an empty list.
int SeatVillage(const QList<LocalityCounts> &localities);

// What a run needs beside the register: the commune's identity and the save dialog.
struct Annex2Run {
    QString county;
    QString commune;
    // Offers the numbered report under another name: the file chosen, empty when cancelled.
    std::function<QString(const QString &report)> chooseFile;
    // Asked before an existing file of the chosen name is replaced; false keeps both files.
    std::function<bool(const QString &file)> confirmReplace;
};

// Builds the workbook, saves it as the next free Rap<N>.xls, offers it under a name of the
// user's choice and opens it; the report's last name. After a failure the workbook written so
// far goes the same way and the error is raised afterwards.
QString CreeazaAnexa2(const reg::RegisterContext &context, TExportXLSModel &filler, const Annex2Run &run);

} // namespace reports
