// The identification documents CAP0_12 (persons) and CAP0_34 (legal entities) of one position.
#pragma once

#include "ranexport/CodeList.h"
#include "ranexport/RanDocument.h"

#include <QHash>
#include <QVariantMap>

namespace ranexport {

// A head of household of the year: the Cap1 row RAND 1.
struct Head {
    QString nume, prenume, init, cnp;
};

// What both writers read besides the position's row.
struct IdentificationSources {
    const CodeList &codes;
    const QHash<qint64, Head> &heads;
    QString sirutaUat;
};

// The position's Identificare columns with its volume's LOCALIT, TIPRA, VSIRUTA (the volume's
// code) and VOLUM, by column name.
void WriteCap0_12(RanDocument &document, const QVariantMap &position, const IdentificationSources &sources);
void WriteCap0_34(RanDocument &document, const QVariantMap &position, const IdentificationSources &sources);

} // namespace ranexport
