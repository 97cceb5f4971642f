#pragma once

#include "documents/certtexts/CertPairs.h"
#include "documents/certtexts/ChapterSource.h"

#include <QList>

// Chapter 1 of a certificate: the members of the household and year, in RAND order.
namespace documents::cert {

struct Member {
    QString name, initial, firstName, code, kinship, mentions; // trimmed
    QDate born;
    bool deceased = false;
    double land[11] = {}; // SUP1 to SUP11
    QString sex() const;  // "masculin" or "feminin", from the code
};

QList<Member> ReadMembers(const ChapterSource &source);

// [CAP1], the [CAP1L] run, the [CAP1M] run and [CAP1TABEL].
void AddMemberTexts(const QList<Member> &members, CertPairs &pairs);

} // namespace documents::cert
