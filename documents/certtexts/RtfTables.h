#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The members' and the parcels' tables of a certificate as RTF fragments, the clerk's texts
// escaped.
namespace documents::cert {

struct MemberRow {
    QString name, initial, firstName, code, sex, kinship;
    QDate born;
    bool deceased = false;
    QString mentions; // trimmed
};

struct ParcelRow {
    int rand = 0;
    QString tarla, nrTarla, nrParc;
    qint64 inside = 0, outside = 0; // square metres
    QString cadastral, block, categoryShort, holders, north, south, east, west;
};

QByteArray MemberTable(const QList<MemberRow> &members);
QByteArray ParcelTable(const QList<ParcelRow> &parcels);

} // namespace documents::cert
