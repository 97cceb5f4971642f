#pragma once

#include "records/buildings/Buildings.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace sql {
class Database;
}

// The value list of one register page: one RTF value per slot of the model, in its order.
namespace documents::page {

// What the page takes from outside the position's rows.
struct PageSettings {
    QString dataFolder;
    QString county;       // the administration's county name
    QString commune;      // the administration's commune name
    bool satuMare = false; // the alternative layout of chapter 2b
    int yearInWork = 0;   // 2020 to 2024
    QDateTime now;        // the print time; its date decides chapter 8's second semester
};

// One line of the parcel lines of chapter 2b: a year heading or a parcel.
struct ParcelLine {
    int number = 0;     // the line counter
    QString tarla;      // a heading's "ANUL <year>", or the parcel's TARLA
    QString rand;       // the parcel number "01", "02", ...; empty for a heading
    qint64 inside = 0;  // SUPIN, square metres
    qint64 outside = 0; // SUPEX
    QString tarlaParcel; // "T.<NRTARLA> P.<NRPARC>"
    QString cadastral;
    QString category;
    QString physicalBlock;
    QString act;
    QString holders;
    bool heading = false;
};

// A contract of chapter 15a or 15b past the page's 14: one row of its annex.
struct ContractLine {
    int number = 0; // 15, 16, ... in the chapter's id order
    QString name, contract;
    QDate concluded, from, to;
    double surface = 0; // SUPDATA + SUPPRIM, hectares
    QString category;   // the land category's full name
    QString physicalBlock;
    double fee = 0;     // REDEVENTA; leases only
};

// Records a chapter holds beyond what the page has room for, and that no annex takes.
struct LeftOut {
    QString chapter; // "12", "13", "14"
    int count = 0;
};

struct PageValues {
    QList<QByteArray> values;
    QString description;            // "localitatea : ..., tip ..., vol..., poz..., anul ..."
    int memberCopies = 0;           // copies of the marked member row (below 1: none)
    QList<ParcelLine> annexParcels; // the parcel lines beyond the page's 22
    QList<ContractLine> annexLeases, annexConcessions; // beyond the page's 14 each
    QList<records::Building> annexBuildings;           // beyond the page's 7
    QList<LeftOut> leftOut;
};

// Reports the part in work ("Cap.2a)...") while the values are collected.
using PartStarted = std::function<void(const QString &caption)>;

// The page of the position IDID. A database error raises platform::Error; platform::Error also
// when the position is gone.
PageValues BuildPageValues(sql::Database &db, const PageSettings &settings, qint64 idid,
                           const PartStarted &partStarted = {});

} // namespace documents::page
