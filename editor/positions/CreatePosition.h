#pragma once

#include <QString>
#include <QStringList>

namespace positions {

struct RegisterStore;

// The identification of a new position as written in its Identificare row.
struct NewPosition {
    QString idVol;
    qint64 poz = 0;
    qint64 pag = 0;
    QString rol = QStringLiteral("0");
    QString anulat = QStringLiteral("NU");
    int anulIn = 0;
};

// Writes one new position: its Identificare row and, for every register year, the head row of
// Cap1, an empty Declaratii row and a zero row in each fixed chapter table. Returns its IDID.
// Runs inside the caller's action; the caller makes it whole.
QString CreatePosition(const RegisterStore &store, const NewPosition &position);

} // namespace positions
