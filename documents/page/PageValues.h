#pragma once

#include <QByteArray>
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
    QList<LeftOut> leftOut;
};

// Reports the part in work ("Cap.2a)...") while the values are collected.
using PartStarted = std::function<void(const QString &caption)>;

// The page of the position IDID. A database error raises platform::Error; platform::Error also
// when the position is gone.
PageValues BuildPageValues(sql::Database &db, const PageSettings &settings, qint64 idid,
                           const PartStarted &partStarted = {});

} // namespace documents::page
