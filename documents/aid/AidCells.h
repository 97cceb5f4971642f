#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The cells the two social-aid income workbooks receive, as plain logic over the household's
// chapter rows of the year.
namespace documents::aid {

// One cell to write; rows and columns counted from 1, sheet 1 is the active one.
struct CellWrite {
    int row = 0;
    int column = 0;
    QVariant value;
    bool operator==(const CellWrite &) const = default;
};

// The household's rows of the year, by table name ("Cap4A"); a table without a row is absent
// and its cells receive zeros.
using ChapterRows = QMap<QString, QVariantMap>;

// The tables each workbook reads, in their reading order.
QList<QString> HeatingAidTables();
QList<QString> MinimumIncomeTables();

// "SEMII" when today is later than 1 July of the register year, else "SEMI".
QString SemesterPrefix(const QDate &today, int year);

// The county code of an entry of the administration window's county list; empty outside it.
// Bucharest, the last entry, takes Ilfov's code: the norms sheet has no column of its own.
QString CountyCode(int countyIndex);
const QStringList &CountyCodes(); // the hidden list JudCod, one code per county entry

// What the editor shows of the household.
struct HouseholdLabels {
    QString locality, volume, position, name;
};

// Sheet "UDE": the identification texts E15 to E18 and the quantities of the tables read.
QList<CellWrite> HeatingAidLabels(const HouseholdLabels &labels);
QList<CellWrite> HeatingAidQuantities(const QString &table, const QVariantMap &row, const QString &semester);

// Sheet "Sheet2": B1 the county code, B30 to B33 the texts.
QList<CellWrite> MinimumIncomeLabels(const QString &countyCode, const HouseholdLabels &labels);
// B4 to B19 and B21 to B27 from the tables read; each addend rounded to four decimals.
QList<CellWrite> MinimumIncomeQuantities(const ChapterRows &rows, const QString &semester);

} // namespace documents::aid
