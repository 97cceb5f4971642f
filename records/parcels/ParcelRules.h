#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of a parcel row that need no table: row codes, holders, area and the texts the page
// shows.
namespace records {

// The code a new parcel gets: the largest code in use plus 1 (1 when there is none).
qint64 ProposedCode(const QList<qint64> &codes);
// The codes as the dialog keeps them: each followed by ";" (1, 2, 5 give "1;2;5;").
QString CodesText(const QList<qint64> &codes);
bool CodeTaken(qint64 code, const QString &codesText);

// Holders typed one per line, stored as "A; B;"; empty lines are dropped.
QString JoinHolders(const QStringList &lines);
// The stored holders one per line; text after the last ";" is dropped.
QStringList HolderLines(const QString &stored);

// Square metres of an area typed in hectares, ares and square metres, kept to 4 decimals.
double AreaSquareMetres(double ha, double ari, double mp);
struct AreaParts {
    qint64 ha = 0, ari = 0, mp = 0;
};
// Whole hectares, whole ares of what remains, the square metres left.
AreaParts SplitArea(qint64 squareMetres);
// Square metres shown as hectares "0.0000".
QString HectaresText(qint64 squareMetres);

// The document date as "dd.MM.yyyy", "-" before 1 January 1901 or without a date.
QString DocumentDateText(const QDate &date);
// The date a document without date is stored with.
QDate NoDocumentDate();

inline constexpr int CategoryCount = 11;
// The chapter 2a row of a land category 1..11; 0 for any other value.
int Cap2aRowOfCategory(qint64 category);
// The land category's name; the number itself in brackets when it is outside the list.
QString CategoryText(qint64 category);

// A parcel number begins with the typed text, taken literally.
bool ParcelNumberMatches(const QString &parcelNumber, const QString &typed);

} // namespace records
