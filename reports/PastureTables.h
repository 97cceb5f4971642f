#pragma once

#include "reports/ReportGround.h"

#include <QDate>
#include <QList>
#include <QString>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The four tables of the holders of natural pastures (land category 2) and hayfields (3) of the
// year in work, from chapter 2b, cancelled positions left out. Each saves the next free report,
// opened when asked, and gives the report written.
namespace reports {

// What the pasture selection asks: a locality (empty: any), the category (0 both, 1 pastures,
// 2 hayfields) and the placing (0 any, 1 inside the built-up area, 2 outside it), with the texts
// shown for them.
struct PastureChoice {
    QString locality;
    int category = 0;
    QString categoryText = QStringLiteral("Pasuni si fanete");
    int placing = 0;
    QString placingText = QStringLiteral("Indiferent");
};

// The county and the commune the headers name.
struct PastureHeading {
    QString county;
    QString commune;
};

// Holder by parcel, a holder's pasture rows before its hayfield rows; personType as the locality
// chooser's (0 any, 1 types 1 and 2, 2 types 3 and 4).
QString PastureHolders(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                       const QString &locality, int personType, const QString &personText, bool open);
// The parcels of the heads of household of types 1 and 2, living and deceased in their columns.
QString PastureHeads(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                     const PastureChoice &choice, bool open);
// The surfaces of the legal entities (types 3 and 4) per tarla with its parcel and cadastral lists.
QString PastureEntities(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                        const PastureChoice &choice, bool open);
// Every pasture and hayfield parcel with its holder's address and deed.
QString PastureAddresses(const reg::RegisterContext &context, TExportXLSModel &filler, const PastureHeading &heading,
                         bool open);

// The address of a Format 3 row: "jud. ", "loc. ", "str. ", "nr.", "bl.", "sc.", "ap." before each
// part that is not empty, no trailing blank.
QString PastureAddress(const QString &county, const QString &locality, const QString &street, const QString &number,
                       const QString &block, const QString &staircase, const QString &flat);
// The deed text: type, a blank, number, and "/dd.MM.yyyy" when the date is after 18.05.1927.
QString PastureDeed(const QString &act, const QString &number, const QDate &issued);

// The statements of the tables, named apart from the runs for the bench.
// Format 1: a holder's parcels grouped by tarla, parcel, cadastral number and block, its
// pasture rows before its hayfield rows.
Statement PastureHoldersSelect(const reg::RegisterContext &context, const QString &locality, int personType);
// Format 2: the heads' union; the entities' tarla totals and their parcel lists.
Statement PastureHeadsSelect(const reg::RegisterContext &context, const PastureChoice &choice);
Statement PastureEntityTotalsSelect(const reg::RegisterContext &context, const PastureChoice &choice);
Statement PastureEntityParcelsSelect(const reg::RegisterContext &context, const PastureChoice &choice);
// Format 3: the work table's columns, the parcels of one register type (1 to 4) with the
// holder's name and address parts, the work table row made of one of its rows, and the SELECT.
QString PastureAddressColumns();
Statement PastureAddressSource(const reg::RegisterContext &context, const PastureHeading &heading, int type);
QVariantList PastureAddressRow(const QVariantList &source);
Statement PastureAddressesSelect(const QString &table, const QString &commune);

} // namespace reports
