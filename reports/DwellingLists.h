#pragma once

#include "reports/ReportGround.h"

#include <QList>
#include <QString>

#include <functional>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The PAID list of the dwellings of chapter 11 and the borderou of the property deeds of
// chapter 2b, for the year in work; cancelled positions are listed by both.
namespace reports {

// What the PAID rows take from the administration: the county, the commune and whether it is a
// commune (rural) or a town.
struct PaidSetup {
    QString county;
    QString commune;
    bool rural = true;
};

// A building type of chapter 11 is a dwelling when its fifth character is one of "a" to "h".
bool IsDwellingType(const QString &type);

// The owner's surname and first names from the stored name: an initial with its dot and the
// blank after it taken out, the surname as stored, the first names in upper case; a name without
// a blank is the surname, in upper case.
struct OwnerName {
    QString surname;
    QString firstNames;
};
OwnerName SplitOwnerName(const QString &name);

// One row per dwelling, written cell by cell into PAID; beforeSave runs just before the report is
// saved (the information message). The report written.
QString PaidList(const reg::RegisterContext &context, TExportXLSModel &filler, const PaidSetup &setup,
                 const std::function<void()> &beforeSave, bool open);

// The statements and the writing of the lists, named apart from the runs for the bench: the
// buildings of the year with their owners; the dwellings among its rows; the dwellings written
// from sheet row 2 on, a copy of the template row each; the borderou's union.
Statement PaidSelect(const reg::RegisterContext &context);
QList<QVariantList> PaidDwellings(const QList<QVariantList> &buildings);
void WritePaidRows(TExportXLSModel &filler, const PaidSetup &setup, const QList<QVariantList> &dwellings,
                   const std::function<void()> &step = {});
Statement TitleDeedSelect(const reg::RegisterContext &context);

// One row per deed and holder with its surfaces inside and outside the built-up area, into
// BORDTIT. The report written.
QString TitleDeedSlip(const reg::RegisterContext &context, TExportXLSModel &filler, bool open);

} // namespace reports
